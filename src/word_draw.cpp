// The random draw of a playable word, and the check that a list can ever
// give one.
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "words.h"

// Rejected draws after which a draw picks among the playable words directly:
// a list with few of them among many words, or one spoilt during a run, must
// not hold the game.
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

// Read the first `count` words of the list and call `visit` with each
// playable one and its number until it returns true; false when unreadable.
template <typename Visit> static bool for_each_playable(const char *path, int count, Visit visit)
{
    word_reader reader;
    if (!open_words(reader, path))
        return false;
    std::string candidate;
    for (int number = 1; number <= count && read_word(reader, candidate); number++) {
        if (is_playable(candidate) && visit(candidate, number))
            break;
    }
    const bool readable = !reader.error;
    close_words(reader);
    return readable;
}

// Can a round ever start with this list?
list_status check_word_list(const char *path)
{
    bool found = false;
    if (!for_each_playable(path, INT_MAX, [&](std::string &, int) { return found = true; }))
        return LIST_UNREADABLE;
    return found ? LIST_OK : LIST_NO_PLAYABLE_WORD;
}

// Draw among the playable words of the first `count` themselves, each as
// likely as every other: one read of the list counts them, a second one
// stops at the drawn one.
static void draw_among_playable(const char *path, int count, std::string &word, word_draw &draw)
{
    int playable = 0;
    if (!for_each_playable(path, count, [&](std::string &, int) { return ++playable, false; })) {
        draw.status = LIST_UNREADABLE;
        return;
    }
    if (playable == 0) {
        draw.status = LIST_NO_PLAYABLE_WORD;
        return;
    }
    int wanted = draw_number(playable);
    const bool readable = for_each_playable(path, count, [&](std::string &candidate, int number) {
        if (--wanted > 0)
            return false;
        word.swap(candidate);
        draw.number = number;
        return true;
    });
    draw.status = !readable ? LIST_UNREADABLE : draw.number > 0 ? LIST_OK : LIST_NO_PLAYABLE_WORD;
}

// Draw numbers from 1 to count until the word with that number is playable;
// after many misses draw among the playable words directly.
word_draw draw_playable_word(const char *path, int count, std::string &word)
{
    word_draw draw;
    if (count < 1) {
        draw.status = LIST_NO_PLAYABLE_WORD;
        return draw;
    }
    std::string candidate;
    for (;;) {
        draw.attempts++;
        int number = draw_number(count);
        list_status found = read_numbered(path, number, candidate);
        if (found == LIST_UNREADABLE) {
            draw.status = found;
            return draw;
        }
        if (found == LIST_OK && is_playable(candidate)) {
            word.swap(candidate);
            draw.number = number;
            return draw;
        }
        // Few playable words among many, or none left: only the words within
        // the count can ever be drawn.
        if (draw.attempts == REJECTS_BEFORE_RECHECK) {
            draw_among_playable(path, count, word, draw);
            return draw;
        }
    }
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
