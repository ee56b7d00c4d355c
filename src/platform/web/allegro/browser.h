/* Allegro 4.4's drivers for a web page (Emscripten): system, graphics,
 * keyboard, mouse, timer and sound, all on the page's one thread, a file a
 * driver as Allegro lays out its own (src/x, src/unix); this header is what
 * they share.
 *
 * The program is linked with -sASYNCIFY: rest() gives the browser its turn
 * and comes back when the time is up, so a program's blocking loops run as
 * they are.  There is no timer thread: the timers are brought up to date
 * from the clock whenever the program rests.  The screen
 * is a memory bitmap; the rows drawn on it since the last frame go to the
 * page's canvas once per animation frame.
 *
 * The page's script (packaging/web/game-page.js) gives the canvas as
 * Module.canvas (by its id the pointer's events are found), the program's
 * path as Module.thisProgram (also argv[0]), the function keys that are the
 * game's as Module.gameKeys (the browser's names: "F2"), and may give
 * Module.showMessage(text), which shows allegro_message()'s text,
 * Module.onFrame(x, y, w, h), told of each rectangle the canvas took,
 * and Module.onSoundSwitch(on), told whenever the game's sounds are
 * switched on (1) or off (0), at its start too.
 * It stops the program's clocks with Module._browser_pause_clock(1) while
 * the game cannot be played (a phone held upright), and lets them run on
 * with Module._browser_pause_clock(0).
 */
#ifndef BROWSER_DRIVERS_H
#define BROWSER_DRIVERS_H

#include <emscripten.h>
#include <emscripten/html5.h>
#include <stdlib.h>
#include <string.h>

#include "allegro.h"
#include "allegro/internal/aintern.h"

#define SYSTEM_BROWSER AL_ID('W', 'E', 'B', 'S')
#define GFX_BROWSER AL_ID('W', 'E', 'B', 'G')
#define KEY_BROWSER AL_ID('W', 'E', 'B', 'K')
#define MOUSE_BROWSER AL_ID('W', 'E', 'B', 'M')
#define TIMER_BROWSER AL_ID('W', 'E', 'B', 'T')
#define DIGI_BROWSER AL_ID('W', 'E', 'B', 'D')

/* The drivers, for the lists Allegro chooses from (system.c). */
extern SYSTEM_DRIVER system_browser;
extern GFX_DRIVER gfx_browser;
extern KEYBOARD_DRIVER keyboard_browser;
extern MOUSE_DRIVER mouse_browser;
extern TIMER_DRIVER timer_browser;
extern DIGI_DRIVER digi_browser;

/* timer.c: the browser's turn, given at once, and then the timers handed
 * the time owed (the system driver's yield). */
void browser_yield(void);

/* graphics.c: the program drew on the screen since its last rest; a frame
 * asked for when it did; the screen's size in pixels. */
extern int drawn_since_rest;
void request_frame_if_drawn(void);
extern int screen_w, screen_h;

/* The game's own wait (its platform layer, web/system.cpp). */
void browser_wake(void);
void browser_wait_for_wake(int ticks);

#endif
