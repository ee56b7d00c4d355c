// Themes, spelling sets, the per-user list and the check of a player's list.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "option_args.h"
#include "options.h"
#include "platform.h"
#include "word_files.h"
#include "words.h"

// The group of a name, which must exist.
static int group(const char *name)
{
    const int g = find_word_group(name);
    // An ASSERT would not compile here, because it returns without a value. An unknown name is
    // therefore reported, and its negative number still goes back to the caller.
    EXPECT_GE(g, 0) << name;
    return g;
}

// ---------------------------------------------------------------------------
// The names on the command line.
// ---------------------------------------------------------------------------

struct theme_option_case {
    std::vector<const char *> args;
    options_outcome outcome;
    std::vector<const char *> groups; // by Polish name
    // True when the last --theme was ask or wybór, with or without the Polish letter; the groups
    // are then empty.
    bool ask;
    const char *error; // a part of the error, for OPTIONS_BAD
};

TEST(ThemeOptions, NamesInEitherSpellingAndRefusedOnes)
{
    const std::vector<theme_option_case> cases = {
        {{"--theme", "zwierzęta"}, OPTIONS_PLAY, {"zwierzęta"}, false, ""},
        {{"--theme=zwierzeta"}, OPTIONS_PLAY, {"zwierzęta"}, false, ""},
        {{"--theme", "Szkola"}, OPTIONS_PLAY, {"szkoła"}, false, ""},
        {{"--theme", "święta,ciało,uczucia i cechy"},
         OPTIONS_PLAY,
         {"święta", "ciało", "uczucia i cechy"},
         false,
         ""},
        {{"--theme", "ó-u"}, OPTIONS_PLAY, {"ó-u"}, false, ""},
        {{"--theme", "o-u,rz-z,ch-h"}, OPTIONS_PLAY, {"ó-u", "rz-ż", "ch-h"}, false, ""},
        {{"--theme", "ask"}, OPTIONS_PLAY, {}, true, ""},
        {{"--theme", "wybór"}, OPTIONS_PLAY, {}, true, ""},
        {{"--theme=wybor"}, OPTIONS_PLAY, {}, true, ""},
        {{"--theme", "dom", "--theme", "wybór"}, OPTIONS_PLAY, {}, true, ""},
        {{"--theme", "dom,wybór"}, OPTIONS_BAD, {}, false, "nie ma tematu \"wybór\""},
        {{"--theme", "ask", "--theme", "dom"}, OPTIONS_PLAY, {"dom"}, false, ""},
        {{"--themes"}, OPTIONS_THEMES, {}, false, ""},
        {{"--check", "moje.txt", "--themes"}, OPTIONS_CHECK, {}, false, ""},
        {{"--edit-words"}, OPTIONS_EDIT_WORDS, {}, false, ""},
        {{"--theme", "basnie,czas,Kosmos"}, OPTIONS_PLAY, {"baśnie", "czas", "kosmos"}, false, ""},
        // A renamed theme answers to its old name.
        {{"--theme", "sztuka"}, OPTIONS_PLAY, {"kultura"}, false, ""},
        {{"--theme", "Sztuka,kultura"}, OPTIONS_PLAY, {"kultura", "kultura"}, false, ""},
        {{"--theme", "pojęcia,pojecia"},
         OPTIONS_PLAY,
         {"uczucia i cechy", "uczucia i cechy"},
         false,
         ""},
        {{"--theme", "miasto,zabawki,sport"},
         OPTIONS_PLAY,
         {"miasto i wieś", "gry i zabawy", "sport i biwak"},
         false,
         ""},
        {{"--theme", "miasto i wies,Gry i zabawy"},
         OPTIONS_PLAY,
         {"miasto i wieś", "gry i zabawy"},
         false,
         ""},
        {{"--theme", "planety"},
         OPTIONS_BAD,
         {},
         false,
         "nie ma tematu \"planety\"; są: zwierzęta,"},
        {{"--theme", "dom,,sport"}, OPTIONS_BAD, {}, false, "nie ma tematu \"\""},
        {{"--theme", "dom,"}, OPTIONS_BAD, {}, false, "ch-h oraz ask"},
        {{"--theme", "ZWIERZĘTA"}, OPTIONS_BAD, {}, false, "\"ZWIERZĘTA\""},
        {{"--theme"}, OPTIONS_BAD, {}, false, "--theme: brak"},
        {{"--check"}, OPTIONS_BAD, {}, false, "--check: brak"},
        {{"--check="}, OPTIONS_BAD, {}, false, "--check: brak nazwy"},
    };
    for (const theme_option_case &c : cases) {
        SCOPED_TRACE(args_line(c.args));
        game_options o;
        std::string error;
        ASSERT_EQ(parse_args(c.args, o, error), c.outcome);
        if (c.outcome == OPTIONS_BAD) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
            EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
            continue;
        }
        std::vector<int> expected;
        for (const char *name : c.groups)
            expected.push_back(group(name));
        EXPECT_EQ(o.groups, expected);
        EXPECT_EQ(o.ask_theme, c.ask);
    }
}

TEST(ThemeOptions, TheErrorNamesEveryThemeAndSet)
{
    game_options o;
    std::string error;
    const char *argv[] = {"odgadnij", "--theme", "x"};
    ASSERT_EQ(parse_options(3, argv, o, error), OPTIONS_BAD);
    for (const char *name :
         {"zwierzęta",       "jedzenie", "szkoła",        "dom",          "ludzie",
          "kultura",         "baśnie",   "rzeczy",        "transport",    "ciało",
          "sport i biwak",   "święta",   "czas",          "pogoda",       "kosmos",
          "ubrania",         "rośliny",  "miasto i wieś", "gry i zabawy", "przyroda",
          "uczucia i cechy", "ó-u",      "rz-ż",          "ch-h"})
        EXPECT_NE(error.find(name), std::string::npos) << name;
    for (const char *old : {"sztuka", "zabawki", "pojęcia"})
        EXPECT_EQ(error.find(old), std::string::npos) << "an old name is not offered: " << old;
    const std::string help = usage_text();
    for (const char *name : {"--theme", "--themes", "--check", "--user-words", "--edit-words"})
        EXPECT_NE(help.find(name), std::string::npos) << name;
}

// ---------------------------------------------------------------------------
// Which words a group takes.
// ---------------------------------------------------------------------------

struct membership_case {
    std::string word;
    std::set<std::string> groups; // the spelling sets and themes that take it
};

TEST(WordGroups, SpellingSetsAndThemesTakeTheirWords)
{
    theme_table themes;
    themes.group_of = {{"krowa", group("zwierzęta")},
                       {"chomik", group("zwierzęta")},
                       {"herbata", group("jedzenie")},
                       {"żuraw", group("zwierzęta")}};
    const std::vector<membership_case> cases = {
        {"krowa", {"zwierzęta"}},
        {"chomik", {"zwierzęta", "ch-h"}},
        {"herbata", {"jedzenie", "ch-h"}},
        {"żuraw", {"zwierzęta", "ó-u", "rz-ż"}},
        {"ósemka", {"ó-u"}},
        {"Ósemka", {"ó-u"}},
        {"Żabka", {"rz-ż"}},
        {"Hania", {"ch-h"}},
        {"RZeka", {"rz-ż"}},
        {"burza", {"ó-u", "rz-ż"}},
        {"rzeka", {"rz-ż"}},
        {"zegar", {}},
        {"źrebak", {}}, // ź is not ż
        {"Krowa", {}},  // the theme file's words as they are written
        {"czapka", {}}, // c then z, no rz
        // Where the spelling is no choice, a word without data stays out.
        {"laurka", {}},       // the u of au
        {"autor", {}},        // the u of au
        {"farmaceuta", {}},   // the u of eu
        {"akwarium", {}},     // a Latin noun in -um
        {"muzeum", {}},       // its first u too: a Latin noun
        {"centrum", {}},      // a Latin noun in -um
        {"dżungla", {"ó-u"}}, // the ż of dż
        {"dżdżownica", {}},
        {"drożdże", {"rz-ż"}}, // one ż is not in dż
        {"spaghetti", {}},     // an h after g
        {"sushi", {"ó-u"}},    // an h after s
        {"schody", {"ch-h"}},  // the ch after s is
        // What can be a choice stays in.
        {"rozum", {"ó-u"}}, // -um, but no Latin noun
        {"obrus", {"ó-u"}},
        {"nauka", {"ó-u"}},    // na-u-ka: a prefix, then u
        {"zaufanie", {"ó-u"}}, // za-u-fa-nie
        {"nieuwaga", {"ó-u"}},
        {"przeuczenie", {"ó-u", "rz-ż"}},
        {"naukowiec", {"ó-u"}},
        {"autobus", {"ó-u"}},   // its last u
        {"pszczoła", {"rz-ż"}}, // sz after p: the classic exceptions
        {"pszenica", {"rz-ż"}},
        {"Kształt", {"rz-ż"}},
        {"koszula", {"ó-u"}}, // sz after a vowel is no exception
    };
    for (const membership_case &c : cases) {
        std::set<std::string> got;
        for (int g = 0; g < WORD_GROUP_COUNT; g++)
            if (group_takes(g, &themes, c.word))
                got.insert(WORD_GROUPS[g].name);
        EXPECT_EQ(got, c.groups) << c.word;
    }
    // Without the theme file the themes take nothing and the sets still work.
    EXPECT_FALSE(group_takes(group("zwierzęta"), nullptr, "krowa"));
    EXPECT_TRUE(group_takes(group("ch-h"), nullptr, "chomik"));
    // The sets the theme file gives a word stand over the rules, either way.
    themes.sets_of = {{"chips", 0}, {"chomik", 0}, {"autobus", 0}};
    for (const char *word : {"chips", "chomik", "autobus"})
        for (const char *set : {"ó-u", "rz-ż", "ch-h"})
            EXPECT_FALSE(group_takes(group(set), &themes, word)) << word << " in " << set;
    EXPECT_TRUE(group_takes(group("ch-h"), nullptr, "chips")) << "no rule knows its ch is cz";
    // A choice of several groups takes what any of them takes.
    const word_choice both{{group("jedzenie"), group("rz-ż")}, &themes};
    EXPECT_TRUE(choice_takes(both, "herbata"));
    EXPECT_TRUE(choice_takes(both, "rzeka"));
    EXPECT_FALSE(choice_takes(both, "krowa"));
    EXPECT_TRUE(choice_takes(word_choice{}, "krowa"));
}

TEST_F(WordFileTest, TheThemeFileIsReadLineByLine)
{
    // The lines mix both kinds of line end, a comment, a blank line, a theme the game does not
    // know, a line without a tab and a last line without a line end. The unknown theme and the
    // missing tab cost only their own lines: planeta is dropped, and the lines after it are still
    // read.
    const std::string path = put_file(dir, "tematy.tsv",
                                      "# word<TAB>theme<TAB>sets<TAB>left out\r\n"
                                      "krowa\tanimals\t-\r\n"
                                      "\n"
                                      "zupa\tfood\n"
                                      "planeta\tplanets\n"
                                      "bez tabulatora\n"
                                      "żuraw\tanimals\tó-u,rz-ż\n"
                                      "chips\tfood\t-\tch-h:ch-said-cz\r\n"
                                      "burza\tweather\trz-ż,x-y\n"
                                      "kotek\tanimals");
    theme_table themes;
    ASSERT_TRUE(load_theme_table(path.c_str(), themes));
    const std::map<std::string, int> expected = {
        {"krowa", group("zwierzęta")}, {"zupa", group("jedzenie")}, {"żuraw", group("zwierzęta")},
        {"chips", group("jedzenie")},  {"burza", group("pogoda")},  {"kotek", group("zwierzęta")}};
    // Copying into a std::map gives both sides the same type and a sorted order, so they can be
    // compared and a difference is easy to read.
    const std::map<std::string, int> got(themes.group_of.begin(), themes.group_of.end());
    EXPECT_EQ(got, expected);
    // The sets of the lines that give them; an unknown set is passed over.
    const auto bit = [](const char *name) { return std::uint32_t{1} << group(name); };
    // zupa and kotek are missing on purpose: their lines have no third field, so they get no entry
    // and the rules still decide. The - of krowa is an entry with no bits. For burza the unknown
    // x-y is skipped and rz-ż is kept.
    const std::map<std::string, std::uint32_t> sets = {
        {"krowa", 0}, {"żuraw", bit("ó-u") | bit("rz-ż")}, {"chips", 0}, {"burza", bit("rz-ż")}};
    const std::map<std::string, std::uint32_t> got_sets(themes.sets_of.begin(),
                                                        themes.sets_of.end());
    EXPECT_EQ(got_sets, sets);
    // A file that cannot be opened is told by the return value.
    EXPECT_FALSE(load_theme_table((dir.path + "/brak.tsv").c_str(), themes));
}

TEST_F(WordFileTest, TheNoteFileIsReadLineByLine)
{
    const std::string path = put_file(dir, "uwagi.tsv",
                                      "# word<TAB>set<TAB>note\r\n"
                                      "wóz\tó-u\tó wymienia się na o: wóz – wozy\r\n"
                                      "\n"
                                      "bez notatki\tó-u\n"
                                      "pusta\tó-u\t\n"
                                      "brzuch\trz-ż\trz po spółgłosce\n"
                                      "brzuch\tch-h\tch na końcu wyrazu");
    theme_table themes;
    themes.notes = {{"stara\tó-u", "z innego pliku"}};
    ASSERT_TRUE(load_spelling_notes(path.c_str(), themes));
    const std::map<std::string, std::string> expected = {
        {"wóz\tó-u", "ó wymienia się na o: wóz – wozy"},
        {"brzuch\trz-ż", "rz po spółgłosce"},
        {"brzuch\tch-h", "ch na końcu wyrazu"}};
    const std::map<std::string, std::string> got(themes.notes.begin(), themes.notes.end());
    EXPECT_EQ(got, expected);
    EXPECT_FALSE(load_spelling_notes((dir.path + "/brak.tsv").c_str(), themes));
}

// The shipped theme file gives every shipped word one of the game's themes,
// and every theme some words.
TEST(ShippedThemes, EveryWordHasAThemeTheGameKnows)
{
    const std::string tsv = source_path("data/wyrazy-tematy.tsv");
    // This first pass reads the raw lines, since load_theme_table drops a line with an unknown
    // theme without a word. If the file does not open, the loop finds nothing and unknown stays
    // empty; the ASSERT on load_theme_table below catches that case.
    std::ifstream lines(tsv);
    std::string line;
    std::set<std::string> unknown;
    while (std::getline(lines, line)) {
        const std::size_t tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos)
            continue;
        // The key is the text between the first and second tab. In krowa, tab, animals, tab, - the
        // tabs are at 5 and 13, so 13 - 5 - 1 = 7 characters are taken. Without a second tab find
        // gives npos, the length becomes huge, and substr stops at the end of the line.
        const std::string key = line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1);
        bool known = false;
        // The spelling sets have a null key, which must be tested before it is compared with a
        // string. It also keeps a set from passing as a theme.
        for (int g = 0; g < WORD_GROUP_COUNT; g++)
            known = known || (WORD_GROUPS[g].key && key == WORD_GROUPS[g].key);
        if (!known)
            unknown.insert(key);
    }
    // The message is built only when the check fails, so begin() is not read from an empty set.
    EXPECT_TRUE(unknown.empty()) << *unknown.begin();

    theme_table themes;
    ASSERT_TRUE(load_theme_table(tsv.c_str(), themes));
    std::vector<int> in_group;
    int playable = 0;
    const std::string list = source_path("data/wyrazy.txt");
    ASSERT_TRUE(count_groups(list.c_str(), &themes, in_group, playable));
    int in_themes = 0;
    for (int g = 0; g < WORD_GROUP_COUNT; g++) {
        EXPECT_GT(in_group[static_cast<std::size_t>(g)], 0) << WORD_GROUPS[g].name;
        // Only groups with a key are added up. A word can be in a theme and in several spelling
        // sets at once, so adding the sets would count it more than once.
        in_themes += WORD_GROUPS[g].key ? in_group[static_cast<std::size_t>(g)] : 0;
    }
    // A playable word without a theme would leave the sum short of the playable count.
    EXPECT_EQ(in_themes, playable) << "each word in exactly one theme";
}

// ---------------------------------------------------------------------------
// The draw among the chosen words.
// ---------------------------------------------------------------------------

TEST_F(WordFileTest, AChoiceDrawsOnlyItsWordsEachOncePerCycle)
{
    // ch-h takes four words, one of them unplayable and one listed twice.
    const std::string path =
        put(lines_of({"kotek", "chomik", "kot", "herbata", "ruchy", "motyl", "chomik", "hak"}));
    const word_choice choice{{group("ch-h")}, nullptr};
    ASSERT_EQ(count_chosen(path.c_str(), choice), 4);
    // A fixed seed gives the same draws on each run with the same library, so a failure can be
    // repeated.
    std::srand(3);
    // The record of played words lives across the cycles. The fourth draw finds the three words
    // used up, and draw_unplayed_word must begin a new cycle by itself.
    played_words played;
    for (int cycle = 0; cycle < 3; cycle++) {
        std::set<std::string> seen;
        // Three rounds make a cycle because the choice has three different playable words: chomik,
        // herbata and ruchy. The second chomik gives no extra round, and hak is too short to be
        // played.
        for (int round = 0; round < 3; round++) {
            std::string word;
            const word_draw d = draw_unplayed_word(path.c_str(), 4, played, word, &choice);
            ASSERT_EQ(d.status, LIST_OK);
            // insert gives false in second when the word was already drawn in this cycle.
            EXPECT_TRUE(seen.insert(word).second) << word << " twice in a cycle";
            EXPECT_GE(d.number, 1);
            EXPECT_LE(d.number, 4);
        }
        EXPECT_EQ(seen, (std::set<std::string>{"chomik", "herbata", "ruchy"}));
    }
    const word_choice none{{group("ó-u")}, nullptr};
    // A readable list with no word of the choice counts 0, while a file that cannot be opened
    // gives -1, so a caller can tell the two apart.
    EXPECT_EQ(count_chosen(put(lines_of({"kotek", "motyl"})).c_str(), none), 0);
    EXPECT_EQ(count_chosen((dir.path + "/brak.txt").c_str(), none), -1);
}

// ---------------------------------------------------------------------------
// The per-user list.
// ---------------------------------------------------------------------------

TEST_F(WordFileTest, ThePerUserListIsPlayedWhenAskedForAndThereUnlessNamedOtherwise)
{
    const char *saved = std::getenv("XDG_DATA_HOME");
    // The value is copied before setenv runs, because the text behind the pointer from getenv may
    // not outlive the change. After that, saved serves only to tell whether the variable was set.
    const std::string previous = saved ? saved : "";
    // The environment belongs to the whole process, so the old value has to be put back at the end
    // for the tests that follow.
    setenv("XDG_DATA_HOME", dir.path.c_str(), 1);
    const std::string own = dir.path + "/odgadnij/wyrazy.txt";
    EXPECT_EQ(user_word_list(), own);

    struct user_case {
        std::vector<const char *> args;
        bool own_exists;
        std::string words;
    };
    // A file named with --words wins over --user-words in either order, and without --user-words
    // an existing list is not picked up. The last row must have own_exists set: the checks after
    // the loop need the list it leaves behind.
    const std::vector<user_case> cases = {
        {{"--user-words"}, false, "wyrazy.txt"},
        {{"--user-words"}, true, own},
        {{}, true, "wyrazy.txt"},
        {{"--user-words", "--words", "moje.txt"}, true, "moje.txt"},
        {{"--words", "moje.txt", "--user-words"}, true, "moje.txt"},
    };
    for (const user_case &c : cases) {
        SCOPED_TRACE(std::to_string(c.args.size()) + (c.own_exists ? " with" : " without"));
        // Each row starts without the list, whatever the row before left. The directory goes too,
        // so copy_to_new_file has to create it again; remove_all does not mind if it is absent.
        std::filesystem::remove_all(dir.path + "/odgadnij");
        if (c.own_exists) {
            ASSERT_TRUE(copy_to_new_file(put("kotek\n").c_str(), own));
        }
        game_options o;
        std::string error;
        ASSERT_EQ(parse_args(c.args, o, error), OPTIONS_PLAY);
        // This runs after the parse, when it is known whether --words was given anywhere on the
        // line.
        apply_user_words(o);
        EXPECT_EQ(o.word_file, c.words);
    }
    // The copy is made once: an existing list is never overwritten.
    EXPECT_FALSE(copy_to_new_file(put("motyl\n").c_str(), own));
    std::ifstream kept(own);
    // The list still holds the word from the last row, so the refused copy did not truncate or
    // replace it.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kotek\n");
    // A relative XDG_DATA_HOME is ignored, as the XDG rules say.
    setenv("XDG_DATA_HOME", "relative/dir", 1);
    // HOME must be set where the test runs, since a std::string cannot be made from a null
    // pointer.
    EXPECT_EQ(user_word_list(),
              std::string(std::getenv("HOME")) + "/.local/share/odgadnij/wyrazy.txt");
    if (saved)
        setenv("XDG_DATA_HOME", previous.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

// ---------------------------------------------------------------------------
// The check of a player's list.
// ---------------------------------------------------------------------------

// What report_word_list printed, and its status.
struct report {
    // 0 when at least one word can be played, 1 when none can or the file cannot be opened.
    int status;
    std::string text;
};

static report check_file(const std::string &path, bool measured = true,
                         const word_room &room = ANY_ROOM)
{
    std::FILE *out = std::tmpfile();
    report r{report_word_list(path.c_str(), measured, out, nullptr, room), ""};
    std::rewind(out);
    char chunk[4096];
    std::size_t n = 0;
    while ((n = std::fread(chunk, 1, sizeof chunk, out)) > 0)
        r.text.append(chunk, n);
    std::fclose(out);
    return r;
}

struct check_case {
    // Shown by SCOPED_TRACE when the case fails.
    const char *name;
    std::string list;
    int status;
    std::vector<std::string> lines; // each must stand in the report as a whole line
};

TEST_F(WordFileTest, TheCheckTellsWhatWillBePlayedAndWhyTheRestWillNot)
{
    const std::string bom = "\xEF\xBB\xBF";
    const std::vector<check_case> cases = {
        {"every word playable",
         "kotek\r\nmotyl pszczoła\n",
         0,
         {"Słów w pliku: 3, do gry trafią 3 słowa.", "Gotowe: wszystkie słowa trafią do gry."}},
        {"each reason",
         "kot\tkotek\n" + std::string(21, 'a') +
             "\nbiało-czerwony kRowa łódka dźwiękonaśladowczymi Krowa krowA " + "rock'n'roll\n",
         0,
         {"Tych słów gra nie weźmie:", "  kot - za krótkie: 3 litery, a potrzeba co najmniej 5",
          "  " + std::string(21, 'a') + " - za długie: 21 liter, a może być najwyżej 20",
          "  biało-czerwony - znak, który nie jest literą: „-”",
          "  kRowa - wielka litera w środku słowa: „R”",
          "  łódka - dwie polskie litery przed ostatnią literą („ł”, „ó”), a może być najwyżej "
          "jedna",
          "  dźwiękonaśladowczymi - trzy polskie litery przed ostatnią literą („ź”, „ę”, „ś”), a "
          "może być najwyżej jedna",
          "  rock'n'roll - znak, który nie jest literą: „'”",
          "Te same słowa, tylko inną wielkością liter (liczę je raz): krowA",
          "Słów w pliku: 10, do gry trafią 2 słowa.", "Gotowe: pozostałe słowa trafią do gry."}},
        // The mark at the start says UTF-8: the stray bytes stay faults.
        {"a byte-order mark, stray bytes, a hard space",
         bom + "kotek\nw\xB3\xF3zek motyl\xC2\xA0zielony\n",
         0,
         {"Kodowanie: UTF-8 z BOM",
          "  w\\xB3\\xF3zek - znak, który nie jest literą: bajt \\xB3 (czy plik jest zapisany w "
          "UTF-8?)",
          "  motyl\\xC2\\xA0zielony - znak, który nie jest literą: twarda spacja",
          "Słów w pliku: 3, do gry trafi 1 słowo."}},
        {"a byte-order mark inside",
         "kotek\n" + bom + "motyl\n",
         0,
         {"Kodowanie: UTF-8",
          "  \\xEF\\xBB\\xBFmotyl - znak, który nie jest literą: niewidoczny znak BOM (zapisz plik "
          "jako UTF-8 bez BOM)",
          "Słów w pliku: 2, do gry trafi 1 słowo."}},
        {"a word twice",
         "kotek motyl kotek\n",
         0,
         {"Powtórzone (w jednej kolejce zagrają raz): kotek",
          "Słów w pliku: 3, do gry trafią 2 słowa."}},
        // A word in other capitals is the same word: counted once.
        {"a word in other capitals",
         "Kotek kotek motyl kotek Żabka żabka\n",
         0,
         {"Powtórzone (w jednej kolejce zagrają raz): kotek",
          "Te same słowa, tylko inną wielkością liter (liczę je raz): kotek, żabka",
          "Słów w pliku: 6, do gry trafią 3 słowa."}},
        {"nothing playable",
         "kot pies\n",
         1,
         {"Słów w pliku: 2, do gry trafi 0 słów.",
          "Z tej listy nie da się grać: żadne słowo nie trafi do gry."}},
        {"an empty file", "", 1, {"Słów w pliku: 0, do gry trafi 0 słów."}},
        {"one word", "pszczoła", 0, {"Słów w pliku: 1, do gry trafi 1 słowo."}},
        {"the spelling sets",
         "ulica laurka dżungla pszczoła chomik spaghetti kotek ulica\n",
         0,
         {"Zestawy ortograficzne:", "  ó-u - 2 słowa: ulica (u na początku wyrazu), dżungla",
          "  rz-ż - 1 słowo: pszczoła", "  ch-h - 1 słowo: chomik",
          "  Poza zestawem, bo tu nie ma wyboru pisowni: laurka (ó-u), dżungla (rz-ż), spaghetti "
          "(ch-h)"}},
        {"no word in a set", "kotek\n", 0, {"  ó-u - 0 słów", "  ch-h - 0 słów"}},
    };
    for (const check_case &c : cases) {
        SCOPED_TRACE(c.name);
        const report r = check_file(put(c.list));
        EXPECT_EQ(r.status, c.status) << r.text;
        for (const std::string &line : c.lines)
            EXPECT_NE(("\n" + r.text).find("\n" + line + "\n"), std::string::npos)
                << "missing: " << line << "\nreport:\n"
                << r.text;
        EXPECT_EQ(r.text.rfind("Sprawdzam listę słów: ", 0), 0u) << r.text;
    }
    const report missing = check_file(dir.path + "/brak.txt");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.text, "Nie mogę otworzyć pliku " + dir.path + "/brak.txt\n");
    const report unmeasured = check_file(put("kotek\n"), false);
    EXPECT_NE(unmeasured.text.find("bez pliku elementy.dat"), std::string::npos);
}

// The words a spelling lesson is made of: the bare game takes those with at
// most one Polish letter before the last, and says how many it found; the
// game outside it (--every-word) takes every one of five letters or more.
TEST_F(WordFileTest, TheCheckJudgesByTheScanOfTheGameThatWillPlayTheList)
{
    const std::string list = "żółw łóżko wróżka źródło łąka pięść różdżka żółtko gżegżółka "
                             "źrebię mrówka ogórek chrząszcz żołądź łódź jeżyk księżyc "
                             "pszczółka ślimak świnka żuraw\n";
    const std::string path = put(list);
    const report bare = check_file(path);
    EXPECT_EQ(bare.status, 0);
    for (const char *line :
         {"  pięść - dwie polskie litery przed ostatnią literą („ę”, „ś”), a może być najwyżej "
          "jedna",
          "  żółtko - trzy polskie litery przed ostatnią literą („ż”, „ó”, „ł”), a może być "
          "najwyżej jedna",
          "  gżegżółka - cztery polskie litery przed ostatnią literą („ż”, „ż”, „ó”, „ł”), a "
          "może być najwyżej jedna",
          "Słów w pliku: 21, do gry trafi 8 słów."})
        EXPECT_NE(("\n" + bare.text).find("\n" + std::string(line) + "\n"), std::string::npos)
            << "missing: " << line << "\nreport:\n"
            << bare.text;
    const report letters = check_file(path, true, ANY_ROOM_LETTERS);
    EXPECT_EQ(letters.status, 0);
    EXPECT_EQ(letters.text.find("polsk"), std::string::npos) << letters.text;
    for (const char *line : {"  żółw - za krótkie: 4 litery, a potrzeba co najmniej 5",
                             "  łąka - za krótkie: 4 litery, a potrzeba co najmniej 5",
                             "  łódź - za krótkie: 4 litery, a potrzeba co najmniej 5",
                             "Słów w pliku: 21, do gry trafi 18 słów."})
        EXPECT_NE(("\n" + letters.text).find("\n" + std::string(line) + "\n"), std::string::npos)
            << "missing: " << line << "\nreport:\n"
            << letters.text;
    // Each word's verdict is the game's: the fault of the bare game is its
    // one alone.
    for (const char *word : {"źdźbło", "dżdżownica", "różdżka", "gałąź", "Łódka", "żółtko"}) {
        EXPECT_EQ(judge_word(word), WORD_TWO_POLISH_LETTERS) << word;
        EXPECT_TRUE(is_playable(word, ANY_ROOM_LETTERS)) << word;
    }
    for (const char *word : {"kRowa", "źdź-bło", "łódź", "ŻÓŁW"})
        EXPECT_FALSE(is_playable(word, ANY_ROOM_LETTERS)) << word;
}

// The check tells the sets as the game plays them: a shipped word by its
// data, whatever the rules would say.
TEST_F(WordFileTest, TheCheckTellsTheSetsOfTheShippedWordsByTheirData)
{
    theme_table themes;
    themes.sets_of = {{"chips", 0},
                      {"ulica", std::uint32_t{1} << group("ó-u")},
                      {"ułamek", std::uint32_t{1} << group("ó-u")}};
    // The data's note, not the rule's; a shipped word without one has none.
    themes.notes = {{"ulica\tó-u", "u – z danych"}};
    std::FILE *out = std::tmpfile();
    ASSERT_EQ(report_word_list(put("chips ulica ułamek\n").c_str(), true, out, &themes), 0);
    std::rewind(out);
    std::string text;
    for (int c; (c = std::fgetc(out)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(out);
    EXPECT_NE(text.find("\n  ó-u - 2 słowa: ulica (u – z danych), ułamek\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("\n  ch-h - 0 słów\n"), std::string::npos) << text;
    EXPECT_NE(text.find("nie ma wyboru pisowni: chips (ch-h)\n"), std::string::npos) << text;
}

// The notes a school rule gives from the word alone, for a teacher's own
// words; what no such rule settles has none.
TEST(SpellingNotes, TheRulesNoteWhatTheWordAloneDecides)
{
    const struct {
        const char *set, *word, *note;
    } cases[] = {
        {"ó-u", "ołówek", "ó w zakończeniu -ówek"},
        {"ó-u", "kreskówka", "ó w zakończeniu -ówka"},
        {"ó-u", "cesarzówna", "ó w zakończeniu -ówna"},
        {"ó-u", "Kraków", "ó w zakończeniu -ów"},
        {"ó-u", "ulica", "u na początku wyrazu"},
        {"ó-u", "Ulica", "u na początku wyrazu"},
        {"ó-u", "urlopów", "ó w zakończeniu -ów; u na początku wyrazu"},
        {"ó-u", "ogródek", ""},  // ó wymienia się: ogród – ogrody, no rule of the word alone
        {"ó-u", "mundur", ""},   // u inside: to be remembered
        {"ó-u", "ówczesny", ""}, // the exception
        {"ó-u", "wówczas", ""},  // -ów inside, not at the end
        {"rz-ż", "przedszkole", "rz po spółgłosce"},
        {"rz-ż", "brzoza", "rz po spółgłosce"},
        {"rz-ż", "trzmiel", "rz po spółgłosce"},
        {"rz-ż", "drzewo", "rz po spółgłosce"},
        {"rz-ż", "krzesło", "rz po spółgłosce"},
        {"rz-ż", "grzyb", "rz po spółgłosce"},
        {"rz-ż", "chrzan", "rz po spółgłosce"},
        {"rz-ż", "ujrzeć", "rz po spółgłosce"},
        {"rz-ż", "wrzos", "rz po spółgłosce"},
        {"rz-ż", "odrzutowiec", ""}, // the d is the prefix's: od-rzut
        {"rz-ż", "podrzucić", ""},
        {"rz-ż", "obrzęd", ""},
        {"rz-ż", "morze", ""},   // rz wymienia się: morze – morski
        {"rz-ż", "mrzonka", ""}, // m takes no rz by the rule
        {"rz-ż", "odwilż", "ż po l, ł, r, n"},
        {"rz-ż", "małże", "ż po l, ł, r, n"},
        {"rz-ż", "rżenie", "ż po l, ł, r, n"},
        {"rz-ż", "oranżada", "ż po l, ł, r, n"},
        {"rz-ż", "żaba", ""},
        {"rz-ż", "brzeżek", "rz po spółgłosce"}, // the ż after e is no rule's
        {"rz-ż", "pszczoła", ""},
        {"ch-h", "druh", ""},
        {"ch-h", "dach", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rule_note(group(c.set), c.word), c.note) << c.set << " " << c.word;
    // The notes of a word's sets joined, the letters to remember named once.
    const struct {
        std::vector<std::string> notes;
        const char *joined;
    } joins[] = {
        {{}, ""},
        {{"u na początku wyrazu", ""}, "u na początku wyrazu"},
        {{"u niewymienne – trzeba zapamiętać", "rz w zakończeniu -arz",
          "ch niewymienne – trzeba zapamiętać"},
         "u i ch niewymienne – trzeba zapamiętać; rz w zakończeniu -arz"},
        {{"u w zakończeniu -ucha", "rz i ż niewymienne – trzeba zapamiętać",
          "ch niewymienne – trzeba zapamiętać"},
         "u w zakończeniu -ucha; rz, ż i ch niewymienne – trzeba zapamiętać"},
        {{"pierwsze u na początku wyrazu; drugie u niewymienne – trzeba zapamiętać",
          "rz niewymienne – trzeba zapamiętać"},
         "pierwsze u na początku wyrazu; drugie u niewymienne – trzeba zapamiętać; rz "
         "niewymienne – trzeba zapamiętać"},
        {{"ó w zakończeniu -ówka; u niewymienne – trzeba zapamiętać", "rz po spółgłosce"},
         "ó w zakończeniu -ówka; u niewymienne – trzeba zapamiętać; rz po spółgłosce"},
    };
    for (const auto &j : joins)
        EXPECT_EQ(join_notes(j.notes), j.joined);
    // A shipped word goes by its own note; another by the rule.
    theme_table themes;
    themes.sets_of = {{"ulica", std::uint32_t{1} << group("ó-u")}};
    themes.notes = {{"ulica\tó-u", "z danych"}};
    EXPECT_EQ(spelling_note(group("ó-u"), &themes, "ulica"), "z danych");
    EXPECT_EQ(spelling_note(group("rz-ż"), &themes, "ulica"), "");
    EXPECT_EQ(spelling_note(group("ó-u"), &themes, "ułamek"), "u na początku wyrazu");
    EXPECT_EQ(spelling_note(group("ó-u"), nullptr, "ulica"), "u na początku wyrazu");
}

// The check and the game judge a word alike: the check's verdict is the
// game's playable rule, word for word.
TEST(WordRules, EveryFaultIsAVerdictOfThePlayableRule)
{
    // The words range from a playable one to the empty string, with short, long and wrongly
    // written ones between.
    for (const std::string &word :
         {std::string("kotek"), std::string("kot"), std::string("łąka"), std::string("kRowa"),
          std::string("ko-ek"), std::string(25, 'a'), std::string("ŻabkĄ"), std::string("")}) {
        const word_fault fault = judge_word(word);
        // Three functions have to agree: a word is playable exactly when judge_word finds no
        // fault, and exactly then fault_text has nothing to say.
        EXPECT_EQ(fault == WORD_PLAYABLE, is_playable(word)) << word;
        EXPECT_EQ(fault_text(fault, word).empty(), fault == WORD_PLAYABLE) << word;
    }
    // The form follows the number: 1 takes the first, 22 the second because it ends in 2, and 105
    // the third. 12 also ends in 2 but takes the third, so the last digit alone does not decide.
    EXPECT_EQ(polish_count(1, "słowo", "słowa", "słów"), "1 słowo");
    EXPECT_EQ(polish_count(22, "słowo", "słowa", "słów"), "22 słowa");
    EXPECT_EQ(polish_count(12, "słowo", "słowa", "słów"), "12 słów");
    EXPECT_EQ(polish_count(105, "słowo", "słowa", "słów"), "105 słów");
}
