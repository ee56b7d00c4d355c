// The intro: credits, rules and the mouse-driven time setting.
#pragma once

void show_intro();         // the intro; returns when a key is waiting
void update_mouse_state(); // sample the mouse and the colour under it
void show_time_limit();    // wait a moment, then redraw the seconds
