// The word list in play, measured in the font of the shown word.
#include "words_in_play.h"

#include <allegro.h>

#include "board.h"
#include "failure.h"
#include "options.h"
#include "pack.h"
#include "review.h"
#include "state.h"

static int word_count = 0;        // words in the list, counted at start-up
static std::string last_word;     // the list's last word, as the count read it
static played_words words_played; // not drawn again until the list is used up
static word_room room = ANY_ROOM; // the board's, once measured

// The width of a text in the shown word's font.
static int shown_width(const char *utf8) { return text_length(large_font(), utf8); }

// The widest letter a word can hold (the Polish ones, capitals, "_").
static int widest_letter()
{
    int widest = 0;
    char one[8];
    for (int c = 0x21; c < 0x180; c++) {
        usetc(one + usetc(one, c), 0);
        const int w = text_length(large_font(), one);
        widest = w > widest ? w : widest;
    }
    return widest;
}

// The themes and spelling sets of the shipped words, read when a theme or a
// set may be chosen.
static theme_table themes;
static bool themes_read = false;

void fit_words_to_board() { room = {shown_width, widest_letter(), WORD_ROOM, SCAN_BYTES}; }

// The round's scan goes with the options (rules.h).
const word_room &board_room()
{
    room.scan = options.every_word ? SCAN_LETTERS : SCAN_BYTES;
    return room;
}

bool read_themes()
{
    if (!themes_read) {
        themes_read = load_theme_table(THEME_FILE, themes);
        if (themes_read)
            load_spelling_notes(NOTE_FILE, themes); // without it, the sets carry no notes
    }
    return themes_read;
}

const theme_table *known_themes() { return themes_read ? &themes : nullptr; }

// The chosen themes and sets, as the draw takes them.
static word_choice chosen_words() { return word_choice{options.groups, known_themes()}; }

// The names of the chosen groups, for a message.
static std::string chosen_names()
{
    std::string names;
    for (int g : options.groups)
        names += (names.empty() ? "" : ", ") + std::string(WORD_GROUPS[g].name);
    return names;
}

// What the messages about the list in play add: the encoding a player's own
// list was read in.
static std::string list_note;

// Leave when a chosen theme has no words to give.  The sets do without the
// theme file: then every word goes by the rules.
static void require_chosen_words()
{
    if (!read_themes() && choice_needs_themes(options.groups))
        fatal_error(no_word_file_message(THEME_FILE).c_str());
    if (count_chosen(options.word_file.c_str(), chosen_words(), board_room()) == 0) {
        const std::string message = "Na liście " + options.word_file +
                                    " nie ma żadnego hasła do odgadnięcia w: " + chosen_names() +
                                    list_note;
        fatal_error(message.c_str());
    }
}

// A player's own list (--words, or the per-user one) is read in the encoding
// it was saved in.  The per-user list, which the game chose by itself, is set
// aside for the shipped one when it cannot be played, and the player is told
// why; a list the player named is judged below like the shipped one.
static void settle_own_list()
{
    list_note.clear();
    if (!options.words_given && !options.user_list)
        return;
    const std::string own = options.word_file;
    text_encoding encoding = TEXT_UTF8;
    const bool readable = detect_encoding(own.c_str(), encoding);
    if (readable) {
        read_list_as(own, encoding);
        list_note = encoding_note(encoding);
    }
    if (!options.user_list)
        return;
    std::string last;
    own_list_fault fault = OWN_LIST_UNREADABLE;
    if (readable) {
        const list_status status = check_word_list(own.c_str(), board_room());
        if (status == LIST_OK)
            return;
        const int words = count_words_in(own.c_str(), last);
        fault = status == LIST_UNREADABLE || words < 0 ? OWN_LIST_UNREADABLE
                : words == 0                           ? OWN_LIST_EMPTY
                                                       : OWN_LIST_NO_PLAYABLE_WORD;
    }
    notify_player(own_list_set_aside_message(own, fault, encoding).c_str());
    use_shipped_list();
    list_note.clear();
}

static void tell_left_out(); // below, with the count

void require_word_list()
{
    fit_words_to_board();
    settle_own_list();
    switch (check_word_list(options.word_file.c_str(), board_room())) {
    case LIST_UNREADABLE:
        fatal_error(no_word_file_message(options.word_file).c_str());
    case LIST_NO_PLAYABLE_WORD:
        fatal_error((no_playable_word_message(options.word_file) + list_note).c_str());
    case LIST_OK:
        break;
    }
    if (options.ask_theme)
        read_themes(); // without the file the chooser offers no theme
    if (!options.groups.empty())
        require_chosen_words();
    tell_left_out();
}

// Why a word is left out, in the few words of the message about the count.
static const char *left_out_reason(word_fault fault)
{
    switch (fault) {
    case WORD_NOT_A_LETTER:
        return "znak, który nie jest literą";
    case WORD_CAPITAL_INSIDE:
        return "wielka litera w środku słowa";
    case WORD_TOO_SHORT:
        return "mniej niż 5 liter";
    case WORD_TOO_LONG:
        return "więcej niż 20 liter";
    case WORD_TWO_POLISH_LETTERS:
        return "dwie polskie litery przed ostatnią";
    case WORD_TOO_WIDE:
        return "nie mieści się na tablicy";
    case WORD_PLAYABLE:
        break;
    }
    return "";
}

// Outside the bare game, and with no theme chosen, the board counts only
// the words that will be played: tell before the intro, with the other
// messages about the list, how many are left out and why, when some are.
static void tell_left_out()
{
    if (options.bare || !options.groups.empty())
        return;
    const int playable = count_chosen(options.word_file.c_str(), word_choice{}, room);
    word_reader reader;
    if (playable < 0 || !open_words(reader, options.word_file.c_str()))
        return;
    long words = 0;
    long faults[WORD_TOO_WIDE + 1] = {};
    std::string word;
    while (read_word(reader, word)) {
        words++;
        faults[judge_word(word, room)]++;
    }
    close_words(reader);
    if (words - faults[WORD_PLAYABLE] == 0)
        return;
    std::string reasons;
    for (int f = WORD_PLAYABLE + 1; f <= WORD_TOO_WIDE; f++) {
        if (faults[f] > 0)
            reasons += (reasons.empty() ? "" : ", ") +
                       std::string(left_out_reason(static_cast<word_fault>(f))) + " (" +
                       std::to_string(faults[f]) + ")";
    }
    const std::string will_be = polish_count(playable, "słowo", "słowa", "słów");
    // "trafi 1 słowo", "trafią 3 słowa", "trafi 5 słów": the verb agrees.
    const bool few = will_be.find("słowa") != std::string::npos;
    const std::string message = "Z listy " + options.word_file + " do gry " +
                                (few ? "trafią " : "trafi ") + will_be + " z " +
                                std::to_string(words) + ", pozostałe pomijam: " + reasons +
                                ". Które to słowa, pokaże: odgadnij --check " + options.word_file;
    notify_player(message.c_str());
}

// The words of the record that the list in play holds, by their numbers.
static std::unordered_map<std::string, int> review_numbers;

std::string no_review_word_message()
{
    return "Nie ma słów do powtórki: gracz odgadł już każde słowo, którego kiedyś nie "
           "odgadł, albo jeszcze żadnego nie przegrał. Zagraj zwykłą grę.";
}

// Numbers the record's words in the list; with --revise the count is theirs,
// and the game ends when there are none.
static void number_review_words(int &count)
{
    review_numbers.clear();
    if (!review_kept())
        return;
    std::unordered_set<std::string> wanted;
    for (const auto &entry : review().words)
        wanted.insert(entry.first);
    const word_choice choice = chosen_words();
    if (!number_words(options.word_file.c_str(), wanted, &choice, room, review_numbers))
        fatal_error(no_word_file_message(options.word_file).c_str());
    if (!options.revise)
        return;
    count = review_words_in_list();
    if (count == 0)
        fatal_error(no_review_word_message().c_str());
}

int count_review_words()
{
    review_numbers.clear();
    if (!review_kept())
        return 0;
    std::unordered_set<std::string> wanted;
    for (const std::string &word : words_under_review(review()))
        wanted.insert(word);
    if (!number_words(options.word_file.c_str(), wanted, nullptr, room, review_numbers))
        return 0;
    return static_cast<int>(review_numbers.size());
}

int review_words_in_list()
{
    int count = 0;
    for (const std::string &word : words_under_review(review()))
        count += review_numbers.count(word) > 0;
    return count;
}

// The record's word for the next round, if one is due (with --revise: any
// still under review, one not played since the last start-over); 0: none.
static int draw_review_word(std::string &word)
{
    const std::vector<std::string> candidates =
        options.revise ? words_under_review(review()) : words_due(review());
    for (int pass = 0; pass < 2; pass++) {
        for (const std::string &candidate : candidates) {
            const auto found = review_numbers.find(candidate);
            if (found == review_numbers.end() || candidate == words_played.last ||
                (options.revise && words_played.words.count(candidate)))
                continue;
            word = candidate;
            words_played.words.insert(word);
            words_played.last = word;
            return found->second;
        }
        if (!options.revise)
            return 0;
        words_played.words.clear(); // every one played: they start over
        if (pass == 1 || review_words_in_list() == 1)
            words_played.last.clear();
    }
    return 0;
}

int count_list()
{
    last_word.clear();
    const int count = options.groups.empty()
                          ? count_words_in(options.word_file.c_str(), last_word)
                          : count_chosen(options.word_file.c_str(), chosen_words(), board_room());
    if (count < 0)
        fatal_error(no_word_file_message(options.word_file).c_str());
    words_played = played_words{};
    int counted = count;
    number_review_words(counted);
    word_count = counted;
    // The bare game counts the list's entries, as it always has; any
    // option (an own list, the launchers' ones) counts the words that will
    // be played (a theme's count and the words due for review are that
    // already), and tells of the others.
    if (options.bare || !options.groups.empty() || options.revise)
        return word_count;
    const int playable = count_chosen(options.word_file.c_str(), word_choice{}, board_room());
    if (playable < 0)
        fatal_error(no_word_file_message(options.word_file).c_str());
    return playable;
}

int counted_words() { return word_count; }

const std::string &last_counted_word() { return last_word; }

int draw_from_list(std::string &word)
{
    if (review_kept()) {
        const int number = draw_review_word(word);
        if (number > 0)
            return number;
    }
    const word_choice choice = chosen_words();
    const word_draw draw =
        draw_unplayed_word(options.word_file.c_str(), word_count, words_played, word,
                           choice.groups.empty() ? nullptr : &choice, board_room());
    if (draw.status == LIST_UNREADABLE)
        fatal_error(no_word_file_message(options.word_file).c_str());
    if (draw.status == LIST_NO_PLAYABLE_WORD)
        fatal_error((no_playable_word_message(options.word_file) + list_note).c_str());
    return draw.number;
}

std::string chosen_sets_note(const std::string &word)
{
    std::vector<std::string> notes;
    for (int g : options.groups)
        if (!WORD_GROUPS[g].key && group_takes(g, known_themes(), word))
            notes.push_back(spelling_note(g, known_themes(), word));
    return join_notes(notes);
}
