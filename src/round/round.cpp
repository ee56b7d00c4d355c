#include "round.h"

#include <vector>

#include "library_hooks.h"
#include "platform.h"
#include "review.h"
#include "state.h"
#include "words.h"

enum round_phase {
    ROUND_IDLE,    // no word in play: the board offers the next round
    ROUND_PLAYING, // a word in play
};

// The round's values.  The starting ones are those of start-up and of a new
// game; hit_count starts above 0, so that nothing can be judged a miss before
// the first key.
struct round_values {
    round_phase phase = ROUND_IDLE;
    std::string target;
    std::string shown;
    int number = 0;
    int revealed = 0;
    std::string typed;
    int guess = 0;
    int hits = 1;
    int misses = 0;
    std::vector<std::string> wrong_letters; // one per miss, in order
    int columns = 0;
    int started_at_tick = 0;
};

// The game's clock: the timer's ticks, with the time the library still owes.
static int ticks_now()
{
    catch_up_ticks();
    return game_ticks;
}

static round_values in_play;    // the one round
static int rounds = 0;          // started in this game
static int game_started_at = 0; // the tick the game's first round started at

const std::string &target_word() { return in_play.target; }
const std::string &shown_word() { return in_play.shown; }
int word_number() { return in_play.number; }
int revealed_count() { return in_play.revealed; }
const std::string &typed_letter() { return in_play.typed; }
int guess_byte() { return in_play.guess; }
int hit_count() { return in_play.hits; }
int miss_count() { return in_play.misses; }
int time_bar_step() { return in_play.columns; }
bool round_active() { return in_play.phase == ROUND_PLAYING; }
int round_count() { return rounds; }

int game_seconds()
{
    if (rounds == 0)
        return 0;
    const long long ms = static_cast<long long>(ticks_now() - game_started_at) * TICK_MS;
    return static_cast<int>((ms + 500) / 1000);
}

// The game's clock: the timer's ticks, with the time the library still owes.

void begin_round(const std::string &word, int number)
{
    in_play = round_values{};
    in_play.phase = ROUND_PLAYING;
    in_play.target = word;
    int wide_letters = 0;
    in_play.shown = make_shown_word(word, wide_letters);
    in_play.number = number;
    in_play.started_at_tick = ticks_now();
    if (rounds == 0)
        game_started_at = in_play.started_at_tick;
    rounds++;
}

void take_key() { in_play.hits = 0; }

void take_letter(const std::string &letter, int guess_byte)
{
    in_play.typed = letter;
    in_play.guess = guess_byte;
}

void count_hits(int places) { in_play.hits += places; }

void reveal_letter(int place)
{
    in_play.shown.replace(static_cast<std::size_t>(place), 1, in_play.typed);
    in_play.revealed++;
}

int count_miss()
{
    in_play.wrong_letters.push_back(in_play.typed);
    in_play.guess = 0; // counted once: the next key brings the next guess
    return ++in_play.misses;
}

void count_time_column() { in_play.columns++; }

void end_round(round_outcome how)
{
    const long long ms = static_cast<long long>(ticks_now() - in_play.started_at_tick) * TICK_MS;
    record_round({in_play.target, how, in_play.wrong_letters, static_cast<int>((ms + 500) / 1000)});
    review_round(in_play.target, how != ROUND_WON, rounds == 1);
    in_play.phase = ROUND_IDLE;
    in_play.number = 0;
    in_play.revealed = 0;
    in_play.typed.clear();
    in_play.misses = 0;
    in_play.wrong_letters.clear();
    if (how != ROUND_WON)
        in_play.target.clear();
    if (how == ROUND_TIMED_OUT)
        in_play.columns = 0;
}

void hold_last_word_of_list(const std::string &word) { in_play.target = word; }

void clear_rounds()
{
    in_play = round_values{};
    rounds = 0;
    clear_game_record();
}
