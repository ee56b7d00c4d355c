// The letter scan: the typed letter sought in the word letter by letter, so
// that a word plays whatever its Polish letters; and the small letter of a
// capital typed.
#include <algorithm>
#include <climits>
#include <iterator>

#include "words.h"

// Bytes of the UTF-8 character that starts at text[i]: from its lead byte,
// never past the end of the text; a stray byte is one character.
static std::size_t character_length(const std::string &text, std::size_t i)
{
    const unsigned char b = static_cast<unsigned char>(text[i]);
    const std::size_t n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    return std::min(n, text.size() - i);
}

// The target and the shown word hold the same letters one for one: the
// first and the last as they are, a hidden one as "_", a revealed one as
// itself.  Both are walked a letter at a time; every letter of the target
// that is the typed one counts a hit, and the first whose place is still
// hidden is returned.  The cursor then stands past that letter in both, as
// the shown word will have it once the letter is put in its place.
int next_letter_reveal(const std::string &target, const std::string &shown,
                       const std::string &letter, letter_cursor &cursor, int &hit_count)
{
    if (letter.empty())
        return -1;
    while (cursor.in_target < target.size()) {
        const std::size_t in_target = character_length(target, cursor.in_target);
        const bool same =
            in_target == letter.size() && target.compare(cursor.in_target, in_target, letter) == 0;
        cursor.in_target += in_target;
        if (same && hit_count < INT_MAX)
            hit_count++;
        if (cursor.in_shown >= shown.size())
            continue;
        const std::size_t place = cursor.in_shown;
        if (same && shown[place] == '_') {
            cursor.in_shown += letter.size();
            return static_cast<int>(place);
        }
        cursor.in_shown += character_length(shown, place);
    }
    return -1;
}

// The table of the Polish letters holds each capital right after its small
// letter, both folding to the same plain letter.
static constexpr bool capitals_follow_small()
{
    for (std::size_t i = 0; i < std::size(POLISH_LETTERS); i++)
        if (POLISH_LETTERS[i].lower != (i % 2 == 0) ||
            (i % 2 == 1 && POLISH_LETTERS[i].plain != POLISH_LETTERS[i - 1].plain - 'a' + 'A'))
            return false;
    return true;
}
static_assert(capitals_follow_small(), "each Polish capital follows its small letter");

int small_letter_key(int key_code)
{
    if (key_code >= 'A' && key_code <= 'Z')
        return key_code - 'A' + 'a';
    for (std::size_t i = 1; i < std::size(POLISH_LETTERS); i++)
        if (!POLISH_LETTERS[i].lower && POLISH_LETTERS[i].code == key_code)
            return POLISH_LETTERS[i - 1].code;
    return key_code;
}
