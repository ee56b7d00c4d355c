// Playing the game from the outside: see play.h.
#include "play.h"

namespace e2e
{

// The place of star slot s, 22 by 22.
rect star_slot(int s)
{
    const int x = 452 + 23 * s;
    return {x, 224, x + 21, 245};
}

// Does star slot s hold a star?  A star has about 180 coloured pixels; an
// empty or erased slot none.
bool has_star(const screenshot &s, int slot)
{
    return s.count_other(star_slot(slot), {black}) > 100;
}

// A round in play: "Odgadnij to hasło" and the word's number in the top band,
// the message box empty, the time bar running.
bool shows_round_in_play(const screenshot &s)
{
    return s.any(TOP_BAND, dark_grey) && !s.any(TOP_BAND, dark_green) &&
           s.all(MESSAGE_BOX, black) && s.all(TIME_BAR_LEFT, red);
}

// "GRATULACJE" in the message box.
bool shows_win(const screenshot &s) { return s.any(MESSAGE_BOX, green); }

// A lost round's message in the message box.
bool shows_loss(const screenshot &s) { return s.any(MESSAGE_BOX, red); }

// "SPACJA TO START" in the top band: no word in play.
bool shows_space_to_start(const screenshot &s)
{
    return s.any(TOP_BAND, dark_green) && !s.any(TOP_BAND, dark_grey);
}

// The end of a game: the prompt in the top band and the left end picture
// (a trophy) over the gallows area.
bool shows_replay_prompt(const screenshot &s)
{
    return s.any(TOP_BAND, dark_grey) && !s.any(TOP_BAND, dark_green) &&
           s.count_other(END_PICTURE_LEFT, {black}) > 5000;
}

// Holds space until a round is in play, then lets it go: a space still held
// when the round ends would start the next one at once.
bool start_round(game &g)
{
    if (!g.key_down("space"))
        return false;
    const bool started = g.wait_for_screen(shows_round_in_play, 3s);
    return g.key_up("space") && started;
}

// Starts a round and types the hidden letters; true when the round is won.
bool win_round(game &g)
{
    return start_round(g) && g.type(HIDDEN_LETTERS) && g.wait_for_screen(shows_win, 5s);
}

// Starts a round and types eleven wrong letters; true when the round is lost.
bool lose_round(game &g)
{
    return start_round(g) && g.type(ELEVEN_MISSES) && g.wait_for_screen(shows_loss, 5s);
}

} // namespace e2e
