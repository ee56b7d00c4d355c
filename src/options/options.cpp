// The command line, read the way Linux programs read theirs: long options
// with "--name value" or "--name=value", short ones with "-w value" or
// "-wvalue", "--" ending the options.  The texts are the game's, in Polish.
#include "options.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform.h"
#include "words.h"

#ifndef ODGADNIJ_VERSION
#define ODGADNIJ_VERSION "dev"
#endif

// The whole of text as a number from lo to hi; false when it is not one.
static bool read_number(const std::string &text, long lo, long hi, long &value)
{
    if (text.empty() || text[0] == '+' || text[0] == ' ')
        return false;
    errno = 0;
    char *end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    return errno == 0 && *end == '\0' && value >= lo && value <= hi;
}

int clamp_time_limit(long seconds)
{
    return static_cast<int>(std::clamp<long>(seconds, MIN_TIME_LIMIT, MAX_TIME_LIMIT));
}

// The seconds of --time, clamped to what the intro allows.
static bool read_time(const std::string &text, game_options &o, std::string &error)
{
    long seconds = 0;
    if (!read_number(text, -1000000000L, 1000000000L, seconds)) {
        error = "--time: \"" + text + "\" to nie liczba sekund";
        return false;
    }
    o.first_time_limit = clamp_time_limit(seconds);
    return true;
}

// The factor of --scale: 1 to 4, or "auto".
static bool read_scale(const std::string &text, game_options &o, std::string &error)
{
    long n = 0;
    if (text == "auto") {
        o.scale = SCALE_AUTO;
        return true;
    }
    if (!read_number(text, 1, MAX_SCALE, n)) {
        error = "--scale: \"" + text + "\" - podaj liczbę od 1 do " + std::to_string(MAX_SCALE) +
                " albo auto";
        return false;
    }
    o.scale = static_cast<int>(n);
    return true;
}

// The word list of --words.
static bool read_words(const std::string &text, game_options &o, std::string &error)
{
    if (text.empty()) {
        error = "--words: brak nazwy pliku";
        return false;
    }
    o.word_file = text;
    o.words_given = true;
    return true;
}

// The words that ask for the chooser on screen: English, Polish, and the
// Polish without its letter ó, as theme names are written either way.
static bool asks_for_chooser(const std::string &text)
{
    return text == "ask" || text == "wybór" || text == "wybor";
}

// The comma-separated names of --theme, or "ask" ("wybór").
static bool read_theme(const std::string &text, game_options &o, std::string &error)
{
    if (asks_for_chooser(text)) {
        o.ask_theme = true;
        o.groups.clear();
        return true;
    }
    std::vector<int> groups;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        const std::string name = text.substr(start, comma - start);
        const int group = find_word_group(name);
        if (group < 0) {
            error = "--theme: nie ma tematu \"" + name + "\"; są: " + word_group_names() +
                    " oraz ask albo wybór (wybór na ekranie)";
            return false;
        }
        groups.push_back(group);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    o.groups = groups;
    o.ask_theme = false;
    return true;
}

// The word list of --check.
static bool read_checked(const std::string &text, game_options &o, std::string &error)
{
    if (text.empty()) {
        error = "--check: brak nazwy pliku";
        return false;
    }
    o.checked_file = text;
    return true;
}

// An option that sets one thing and takes no value.
static bool set_muted(const std::string &, game_options &o, std::string &)
{
    o.muted = true;
    return true;
}

static bool set_touch(const std::string &, game_options &o, std::string &)
{
    o.touch = true;
    return true;
}

static bool set_every_word(const std::string &, game_options &o, std::string &)
{
    o.every_word = true;
    return true;
}

static bool set_remember(const std::string &, game_options &o, std::string &)
{
    o.remember = true;
    return true;
}

// Only the record's words: kept in the record, so remembered too.
static bool set_revise(const std::string &, game_options &o, std::string &)
{
    o.remember = true;
    o.revise = true;
    return true;
}

static bool set_dictation(const std::string &, game_options &o, std::string &)
{
    o.dictation = true;
    return true;
}

static bool set_user_words(const std::string &, game_options &o, std::string &)
{
    o.user_words = true;
    return true;
}

// Every option of the game (options.def), in the order the help lists them.
struct option_entry {
    const char *name;  // after "--"
    char short_name;   // after "-"; 0: none
    const char *value; // what the help calls the value; nullptr: none is taken
    options_outcome outcome;
    bool (*read)(const std::string &value, game_options &o, std::string &error); // nullptr: none
    const char *help;
};

static const option_entry OPTIONS[] = {
#define ODGADNIJ_NUMBER(...)
#define ODGADNIJ_OPTION(name, short_name, value, outcome, read, help)                              \
    {name, short_name, value, outcome, read, help},
#define ODGADNIJ_KEY(...)
#include "options.def"
#undef ODGADNIJ_NUMBER
#undef ODGADNIJ_OPTION
#undef ODGADNIJ_KEY
};

// The game's own keys (options.def), as the help names them.
struct key_entry {
    const char *name;
    const char *help;
};

static const key_entry KEYS[] = {
#define ODGADNIJ_NUMBER(...)
#define ODGADNIJ_OPTION(...)
#define ODGADNIJ_KEY(role, key, help) {#key, help},
#include "options.def"
#undef ODGADNIJ_NUMBER
#undef ODGADNIJ_OPTION
#undef ODGADNIJ_KEY
};

// The option an argument names, and the value it carries along ("--name=v",
// "-xv"); nullptr: none.
static const option_entry *find_option(const std::string &arg, std::string &value, bool &has_value)
{
    for (const option_entry &e : OPTIONS) {
        const std::string name = std::string("--") + e.name;
        if (arg == name || (e.short_name && arg == std::string("-") + e.short_name))
            return &e;
        if (!e.value)
            continue;
        if (arg.compare(0, name.size() + 1, name + "=") == 0) {
            value = arg.substr(name.size() + 1);
            has_value = true;
            return &e;
        }
        if (e.short_name && arg.size() >= 2 && arg[0] == '-' && arg[1] == e.short_name) {
            has_value = arg.size() > 2;
            value = has_value ? arg.substr(2) : "";
            return &e;
        }
    }
    return nullptr;
}

// Read the options; the first bad one ends the reading.
options_outcome parse_options(int argc, const char *const *argv, game_options &o,
                              std::string &error)
{
    options_outcome outcome = OPTIONS_PLAY;
    for (int i = 1; i < argc; i++) {
        const std::string arg = argv[i];
        if (arg == "--")
            break; // the game takes no other arguments
        std::string value;
        bool has_value = false;
        const option_entry *found = find_option(arg, value, has_value);
        if (!found) {
            error = arg.size() > 1 && arg[0] == '-' ? "nieznana opcja: " + arg
                                                    : "niepotrzebny argument: " + arg;
            return OPTIONS_BAD;
        }
        if (found->outcome == OPTIONS_HELP || found->outcome == OPTIONS_VERSION)
            return found->outcome;
        if (found->outcome != OPTIONS_PLAY)
            outcome = found->outcome;
        if (found->value && !has_value) {
            if (i + 1 >= argc) {
                error = std::string("--") + found->name + ": brak wartości";
                return OPTIONS_BAD;
            }
            value = argv[++i];
        }
        if (found->read && !found->read(value, o, error))
            return OPTIONS_BAD;
    }
    if (!o.checked_file.empty())
        return OPTIONS_CHECK;
    return outcome;
}

static game_options chosen; // what options reads
const game_options &options = chosen;

options_outcome read_command_line(int argc, const char *const *argv, std::string &error)
{
    const options_outcome outcome = parse_options(argc, argv, chosen, error);
    chosen.bare = argc <= 1;
    apply_user_words(chosen);
    return outcome;
}

void choose_group(int group)
{
    chosen.groups.clear();
    if (group >= 0)
        chosen.groups.push_back(group);
    chosen.ask_theme = false;
}

void choose_revision()
{
    chosen.groups.clear();
    chosen.revise = true;
    chosen.ask_theme = false;
}

void use_shipped_list()
{
    chosen.word_file = WORD_FILE;
    chosen.user_list = false;
}

void play_every_word(bool on) { chosen.every_word = on; }

void apply_user_words(game_options &o)
{
    if (!o.user_words || o.words_given)
        return;
    const std::string own = user_word_list();
    if (!own.empty() && file_exists(own.c_str())) {
        o.word_file = own;
        o.user_list = true;
    }
}

std::string usage_line() { return "Użycie: odgadnij [OPCJE]   (pomoc: odgadnij --help)\n"; }

// The text with every {KEY} of the help filled in.
static std::string filled_in(std::string text)
{
    const std::pair<const char *, std::string> fills[] = {
        {"{USER_LIST}", user_word_list_shown()},
        {"{TIME_LIMITS}", std::to_string(MIN_TIME_LIMIT) + "-" + std::to_string(MAX_TIME_LIMIT) +
                              "; zwykle " + std::to_string(FIRST_TIME_LIMIT)},
        {"{SCALES}", "1-" + std::to_string(MAX_SCALE)},
    };
    for (const auto &[key, what] : fills)
        for (std::size_t at; (at = text.find(key)) != std::string::npos;)
            text.replace(at, std::string(key).size(), what);
    return text;
}

std::string usage_text()
{
    static const std::size_t HELP_COLUMN = 23; // where the options' descriptions start
    std::string text = "Użycie: odgadnij [OPCJE]\n"
                       "Odgadnij polskie słowo litera po literze, zanim skończy się czas\n"
                       "albo stanie szubienica.\n"
                       "\n";
    for (const option_entry &e : OPTIONS) {
        std::string line = e.short_name ? std::string("  -") + e.short_name + ", " : "      ";
        line += std::string("--") + e.name + (e.value ? std::string(" ") + e.value : "");
        // A long name and value stand alone, the description below them.
        line += line.size() < HELP_COLUMN ? std::string(HELP_COLUMN - line.size(), ' ')
                                          : "\n" + std::string(HELP_COLUMN, ' ');
        const std::string help = filled_in(e.help);
        for (std::size_t start = 0;;) {
            const std::size_t end = help.find('\n', start);
            line += help.substr(start, end - start) + "\n";
            if (end == std::string::npos)
                break;
            line += std::string(HELP_COLUMN, ' ');
            start = end + 1;
        }
        text += line;
    }
    text += "\n"
            "Klawisze w czasie gry:\n";
    static const std::size_t KEY_COLUMN = 8; // where the keys' descriptions start
    for (const key_entry &k : KEYS) {
        const std::string line = std::string("  ") + k.name;
        text += line + std::string(KEY_COLUMN - std::min(line.size(), KEY_COLUMN - 1), ' ') +
                k.help + "\n";
    }
    return text + "  Esc   koniec gry\n";
}

std::string version_text()
{
    return std::string("odgadnij ") + ODGADNIJ_VERSION +
           "\nLicencja MIT (Expat), copyright (c) 2026 the odgadnij developers\n";
}
