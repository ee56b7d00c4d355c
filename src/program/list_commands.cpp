// The word-list commands that open no window.  They judge the words by the
// game's own rules, and so measure them in the game's font, loaded from the
// asset pack without a display.
#include "list_commands.h"

#include <allegro.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "display.h"
#include "game_summary.h"
#include "options.h"
#include "pack.h"
#include "platform.h"
#include "review.h"
#include "state.h"
#include "words.h"
#include "words_in_play.h"

// Bring up the library without a display and load the asset pack, so that
// words too wide for the board are found; false when the pack cannot be had.
static bool measure_words()
{
    set_uformat(U_UTF8);
    if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0)
        return false;
    set_color_depth(COLOR_DEPTH);
    if (!open_asset_pack(ASSET_FILE, PACK_TRIED_FIRST))
        return false;
    fit_words_to_board();
    return true;
}

int run_check()
{
    const bool measured = measure_words();
    read_themes(); // the sets of the shipped words; without it, the rules
    return report_word_list(options.checked_file.c_str(), measured, stdout, known_themes(),
                            board_room());
}

int check_report(const char *path, std::string &report)
{
    // Words are measured in the game's font once its pack is loaded.
    const bool measured = assets_usable(asset_pack());
    if (measured)
        fit_words_to_board();
    std::FILE *out = std::tmpfile();
    if (!out) {
        report = no_word_file_message(path) + "\n";
        return 1;
    }
    read_themes(); // the sets of the shipped words, as --check reads them
    const int status = report_word_list(path, measured, out, known_themes(), board_room());
    std::rewind(out);
    report.clear();
    char chunk[4096];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, out)) > 0)
        report.append(chunk, got);
    std::fclose(out);
    return status;
}

// A name padded with spaces to a width in letters.
static std::string padded(const std::string &text, int width)
{
    const int letters = letter_count(text);
    return text + std::string(letters < width ? static_cast<std::size_t>(width - letters) : 0, ' ');
}

int run_theme_list()
{
    measure_words();
    // A player's own list counts as the game reads it: in its encoding.
    text_encoding encoding = TEXT_UTF8;
    if ((options.words_given || options.user_list) &&
        detect_encoding(options.word_file.c_str(), encoding))
        read_list_as(options.word_file, encoding);
    const bool themes_known = read_themes();
    std::vector<int> in_group;
    int playable = 0;
    if (!count_groups(options.word_file.c_str(), known_themes(), in_group, playable,
                      board_room())) {
        std::fprintf(stderr, "odgadnij: %s\n", no_word_file_message(options.word_file).c_str());
        return 1;
    }
    std::printf("Tematy i zestawy ortograficzne (--theme NAZWA), słowa z listy %s:\n",
                options.word_file.c_str());
    // Two columns as wide as their longest names: the name, and its spelling
    // without Polish letters where that differs.
    const auto ascii_of = [](const word_group &group) {
        return std::string(group.name) == group.ascii ? std::string() : std::string(group.ascii);
    };
    int name_width = 0, ascii_width = 0;
    for (int g = 0; g < WORD_GROUP_COUNT; g++) {
        name_width = std::max(name_width, letter_count(WORD_GROUPS[g].name));
        ascii_width = std::max(ascii_width, letter_count(ascii_of(WORD_GROUPS[g])));
    }
    for (int g = 0; g < WORD_GROUP_COUNT; g++) {
        const word_group &group = WORD_GROUPS[g];
        std::printf("  %s %s %5d\n", padded(group.name, name_width).c_str(),
                    padded(ascii_of(group), ascii_width).c_str(),
                    in_group[static_cast<std::size_t>(g)]);
    }
    std::printf("  %s %5d\n", padded("wszystkie", name_width + 1 + ascii_width).c_str(), playable);
    if (!themes_known) {
        std::fprintf(stderr, "odgadnij: %s: tematy są puste\n",
                     no_word_file_message(THEME_FILE).c_str());
        return 1;
    }
    return 0;
}

int run_edit_words()
{
    const std::string own = user_word_list();
    if (own.empty()) {
        std::fprintf(stderr, "odgadnij: nie wiem, gdzie trzymać własną listę słów\n");
        return 1;
    }
    if (!file_readable(own.c_str()) && !copy_to_new_file(options.word_file.c_str(), own)) {
        std::fprintf(stderr, "odgadnij: nie mogę zrobić pliku %s z %s\n", own.c_str(),
                     options.word_file.c_str());
        return 1;
    }
    std::printf("%s\n", own.c_str());
    if (!open_in_editor(own)) {
        std::fprintf(stderr, "odgadnij: nie mogę otworzyć edytora dla %s\n", own.c_str());
        return 1;
    }
    return 0;
}

int run_forget()
{
    std::string message;
    if (!forget_review(message)) {
        std::fprintf(stderr, "odgadnij: %s\n", message.c_str());
        return 1;
    }
    std::printf("%s\n", message.c_str());
    return 0;
}

// The file as a terminal shows it: without its byte-order mark and CRs.
int run_results()
{
    const std::string path = user_data_file(RESULTS_FILE);
    const int fd = path.empty() ? -1 : open_for_reading(path.c_str());
    if (fd < 0) {
        std::printf("Nie ma jeszcze wyników: podsumowanie każdej gry zagranej z --remember "
                    "trafia do pliku %s\n",
                    path.empty() ? RESULTS_FILE : path.c_str());
        return 0;
    }
    std::string text;
    unsigned char chunk[16 * 1024];
    long long got;
    while ((got = read_bytes(fd, chunk, sizeof chunk)) > 0)
        text.append(reinterpret_cast<const char *>(chunk), static_cast<std::size_t>(got));
    close_file(fd);
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
    std::string shown;
    for (char c : text)
        if (c != '\r')
            shown += c;
    std::fputs(shown.c_str(), stdout);
    return got == 0 ? 0 : 1;
}
