// The record of the words that come back after 1,000 rounds: its size, the
// time each round's end takes to write it, and what it adds to a start (the
// file read, and its words numbered in the list in play).
//   review-bench [WORD_LIST]   (default data/wyrazy.txt)
// Prints e.g.
//   rounds=1000 games=84 words=301 under_review=57 bytes=9876 save_us=40 load_us=300 number_us=900
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <stdlib.h>
#include <unistd.h>

#include "platform.h"
#include "review_record.h"
#include "words.h"

using bench_clock = std::chrono::steady_clock;

static double micros_since(bench_clock::time_point since)
{
    return std::chrono::duration<double, std::micro>(bench_clock::now() - since).count();
}

int main(int argc, char **argv)
{
    const std::string list = argc > 1 ? argv[1] : "data/wyrazy.txt";
    std::vector<std::string> words;
    {
        word_reader reader;
        if (!open_words(reader, list.c_str())) {
            std::fprintf(stderr, "review-bench: cannot read %s\n", list.c_str());
            return 1;
        }
        for (std::string w; read_word(reader, w);)
            if (is_playable(w))
                words.push_back(w);
        close_words(reader);
    }
    char folder[] = "/tmp/odgadnij-review-bench-XXXXXX";
    if (!mkdtemp(folder) || words.empty())
        return 1;
    const std::string path = std::string(folder) + "/powtorki.txt";

    // A class's player: a game ends at the tenth win; about a word in four is lost.
    std::mt19937 random(2027);
    review_record record;
    double save_total = 0, save_worst = 0;
    int wins_in_game = 10;
    for (int round = 0; round < 1000; round++) {
        if (wins_in_game == 10) {
            review_game_started(record);
            wins_in_game = 0;
        }
        const std::vector<std::string> due = words_due(record);
        const std::string &word = due.empty() ? words[random() % words.size()] : due.front();
        const bool lost = random() % 4 == 0;
        wins_in_game += !lost;
        review_round_ended(record, word, lost);
        const auto start = bench_clock::now();
        if (!save_review_file(path, record))
            return 1;
        const double took = micros_since(start);
        save_total += took;
        save_worst = took > save_worst ? took : save_worst;
    }
    const std::string text = review_text(record);

    const int loads = 200;
    auto start = bench_clock::now();
    for (int n = 0; n < loads; n++) {
        std::string message;
        if (!load_review_file(path, record, message))
            return 1;
    }
    const double load_us = micros_since(start) / loads;

    std::unordered_set<std::string> wanted;
    for (const auto &entry : record.words)
        wanted.insert(entry.first);
    std::unordered_map<std::string, int> numbers;
    start = bench_clock::now();
    for (int n = 0; n < 20; n++)
        number_words(list.c_str(), wanted, nullptr, ANY_ROOM, numbers);
    const double number_us = micros_since(start) / 20;

    std::printf("rounds=%lld games=%lld words=%zu under_review=%zu bytes=%zu save_us=%.0f/%.0f "
                "load_us=%.0f number_us=%.0f (save: mean/worst; a start adds load+number)\n",
                record.rounds, record.games, record.words.size(), words_under_review(record).size(),
                text.size(), save_total / 1000, save_worst, load_us, number_us);

    // The largest record 1,000 rounds can make: a different word lost each round.
    review_record worst;
    review_game_started(worst);
    for (int round = 0; round < 1000; round++)
        review_round_ended(worst, words[static_cast<std::size_t>(round) % words.size()], true);
    if (!save_review_file(path, worst))
        return 1;
    start = bench_clock::now();
    for (int n = 0; n < loads; n++) {
        std::string message;
        if (!load_review_file(path, worst, message))
            return 1;
    }
    const double worst_load_us = micros_since(start) / loads;
    wanted.clear();
    for (const auto &entry : worst.words)
        wanted.insert(entry.first);
    start = bench_clock::now();
    for (int n = 0; n < 20; n++)
        number_words(list.c_str(), wanted, nullptr, ANY_ROOM, numbers);
    std::printf("worst: words=%zu bytes=%zu load_us=%.0f number_us=%.0f (1,000 different words "
                "lost)\n",
                worst.words.size(), review_text(worst).size(), worst_load_us,
                micros_since(start) / 20);
    remove_file(path);
    rmdir(folder);
    return 0;
}
