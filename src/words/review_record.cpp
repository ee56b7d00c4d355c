// The record of the words that come back, and its file.
#include "review_record.h"

#include <algorithm>
#include <cstdlib>

#include "platform.h"
#include "rules.h"

// Keeps a schedule of lost words so that they return in later rounds, and stores it as a text
// file. A loss puts a word on the schedule, wins push its next round further off, and wins in
// enough separate games take it off. The clock is the record's own count of rounds, not time. A
// game must be counted here before its rounds end, because a win is credited by comparing the game
// number with the word's last winning game, where 0 means none. Loading builds the record from the
// text that saving writes.
void review_game_started(review_record &record) { record.games++; }

// A due_round of 0 marks a learnt word: its entry and misses stay in the record, and a new loss
// schedules it again.
bool under_review(const word_review &review) { return review.due_round > 0; }

// The + 1 stands for the round about to be played: with 10 rounds ended, a word due in round 11 is
// due now and one due in round 12 is not.
bool review_due(const review_record &record, const word_review &review)
{
    return under_review(review) && review.due_round <= record.rounds + 1;
}

// Steps past the end of the table keep its last gap, so step may grow without reading outside
// REVIEW_GAPS.
static long long gap_after(int step) { return REVIEW_GAPS[std::min(step, REVIEW_GAP_COUNT - 1)]; }

void review_round_ended(review_record &record, const std::string &word, bool lost)
{
    // Counted first, so that last_miss and the gaps below are measured from the round that has
    // just ended.
    record.rounds++;
    if (lost) {
        // Creates the entry on a word's first loss.
        word_review &review = record.words[word];
        review.misses++;
        review.last_miss = record.rounds;
        review.step = 0;
        review.games_won = 0;
        // Forgets the earlier win, so a win later in this same game counts towards learning again.
        review.last_win_game = 0;
        review.due_round = record.rounds + gap_after(0);
        return;
    }
    // Looked up with find, so that winning a word never lost adds no entry.
    const auto found = record.words.find(word);
    if (found == record.words.end() || !under_review(found->second))
        return;
    word_review &review = found->second;
    // Several wins in one game count as one game won, though each still moves step on and
    // lengthens the gap.
    if (review.last_win_game != record.games) {
        review.games_won++;
        review.last_win_game = record.games;
    }
    review.step++;
    review.due_round =
        review.games_won >= REVIEW_WINS_TO_LEARN ? 0 : record.rounds + gap_after(review.step);
}

static std::vector<std::string> soonest_first(const review_record &record, bool only_due)
{
    // Pairs sort by due round first, then by the word's text, so words due in the same round come
    // in a fixed order.
    std::vector<std::pair<long long, std::string>> order;
    for (const auto &entry : record.words)
        if (only_due ? review_due(record, entry.second) : under_review(entry.second))
            order.emplace_back(entry.second.due_round, entry.first);
    std::sort(order.begin(), order.end());
    std::vector<std::string> words;
    for (auto &entry : order)
        words.push_back(std::move(entry.second));
    return words;
}

std::vector<std::string> words_under_review(const review_record &record)
{
    return soonest_first(record, false);
}

std::vector<std::string> words_due(const review_record &record)
{
    return soonest_first(record, true);
}

// The text: the header line and its version, the counts, then a line a word:
// the word and its six numbers, separated by tabs.  Plain string work, no
// streams: the web page's program would carry the streams' locales.
std::string review_text(const review_record &record)
{
    std::string out = std::string(REVIEW_FILE_HEADER) + ' ' + std::to_string(REVIEW_FILE_VERSION) +
                      '\n' + "rundy\t" + std::to_string(record.rounds) + '\n' + "gry\t" +
                      std::to_string(record.games) + '\n';
    for (const auto &entry : record.words) {
        const word_review &r = entry.second;
        out += entry.first;
        for (long long n : {static_cast<long long>(r.misses), r.last_miss, r.due_round,
                            static_cast<long long>(r.step), static_cast<long long>(r.games_won),
                            r.last_win_game})
            out += '\t' + std::to_string(n);
        out += '\n';
    }
    return out;
}

// The next line of text from at, without its line end; false at the end.
static bool next_line(const std::string &text, std::size_t &at, std::string &line)
{
    if (at >= text.size())
        return false;
    const std::size_t end = text.find('\n', at);
    line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end == std::string::npos ? text.size() : end + 1;
    return true;
}

// A whole decimal number, not negative.
static bool read_number(const std::string &text, long long &value)
{
    // Eighteen digits always fit in a long long, so strtoll cannot overflow; signs, spaces and
    // empty fields are refused.
    if (text.empty() || text.size() > 18 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    value = std::strtoll(text.c_str(), nullptr, 10);
    return true;
}

static std::vector<std::string> fields_of(const std::string &line)
{
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', from);
        // On the last field tab is npos and the length is huge, which substr cuts to the end of
        // the line. An empty line gives one empty field.
        fields.push_back(line.substr(from, tab - from));
        if (tab == std::string::npos)
            return fields;
        from = tab + 1;
    }
}

bool read_review_text(const std::string &text, review_record &record)
{
    // Filled apart and moved out only at the end, so a refused text leaves the caller's record
    // untouched.
    review_record read;
    std::size_t at = 0;
    std::string line;
    if (!next_line(text, at, line) ||
        line != std::string(REVIEW_FILE_HEADER) + ' ' + std::to_string(REVIEW_FILE_VERSION))
        return false;
    long long *counts[] = {&read.rounds, &read.games};
    const char *count_names[] = {"rundy", "gry"};
    for (int c = 0; c < 2; c++) {
        if (!next_line(text, at, line))
            return false;
        const std::vector<std::string> fields = fields_of(line);
        if (fields.size() != 2 || fields[0] != count_names[c] ||
            !read_number(fields[1], *counts[c]))
            return false;
    }
    while (next_line(text, at, line)) {
        const std::vector<std::string> fields = fields_of(line);
        long long n[6];
        if (fields.size() != 7 || fields[0].empty())
            return false;
        for (int i = 0; i < 6; i++)
            if (!read_number(fields[static_cast<std::size_t>(i) + 1], n[i]))
                return false;
        // These three go into int fields; the limit keeps the casts exact and leaves room for
        // later increments.
        if (n[0] > 1000000000 || n[3] > 1000000000 || n[4] > 1000000000)
            return false;
        // If a word stands on two lines, the later one overwrites the earlier.
        word_review &r = read.words[fields[0]];
        r.misses = static_cast<int>(n[0]);
        r.last_miss = n[1];
        r.due_round = n[2];
        r.step = static_cast<int>(n[3]);
        r.games_won = static_cast<int>(n[4]);
        r.last_win_game = n[5];
    }
    record = std::move(read);
    return true;
}

// The whole file, or false when it cannot be read.
static bool read_whole(const std::string &path, std::string &text)
{
    const int fd = open_for_reading(path.c_str());
    if (fd < 0)
        return false;
    unsigned char chunk[16 * 1024];
    long long got;
    while ((got = read_bytes(fd, chunk, sizeof chunk)) > 0)
        text.append(reinterpret_cast<const char *>(chunk), static_cast<std::size_t>(got));
    close_file(fd);
    // The loop ends on 0 at the end of the file or on a negative result for a failed read; text
    // may then hold a part of the file.
    return got == 0;
}

// A missing file is a normal first start: true, with an empty record. An unreadable or malformed
// one gives false, an empty record and a message for the player.
bool load_review_file(const std::string &path, review_record &record, std::string &message)
{
    record = review_record{};
    if (!file_exists(path.c_str()))
        return true;
    std::string text;
    if (read_whole(path, text) && read_review_text(text, record))
        return true;
    record = review_record{};
    std::string aside;
    // Looks for a free name so that files put aside earlier are kept: first .uszkodzony, then
    // .uszkodzony-2, up to -99.
    for (int n = 1; n < 100; n++) {
        aside = path + ".uszkodzony" + (n > 1 ? "-" + std::to_string(n) : "");
        if (!file_exists(aside.c_str()))
            break;
    }
    if (rename_file(path, aside))
        message = "Nie mogę odczytać zapisu słów do powtórki " + path + ". Odłożyłem go jako " +
                  aside + " i zaczynam nowy zapis; lista słów i wyniki zostają bez zmian.";
    else
        message = "Nie mogę odczytać zapisu słów do powtórki " + path +
                  " ani go odłożyć; w tej grze słowa do powtórki nie będą zapisywane.";
    return false;
}

bool save_review_file(const std::string &path, const review_record &record)
{
    return replace_file(path, review_text(record));
}
