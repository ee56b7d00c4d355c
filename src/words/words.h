// The word library: reading a word list, the rules of the words, the shown
// word and its reveals, the count and the random draw.  Plain C++ with no
// graphics, so that its tests and its fuzzer need no display library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "polish_letters.h"
#include "rules.h"

// What the player is told when the list can never give a round; the texts
// name the list, wyrazy.txt unless the player chose another.
std::string no_word_file_message(const std::string &path);
std::string no_playable_word_message(const std::string &path);

// The shipped word list, in the game's folder.
constexpr const char *WORD_FILE = "wyrazy.txt";

// The reader's buffer: the most of the list held in memory at once.
constexpr std::size_t WORD_BUFFER_SIZE = 256 * 1024;

// The encodings a teacher's editor saves a list in: UTF-8 with or without a
// byte-order mark, UTF-16 with one (Notepad's "Unicode"), and the "ANSI" of
// a Polish Windows.
enum text_encoding {
    TEXT_UTF8,
    TEXT_UTF8_BOM,
    TEXT_UTF16_LE,
    TEXT_UTF16_BE,
    TEXT_WINDOWS_1250,
};
const char *encoding_name(text_encoding encoding); // as a teacher knows it

// The encoding of a whole file: a byte-order mark decides; without one, valid
// UTF-8 is UTF-8 and anything else Windows-1250.  False when the file cannot
// be opened or read.
bool detect_encoding(const char *path, text_encoding &encoding);
// From now on every reader of this path decodes it from the encoding into
// UTF-8.  A list never named here is read byte for byte, as UTF-8.
void read_list_as(const std::string &path, text_encoding encoding);

// Reads whitespace-separated words from a file with a large buffer.  It
// behaves exactly like formatted extraction of a std::string from an
// std::ifstream in the classic locale (whitespace: the six bytes 0x09-0x0D and
// 0x20), but much faster, and it never holds more than its buffer in memory.
// A list in another encoding (read_list_as) is decoded piece by piece, and
// read as its UTF-8 text would be; offsets stay those of the file.
struct word_reader {
    int fd = -1;
    bool eof = false;   // the end of the file was met
    bool fail = false;  // an extraction failed, or the file could not be read
    bool error = false; // reading the file failed: nothing read can be trusted
    unsigned char *buffer = nullptr;
    std::size_t start = 0;  // next unread byte of the buffer
    std::size_t end = 0;    // one past the last byte in the buffer
    long long offset = 0;   // file offset of buffer[0] (decoded: of raw[0] then)
    long long word_at = -1; // file offset of the last word extracted
    // Decoding only: the file's own bytes, each decoded byte's character as
    // an index into them, a character cut by the last read, and where the
    // next read's bytes start in the file.
    text_encoding encoding = TEXT_UTF8;
    unsigned char *raw = nullptr;
    std::uint32_t *source = nullptr;
    std::size_t raw_kept = 0;
    long long raw_at = 0;
};

bool open_words(word_reader &reader, const char *path); // false: cannot open
bool read_word(word_reader &reader, std::string &word); // one extraction
int skip_words(word_reader &reader, int limit);         // extractions without a copy
bool seek_word(word_reader &reader, long long offset);  // read on from a word's offset
void close_words(word_reader &reader);

// The rules of the words.

// Why a word is never played; the first fault found, in this order.
enum word_fault {
    WORD_PLAYABLE,
    WORD_NOT_A_LETTER,       // a byte that starts no letter the game knows
    WORD_CAPITAL_INSIDE,     // only the first and the last letter may be capitals
    WORD_TOO_SHORT,          // fewer than WORD_MIN_LETTERS
    WORD_TOO_LONG,           // more than WORD_MAX_LETTERS
    WORD_TWO_POLISH_LETTERS, // two or more two-byte letters before the last (the byte scan)
    WORD_TOO_WIDE,           // it or its shown form overflows the board
};

// How a round seeks the typed letter in the word, and so which words it can
// win (rules.h says which game uses which).  The byte scan lines up the bytes
// of the word and of its shown form by counting the lead bytes of two-byte
// letters, which comes out right only while at most one of them stands
// before the last letter; the letter scan walks both letter by letter (UTF-8
// code points) and plays every word of letters.
enum word_scan { SCAN_BYTES, SCAN_LETTERS };

// Where and how a word is played: the room it has where it is shown, in the
// measure of its font (a word is played only when it and its shown form both
// fit; words of fewer than max_width / widest_letter letters always fit and
// are not measured), and the scan of the round that plays it.
struct word_room {
    int (*width)(const char *utf8); // nullptr: every word fits
    int widest_letter;
    int max_width;
    word_scan scan;
};
constexpr word_room ANY_ROOM{nullptr, 0, 0, SCAN_BYTES}; // no measure: every word fits
constexpr word_room ANY_ROOM_LETTERS{nullptr, 0, 0, SCAN_LETTERS};

// Bytes of the letter that starts at word[i] (1 or 2), or 0 when no letter
// starts there; `typed` tells whether a key makes it.
int letter_at(const std::string &word, std::size_t i, bool &typed);
bool is_lead_byte(unsigned char byte);     // first byte of a two-byte letter
bool is_accepted(const std::string &word); // at most one wide letter inside
// Why the word is not played, if it is not; and whether a round with it can
// be won, where it is shown in this room.
word_fault judge_word(const std::string &word, const word_room &room = ANY_ROOM);
bool is_playable(const std::string &word, const word_room &room = ANY_ROOM);
int letter_count(const std::string &word); // letters, whatever their bytes

std::string make_shown_word(const std::string &word, int &wide_letters);

// The letter a key's code point types and the byte sought for it in a word;
// false when the key types no letter.
bool letter_for_key(int key_code, std::string &typed_letter, int &guess_byte);

// One pass of the reveal scan: the next hidden place of shown that holds
// guess in target, or -1.  The cursor carries the scan between reveals.
struct reveal_cursor {
    std::size_t k = 0;
    int leads_in_target = 0;
    int leads_in_shown = 0;
};
int next_reveal(const std::string &target, const std::string &shown, int guess,
                reveal_cursor &cursor, int &hit_count);

// The letter scan (word_letters.cpp): the same, letter by letter, for the
// typed letter's text.  The caller puts the letter in the place returned
// (one "_") before it asks for the next.
struct letter_cursor {
    std::size_t in_target = 0; // the next letter's first byte in each
    std::size_t in_shown = 0;
};
int next_letter_reveal(const std::string &target, const std::string &shown,
                       const std::string &letter, letter_cursor &cursor, int &hit_count);
// The key of the small letter for a capital's (A to Z, Ą to Ż); any other
// key's code as it is.
int small_letter_key(int key_code);

// Outcome of reading the list at start-up, and of a draw.
enum list_status { LIST_OK, LIST_UNREADABLE, LIST_NO_PLAYABLE_WORD };

// What a draw found: the word's number (1 to the count) when status is
// LIST_OK, how many numbers it had to draw, and whether every playable word
// had been played, so that the list started over.
struct word_draw {
    list_status status = LIST_OK;
    int number = 0;
    int attempts = 0;
    bool started_over = false;
};

// The words played since the list last started over.  A word is its text: a
// word that the list holds twice is played once, whichever of its numbers
// comes up, and then neither comes up again until the list starts over.  One
// entry per round played, never a copy of the list.
struct played_words {
    std::unordered_set<std::string> words; // played since the list started over
    std::string last;                      // the word of the last round: never
                                           // the first one after a start-over
};

// ---------------------------------------------------------------------------
// Themes and spelling sets: groups of words the player may choose to play.
// A theme takes the words that the theme file files under it.  A spelling
// set takes the words the theme file puts in it, chosen by a person; a word
// the file does not name (a teacher's own list) goes by the rules, which
// leave out what can never be a choice.  Either takes only words of the
// list in play.
// ---------------------------------------------------------------------------

// word<TAB>key<TAB>sets[<TAB>left out] lines, '#' comment lines; beside the
// shipped list.
constexpr const char *THEME_FILE = "wyrazy-tematy.tsv";

struct word_group {
    const char *name;  // Polish, as the player sees it
    const char *ascii; // the same without Polish letters
    const char *key;   // the theme's key in the theme file; nullptr: a spelling set
};
extern const word_group WORD_GROUPS[];
extern const int WORD_GROUP_COUNT;

// The group of a name in either spelling (ASCII letters in any case), or of
// a renamed theme's old name; -1: none.
int find_word_group(const std::string &name);
// Every group's name, comma-separated, for messages.
std::string word_group_names();

// The theme of every word the theme file names, and the spelling sets of
// those it gives sets (one bit per group).
struct theme_table {
    std::unordered_map<std::string, int> group_of;
    std::unordered_map<std::string, std::uint32_t> sets_of;
    // Why a word is spelled so in a set: the note of word '\t' set name.
    std::unordered_map<std::string, std::string> notes;
};
bool load_theme_table(const char *path, theme_table &table); // false: cannot read

// word<TAB>set<TAB>note lines, '#' comment lines; beside the shipped list.
constexpr const char *NOTE_FILE = "wyrazy-uwagi.tsv";
bool load_spelling_notes(const char *path, theme_table &table); // false: cannot read
// The note a school rule gives from the word alone, in a spelling set's
// group (the endings -ów, -ówka, -ówna, -ówek; u at the start of a word; rz
// after p, b, t, d, k, g, ch, j, w; ż after l, ł, r, n); "": none.
std::string rule_note(int group, const std::string &word);
// Why the word is spelled so in the set: the shipped word's own note, or
// for another word the rule's; "": none.
std::string spelling_note(int group, const theme_table *themes, const std::string &word);
// The notes of a word's sets as one, their parts joined by "; ", the letters
// to be remembered named once ("u i ch niewymienne – trzeba zapamiętać").
std::string join_notes(const std::vector<std::string> &notes);
// A note's parts, as "; " separates them.
std::vector<std::string> note_parts(const std::string &note);

// The groups chosen; none: every word.  `themes` is needed for a theme.
struct word_choice {
    std::vector<int> groups;
    const theme_table *themes = nullptr;
};
bool group_takes(int group, const theme_table *themes, const std::string &word);
// Does the word hold a spelling set's letters (ó or u; rz, ż or an sz after
// a consonant where rz is expected; h), whether or not the set takes it?
bool holds_set_letters(int group, const std::string &word);
bool choice_takes(const word_choice &choice, const std::string &word);
bool choice_needs_themes(const std::vector<int> &groups);

// The playable words of the list in each group (WORD_GROUP_COUNT entries)
// and in all; false when the list cannot be read.
bool count_groups(const char *path, const theme_table *themes, std::vector<int> &in_group,
                  int &playable, const word_room &room = ANY_ROOM);
// The playable words of the list that the choice takes; -1: unreadable.
int count_chosen(const char *path, const word_choice &choice, const word_room &room = ANY_ROOM);

// ---------------------------------------------------------------------------
// The check of a player's own list: a Polish report of what will be played
// and why each other word will not, and the spelling set each playable word
// goes to (with `themes`, as the game sets it).  Returns the exit status: 0
// when a round can start, 1 when it cannot.
// ---------------------------------------------------------------------------
int report_word_list(const char *path, bool width_measured, std::FILE *out,
                     const theme_table *themes = nullptr, const word_room &room = ANY_ROOM);
std::string fault_text(word_fault fault, const std::string &word); // the reason, in Polish
std::string printable_word(const std::string &word);               // as a terminal can show it
// "1 słowo", "3 słowa", "5 słów": a count with the Polish plural it takes.
std::string polish_count(long n, const char *one, const char *few, const char *many);

// The player's own list that the game sets aside for the shipped one, and
// why: what the player is told.
enum own_list_fault { OWN_LIST_UNREADABLE, OWN_LIST_EMPTY, OWN_LIST_NO_PLAYABLE_WORD };
std::string own_list_set_aside_message(const std::string &path, own_list_fault fault,
                                       text_encoding encoding);
// What a message about a list adds to name the encoding it was read in.
std::string encoding_note(text_encoding encoding);

// Can a round ever start?
list_status check_word_list(const char *path, const word_room &room = ANY_ROOM);
int count_words_in(const char *path, std::string &last_word); // -1: unread
// A playable word among the first `count`, each number as likely as every
// other, as if no word had ever been played.
word_draw draw_playable_word(const char *path, int count, std::string &word,
                             const word_room &room = ANY_ROOM);
// A playable word not played yet, each number of those as likely as every
// other, added to `played`.  When every playable word has been played, the
// memory is cleared and the list starts over with any word but the last one
// played (which a list of one playable word plays again).
// With a choice, only the playable words it takes are drawn, numbered among
// themselves from 1 to their count.
word_draw draw_unplayed_word(const char *path, int count, played_words &played, std::string &word,
                             const word_choice *choice = nullptr, const word_room &room = ANY_ROOM);

// The number the draw gives each word of `wanted` that the list holds (its
// first place; among the choice's words with a choice), as draw_unplayed_word
// numbers them; false when the list cannot be read.
bool number_words(const char *path, const std::unordered_set<std::string> &wanted,
                  const word_choice *choice, const word_room &room,
                  std::unordered_map<std::string, int> &numbers);
