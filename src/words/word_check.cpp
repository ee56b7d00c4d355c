// The check of a player's own word list: read as the game reads it, judged
// by the game's own rules, and told in Polish, with each fault named and a
// word no terminal could show written out byte by byte.
#include <algorithm>
#include <climits>
#include <iterator>
#include <string>
#include <unordered_set>
#include <vector>

#include "words.h"

// The word in small letters, ASCII and Polish: "Kotek" and "kotek" are one
// word to a player, whose board shows the first and last letter anyway.
static std::string small_word(std::string word)
{
    for (char &c : word)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    // The table pairs each small letter with its capital, which follows it.
    for (std::size_t p = 0; p + 1 < std::size(POLISH_LETTERS); p += 2) {
        if (!POLISH_LETTERS[p].lower || POLISH_LETTERS[p + 1].lower)
            continue;
        const std::string capital = POLISH_LETTERS[p + 1].utf8, small = POLISH_LETTERS[p].utf8;
        for (std::size_t at = word.find(capital); at != std::string::npos;
             at = word.find(capital, at + small.size()))
            word.replace(at, capital.size(), small);
    }
    return word;
}

// Bytes of the valid UTF-8 character at word[i] (1 to 4), or 0 when none
// starts there.
static int utf8_length(const std::string &word, std::size_t i)
{
    const unsigned char b = static_cast<unsigned char>(word[i]);
    const int n = b < 0x80                 ? 1
                  : b >= 0xC2 && b <= 0xDF ? 2
                  : b >= 0xE0 && b <= 0xEF ? 3
                  : b >= 0xF0 && b <= 0xF4 ? 4
                                           : 0;
    if (n == 0 || i + static_cast<std::size_t>(n) > word.size())
        return 0;
    for (int k = 1; k < n; k++)
        if ((static_cast<unsigned char>(word[i + static_cast<std::size_t>(k)]) & 0xC0) != 0x80)
            return 0;
    return n;
}

// Does a character no one can see start at word[i]: a control character of
// Latin-1, the hard space, or the byte-order mark?
static bool is_invisible(const std::string &word, std::size_t i)
{
    const unsigned char b = static_cast<unsigned char>(word[i]);
    const unsigned char next = i + 1 < word.size() ? static_cast<unsigned char>(word[i + 1]) : 0;
    return (b == 0xC2 && next <= 0xA0) || word.compare(i, 3, "\xEF\xBB\xBF") == 0;
}

// A byte as \xNN.
static std::string hex_byte(unsigned char b)
{
    static const char digits[] = "0123456789ABCDEF";
    return std::string("\\x") + digits[b >> 4] + digits[b & 15];
}

// The word as a terminal can show it: control bytes and bytes that are no
// UTF-8 as \xNN, and a long word cut short.
std::string printable_word(const std::string &word)
{
    static const int MOST_SHOWN = 40;
    std::string text;
    int shown = 0;
    for (std::size_t i = 0; i < word.size(); shown++) {
        if (shown == MOST_SHOWN)
            return text + "…";
        const unsigned char b = static_cast<unsigned char>(word[i]);
        const int n = utf8_length(word, i);
        if (n == 0 || b < 0x20 || b == 0x7F || is_invisible(word, i)) {
            // An invisible character shows byte by byte.
            for (int k = 0; k < std::max(n, 1); k++)
                text += hex_byte(static_cast<unsigned char>(word[i + static_cast<std::size_t>(k)]));
            i += static_cast<std::size_t>(std::max(n, 1));
        } else {
            text.append(word, i, static_cast<std::size_t>(n));
            i += static_cast<std::size_t>(n);
        }
    }
    return text;
}

// The first character of the word that is no letter of the game, named.
static std::string first_non_letter(const std::string &word)
{
    for (std::size_t i = 0; i < word.size();) {
        bool typed = false;
        const int bytes = letter_at(word, i, typed);
        if (bytes > 0) {
            i += static_cast<std::size_t>(bytes);
            continue;
        }
        const int n = utf8_length(word, i);
        if (word.compare(i, 3, "\xEF\xBB\xBF") == 0)
            return "niewidoczny znak BOM (zapisz plik jako UTF-8 bez BOM)";
        if (word.compare(i, 2, "\xC2\xA0") == 0)
            return "twarda spacja";
        if (n == 0)
            return "bajt " + hex_byte(static_cast<unsigned char>(word[i])) +
                   " (czy plik jest zapisany w UTF-8?)";
        if (static_cast<unsigned char>(word[i]) < 0x20 || word[i] == 0x7F)
            return "znak sterujący " + hex_byte(static_cast<unsigned char>(word[i]));
        return "„" + word.substr(i, static_cast<std::size_t>(n)) + "”";
    }
    return "";
}

// The capital letters inside the word (neither first nor last).
static std::string capitals_inside(const std::string &word)
{
    std::string found;
    std::size_t last = 0;
    for (std::size_t i = 0; i < word.size();) {
        bool typed = false;
        last = i;
        i += static_cast<std::size_t>(std::max(letter_at(word, i, typed), 1));
    }
    for (std::size_t i = 0, n = 0; i < word.size(); n++) {
        bool typed = false;
        const std::size_t bytes = static_cast<std::size_t>(std::max(letter_at(word, i, typed), 1));
        if (n > 0 && i != last && !typed)
            found += (found.empty() ? "„" : ", „") + word.substr(i, bytes) + "”";
        i += bytes;
    }
    return found;
}

// The two-byte letters before the last letter, and how many they are.
static std::string polish_before_last(const std::string &word, int &count)
{
    std::string found;
    count = 0;
    for (std::size_t i = 0; i < word.size();) {
        bool typed = false;
        const std::size_t bytes = static_cast<std::size_t>(std::max(letter_at(word, i, typed), 1));
        if (bytes == 2 && i + 2 < word.size()) {
            found += (found.empty() ? "„" : ", „") + word.substr(i, 2) + "”";
            count++;
        }
        i += bytes;
    }
    return found;
}

// "dwie polskie litery", "trzy ...", "cztery ...", "5 polskich liter".
static std::string polish_letters_count(int n)
{
    static const char *const FEW[] = {"dwie", "trzy", "cztery"};
    if (n >= 2 && n <= 4)
        return std::string(FEW[n - 2]) + " polskie litery";
    return polish_count(n, "polska litera", "polskie litery", "polskich liter");
}

// "1 litera", "3 litery", "5 liter": the Polish plural of a count.
std::string polish_count(long n, const char *one, const char *few, const char *many)
{
    const long tens = n % 100, units = n % 10;
    const char *form = n == 1                                                 ? one
                       : units >= 2 && units <= 4 && (tens < 12 || tens > 14) ? few
                                                                              : many;
    return std::to_string(n) + " " + form;
}

std::string fault_text(word_fault fault, const std::string &word)
{
    const long letters = letter_count(word);
    switch (fault) {
    case WORD_PLAYABLE:
        return "";
    case WORD_NOT_A_LETTER:
        return "znak, który nie jest literą: " + first_non_letter(word);
    case WORD_CAPITAL_INSIDE:
        return "wielka litera w środku słowa: " + capitals_inside(word);
    case WORD_TOO_SHORT:
        return "za krótkie: " + polish_count(letters, "litera", "litery", "liter") +
               ", a potrzeba co najmniej " + std::to_string(WORD_MIN_LETTERS);
    case WORD_TOO_LONG:
        return "za długie: " + polish_count(letters, "litera", "litery", "liter") +
               ", a może być najwyżej " + std::to_string(WORD_MAX_LETTERS);
    case WORD_TWO_POLISH_LETTERS: {
        int count = 0;
        const std::string found = polish_before_last(word, count);
        return polish_letters_count(count) + " przed ostatnią literą (" + found +
               "), a może być najwyżej jedna";
    }
    case WORD_TOO_WIDE:
        return "za szerokie: nie zmieści się na tablicy";
    }
    return "";
}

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
    std::unordered_set<std::string> playable, spelled; // in small letters; as written
    std::vector<std::string> in_order; // each playable word once, as the file has them
    std::string repeated, recased;     // the same word again, as written or in other capitals
    std::string word;
    while (read_word(reader, word)) {
        words++;
        const word_fault fault = judge_word(word, room);
        if (fault == WORD_PLAYABLE) {
            const bool again = !spelled.insert(word).second;
            if (playable.insert(small_word(word)).second) {
                played++;
                in_order.push_back(word);
            } else if (again)
                repeated += (repeated.empty() ? "" : ", ") + word;
            else
                recased += (recased.empty() ? "" : ", ") + word;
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
    if (!recased.empty())
        say(out, "Te same słowa, tylko inną wielkością liter (liczę je raz): " + recased);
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
