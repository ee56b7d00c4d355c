// The command line, read the way Linux programs read theirs: long options
// with "--name value" or "--name=value", short ones with "-w value" or
// "-wvalue", "--" ending the options.  The texts are the game's, in Polish.
#include "options.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "platform.h"
#include "words.h"

#ifndef ODGADNIJ_VERSION
// Stands in when the build defines no ODGADNIJ_VERSION. A build that does define it must supply a
// string, since version_text appends it to one.
#define ODGADNIJ_VERSION "dev"
#endif

// The whole of text as a number from lo to hi; false when it is not one.
static bool read_number(const std::string &text, long lo, long hi, long &value)
{
    // strtol would skip a leading space, accept a plus sign and turn an empty text into 0 with
    // nothing left over, so these are refused first. A minus sign passes, which lets read_time
    // clamp "-5" instead of rejecting it.
    if (text.empty() || text[0] == '+' || text[0] == ' ')
        return false;
    // strtol sets errno on overflow but does not clear it on success, so a stale value would make
    // a good number look bad.
    errno = 0;
    char *end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    // The end test refuses trailing text: "12s" stops at the "s". The errno test catches overflow,
    // where strtol returns the nearest long instead of failing.
    return errno == 0 && *end == '\0' && value >= lo && value <= hi;
}

int clamp_time_limit(long seconds)
{
    // The explicit <long> gives all three arguments one type, which std::clamp needs.
    return static_cast<int>(std::clamp<long>(seconds, MIN_TIME_LIMIT, MAX_TIME_LIMIT));
}

// The seconds of --time, clamped to what the intro allows.
static bool read_time(const std::string &text, game_options &o, std::string &error)
{
    long seconds = 0;
    // The range is far wider than the game's limits, so that a number outside them is clamped, not
    // refused. Only text that is no number, or one beyond a billion either way, is an error.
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
    // Unlike the time, a scale out of range is an error and is not clamped: "0" fails here.
    if (!read_number(text, 1, MAX_SCALE, n)) {
        error = "--scale: \"" + text + "\" - podaj liczbę od 1 do " + std::to_string(MAX_SCALE) +
                " albo auto";
        return false;
    }
    o.scale = static_cast<int>(n);
    return true;
}

// One option with a value.
struct valued_option {
    const char *long_name;
    char short_name; // 0: none
    // Stores the value in the options and returns true, or fills the error text and returns false.
    bool (*read)(const std::string &, game_options &, std::string &);
};

// The word list of --words.
static bool read_words(const std::string &text, game_options &o, std::string &error)
{
    if (text.empty()) {
        error = "--words: brak nazwy pliku";
        return false;
    }
    o.word_file = text;
    // Makes apply_user_words leave word_file alone, so --words wins over --user-words in whichever
    // order they come.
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
        // The last --theme wins: asking for the chooser drops names given earlier, and names given
        // later clear ask_theme below.
        o.groups.clear();
        return true;
    }
    // Gathered apart from o.groups, so a wrong name halfway through the list leaves the earlier
    // choice as it was.
    std::vector<int> groups;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        // Without a further comma, comma is npos and substr stops at the end of the text. For
        // "a,b" the passes give "a" (start 0, comma 1) and then "b" (start 2). A trailing comma
        // leads to a lookup of an empty name.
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
    // A non-empty name is also the sign by which parse_options returns OPTIONS_CHECK, which is why
    // an empty one is refused above.
    o.checked_file = text;
    return true;
}

// parse_options finds options with a value by walking this table, so a new one needs a row here
// and its own reader. The help text is written separately in usage_text.
static const valued_option VALUED[] = {
    {"words", 'w', read_words}, {"time", 't', read_time},   {"scale", 0, read_scale},
    {"theme", 0, read_theme},   {"check", 0, read_checked},
};

// Read the options; the first bad one ends the reading.
options_outcome parse_options(int argc, const char *const *argv, game_options &o,
                              std::string &error)
{
    options_outcome outcome = OPTIONS_PLAY;
    for (int i = 1; i < argc; i++) {
        const std::string arg = argv[i];
        if (arg == "--")
            break; // the game takes no other arguments
        // Returns at once, so mistakes after --help go unreported, while one before it has already
        // ended the reading.
        if (arg == "--help" || arg == "-h")
            return OPTIONS_HELP;
        if (arg == "--version")
            return OPTIONS_VERSION;
        if (arg == "--mute") {
            o.muted = true;
            continue;
        }
        if (arg == "--touch") {
            o.touch = true;
            continue;
        }
        if (arg == "--user-words") {
            o.user_words = true;
            continue;
        }
        if (arg == "--themes") {
            // Reading goes on, so later arguments are still checked. If both --themes and
            // --edit-words are given, the later one decides.
            outcome = OPTIONS_THEMES;
            continue;
        }
        if (arg == "--edit-words") {
            outcome = OPTIONS_EDIT_WORDS;
            continue;
        }
        const valued_option *found = nullptr;
        std::string value;
        bool has_value = false;
        for (const valued_option &v : VALUED) {
            const std::string name = std::string("--") + v.long_name;
            if (arg == name) {
                // has_value stays false here, which makes the code below take the next argument as
                // the value.
                found = &v;
            } else if (arg.compare(0, name.size() + 1, name + "=") == 0) {
                // "--time=30" begins with "--time=", so the value is "30". "--time=" carries an
                // empty value, and has_value keeps the next argument from being taken in its
                // place.
                found = &v;
                value = arg.substr(name.size() + 1);
                has_value = true;
            } else if (v.short_name && arg.size() >= 2 && arg[0] == '-' && arg[1] == v.short_name) {
                // "-t30" carries "30", while a bare "-t" leaves has_value false. An equals sign is
                // not skipped: "-t=30" hands "=30" to read_time, which refuses it.
                found = &v;
                if (arg.size() > 2) {
                    value = arg.substr(2);
                    has_value = true;
                }
            }
            if (found)
                break;
        }
        if (!found) {
            error = arg.size() > 1 && arg[0] == '-' ? "nieznana opcja: " + arg
                                                    : "niepotrzebny argument: " + arg;
            return OPTIONS_BAD;
        }
        if (!has_value) {
            if (i + 1 >= argc) {
                error = std::string("--") + found->long_name + ": brak wartości";
                return OPTIONS_BAD;
            }
            // The next argument is taken whatever it looks like: "--words --mute" names a file
            // "--mute" and does not mute. Advancing i keeps it from being read again as an option.
            value = argv[++i];
        }
        if (!found->read(value, o, error))
            return OPTIONS_BAD;
    }
    // Checked after the loop, so --check overrides --themes and --edit-words in whatever order
    // they stand.
    if (!o.checked_file.empty())
        return OPTIONS_CHECK;
    return outcome;
}

static game_options chosen; // what options reads
// A read-only view of chosen, so later changes by choose_group or use_shipped_list show through it
// at once.
const game_options &options = chosen;

options_outcome read_command_line(int argc, const char *const *argv, std::string &error)
{
    const options_outcome outcome = parse_options(argc, argv, chosen, error);
    // Has to follow the whole parse, because --words may come after --user-words. It runs whatever
    // the outcome was.
    apply_user_words(chosen);
    return outcome;
}

// A negative group leaves the list empty. Either way ask_theme is cleared, as the choice has been
// made.
void choose_group(int group)
{
    chosen.groups.clear();
    if (group >= 0)
        chosen.groups.push_back(group);
    chosen.ask_theme = false;
}

// user_words stays set, so calling apply_user_words on these options again could bring the
// player's own list back.
void use_shipped_list()
{
    chosen.word_file = WORD_FILE;
    chosen.user_list = false;
}

void apply_user_words(game_options &o)
{
    if (!o.user_words || o.words_given)
        return;
    // An empty path or a missing file changes nothing: word_file keeps its value and user_list is
    // not set.
    const std::string own = user_word_list();
    if (!own.empty() && file_exists(own.c_str())) {
        o.word_file = own;
        o.user_list = true;
    }
}

std::string usage_line() { return "Użycie: odgadnij [OPCJE]   (pomoc: odgadnij --help)\n"; }

std::string usage_text()
{
    // Adjacent literals merge into one, but a computed part must be a std::string for + to join it
    // to them. The option rows are typed by hand and have to be kept in step with parse_options
    // and VALUED.
    return "Użycie: odgadnij [OPCJE]\n"
           "Odgadnij polskie słowo litera po literze, zanim skończy się czas\n"
           "albo stanie szubienica.\n"
           "\n"
           "  -w, --words PLIK     graj słowami z PLIKU zamiast z wyrazy.txt\n"
           "      --user-words     graj własną listą słów, jeśli jest\n"
           "                       (" +
           std::string(user_word_list_shown()) +
           ")\n"
           "      --theme NAZWA[,NAZWA...]\n"
           "                       graj tylko słowami tych tematów albo zestawów\n"
           "                       ortograficznych (ó-u, rz-ż, ch-h); wybór\n"
           "                       (albo ask): wybór na ekranie po powitaniu\n"
           "      --themes         pokaż tematy i zestawy z liczbą słów i zakończ\n"
           "      --check PLIK     sprawdź listę słów bez otwierania okna: ile słów\n"
           "                       trafi do gry i dlaczego inne nie\n"
           "      --edit-words     otwórz własną listę słów w edytorze (najpierw\n"
           "                       zrób ją z dołączonej wyrazy.txt)\n"
           "  -t, --time SEKUNDY   czas na hasło na początek (" +
           std::to_string(MIN_TIME_LIMIT) + "-" + std::to_string(MAX_TIME_LIMIT) + "; zwykle " +
           std::to_string(FIRST_TIME_LIMIT) +
           ")\n"
           "      --scale N|auto   okno N razy większe (1-" +
           std::to_string(MAX_SCALE) +
           ") albo największe,\n"
           "                       jakie mieści się na ekranie\n"
           "      --mute           zacznij bez dźwięku\n"
           "      --touch          litery na ekranie: cała gra samym klikaniem\n"
           "                       albo dotykiem (tablica interaktywna)\n"
           "  -h, --help           pokaż tę pomoc i zakończ\n"
           "      --version        pokaż wersję i zakończ\n"
           "\n"
           "Klawisze w czasie gry:\n"
           "  F2    dźwięk wyłączony / włączony\n"
           "  F3    litery na ekranie / bez liter\n"
           "  F11   okno powiększone / zwykłe\n"
           "  Esc   koniec gry\n";
}

std::string version_text() { return std::string("odgadnij ") + ODGADNIJ_VERSION + "\n"; }
