// The check of a player's own word list: read as the game reads it, judged
// by the game's own rules, and told in Polish.
#include <climits>
#include <string>
#include <unordered_set>
#include <vector>

#include "words.h"

// Print one line.
static void say(std::FILE *out, const std::string &line)
{
    std::fprintf(out, "%s\n", line.c_str());
}

// The spelling set each playable word goes to, and the words that hold a
// set's letters where the spelling is no choice, so that a teacher sees why
// they are not in it.
static void report_sets(const std::vector<std::string> &words, const theme_table *themes,
                        std::FILE *out)
{
    say(out, "Zestawy ortograficzne:");
    std::string no_choice;
    for (int g = 0; g < WORD_GROUP_COUNT; g++) {
        if (WORD_GROUPS[g].key)
            continue;
        std::string in;
        long count = 0;
        for (const std::string &w : words) {
            if (group_takes(g, themes, w)) {
                in += (count++ ? ", " : ": ") + w;
            } else if (holds_set_letters(g, w)) {
                no_choice += (no_choice.empty() ? "" : ", ") + w + " (" + WORD_GROUPS[g].name + ")";
            }
        }
        say(out, "  " + std::string(WORD_GROUPS[g].name) + " - " +
                     polish_count(count, "słowo", "słowa", "słów") + in);
    }
    if (!no_choice.empty())
        say(out, "  Poza zestawem, bo tu nie ma wyboru pisowni: " + no_choice);
}

int report_word_list(const char *path, bool width_measured, std::FILE *out,
                     const theme_table *themes, const word_room &room)
{
    // Read as the game reads a player's own list: in the encoding it was saved in.
    text_encoding encoding = TEXT_UTF8;
    const bool detected = detect_encoding(path, encoding);
    read_list_as(path, encoding);
    word_reader reader;
    if (!open_words(reader, path)) {
        say(out, no_word_file_message(path));
        return 1;
    }
    say(out, std::string("Sprawdzam listę słów: ") + path);
    if (detected)
        say(out, std::string("Kodowanie: ") + encoding_name(encoding));
    if (!width_measured)
        say(out, "Uwaga: bez pliku elementy.dat nie sprawdzam, czy słowa zmieszczą się na "
                 "tablicy.");
    long words = 0, played = 0, rejected = 0;
    std::unordered_set<std::string> playable;
    std::vector<std::string> in_order; // each playable word once, as the file has them
    std::string repeated;
    std::string word;
    while (read_word(reader, word)) {
        words++;
        const word_fault fault = judge_word(word, room);
        if (fault == WORD_PLAYABLE) {
            if (playable.insert(word).second) {
                played++;
                in_order.push_back(word);
            } else
                repeated += (repeated.empty() ? "" : ", ") + word;
            continue;
        }
        if (rejected++ == 0)
            say(out, "Tych słów gra nie weźmie:");
        say(out, "  " + printable_word(word) + " - " + fault_text(fault, word));
    }
    const bool readable = !reader.error;
    close_words(reader);
    if (!readable) {
        say(out, "Nie mogę przeczytać całego pliku " + std::string(path));
        return 1;
    }
    if (!repeated.empty())
        say(out, "Powtórzone (w jednej kolejce zagrają raz): " + repeated);
    const std::string will_be = polish_count(played, "słowo", "słowa", "słów");
    // "trafi 1 słowo", "trafią 3 słowa", "trafi 5 słów": the verb agrees.
    const bool few = will_be.find("słowa") != std::string::npos;
    say(out, "Słów w pliku: " + std::to_string(words) + ", do gry " + (few ? "trafią " : "trafi ") +
                 will_be + ".");
    if (played == 0) {
        say(out, "Z tej listy nie da się grać: żadne słowo nie trafi do gry.");
        return 1;
    }
    report_sets(in_order, themes, out);
    say(out, rejected == 0 ? "Gotowe: wszystkie słowa trafią do gry."
                           : "Gotowe: pozostałe słowa trafią do gry.");
    return 0;
}
