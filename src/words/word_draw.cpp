// The random draw of a playable word, with or without the memory of the
// words already played, and the check that a list can ever give one.
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "words.h"

// Rejected draws after which a draw picks among the playable words directly:
// a list with few of them among many words, one with few left unplayed, or
// one spoilt during a run must not hold the game.
static const int REJECTS_BEFORE_RECHECK = 200;

// A number from 1 to n, each as likely as every other.
static int draw_number(int n)
{
    const std::uint64_t base = static_cast<std::uint64_t>(RAND_MAX) + 1;
    const std::uint64_t count = static_cast<std::uint64_t>(n);
    for (;;) {
        // A small RAND_MAX takes several calls to reach every number.
        std::uint64_t range = 1, value = 0;
        for (; range < count; range *= base)
            value = value * base + static_cast<std::uint64_t>(std::rand());
        // The values past the last whole multiple of n would favour the
        // small numbers: draw again instead.
        if (value < range - range % count)
            return static_cast<int>(value % count) + 1;
    }
}

// Read word `number` of the list into `word`: LIST_OK when it is there,
// LIST_NO_PLAYABLE_WORD when the list ends before it.
static list_status read_numbered(const char *path, int number, std::string &word)
{
    word_reader reader;
    if (!open_words(reader, path))
        return LIST_UNREADABLE;
    bool found = skip_words(reader, number - 1) == number - 1 && read_word(reader, word);
    bool readable = !reader.error;
    close_words(reader);
    if (!readable)
        return LIST_UNREADABLE;
    return found ? LIST_OK : LIST_NO_PLAYABLE_WORD;
}

// Does the draw take this word: playable, and taken by the choice if any?
static bool is_drawn_from(const word_choice *choice, const word_room &room, const std::string &word)
{
    return is_playable(word, room) && (!choice || choice_takes(*choice, word));
}

// Read the first `count` words of the list and call `visit` with each
// playable one the choice takes and its number (the list's, or with a
// choice its number among those) until it returns true; false when
// unreadable.
template <typename Visit>
static bool for_each_playable(const char *path, int count, const word_room &room, Visit visit,
                              const word_choice *choice = nullptr)
{
    word_reader reader;
    if (!open_words(reader, path))
        return false;
    std::string candidate;
    int chosen = 0;
    // The number goes up only below the count: it never passes INT_MAX.
    for (int number = 0; number < count && read_word(reader, candidate);) {
        number++;
        if (is_drawn_from(choice, room, candidate) && visit(candidate, choice ? ++chosen : number))
            break;
    }
    const bool readable = !reader.error;
    close_words(reader);
    return readable;
}

// The playable words of the list that the choice takes; -1: unreadable.
int count_chosen(const char *path, const word_choice &choice, const word_room &room)
{
    int found = 0;
    const bool readable = for_each_playable(
        path, INT_MAX, room,
        [&](std::string &, int) {
            found += found < INT_MAX;
            return false;
        },
        &choice);
    return readable ? found : -1;
}

bool number_words(const char *path, const std::unordered_set<std::string> &wanted,
                  const word_choice *choice, const word_room &room,
                  std::unordered_map<std::string, int> &numbers)
{
    numbers.clear();
    if (wanted.empty())
        return true;
    const word_choice *taken = choice && !choice->groups.empty() ? choice : nullptr;
    return for_each_playable(
        path, INT_MAX, room,
        [&](std::string &word, int number) {
            if (wanted.count(word))
                numbers.emplace(word, number);
            return numbers.size() == wanted.size();
        },
        taken);
}

// The playable words of the list in each group and in all.
bool count_groups(const char *path, const theme_table *themes, std::vector<int> &in_group,
                  int &playable, const word_room &room)
{
    in_group.assign(static_cast<std::size_t>(WORD_GROUP_COUNT), 0);
    playable = 0;
    return for_each_playable(path, INT_MAX, room, [&](std::string &word, int) {
        playable += playable < INT_MAX;
        for (int g = 0; g < WORD_GROUP_COUNT; g++)
            in_group[static_cast<std::size_t>(g)] += group_takes(g, themes, word);
        return false;
    });
}

list_status check_word_list(const char *path, const word_room &room)
{
    bool found = false;
    if (!for_each_playable(path, INT_MAX, room, [&](std::string &, int) { return found = true; }))
        return LIST_UNREADABLE;
    return found ? LIST_OK : LIST_NO_PLAYABLE_WORD;
}

// Has this word not been played since the list started over?  The last word
// played counts as played also right after the list started over.
static bool is_unplayed(const played_words &played, const std::string &word)
{
    return word != played.last && played.words.count(word) == 0;
}

// The playable words a draw among them may take, the most wanted first: one
// not played yet; when none is left, any but the last one played, the list
// starting over; when that is the only one, that one.
enum pick_kind { PICK_UNPLAYED, PICK_NOT_LAST, PICK_ANY, PICK_KINDS };

static bool is_of_kind(int kind, const played_words &played, const std::string &word)
{
    switch (kind) {
    case PICK_UNPLAYED:
        return is_unplayed(played, word);
    case PICK_NOT_LAST:
        return word != played.last;
    default:
        return true;
    }
}

// Draw among the playable words of the first `count` themselves, each
// number of the most wanted kind found as likely as every other: one read of
// the list counts the words of each kind, a second one stops at the drawn
// one.  Two reads at most, whatever the list holds or becomes.
static void draw_among_playable(const char *path, int count, played_words &played,
                                std::string &word, word_draw &draw, const word_choice *choice,
                                const word_room &room)
{
    int found[PICK_KINDS] = {};
    if (!for_each_playable(
            path, count, room,
            [&](std::string &candidate, int) {
                for (int kind = 0; kind < PICK_KINDS; kind++)
                    found[kind] += is_of_kind(kind, played, candidate);
                return false;
            },
            choice)) {
        draw.status = LIST_UNREADABLE;
        return;
    }
    int kind = PICK_UNPLAYED;
    while (kind < PICK_KINDS && found[kind] == 0)
        kind++;
    if (kind == PICK_KINDS) {
        draw.status = LIST_NO_PLAYABLE_WORD;
        return;
    }
    if (kind != PICK_UNPLAYED) {
        // Every playable word has been played: the list starts over.
        played.words.clear();
        draw.started_over = true;
    }
    int wanted = draw_number(found[kind]);
    const bool readable = for_each_playable(
        path, count, room,
        [&](std::string &candidate, int number) {
            if (!is_of_kind(kind, played, candidate) || --wanted > 0)
                return false;
            word.swap(candidate);
            draw.number = number;
            return true;
        },
        choice);
    draw.status = !readable ? LIST_UNREADABLE : draw.number > 0 ? LIST_OK : LIST_NO_PLAYABLE_WORD;
}

// Draw numbers from 1 to count until the word with that number is playable
// and not played yet; after many misses, or when no number can give such a
// word, draw among the playable words directly.
word_draw draw_unplayed_word(const char *path, int count, played_words &played, std::string &word,
                             const word_choice *choice, const word_room &room)
{
    word_draw draw;
    if (count < 1) {
        draw.status = LIST_NO_PLAYABLE_WORD;
        return draw;
    }
    // A choice's words are drawn among themselves: the list is read to the end.
    if (choice && !choice->groups.empty()) {
        draw_among_playable(path, INT_MAX, played, word, draw, choice, room);
        if (draw.status == LIST_OK) {
            played.words.insert(word);
            played.last = word;
        }
        return draw;
    }
    // The count's numbers hold at most `count` different words.
    const bool all_played = played.words.size() >= static_cast<std::size_t>(count);
    std::string candidate;
    while (!all_played) {
        draw.attempts++;
        int number = draw_number(count);
        list_status found = read_numbered(path, number, candidate);
        if (found == LIST_UNREADABLE) {
            draw.status = found;
            return draw;
        }
        if (found == LIST_OK && is_playable(candidate, room) && is_unplayed(played, candidate)) {
            word.swap(candidate);
            draw.number = number;
            break;
        }
        // Few playable words among many, few left unplayed, or none left:
        // only the words within the count can ever be drawn.
        if (draw.attempts == REJECTS_BEFORE_RECHECK)
            break;
    }
    if (draw.number == 0)
        draw_among_playable(path, count, played, word, draw, nullptr, room);
    if (draw.status == LIST_OK) {
        played.words.insert(word);
        played.last = word;
    }
    return draw;
}

word_draw draw_playable_word(const char *path, int count, std::string &word, const word_room &room)
{
    played_words nothing_played;
    return draw_unplayed_word(path, count, nothing_played, word, nullptr, room);
}

// The word-list messages, naming the list the game reads.
std::string no_word_file_message(const std::string &path)
{
    return "Nie mogę otworzyć pliku " + path;
}

std::string no_playable_word_message(const std::string &path)
{
    return "W pliku " + path + " nie ma żadnego hasła do odgadnięcia";
}

std::string encoding_note(text_encoding encoding)
{
    return std::string(". Kodowanie pliku: ") + encoding_name(encoding);
}

std::string own_list_set_aside_message(const std::string &path, own_list_fault fault,
                                       text_encoding encoding)
{
    const std::string instead = std::string(". Gram słowami z dołączonej listy ") + WORD_FILE + ".";
    switch (fault) {
    case OWN_LIST_UNREADABLE:
        return "Nie mogę przeczytać własnej listy słów " + path + instead;
    case OWN_LIST_EMPTY:
        return "Własna lista słów " + path + " jest pusta" + instead;
    case OWN_LIST_NO_PLAYABLE_WORD:
        break;
    }
    return "Na własnej liście słów " + path + " nie ma żadnego hasła do odgadnięcia" +
           encoding_note(encoding) + instead;
}
