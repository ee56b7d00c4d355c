/*
 * Holds the star count in one static that only these functions reach.
 */
#include "score.h"

static int stars = 0;

int star_count() { return stars; }

void add_star() { stars++; }

void take_star()
{
    // With 0 stars, the count stays 0.
    if (stars > 0)
        stars--;
}

void clear_stars() { stars = 0; }
