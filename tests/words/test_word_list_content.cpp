// What the shipped word list holds: none of the words that must never be
// played, enough words in Polish alphabetical order, every Polish letter often
// enough to be practised, and no theme crowding out the others.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <locale>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "test_files.h"
#include "words.h"

namespace
{

std::string data_path(const std::string &name) { return source_path("data/" + name); }

// The parts of a text between separators.
std::vector<std::string> split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

// The fields of a line between its tabs.
std::vector<std::string> fields_of(const std::string &line) { return split(line, '\t'); }

// The lines of a data file as fields, without blank lines and # comments; a
// line with fewer than `least` or more than `most` fields, or an empty one,
// fails the test.
std::vector<std::vector<std::string>> rows_of(const std::string &name, std::size_t least,
                                              std::size_t most)
{
    std::ifstream in(data_path(name), std::ios::binary);
    EXPECT_TRUE(in.is_open()) << data_path(name);
    std::vector<std::vector<std::string>> rows;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        number++;
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> fields = fields_of(line);
        const bool well_formed = fields.size() >= least && fields.size() <= most &&
                                 std::none_of(fields.begin(), fields.end(),
                                              [](const std::string &f) { return f.empty(); });
        if (!well_formed) {
            ADD_FAILURE() << name << ":" << number << ": not " << least << " to " << most
                          << " fields: " << line;
            continue;
        }
        rows.push_back(fields);
    }
    return rows;
}

// The word<TAB>value lines of a data file: the word and the next field.
std::vector<std::pair<std::string, std::string>> table(const std::string &name,
                                                       std::size_t most = 2)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto &row : rows_of(name, 2, most))
        pairs.emplace_back(row[0], row[1]);
    return pairs;
}

// The code points of a UTF-8 string; a malformed byte stands for itself.
std::vector<char32_t> code_points(const std::string &s)
{
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        char32_t cp = extra ? b & (0x3F >> extra) : b;
        bool ok = i + extra < s.size();
        for (int k = 1; ok && k <= extra; k++) {
            const unsigned char c = static_cast<unsigned char>(s[i + k]);
            ok = (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3F);
        }
        out.push_back(ok ? cp : b);
        i += ok ? extra + 1 : 1;
    }
    return out;
}

// Polish alphabetical order: ą after a, ć after c, ł after l and so on; q, v
// and x where Latin has them; anything else after the letters.
bool polish_less(const std::string &a, const std::string &b)
{
    static const std::vector<char32_t> alphabet =
        code_points("aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż");
    auto rank = [](char32_t c) {
        const auto at = std::find(alphabet.begin(), alphabet.end(), c);
        return at != alphabet.end() ? static_cast<long>(at - alphabet.begin())
                                    : 1000L + static_cast<long>(c);
    };
    const std::vector<char32_t> x = code_points(a), y = code_points(b);
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(),
                                        [&](char32_t p, char32_t q) { return rank(p) < rank(q); });
}

TEST(WordListContent, NoWordThatMustNeverBePlayed)
{
    const auto never = table("wyrazy-wykluczone.txt");
    // An empty guard would pass whatever the list holds.
    ASSERT_GE(never.size(), 50u);
    std::map<std::string, std::string> kind_of(never.begin(), never.end());
    EXPECT_EQ(kind_of.size(), never.size()) << "a word is twice in wyrazy-wykluczone.txt";
    for (const std::string &w : shipped_words()) {
        const auto found = kind_of.find(w);
        if (found != kind_of.end())
            ADD_FAILURE() << "never to be played (" << found->second << "): " << w;
    }
}

// Each word is struck out for a reason the list's rules name, and no reason
// is left without words: a section lost in an edit would let all its words
// back into the list unnoticed.
TEST(WordListContent, EveryKindOfNeverPlayedWordIsKnownAndKept)
{
    static const char *const kinds[] = {
        "vulgar",  "alcohol-tobacco-drugs", "weapon-danger", "insult", "plural", "diminutive",
        "babyish", "likely-unknown",        "variant",
    };
    std::map<std::string, int> words_of;
    for (const char *k : kinds)
        words_of[k] = 0;
    for (const auto &row : table("wyrazy-wykluczone.txt")) {
        const auto found = words_of.find(row.second);
        if (found == words_of.end())
            ADD_FAILURE() << "unknown kind " << row.second << ": " << row.first;
        else
            found->second++;
    }
    for (const auto &k : words_of)
        EXPECT_GT(k.second, 0) << "no word of the kind " << k.first;
}

TEST(WordListContent, AtLeastTwoThousandWordsInPolishAlphabeticalOrder)
{
    const std::vector<std::string> words = shipped_words();
    EXPECT_GE(words.size(), 2000u);
    const auto unordered = std::adjacent_find(
        words.begin(), words.end(),
        [](const std::string &a, const std::string &b) { return !polish_less(a, b); });
    if (unordered != words.end())
        ADD_FAILURE() << "out of order or twice: " << *unordered << " before " << *(unordered + 1);
}

TEST(WordListContent, OrderIsThePolishAlphabet)
{
    // Cases where byte order and the Polish alphabet part.
    EXPECT_TRUE(polish_less("bałwanek", "banan"));
    EXPECT_TRUE(polish_less("łąka", "mama"));
    EXPECT_TRUE(polish_less("zupka", "źrebak"));
    EXPECT_TRUE(polish_less("źrebak", "żabka"));
    EXPECT_TRUE(polish_less("osa", "ósemka"));
    EXPECT_TRUE(polish_less("kot", "kotek"));
    EXPECT_FALSE(polish_less("kotek", "kotek"));
    EXPECT_FALSE(polish_less("ćma", "cytryna"));
}

struct letter_share {
    const char *letter;
    double min_percent;
};

// A child practises a letter only if it comes up in the rounds.
TEST(WordListContent, EveryPolishLetterComesUpOften)
{
    static const letter_share shares[] = {
        {"ą", 3.0}, {"ć", 1.0}, {"ę", 3.0}, {"ł", 1.0}, {"ń", 1.0},
        {"ó", 3.0}, {"ś", 3.0}, {"ź", 1.0}, {"ż", 1.0},
    };
    const std::vector<std::string> words = shipped_words();
    ASSERT_FALSE(words.empty());
    for (const letter_share &s : shares) {
        const auto with = std::count_if(words.begin(), words.end(), [&](const std::string &w) {
            return w.find(s.letter) != std::string::npos;
        });
        const double percent =
            100.0 * static_cast<double>(with) / static_cast<double>(words.size());
        EXPECT_GE(percent, s.min_percent) << s.letter << " in " << with << " words";
    }
}

TEST(WordListContent, EveryWordHasAThemeAndNoThemeHoldsOverTwelvePercent)
{
    const std::vector<std::string> words = shipped_words();
    const auto themes = table("wyrazy-tematy.tsv", 4);
    std::map<std::string, std::string> theme_of;
    for (const auto &row : themes)
        EXPECT_TRUE(theme_of.insert(row).second) << "themed twice: " << row.first;
    const std::set<std::string> listed(words.begin(), words.end());
    for (const auto &row : theme_of)
        EXPECT_TRUE(listed.count(row.first)) << "themed but not in the list: " << row.first;

    std::map<std::string, int> count;
    for (const std::string &w : words) {
        const auto found = theme_of.find(w);
        if (found == theme_of.end())
            ADD_FAILURE() << "no theme: " << w;
        else
            count[found->second]++;
    }
    for (const auto &c : count)
        EXPECT_LE(100.0 * c.second / static_cast<double>(words.size()), 12.0)
            << c.first << ": " << c.second << " words";
}

// The spelling sets a person chose for each shipped word, held to the rules
// of data/README.md: a word is in a set only with the set's letters and
// never where the rules say there is no choice; a word that holds a set's
// letters and is left out of it says why, and the reason holds.
TEST(WordListContent, EverySpellingSetFollowsItsRules)
{
    struct reason {
        const char *set, *name;
        bool (*holds)(const std::string &word);
    };
    static const reason reasons[] = {
        {"ó-u", "au-eu",
         [](const std::string &w) {
             return w.find("au") != std::string::npos || w.find("eu") != std::string::npos;
         }},
        {"ó-u", "latin-um",
         [](const std::string &w) {
             return w.size() > 2 && w.compare(w.size() - 2, 2, "um") == 0;
         }},
        {"ó-u", "foreign-us",
         [](const std::string &w) {
             return w.size() > 2 && w.compare(w.size() - 2, 2, "us") == 0;
         }},
        {"rz-ż", "dż", [](const std::string &w) { return w.find("dż") != std::string::npos; }},
        // No note could say for sure why the word is spelled so (the note test
        // holds that it has none).
        {"ó-u", "unsure-rule", [](const std::string &) { return true; }},
        {"rz-ż", "unsure-rule", [](const std::string &) { return true; }},
        {"ch-h", "unsure-rule", [](const std::string &) { return true; }},
        {"ch-h", "ch-said-cz",
         [](const std::string &w) { return w.find("ch") != std::string::npos; }},
        {"ch-h", "silent-h", [](const std::string &w) { return w.find('h') != std::string::npos; }},
    };
    std::vector<std::string> faults;
    int in_a_set = 0;
    for (const auto &row : rows_of("wyrazy-tematy.tsv", 3, 4)) {
        const std::string &word = row[0];
        std::set<std::string> sets;
        if (row[2] != "-")
            for (const std::string &s : split(row[2], ','))
                sets.insert(s);
        std::map<std::string, std::string> left_out;
        if (row.size() > 3)
            for (const std::string &r : split(row[3], ',')) {
                const std::size_t colon = r.find(':');
                left_out[r.substr(0, colon)] =
                    colon == std::string::npos ? "" : r.substr(colon + 1);
            }
        in_a_set += !sets.empty();
        for (int g = 0; g < WORD_GROUP_COUNT; g++) {
            if (WORD_GROUPS[g].key)
                continue;
            const std::string set = WORD_GROUPS[g].name;
            const bool in = sets.erase(set) > 0;
            const auto why = left_out.find(set);
            if (in && !holds_set_letters(g, word))
                faults.push_back(word + ": in " + set + " without its letters");
            if (in && !group_takes(g, nullptr, word))
                faults.push_back(word + ": in " + set + ", where the rules say it is no choice");
            if (in && why != left_out.end())
                faults.push_back(word + ": in " + set + " and left out of it");
            if (!in && holds_set_letters(g, word) && why == left_out.end())
                faults.push_back(word + ": left out of " + set + " with no reason");
            if (why == left_out.end())
                continue;
            const auto known =
                std::find_if(std::begin(reasons), std::end(reasons), [&](const reason &r) {
                    return set == r.set && why->second == r.name;
                });
            if (known == std::end(reasons))
                faults.push_back(word + ": unknown reason " + set + ":" + why->second);
            else if (!known->holds(word))
                faults.push_back(word + ": the reason " + why->second + " does not hold");
            left_out.erase(why);
        }
        for (const std::string &s : sets)
            faults.push_back(word + ": unknown set " + s);
        for (const auto &r : left_out)
            faults.push_back(word + ": left out of the unknown set " + r.first);
    }
    EXPECT_GT(in_a_set, 500) << "the sets' column lost";
    std::string all;
    for (const std::string &f : faults)
        all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " words break the sets' rules:" << all;
}

// Every word of a spelling set says why it is spelled so there: a note for
// each of its sets, naming each of the set's letters the word holds, and no
// note for a set the word is not in.
TEST(WordListContent, EveryWordOfASetSaysWhyItIsSpelledSo)
{
    // Does the note name the letter as a word of its own ("ó wymienia się",
    // "pierwsze u na", "rz i ż")?
    const auto names = [](const std::string &note, const std::string &letter) {
        for (std::size_t at = note.find(letter); at != std::string::npos;
             at = note.find(letter, at + 1)) {
            const std::size_t after = at + letter.size();
            if ((at == 0 || note[at - 1] == ' ') && (after == note.size() || note[after] == ' '))
                return true;
        }
        return false;
    };
    // Where the letter stands in the word other than right after one of `not_after`.
    const auto holds = [](const std::string &word, const std::string &letter,
                          const std::string &not_after) {
        for (std::size_t at = word.find(letter); at != std::string::npos;
             at = word.find(letter, at + 1))
            if (at == 0 || not_after.find(word[at - 1]) == std::string::npos)
                return true;
        return false;
    };
    struct letter {
        const char *set, *text, *not_after; // not_after: where it is part of another sound
    };
    static const letter letters[] = {
        {"ó-u", "ó", ""},   {"ó-u", "u", "ae"}, {"rz-ż", "rz", ""},
        {"rz-ż", "ż", "d"}, {"ch-h", "ch", ""}, {"ch-h", "h", "c"},
    };
    std::map<std::pair<std::string, std::string>, std::string> notes;
    std::vector<std::string> faults;
    for (const auto &row : rows_of("wyrazy-uwagi.tsv", 3, 3))
        if (!notes.emplace(std::make_pair(row[0], row[1]), row[2]).second)
            faults.push_back(row[0] + " (" + row[1] + "): a second note");
    std::size_t in_sets = 0;
    for (const auto &row : rows_of("wyrazy-tematy.tsv", 3, 4)) {
        if (row[2] == "-")
            continue;
        for (const std::string &set : split(row[2], ',')) {
            in_sets++;
            const auto found = notes.find({row[0], set});
            if (found == notes.end()) {
                faults.push_back(row[0] + " (" + set + "): no note");
                continue;
            }
            const std::string note = found->second;
            notes.erase(found);
            bool named = false;
            for (const letter &l : letters) {
                if (set != l.set || !names(note, l.text))
                    continue;
                named = true;
            }
            if (!named)
                faults.push_back(row[0] + " (" + set +
                                 "): the note names no letter of the set: " + note);
            for (const letter &l : letters)
                if (set == l.set && holds(row[0], l.text, l.not_after) && !names(note, l.text))
                    faults.push_back(row[0] + " (" + set + "): the note does not name " + l.text +
                                     ": " + note);
        }
    }
    for (const auto &n : notes)
        faults.push_back(n.first.first + " (" + n.first.second + "): a note, but not in the set");
    EXPECT_GT(in_sets, 700u) << "the sets' column lost";
    std::string all;
    for (const std::string &f : faults)
        all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " notes are wrong:" << all;
}

} // namespace
