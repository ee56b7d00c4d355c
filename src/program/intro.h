// The intro: credits, rules and the mouse-driven time setting.
#pragma once

void show_intro(); // returns when a key is waiting, or (alphabet shown) after a click off the
                   // arrows
// The pointer as last sampled on the intro, with the colour beneath it.
struct mouse_sample {
    int x, y, buttons, color;
};

const mouse_sample &update_mouse_state(); // sample the mouse and the colour under it
void show_time_limit(); // wait a tenth of a second, then redraw the seconds on black
