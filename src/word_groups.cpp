// Themes and spelling sets: their names, the theme file, and which words a
// group takes.
#include <algorithm>
#include <cstring>

#include "platform.h"
#include "words.h"

// The themes in the order the player sees them, then the spelling sets.
const word_group WORD_GROUPS[] = {
    {"zwierzęta", "zwierzeta", "animals"},
    {"jedzenie", "jedzenie", "food"},
    {"szkoła", "szkola", "school"},
    {"dom", "dom", "home"},
    {"ludzie", "ludzie", "people"},
    {"sztuka", "sztuka", "art"},
    {"rzeczy", "rzeczy", "things"},
    {"transport", "transport", "transport"},
    {"ciało", "cialo", "body"},
    {"sport", "sport", "sport"},
    {"święta", "swieta", "holidays"},
    {"pogoda", "pogoda", "weather"},
    {"ubrania", "ubrania", "clothes"},
    {"rośliny", "rosliny", "plants"},
    {"miasto", "miasto", "town"},
    {"zabawki", "zabawki", "toys"},
    {"przyroda", "przyroda", "nature"},
    {"pojęcia", "pojecia", "ideas"},
    {"ó-u", "o-u", nullptr},
    {"rz-ż", "rz-z", nullptr},
    {"ch-h", "ch-h", nullptr},
};
const int WORD_GROUP_COUNT = sizeof WORD_GROUPS / sizeof WORD_GROUPS[0];

// The spellings each spelling set is about, lower case, by the set's name.
struct spelling_set {
    const char *name;
    const char *spellings[3];
};
static const spelling_set SPELLING_SETS[] = {
    {"ó-u", {"ó", "u", nullptr}},
    {"rz-ż", {"rz", "ż", nullptr}},
    {"ch-h", {"ch", "h", nullptr}},
};

// The capitals a word may begin or end with, and their small letters.
struct capital {
    const char *upper, *lower;
};
static const capital CAPITALS[] = {{"Ó", "ó"}, {"Ż", "ż"}};

// ASCII letters in lower case; other bytes as they are.
static std::string ascii_lower(std::string text)
{
    for (char &c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The word in small letters: a playable word has capitals only first and
// last, and of the two-byte ones only Ó and Ż matter to the sets.
static std::string small_letters(const std::string &word)
{
    std::string small = ascii_lower(word);
    for (const capital &c : CAPITALS) {
        for (std::size_t at = small.find(c.upper); at != std::string::npos;
             at = small.find(c.upper, at))
            small.replace(at, std::strlen(c.upper), c.lower);
    }
    return small;
}

int find_word_group(const std::string &name)
{
    const std::string wanted = ascii_lower(name);
    for (int g = 0; g < WORD_GROUP_COUNT; g++)
        if (wanted == WORD_GROUPS[g].name || wanted == WORD_GROUPS[g].ascii)
            return g;
    return -1;
}

std::string word_group_names()
{
    std::string names;
    for (int g = 0; g < WORD_GROUP_COUNT; g++)
        names += (g ? ", " : "") + std::string(WORD_GROUPS[g].name);
    return names;
}

// The group whose theme key this is; -1: none.
static int group_of_key(const std::string &key)
{
    for (int g = 0; g < WORD_GROUP_COUNT; g++)
        if (WORD_GROUPS[g].key && key == WORD_GROUPS[g].key)
            return g;
    return -1;
}

// The whole of a small file; false when it cannot be read.
static bool read_whole(const char *path, std::string &bytes)
{
    const int fd = open_for_reading(path);
    if (fd < 0)
        return false;
    unsigned char chunk[16 * 1024];
    long long got = 0;
    while ((got = read_bytes(fd, chunk, sizeof chunk)) > 0)
        bytes.append(reinterpret_cast<char *>(chunk), static_cast<std::size_t>(got));
    close_file(fd);
    return got == 0;
}

// Read word<TAB>key lines; comment lines, blank lines and unknown keys are
// passed over, and CR LF line ends are taken as LF.
bool load_theme_table(const char *path, theme_table &table)
{
    std::string bytes;
    if (!read_whole(path, bytes))
        return false;
    table.group_of.clear();
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos)
            continue;
        const int group = group_of_key(line.substr(tab + 1));
        if (group >= 0)
            table.group_of[line.substr(0, tab)] = group;
    }
    return true;
}

// Does the word hold one of the set's spellings?
static bool holds_spelling(const char *set_name, const std::string &word)
{
    const std::string small = small_letters(word);
    for (const spelling_set &set : SPELLING_SETS) {
        if (std::strcmp(set.name, set_name) != 0)
            continue;
        for (const char *const *s = set.spellings; *s; s++)
            if (small.find(*s) != std::string::npos)
                return true;
    }
    return false;
}

bool group_takes(int group, const theme_table *themes, const std::string &word)
{
    const word_group &g = WORD_GROUPS[group];
    if (!g.key)
        return holds_spelling(g.name, word);
    if (!themes)
        return false;
    const auto found = themes->group_of.find(word);
    return found != themes->group_of.end() && found->second == group;
}

bool choice_takes(const word_choice &choice, const std::string &word)
{
    if (choice.groups.empty())
        return true;
    return std::any_of(choice.groups.begin(), choice.groups.end(),
                       [&](int g) { return group_takes(g, choice.themes, word); });
}

bool choice_needs_themes(const std::vector<int> &groups)
{
    return std::any_of(groups.begin(), groups.end(), [](int g) { return WORD_GROUPS[g].key; });
}
