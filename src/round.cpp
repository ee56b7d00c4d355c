#include "round.h"

#include <vector>

#include "platform.h"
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

static round_values round;
static int rounds = 0; // started in this game

const std::string &target_word() { return round.target; }
const std::string &shown_word() { return round.shown; }
int word_number() { return round.number; }
int revealed_count() { return round.revealed; }
const std::string &typed_letter() { return round.typed; }
int guess_byte() { return round.guess; }
int hit_count() { return round.hits; }
int miss_count() { return round.misses; }
int time_bar_step() { return round.columns; }
bool round_active() { return round.phase == ROUND_PLAYING; }
int round_count() { return rounds; }

// The game's clock: the timer's ticks, with the time the library still owes.
static int ticks_now()
{
    catch_up_ticks();
    return game_ticks;
}

void begin_round(const std::string &word, int number)
{
    round = round_values{};
    round.phase = ROUND_PLAYING;
    round.target = word;
    int wide_letters = 0;
    round.shown = make_shown_word(word, wide_letters);
    round.number = number;
    round.started_at_tick = ticks_now();
    rounds++;
}

void take_key() { round.hits = 0; }

void take_letter(const std::string &letter, int guess_byte)
{
    round.typed = letter;
    round.guess = guess_byte;
}

void count_hits(int places) { round.hits += places; }

void reveal_letter(int place)
{
    round.shown.replace(static_cast<std::size_t>(place), 1, round.typed);
    round.revealed++;
}

int count_miss()
{
    round.wrong_letters.push_back(round.typed);
    round.guess = 0; // counted once: the next key brings the next guess
    return ++round.misses;
}

void count_time_column() { round.columns++; }

void end_round(round_outcome how)
{
    const long long ms = static_cast<long long>(ticks_now() - round.started_at_tick) * TICK_MS;
    record_round({round.target, how, round.wrong_letters, static_cast<int>((ms + 500) / 1000)});
    round.phase = ROUND_IDLE;
    round.number = 0;
    round.revealed = 0;
    round.typed.clear();
    round.misses = 0;
    round.wrong_letters.clear();
    if (how != ROUND_WON)
        round.target.clear();
    if (how == ROUND_TIMED_OUT)
        round.columns = 0;
}

void hold_last_word_of_list(const std::string &word) { round.target = word; }

void clear_rounds()
{
    round = round_values{};
    rounds = 0;
    clear_game_record();
}
