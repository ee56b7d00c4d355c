// The Polish letters of the game, for the word library and the platform's
// keyboard alike.
#pragma once

// The Polish letters beyond plain ASCII, each small and capital: the code
// point, the UTF-8 text (two bytes) and the plain letter it folds to.  A key
// types the small ones; a capital stands only at the start of a word.
struct polish_letter {
    int code;
    const char *utf8;
    char plain;
    bool lower;
};
inline constexpr polish_letter POLISH_LETTERS[] = {
    {0x105, "ą", 'a', true},  {0x104, "Ą", 'A', false}, {0x107, "ć", 'c', true},
    {0x106, "Ć", 'C', false}, {0x119, "ę", 'e', true},  {0x118, "Ę", 'E', false},
    {0x142, "ł", 'l', true},  {0x141, "Ł", 'L', false}, {0x144, "ń", 'n', true},
    {0x143, "Ń", 'N', false}, {0x0F3, "ó", 'o', true},  {0x0D3, "Ó", 'O', false},
    {0x15B, "ś", 's', true},  {0x15A, "Ś", 'S', false}, {0x17A, "ź", 'z', true},
    {0x179, "Ź", 'Z', false}, {0x17C, "ż", 'z', true},  {0x17B, "Ż", 'Z', false},
};
