// The summary of a game and the teacher's file of results.
#include "game_summary.h"

#include "platform.h"

// Wrong letters keep the order they were typed in, repeats included; the first is introduced by
// the dash, the later ones by a comma.
std::string summary_word_line(const played_round &round)
{
    std::string line = round.word;
    for (std::size_t i = 0; i < round.wrong_letters.size(); i++)
        line += (i == 0 ? " – wpisano: " : ", ") + round.wrong_letters[i];
    return line;
}

std::string summary_time(int seconds)
{
    // 245 seconds give 4 and 5, shown as "4 min 05 s"; 60 give "1 min 00 s". Below a minute the
    // seconds stand alone, unpadded.
    const int minutes = seconds / 60, rest = seconds % 60;
    if (minutes == 0)
        return std::to_string(rest) + " s";
    return std::to_string(minutes) + " min " + (rest < 10 ? "0" : "") + std::to_string(rest) + " s";
}

// The letters of a spelling set that a child may write in its place.
static bool set_letter(const char *set, const std::string &letter)
{
    // As a std::string the name is compared by its text; a bare pointer would compare addresses.
    const std::string name = set;
    if (name == "ó-u")
        return letter == "ó" || letter == "u";
    if (name == "rz-ż")
        return letter == "r" || letter == "z" || letter == "ż" || letter == "s";
    // Any set not named above is judged by c and h, so a further set needs its own branch.
    return letter == "c" || letter == "h";
}

std::vector<std::string> game_summary(const std::vector<played_round> &rounds, int seconds,
                                      const std::vector<int> &sets, const theme_table *themes)
{
    // These point into the caller's rounds, so nothing is copied; they hold only while that vector
    // stays unchanged.
    std::vector<const played_round *> lost, missed;
    for (const played_round &r : rounds) {
        // A lost round goes here even with no wrong letter, as when the time ran out.
        if (r.outcome != ROUND_WON)
            lost.push_back(&r);
        else if (!r.wrong_letters.empty())
            missed.push_back(&r);
    }
    std::vector<std::string> lines;
    lines.push_back("Rundy: " + std::to_string(rounds.size()) + ", czas gry: " +
                    summary_time(seconds) + ", nieodgadnięte: " + std::to_string(lost.size()));
    if (!lost.empty()) {
        lines.push_back("Nieodgadnięte słowa:");
        for (const played_round *r : lost)
            lines.push_back("  " + summary_word_line(*r));
    }
    if (!missed.empty()) {
        lines.push_back("Odgadnięte z błędami:");
        for (const played_round *r : missed)
            lines.push_back("  " + summary_word_line(*r));
    }
    if (lost.empty() && missed.empty())
        lines.push_back("Każde słowo odgadnięte bez jednego błędu!");
    for (int set : sets) {
        const char *name = WORD_GROUPS[set].name;
        int errors = 0;
        std::string words;
        for (const played_round &r : rounds) {
            if (!group_takes(set, themes, r.word))
                continue;
            int here = 0;
            // Each match adds 1: "u" and "e" typed under "ó-u" count as one error.
            for (const std::string &letter : r.wrong_letters)
                here += set_letter(name, letter);
            // A lost word is listed even with no error in the set's letters, so words can follow a
            // count of 0.
            if (here == 0 && r.outcome == ROUND_WON)
                continue;
            errors += here;
            words += (words.empty() ? "" : ", ") + r.word;
        }
        std::string line = std::string("Zestaw ") + name + ": " +
                           polish_count(errors, "błąd", "błędy", "błędów") + " w tych literach";
        if (!words.empty())
            line += " (" + words + ")";
        lines.push_back(line);
    }
    return lines;
}

std::string results_entry(const std::vector<std::string> &summary, const std::string &date)
{
    std::string entry = "Gra z " + date + "\r\n";
    for (const std::string &line : summary)
        entry += line + "\r\n";
    return entry + "\r\n";
}

bool add_to_results(const std::string &path, const std::string &entry)
{
    // Asked before appending, since the mark belongs only at the very start of the file.
    const bool fresh = !file_exists(path.c_str());
    return append_to_file(path, (fresh ? "\xEF\xBB\xBF" : "") + entry);
}
