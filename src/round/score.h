// The score of a game: the stars won.  The steps ask here; none keeps a
// count of its own.
#pragma once

int star_count();   // stars in the star row, 0 to 10
void add_star();    // a round won
void take_star();   // a round lost: one star fewer, never fewer than none
void clear_stars(); // a new game
