// A word list as big as the whole Polish dictionary (/usr/share/dict/polish:
// 4.3 million words, 60 MB), made up so that a test needs no dictionary:
// every word is different, and each is spelt with the same eight letters,
// so that typing them wins a round whichever word is drawn.
#pragma once

#include <string>

// How many words the big list holds: as many as the dictionary, rounded.
constexpr int BIG_LIST_WORDS = 4300000;
// The letters every word of the big list is spelt with: narrow enough that
// a word of sixteen is well within the board's width.
constexpr char BIG_LIST_LETTERS[] = "aeikorst";

// Word n of the big list (0 <= n < BIG_LIST_WORDS): n's eight digits in base
// eight, one letter each, so that no two words are alike, then up to eight
// letters more, so that lengths vary from eight to sixteen as in the
// dictionary.
inline std::string big_list_word(int n)
{
    constexpr int base = sizeof BIG_LIST_LETTERS - 1;
    std::string word(8, ' ');
    int rest = n;
    for (int i = 7; i >= 0; i--) {
        word[static_cast<std::size_t>(i)] = BIG_LIST_LETTERS[rest % base];
        rest /= base;
    }
    for (int i = 0; i < n % 9; i++)
        word += BIG_LIST_LETTERS[(n + i) % base];
    return word;
}

// The whole big list, one word a line: about 56 MB.
inline std::string big_word_list()
{
    std::string list;
    list.reserve(static_cast<std::size_t>(BIG_LIST_WORDS) * 13);
    for (int n = 0; n < BIG_LIST_WORDS; n++) {
        list += big_list_word(n);
        list += '\n';
    }
    return list;
}
