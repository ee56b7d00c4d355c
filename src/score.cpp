#include "score.h"

static int stars = 0;
static int number = 0;   // of the word in play
static int revealed = 0; // places of the word in play

int star_count() { return stars; }

void add_star() { stars++; }

void take_star()
{
    if (stars > 0)
        stars--;
}

void clear_stars() { stars = 0; }

int word_number() { return number; }

int revealed_count() { return revealed; }

void begin_word(int n)
{
    number = n;
    revealed = 0;
}

void count_reveal() { revealed++; }

void end_word()
{
    number = 0;
    revealed = 0;
}
