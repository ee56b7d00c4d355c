// The rules of the words: which words are played, the shown word with its
// hidden places, and the scan that reveals a typed letter's places.
#include <algorithm>
#include <climits>

#include "words.h"

// The lowest lead byte of a two-byte letter the game plays: that of "ó"
// (0xC3 0xB3); every other Polish letter's lead byte is 0xC4 or 0xC5.
static const unsigned char LOWEST_LEAD_BYTE = 0xC3;

bool is_lead_byte(unsigned char byte) { return byte >= LOWEST_LEAD_BYTE; }

// At most one lead byte among all bytes but the last two.
bool is_accepted(const std::string &word)
{
    if (word.size() == 2)
        return true;
    int wide = 0;
    for (std::size_t i = 0; i + 2 < word.size(); i++)
        if (is_lead_byte(static_cast<unsigned char>(word[i])))
            wide++;
    return wide < 2;
}

int letter_at(const std::string &word, std::size_t i, bool &typed)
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
// starts hidden, accepted by the byte scan when that plays it, and it fits the board.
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
    if (room.scan == SCAN_BYTES && !is_accepted(word))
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
static bool is_letter_byte(unsigned char b) { return (b >= 0x41 && b <= 0x7E) || is_lead_byte(b); }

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
        wide_letters += is_lead_byte(b);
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
