// The rules of the game: the numbers that every part of it plays by, each
// written once.  Plain constants, for the word library and the game alike.
#pragma once

// A round is lost at the eleventh wrong letter; the first miss draws nothing,
// each later one a stage of the gallows.
constexpr int MISSES_TO_HANG = 11;
constexpr int GALLOWS_STAGES = MISSES_TO_HANG - 1; // misses 2 to 11

// The tenth star ends the game; the star row has a slot for each.
constexpr int STARS_TO_WIN = 10;
constexpr int STAR_SLOTS = STARS_TO_WIN;

// A win needs three revealed places, so a word has at least five letters;
// a huge word would hold every pass of the game over its letters (the
// shipped list's words are far shorter; --check tells of any longer).
constexpr int WORD_MIN_LETTERS = 5;
constexpr int WORD_MAX_LETTERS = 20;

// The key bytes (the low eight bits of a key's code) that type a letter:
// a to z and the four characters after them.
constexpr int KEY_LETTER_FIRST = 0x61;
constexpr int KEY_LETTER_LAST = 0x7E;
// A letter typed is sought in the word by one byte above 0x60: its own for
// a to z and the four after them, the second one for a Polish letter (0x80
// and above).  Below it nothing is sought, and no miss can count.
constexpr int LOWEST_GUESS_BYTE = KEY_LETTER_FIRST;
// The key click sounds for these and for the byte after them (Delete's),
// as it always has.
constexpr int KEY_CLICK_LAST = KEY_LETTER_LAST + 1;

// The bare game and the game a player starts.  The bare game, started with no
// option, plays as it always has: its round seeks a typed letter by one byte,
// lining up the bytes of the word and of its shown form, so it plays only the
// words with at most one Polish letter before the last (the byte scan of
// words.h), and a capital typed is no letter.  Everything that starts the game
// for a player (the installed command and its menu entries, the Windows
// shortcuts, make run and the web page) adds the one option --every-word, and
// with it, and only with it, the game is the one a spelling lesson needs: every
// word of letters plays, sought letter by letter (the letter scan), and a
// capital typed counts as its small letter, Ą to Ż too (Caps Lock or Shift
// left on by a child must not make every key do nothing while the clock runs).
// One option for both, so that no launcher has one without the other, and the
// bare game stays exactly what it was.

// The words that come back.  The game keeps a record of the words a player
// missed only when it is started with --remember (the launchers of the
// installed game pass it): a bare start keeps nothing between runs, so that
// a run from the build folder, a test or a shared demonstration leaves no
// trace.  A word is missed when its round is lost (hanged or out of time):
// wrong letters on the way to a win are how every round is played.  A missed
// word comes back REVIEW_GAPS[0] rounds later, and after each win a longer
// gap later, until it has been won in REVIEW_WINS_TO_LEARN different games
// since its last miss; then it is drawn as any other word again.  Rounds
// are counted across games, so a game left early still moves the schedule.
constexpr int REVIEW_GAPS[] = {3, 8, 20};
constexpr int REVIEW_GAP_COUNT = sizeof REVIEW_GAPS / sizeof REVIEW_GAPS[0];
constexpr int REVIEW_WINS_TO_LEARN = 2;
