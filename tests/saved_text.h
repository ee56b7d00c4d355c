// Text as an editor saves it: UTF-8 with or without a byte-order mark,
// UTF-16 in either byte order ("Unicode" in Notepad) and Windows-1250
// ("ANSI" on a Polish Windows).  The one encoder of the tests: the word
// lists the word library's and the end-to-end tests save, and the UTF-16 of
// Windows' shortcut files.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace test_text
{

enum class saved_as { utf8, utf8_bom, utf16le, utf16be, windows1250 };

// The code points of UTF-8 text, one after another.
inline std::u32string code_points(const std::string &utf8)
{
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? byte : byte & (0x3F >> (length - 1));
        for (int k = 1; k < length; k++)
            c = (c << 6) | (static_cast<unsigned char>(utf8.at(i + k)) & 0x3F);
        out += c;
        i += length;
    }
    return out;
}

// UTF-16 code units of UTF-8 text, little- or big-endian, with the
// byte-order mark in front where asked.
inline std::string utf16(const std::string &utf8, bool little, bool mark = true)
{
    std::string bytes;
    const auto unit = [&](char32_t u) {
        const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
        bytes += little ? std::string{lo, hi} : std::string{hi, lo};
    };
    if (mark)
        unit(0xFEFF);
    for (const char32_t c : code_points(utf8)) {
        if (c < 0x10000) {
            unit(c);
        } else {
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return bytes;
}

// Windows-1250 of UTF-8 text of ASCII and the Polish letters.
inline std::string windows_1250(const std::string &utf8)
{
    static const std::u32string polish = U"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";
    static const unsigned char codes[] = {0xB9, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0x9C, 0x9F, 0xBF,
                                          0xA5, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0x8C, 0x8F, 0xAF};
    std::string bytes;
    for (const char32_t c : code_points(utf8)) {
        if (c < 0x80) {
            bytes += static_cast<char>(c);
            continue;
        }
        const std::size_t at = polish.find(c);
        if (at == std::u32string::npos)
            throw std::invalid_argument("no Windows-1250 byte for U+" + std::to_string(c));
        bytes += static_cast<char>(codes[at]);
    }
    return bytes;
}

// The bytes of UTF-8 text saved in this encoding.
inline std::string saved(const std::string &utf8, saved_as encoding)
{
    switch (encoding) {
    case saved_as::utf8:
        return utf8;
    case saved_as::utf8_bom:
        return "\xEF\xBB\xBF" + utf8;
    case saved_as::utf16le:
        return utf16(utf8, true);
    case saved_as::utf16be:
        return utf16(utf8, false);
    case saved_as::windows1250:
        return windows_1250(utf8);
    }
    return utf8;
}

} // namespace test_text
