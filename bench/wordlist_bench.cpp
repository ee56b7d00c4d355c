// Measures the word list's real code paths on a file of any size:
//   wordlist-bench FILE ROUNDS
// counts the words of FILE, makes ROUNDS draws, and prints one line
//   words=N playable=P count_ms=X draw_ms=Y attempts=A max_rss_kb=R
// with draw_ms the mean time of one draw and attempts the total number of
// numbers drawn.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "words.h"

// Milliseconds on a steady clock.
static double now_ms()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// How many words of the file could come into play (not timed).
static long count_playable(const char *path)
{
    word_reader reader;
    if (!open_words(reader, path))
        return -1;
    long playable = 0;
    std::string word;
    while (read_word(reader, word))
        playable += is_playable(word);
    close_words(reader);
    return playable;
}

// Peak resident memory of this process so far, in kilobytes.
static long peak_rss_kb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Time count_words_in once and ROUNDS draws, then report.
int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FILE ROUNDS\n", argv[0]);
        return 2;
    }
    const char *path = argv[1];
    int rounds = std::atoi(argv[2]);
    // A fixed seed makes runs comparable with each other.
    std::srand(1);

    std::string last_word;
    double started = now_ms();
    int words = count_words_in(path, last_word);
    double count_ms = now_ms() - started;
    if (words < 0) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return 1;
    }

    long attempts = 0;
    std::string word;
    started = now_ms();
    for (int round = 0; round < rounds; round++) {
        word_draw draw = draw_playable_word(path, words, word);
        if (draw.status != LIST_OK) {
            std::fprintf(stderr, "no playable word in %s\n", path);
            return 1;
        }
        attempts += draw.attempts;
    }
    double draw_ms = rounds > 0 ? (now_ms() - started) / rounds : 0.0;

    long playable = count_playable(path);
    std::printf("words=%d playable=%ld count_ms=%.1f draw_ms=%.1f attempts=%ld "
                "max_rss_kb=%ld\n",
                words, playable, count_ms, draw_ms, attempts, peak_rss_kb());
    return 0;
}
