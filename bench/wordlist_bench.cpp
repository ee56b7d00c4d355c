// Measures the word list's real code paths on a file of any size:
//   wordlist-bench FILE ROUNDS
//   wordlist-bench FILE cycle
// finds the encoding of FILE as the game does for a player's own list, counts
// its words and plays ROUNDS rounds' draws as the game does, remembering the
// words played (with "cycle": rounds until every playable word has been
// played and the list starts over), then prints one line
//   encoding=E detect_ms=D words=N playable=P count_ms=X rounds=K draw_ms=Y
//   worst_draw_ms=W attempts=A started_over=S remembered=M max_rss_kb=R
// with draw_ms the mean time of one draw, worst_draw_ms the longest,
// attempts the total number of numbers drawn, started_over the draws that
// started the list over and remembered the words the memory holds at the end.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// Time count_words_in once and the rounds' draws, then report.
int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FILE ROUNDS|cycle\n", argv[0]);
        return 2;
    }
    const char *path = argv[1];
    const bool whole_cycle = std::strcmp(argv[2], "cycle") == 0;
    const int rounds = whole_cycle ? INT_MAX : std::atoi(argv[2]);
    // A fixed seed makes runs comparable with each other.
    std::srand(1);

    double started = now_ms();
    text_encoding encoding = TEXT_UTF8;
    if (!detect_encoding(path, encoding)) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return 1;
    }
    const double detect_ms = now_ms() - started;
    read_list_as(path, encoding);

    std::string last_word;
    started = now_ms();
    int words = count_words_in(path, last_word);
    double count_ms = now_ms() - started;
    if (words < 0) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return 1;
    }

    long attempts = 0;
    int played_rounds = 0, started_over = 0;
    double draws_ms = 0, worst_ms = 0;
    played_words played;
    std::string word;
    while (played_rounds < rounds) {
        started = now_ms();
        word_draw draw = draw_unplayed_word(path, words, played, word);
        const double draw_ms = now_ms() - started;
        if (draw.status != LIST_OK) {
            std::fprintf(stderr, "no playable word in %s\n", path);
            return 1;
        }
        played_rounds++;
        draws_ms += draw_ms;
        worst_ms = std::max(worst_ms, draw_ms);
        attempts += draw.attempts;
        started_over += draw.started_over;
        if (whole_cycle && draw.started_over)
            break;
    }
    double mean_ms = played_rounds > 0 ? draws_ms / played_rounds : 0.0;

    long playable = count_playable(path);
    std::printf("encoding=\"%s\" detect_ms=%.1f words=%d playable=%ld count_ms=%.1f rounds=%d "
                "draw_ms=%.2f worst_draw_ms=%.2f attempts=%ld started_over=%d remembered=%zu "
                "max_rss_kb=%ld\n",
                encoding_name(encoding), detect_ms, words, playable, count_ms, played_rounds,
                mean_ms, worst_ms, attempts, started_over, played.words.size(), peak_rss_kb());
    return 0;
}
