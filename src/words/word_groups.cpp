// Themes and spelling sets: their names, the theme file, and which words a
// group takes.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iterator>

#include "platform.h"
#include "words.h"

// The themes in the order the player sees them, then the spelling sets.
const word_group WORD_GROUPS[] = {
    {"zwierzęta", "zwierzeta", "animals"},
    {"jedzenie", "jedzenie", "food"},
    {"szkoła", "szkola", "school"},
    {"dom", "dom", "home"},
    {"ludzie", "ludzie", "people"},
    {"kultura", "kultura", "culture"},
    {"baśnie", "basnie", "fairy-tales"},
    {"rzeczy", "rzeczy", "things"},
    {"transport", "transport", "transport"},
    {"ciało", "cialo", "body"},
    {"sport i biwak", "sport i biwak", "sport"},
    {"święta", "swieta", "holidays"},
    {"czas", "czas", "time"},
    {"pogoda", "pogoda", "weather"},
    {"kosmos", "kosmos", "space"},
    {"ubrania", "ubrania", "clothes"},
    {"rośliny", "rosliny", "plants"},
    {"miasto i wieś", "miasto i wies", "town"},
    {"gry i zabawy", "gry i zabawy", "toys"},
    {"przyroda", "przyroda", "nature"},
    {"uczucia i cechy", "uczucia i cechy", "ideas"},
    {"ó-u", "o-u", nullptr},
    {"rz-ż", "rz-z", nullptr},
    {"ch-h", "ch-h", nullptr},
};
const int WORD_GROUP_COUNT = sizeof WORD_GROUPS / sizeof WORD_GROUPS[0];
static_assert(sizeof WORD_GROUPS / sizeof WORD_GROUPS[0] <= 32,
              "theme_table::sets_of holds one bit per group");

// Old names of themes that were renamed, so that a teacher's shortcut or
// notes still work: the old name in either spelling, and the theme's key.
struct group_alias {
    const char *name;
    const char *ascii;
    const char *key;
};
static const group_alias ALIASES[] = {
    {"sztuka", "sztuka", "culture"}, // kultura
    {"sport", "sport", "sport"},     // sport i biwak
    {"miasto", "miasto", "town"},    // miasto i wieś
    {"zabawki", "zabawki", "toys"},  // gry i zabawy
    {"pojęcia", "pojecia", "ideas"}, // uczucia i cechy
};

// Where sz stands after a consonant that takes rz: the classic exceptions
// (pszczoła, pszenica, kształt), which belong with rz and ż.
static const char *const SZ_EXCEPTIONS[] = {"pszcz", "pszen", "kształ", "bukszpan", "kszyk"};
// Prefixes whose last vowel and a u after them are syllables of their own
// (na-u-ka, za-u-fa-nie, nie-u-wa-ga): that u is no part of au or eu.
static const char *const PREFIXES_BEFORE_U[] = {"na", "za", "nie", "prze"};
// A final -um that makes a Latin noun, in which u is never ó.
static const char *const LATIN_UM[] = {"ium", "eum", "rum", "bum", "mum"};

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

// The group whose theme key this is; -1: none.
static int group_of_key(const std::string &key)
{
    for (int g = 0; g < WORD_GROUP_COUNT; g++)
        if (WORD_GROUPS[g].key && key == WORD_GROUPS[g].key)
            return g;
    return -1;
}

int find_word_group(const std::string &name)
{
    const std::string wanted = ascii_lower(name);
    for (int g = 0; g < WORD_GROUP_COUNT; g++)
        if (wanted == WORD_GROUPS[g].name || wanted == WORD_GROUPS[g].ascii)
            return g;
    for (const group_alias &a : ALIASES)
        if (wanted == a.name || wanted == a.ascii)
            return group_of_key(a.key);
    return -1;
}

std::string word_group_names()
{
    std::string names;
    for (int g = 0; g < WORD_GROUP_COUNT; g++)
        names += (g ? ", " : "") + std::string(WORD_GROUPS[g].name);
    return names;
}

// The group of a spelling set's name; -1: none.
static int group_of_set(const std::string &name)
{
    for (int g = 0; g < WORD_GROUP_COUNT; g++)
        if (!WORD_GROUPS[g].key && name == WORD_GROUPS[g].name)
            return g;
    return -1;
}

// The fields of a line between its tabs.
static std::vector<std::string> fields_of(const std::string &line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

// The sets of a sets field ("ó-u,rz-ż" or "-"), one bit per group.
static std::uint32_t sets_field(const std::string &field)
{
    std::uint32_t sets = 0;
    std::size_t start = 0;
    while (start <= field.size()) {
        std::size_t comma = field.find(',', start);
        if (comma == std::string::npos)
            comma = field.size();
        const int g = group_of_set(field.substr(start, comma - start));
        if (g >= 0)
            sets |= std::uint32_t{1} << g;
        start = comma + 1;
    }
    return sets;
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

// Calls row with the tab-separated fields of each line of a table file that
// holds a tab: no empty line, no comment ("#"), CR LF or LF alike.
static void for_each_row(const std::string &bytes,
                         const std::function<void(const std::vector<std::string> &)> &row)
{
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line[0] != '#' && line.find('\t') != std::string::npos)
            row(fields_of(line));
    }
}

// Read word<TAB>key[<TAB>sets[<TAB>left out]] lines; comment lines, blank
// lines and unknown keys are passed over, and CR LF line ends are taken as
// LF.  A line with no sets field leaves the word's sets to the rules.
bool load_theme_table(const char *path, theme_table &table)
{
    std::string bytes;
    if (!read_whole(path, bytes))
        return false;
    table.group_of.clear();
    table.sets_of.clear();
    for_each_row(bytes, [&](const std::vector<std::string> &fields) {
        const int group = group_of_key(fields[1]);
        if (group >= 0)
            table.group_of[fields[0]] = group;
        if (fields.size() > 2)
            table.sets_of[fields[0]] = sets_field(fields[2]);
    });
    return true;
}

bool load_spelling_notes(const char *path, theme_table &table)
{
    std::string bytes;
    if (!read_whole(path, bytes))
        return false;
    table.notes.clear();
    for_each_row(bytes, [&](const std::vector<std::string> &fields) {
        if (fields.size() == 3 && !fields[2].empty())
            table.notes[fields[0] + '\t' + fields[1]] = fields[2];
    });
    return true;
}

// Does the letter stand anywhere in the word other than right after one of
// the bytes of `not_after`?
static bool holds_except_after(const std::string &small, const char *letter, const char *not_after)
{
    for (std::size_t at = small.find(letter); at != std::string::npos;
         at = small.find(letter, at + 1))
        if (at == 0 || !std::strchr(not_after, small[at - 1]))
            return true;
    return false;
}

static bool ends_with(const std::string &text, const char *end)
{
    const std::size_t n = std::strlen(end);
    return text.size() >= n && text.compare(text.size() - n, n, end) == 0;
}

// Does the word begin with a prefix and then u (nauka, zaufanie)?
static bool u_after_prefix(const std::string &small)
{
    return std::any_of(std::begin(PREFIXES_BEFORE_U), std::end(PREFIXES_BEFORE_U),
                       [&](const char *prefix) {
                           const std::size_t n = std::strlen(prefix);
                           return small.compare(0, n, prefix) == 0 && small.compare(n, 1, "u") == 0;
                       });
}

// The sets of a word with no data, by the rules that leave out what can
// never be a choice: the u of au and eu (said as ł; not the u after a
// prefix) and of Latin nouns in -um; the ż of dż; an h after g, t or s
// (spaghetti, thriller, sushi).
static bool rule_takes(const char *set_name, const std::string &word)
{
    const std::string small = small_letters(word);
    const auto holds = [&](const char *s) { return small.find(s) != std::string::npos; };
    if (std::strcmp(set_name, "ó-u") == 0) {
        const bool latin = std::any_of(std::begin(LATIN_UM), std::end(LATIN_UM),
                                       [&](const char *end) { return ends_with(small, end); });
        return holds("ó") ||
               (!latin && (holds_except_after(small, "u", "ae") || u_after_prefix(small)));
    }
    if (std::strcmp(set_name, "rz-ż") == 0)
        return holds("rz") || holds_except_after(small, "ż", "d") ||
               std::any_of(std::begin(SZ_EXCEPTIONS), std::end(SZ_EXCEPTIONS), holds);
    return holds_except_after(small, "h", "gts");
}

// The prefixes that end in a consonant, after which a word's own letters
// follow.
static const char *const CONSONANT_PREFIXES[] = {"od", "pod", "nad", "przed", "ob", "bez", "wz"};

// Does `letters` stand in the word right after one of `after` (not right
// after a prefix)?
static bool stands_after(const std::string &small, const char *letters,
                         std::initializer_list<const char *> after)
{
    for (std::size_t at = small.find(letters); at != std::string::npos;
         at = small.find(letters, at + 1)) {
        // A prefix's last consonant is no consonant the rule speaks of: the
        // rz of od-rzucić, pod-rzucić or ob-rzęd is the word's own.
        const bool after_prefix = std::any_of(
            std::begin(CONSONANT_PREFIXES), std::end(CONSONANT_PREFIXES), [&](const char *prefix) {
                return at == std::strlen(prefix) && small.compare(0, at, prefix) == 0;
            });
        if (after_prefix)
            continue;
        for (const char *before : after) {
            const std::size_t n = std::strlen(before);
            if (at >= n && small.compare(at - n, n, before) == 0)
                return true;
        }
    }
    return false;
}

std::string rule_note(int group, const std::string &word)
{
    const std::string small = small_letters(word);
    const char *name = WORD_GROUPS[group].name;
    std::vector<std::string> notes;
    if (std::strcmp(name, "ó-u") == 0) {
        for (const char *end : {"ówka", "ówna", "ówek", "ów"})
            if (ends_with(small, end)) {
                notes.push_back(std::string("ó w zakończeniu -") + end);
                break;
            }
        if (small.compare(0, 1, "u") == 0)
            notes.push_back("u na początku wyrazu");
    } else if (std::strcmp(name, "rz-ż") == 0) {
        if (stands_after(small, "rz", {"p", "b", "t", "d", "k", "g", "ch", "j", "w"}))
            notes.push_back("rz po spółgłosce");
        if (stands_after(small, "ż", {"l", "ł", "r", "n"}))
            notes.push_back("ż po l, ł, r, n");
    }
    std::string joined;
    for (const std::string &n : notes)
        joined += (joined.empty() ? "" : "; ") + n;
    return joined;
}

std::string spelling_note(int group, const theme_table *themes, const std::string &word)
{
    if (themes && themes->sets_of.count(word)) {
        const auto found = themes->notes.find(word + '\t' + WORD_GROUPS[group].name);
        return found == themes->notes.end() ? "" : found->second;
    }
    return rule_note(group, word);
}

// The letters of the sets, as a note names them.
static const char *const NOTE_LETTERS[] = {"ó", "u", "rz", "ż", "ch", "h"};
static const char REMEMBER[] = " niewymienne – trzeba zapamiętać";

// The letters a "… niewymienne – trzeba zapamiętać" part names ("u", "rz i
// ż", "u, rz i ż"); false when the part names something else.
static bool remembered_letters(const std::string &part, std::vector<std::string> &letters)
{
    if (!ends_with(part, REMEMBER))
        return false;
    std::string names = part.substr(0, part.size() - std::strlen(REMEMBER));
    for (std::size_t at; (at = names.find(", ")) != std::string::npos;)
        names.replace(at, 2, " i ");
    std::vector<std::string> found;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = names.find(" i ", start);
        const std::string name = names.substr(start, end - start);
        if (std::none_of(std::begin(NOTE_LETTERS), std::end(NOTE_LETTERS),
                         [&](const char *l) { return name == l; }))
            return false;
        found.push_back(name);
        if (end == std::string::npos)
            break;
        start = end + 3;
    }
    letters.insert(letters.end(), found.begin(), found.end());
    return true;
}

std::vector<std::string> note_parts(const std::string &note)
{
    std::vector<std::string> parts;
    for (std::size_t start = 0; start < note.size();) {
        std::size_t end = note.find("; ", start);
        if (end == std::string::npos)
            end = note.size();
        parts.push_back(note.substr(start, end - start));
        start = end + 2;
    }
    return parts;
}

std::string join_notes(const std::vector<std::string> &notes)
{
    std::vector<std::string> parts;
    std::vector<std::string> remembered;
    std::size_t remembered_at = std::string::npos; // the first such part's place
    for (const std::string &note : notes)
        for (const std::string &part : note_parts(note)) {
            if (!remembered_letters(part, remembered))
                parts.push_back(part);
            else if (remembered_at == std::string::npos) {
                remembered_at = parts.size();
                parts.emplace_back();
            }
        }
    if (remembered_at != std::string::npos) {
        std::string names;
        for (std::size_t i = 0; i < remembered.size(); i++)
            names += (i == 0 ? "" : i + 1 == remembered.size() ? " i " : ", ") + remembered[i];
        parts[remembered_at] = names + REMEMBER;
    }
    std::string joined;
    for (const std::string &part : parts)
        joined += (joined.empty() ? "" : "; ") + part;
    return joined;
}

bool holds_set_letters(int group, const std::string &word)
{
    const std::string small = small_letters(word);
    const auto holds = [&](const char *s) { return small.find(s) != std::string::npos; };
    const char *name = WORD_GROUPS[group].name;
    if (std::strcmp(name, "ó-u") == 0)
        return holds("ó") || holds("u");
    if (std::strcmp(name, "rz-ż") == 0)
        return holds("rz") || holds("ż") ||
               std::any_of(std::begin(SZ_EXCEPTIONS), std::end(SZ_EXCEPTIONS), holds);
    return holds("h");
}

bool group_takes(int group, const theme_table *themes, const std::string &word)
{
    const word_group &g = WORD_GROUPS[group];
    if (!g.key) {
        if (themes) {
            const auto chosen = themes->sets_of.find(word);
            if (chosen != themes->sets_of.end())
                return chosen->second >> group & 1;
        }
        return rule_takes(g.name, word);
    }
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
