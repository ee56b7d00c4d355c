// The rules of the words: which words are played, the shown word with its
// hidden places, and the scan that reveals a typed letter's places.
#include <algorithm>
#include <climits>

#include "words.h"

// At most one lead byte among all bytes but the last two.
bool is_accepted(const std::string &word)
{
    if (word.size() == 2)
        return true;
    int wide = 0;
    for (std::size_t i = 0; i + 2 < word.size(); i++)
        if (static_cast<unsigned char>(word[i]) >= 0xC3)
            wide++;
    return wide < 2;
}

// Bytes of the letter that starts at word[i] (1 or 2), or 0 when no letter
// starts there; `typed` tells whether a key makes it.
static int letter_at(const std::string &word, std::size_t i, bool &typed)
{
    unsigned char b = static_cast<unsigned char>(word[i]);
    if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z')) {
        typed = b >= 'a';
        return 1;
    }
    if (i + 1 >= word.size())
        return 0;
    unsigned char tail = static_cast<unsigned char>(word[i + 1]);
    for (const polish_letter &letter : POLISH_LETTERS) {
        if (static_cast<unsigned char>(letter.utf8[0]) == b &&
            static_cast<unsigned char>(letter.utf8[1]) == tail) {
            typed = letter.lower;
            return 2;
        }
    }
    return 0;
}

// Do the word and its shown form fit the room?  Only words with enough
// letters to overflow it with the widest letter are measured.
static bool fits_room(const std::string &word, int letters, const word_room &room)
{
    if (!room.width || letters * room.widest_letter <= room.max_width)
        return true;
    int wide = 0;
    return room.width(word.c_str()) <= room.max_width &&
           room.width(make_shown_word(word, wide).c_str()) <= room.max_width;
}

// The first fault that keeps a word out of play, or WORD_PLAYABLE: made
// only of letters, WORD_MIN_LETTERS to WORD_MAX_LETTERS of them, a key types every letter that
// starts hidden, accepted, and it fits the board.
word_fault judge_word(const std::string &word, const word_room &room)
{
    int letters = 0;
    int untyped_after_first = 0;
    bool last_typed = true;
    for (std::size_t i = 0; i < word.size();) {
        bool typed = false;
        int bytes = letter_at(word, i, typed);
        if (bytes == 0)
            return WORD_NOT_A_LETTER;
        // A huge word is not scanned on: it is too long whatever follows.
        if (letters == WORD_MAX_LETTERS)
            return WORD_TOO_LONG;
        if (letters > 0 && !typed)
            untyped_after_first++;
        last_typed = typed;
        letters++;
        i += static_cast<std::size_t>(bytes);
    }
    int untyped_inside = untyped_after_first - (last_typed ? 0 : 1);
    if (untyped_inside > 0)
        return WORD_CAPITAL_INSIDE;
    if (letters < WORD_MIN_LETTERS)
        return WORD_TOO_SHORT;
    if (!is_accepted(word))
        return WORD_TWO_POLISH_LETTERS;
    return fits_room(word, letters, room) ? WORD_PLAYABLE : WORD_TOO_WIDE;
}

bool is_playable(const std::string &word, const word_room &room)
{
    return judge_word(word, room) == WORD_PLAYABLE;
}

// The letters of a word, each counted once whatever its bytes.
int letter_count(const std::string &word)
{
    int letters = 0;
    for (char c : word)
        letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return letters;
}

// Does this byte stand for one letter of a word (each letter has one)?
static bool is_letter_byte(unsigned char b) { return (b >= 0x41 && b <= 0x7E) || b >= 0xC3; }

// The word with its first and last letter and one "_" for each letter
// between; `wide_letters` gets the two-byte letters other than the last.
std::string make_shown_word(const std::string &word, int &wide_letters)
{
    long length = static_cast<long>(word.size());
    long letters = 0;
    wide_letters = 0;
    for (char c : word) {
        unsigned char b = static_cast<unsigned char>(c);
        letters += is_letter_byte(b);
        wide_letters += b >= 0xC3;
    }
    if (length > 0 && static_cast<unsigned char>(word.back()) >= 0x80)
        wide_letters--;
    long first_wide = length > 0 && static_cast<unsigned char>(word[0]) >= 0x80 ? 1 : 0;
    // Clamped so that a word too short for its first letter stays whole.
    long first = std::min(1 + first_wide, length);
    long hidden = letters - 2 + wide_letters - first_wide;
    if (hidden < 0 || hidden > length - first)
        hidden = length - first;
    std::string shown = word;
    shown.erase(first, hidden);
    shown.insert(first, std::max(letters - 2, 0L), '_');
    return shown;
}

bool is_lead_byte(unsigned char byte) { return byte >= 0xC3; }

// Walk on through target from the cursor, counting hits, up to the next
// hidden place of shown that holds guess.  The two lead counters line up the
// two strings: a two-byte letter is one "_" in shown while it is hidden.
int next_reveal(const std::string &target, const std::string &shown, int guess,
                reveal_cursor &cursor, int &hit_count)
{
    const std::size_t n = target.size();
    while (cursor.k < n) {
        const std::size_t k = cursor.k++;
        const auto at = [](const std::string &s, std::size_t i) {
            return static_cast<unsigned char>(s[i]);
        };
        if (at(target, k) == guess && hit_count < INT_MAX)
            hit_count++;
        if (is_lead_byte(at(target, k)))
            cursor.leads_in_target++;
        if (k < shown.size() && is_lead_byte(at(shown, k)))
            cursor.leads_in_shown++;
        const std::size_t i = k + cursor.leads_in_target;
        const std::size_t j = k + cursor.leads_in_shown;
        if (i < n && at(target, i) == guess && j < shown.size() && shown[j] == '_')
            return static_cast<int>(j);
    }
    return -1;
}

bool letter_for_key(int key_code, std::string &typed_letter, int &guess_byte)
{
    const int key_byte = key_code & 0xFF;
    bool letter = false;
    if (key_byte >= KEY_LETTER_FIRST && key_byte <= KEY_LETTER_LAST) {
        typed_letter.assign(1, static_cast<char>(key_byte));
        guess_byte = key_byte;
        letter = true;
    }
    // Checked second: ź and ż share their low byte with "z" and "|".
    for (const polish_letter &polish : POLISH_LETTERS) {
        if (polish.lower && key_code == polish.code) {
            typed_letter = polish.utf8;
            guess_byte = static_cast<unsigned char>(polish.utf8[1]);
            letter = true;
        }
    }
    return letter;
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

// The two-byte letters before the last letter.
static std::string polish_before_last(const std::string &word)
{
    std::string found;
    for (std::size_t i = 0; i < word.size();) {
        bool typed = false;
        const std::size_t bytes = static_cast<std::size_t>(std::max(letter_at(word, i, typed), 1));
        if (bytes == 2 && i + 2 < word.size())
            found += (found.empty() ? "„" : ", „") + word.substr(i, 2) + "”";
        i += bytes;
    }
    return found;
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
    case WORD_TWO_POLISH_LETTERS:
        return "dwie polskie litery przed ostatnią literą (" + polish_before_last(word) +
               "), a może być najwyżej jedna";
    case WORD_TOO_WIDE:
        return "za szerokie: nie zmieści się na tablicy";
    }
    return "";
}
