/*
 * Holds the round's word and its masked text between steps; the getters return references, so a
 * kept one follows later changes.
 */
#include "round.h"

#include "words.h"

static std::string target;
static std::string shown;
static int rounds = 0;
static bool active = false;

const std::string &target_word() { return target; }

const std::string &shown_word() { return shown; }

int round_count() { return rounds; }

bool round_active() { return active; }

void begin_round(const std::string &word)
{
    target = word;
    int wide_letters = 0;
    shown = make_shown_word(target, wide_letters);
    rounds++;
    active = true;
}

void reveal_letter(int place, const std::string &letter)
{
    // `place` is a byte offset: one byte goes, and a two-byte letter such as "ó" moves every later
    // offset up by one.
    shown.replace(static_cast<std::size_t>(place), 1, letter);
}

void end_round(round_end how)
{
    active = false;
    if (how == WORD_LOST)
        target.clear();
}

void hold_word(const std::string &word) { target = word; }

void clear_rounds()
{
    target.clear();
    shown.clear();
    rounds = 0;
    active = false;
}
