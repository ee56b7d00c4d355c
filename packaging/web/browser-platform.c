/* Allegro 4.4's drivers for a web page (Emscripten): system, graphics,
 * keyboard, mouse, timer and sound, all on the page's one thread.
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

/* The longest stretch of time the timers catch up on (after the program
 * stalled), and the lag behind the clock from which they catch up at once. */
#define MAX_OWED_MS 1000.0
#define MAX_LAG_MS 40.0

/* ------------------------------------------------------------------ */
/* Waiting without the browser's clamp                                 */

/* A wait of ms milliseconds that gives the browser its turn, as one task
 * where the browser has scheduler.postTask().  Elsewhere a timeout: browsers
 * make a timeout set from inside a chain of timeouts last at least 4 ms, but
 * set from a message event it lasts what it asks for, so that wait ends with
 * a message posted to ourselves, and the program resumes in that event, from
 * where its next wait is set.  Each task costs the page more than the
 * program's work in it. */
EM_JS(void, browser_wait_setup, (void), {
   if (typeof scheduler !== 'undefined' && scheduler.postTask) {
      Module['browserWait'] = function(ms) {
         return scheduler.postTask(function() { }, { delay: Math.ceil(Math.max(ms, 0)) });
      };
      return;
   }
   var channel = new MessageChannel();
   var waiting = {}, next = 0; /* by message: a wait woken early leaves its message behind */
   channel.port1.onmessage = function(event) {
      var resume = waiting[event.data];
      delete waiting[event.data];
      if (resume)
         resume();
   };
   Module['browserWait'] = function(ms) {
      return new Promise(function(resolve) {
         var id = next++;
         waiting[id] = resolve;
         if (ms <= 0)
            channel.port2.postMessage(id);
         else
            setTimeout(function() { channel.port2.postMessage(id); }, Math.ceil(ms));
      });
   };
});

EM_ASYNC_JS(void, browser_wait, (double ms), { await Module['browserWait'](ms); });

/* A wait of at most ms milliseconds (ms < 0: no limit) that browser_wake()
 * ends early, from an event handler of the page. */
EM_ASYNC_JS(void, browser_wait_or_wake, (double ms), {
   await new Promise(function(resolve) {
      Module['wakeWaiter'] = resolve;
      if (ms >= 0)
         Module['browserWait'](ms).then(resolve);
   });
   Module['wakeWaiter'] = null;
});

EM_JS(void, wake_waiter, (void), {
   if (Module['wakeWaiter'])
      Module['wakeWaiter']();
});

/* ------------------------------------------------------------------ */
/* The clock and the timers                                            */

static double last_tick_ms = 0.0;
static double owed_units = 0.0;   /* time passed, not yet handed to the timers */
static int timer_on = FALSE;
static int page_hidden = FALSE;
static int page_paused = FALSE; /* the page asked: the game cannot be played now */
static int drawn_since_rest = FALSE; /* the program drew on the screen */
static void request_frame_if_drawn(void);

/* Count the time gone by as owed to the timers; while the page is hidden
 * or paused it is dropped: the program's clocks stop with the page. */
static void count_time(void)
{
   const double now = emscripten_get_now();
   if (!page_hidden && !page_paused)
      owed_units += (now - last_tick_ms) * (TIMERS_PER_SECOND / 1000.0);
   last_tick_ms = now;
   if (owed_units > MAX_OWED_MS * (TIMERS_PER_SECOND / 1000.0))
      owed_units = MAX_OWED_MS * (TIMERS_PER_SECOND / 1000.0);
}

/* The shortest period of the timers installed, in TIMERS_PER_SECOND units. */
static long shortest_period(void)
{
   long shortest = 0;
   int i;
   for (i = 0; i < MAX_TIMERS; i++)
      if ((_timer_queue[i].proc || _timer_queue[i].param_proc) && _timer_queue[i].speed > 0 &&
          (!shortest || _timer_queue[i].speed < shortest))
         shortest = _timer_queue[i].speed;
   return shortest;
}

/* Hand the timers the time owed, at most one period of the quickest: the
 * program, which gets here once for each of its rests, sees each timer tick
 * at most once between two looks, as from a timer thread, and not in
 * bunches when the browser wakes it late.  What is left is handed over at
 * the next rests; a lag grown longer than MAX_LAG_MS is handed over at once. */
static void pump_timers(void)
{
   const long period = shortest_period();
   double step;
   if (!timer_on)
      return;
   count_time();
   step = owed_units;
   if (period > 0 && step > period && owed_units < MAX_LAG_MS * (TIMERS_PER_SECOND / 1000.0))
      step = period;
   if (step < 1)
      return;
   owed_units -= (int)step;
   _handle_timer_tick((int)step);
}

static EM_BOOL on_visibility(int type, const EmscriptenVisibilityChangeEvent *e, void *data)
{
   (void)type;
   (void)data;
   count_time(); /* up to now, as the page was */
   page_hidden = e->hidden;
   return EM_FALSE;
}

/* The page stops the clocks, or lets them run on from where they stood. */
void browser_pause_clock(int paused)
{
   count_time(); /* up to now, as the page was */
   page_paused = paused;
}

static int timer_init(void)
{
   EmscriptenVisibilityChangeEvent state;
   browser_wait_setup();
   last_tick_ms = emscripten_get_now();
   owed_units = 0;
   if (emscripten_get_visibility_status(&state) == EMSCRIPTEN_RESULT_SUCCESS)
      page_hidden = state.hidden;
   emscripten_set_visibilitychange_callback(NULL, TRUE, on_visibility);
   timer_on = TRUE;
   return 0;
}

static void timer_exit(void)
{
   timer_on = FALSE;
   emscripten_set_visibilitychange_callback(NULL, TRUE, NULL);
}

/* Milliseconds until the quickest timer is owed its next tick (0: it is
 * owed one already, or no timer runs). */
static double ms_to_next_tick(void)
{
   const long period = shortest_period();
   if (!timer_on || period <= 0)
      return 0;
   count_time();
   if (owed_units >= period)
      return 0;
   return (period - owed_units) / (TIMERS_PER_SECOND / 1000.0);
}

/* Wait ms milliseconds, calling back between turns of the browser; what
 * was drawn goes to the canvas meanwhile, and the timers are brought up to
 * date as the program carries on.
 *
 * A short rest after a pass that drew nothing is a loop polling the timers
 * and the input: it sleeps on until the quickest timer is owed its next
 * tick (at most one period), as each wake-up costs the page a task or two
 * and a loop of rest(1) would otherwise wake it a thousand times a second
 * to find nothing new.  Input waits for that tick too: the keyboard's and
 * the mouse's callbacks have taken it as it came.  A loop that draws as it
 * goes (an animation paced by its rests) gets the time it asked for. */
static void timer_rest(unsigned int ms, void (*callback)(void))
{
   const double start = emscripten_get_now(), deadline = start + ms;
   const long period = shortest_period();
   const double period_ms = period > 0 ? period / (TIMERS_PER_SECOND / 1000.0) : 0;
   const int polling = !callback && !drawn_since_rest && ms < period_ms;
   request_frame_if_drawn();
   drawn_since_rest = FALSE;
   for (;;) {
      double left;
      if (callback)
         callback();
      left = deadline - emscripten_get_now();
      if (polling) {
         const double to_tick = ms_to_next_tick();
         const double longest = start + period_ms - emscripten_get_now();
         const double longer = to_tick < longest ? to_tick : longest;
         if (longer > left)
            left = longer;
      }
      if (left <= 0)
         break;
      browser_wait(left);
   }
   pump_timers();
}

/* The time, in timer units, until the quickest timer's ticks-th next call
 * (a timer is called when its counter runs down to 0); -1: no timer runs. */
static double units_to_call(int ticks)
{
   double soonest = -1;
   int i;
   for (i = 0; i < MAX_TIMERS; i++) {
      const TIMER_QUEUE *t = &_timer_queue[i];
      if ((t->proc || t->param_proc) && t->speed > 0) {
         const double due = t->counter + (double)(ticks - 1) * t->speed;
         if (soonest < 0 || due < soonest)
            soonest = due;
      }
   }
   return soonest;
}

/* The game's own wait (its platform layer calls it between two looks at the
 * input): until browser_wake() or the quickest timer's ticks-th next call
 * (ticks < 0: no limit), in one task of the browser.  Then the timers are
 * handed the time owed, up to that call: the wait's due tick is counted in
 * it, and a wake-up late by more than a tick keeps the rest for the next
 * ticks instead of counting them at once, where the time bar's step would
 * drop them.  A wake while the program was busy ends the next wait at once. */
static int woken = FALSE;

void browser_wake(void)
{
   woken = TRUE;
   wake_waiter();
}

void browser_wait_for_wake(int ticks)
{
   const double due = ticks > 0 && timer_on ? units_to_call(ticks) : -1;
   request_frame_if_drawn();
   drawn_since_rest = FALSE;
   if (timer_on)
      count_time();
   if (!woken) {
      double ms = -1;
      if (due >= 0) {
         ms = (due - owed_units) / (TIMERS_PER_SECOND / 1000.0);
         if (ms < 0)
            ms = 0;
      }
      browser_wait_or_wake(ms);
   }
   if (timer_on) {
      double step;
      count_time();
      step = owed_units;
      if (due >= 0 && step > due)
         step = due;
      if (step >= 1) {
         owed_units -= (int)step;
         _handle_timer_tick((int)step);
      }
   }
   woken = FALSE; /* the timers' own wakes too: their ticks are counted */
}

static TIMER_DRIVER timer_browser = {
   TIMER_BROWSER, empty_string, empty_string, "Browser clock",
   timer_init, timer_exit,
   NULL, NULL, NULL, NULL, NULL, NULL,
   timer_rest
};

/* ------------------------------------------------------------------ */
/* System driver                                                       */

static int system_init(void)
{
   os_type = OSTYPE_UNIX;
   os_multitasking = TRUE;
   return 0;
}

static void system_exit(void) { }

/* The program's path as the page names it: its data files lie beside it. */
EM_JS(void, page_program_path, (char *output, int size), {
   stringToUTF8(Module['thisProgram'] || "", output, size);
});

static void system_executable_name(char *output, int size) { page_program_path(output, size); }

/* The page keeps its own title. */
static void system_set_window_title(AL_CONST char *name) { (void)name; }

/* A page has no close button to watch: the tab closes with the program. */
static int system_set_close_button_callback(void (*proc)(void))
{
   (void)proc;
   return 0;
}

/* allegro_message(): over the game, where the page shows it. */
static void system_message(AL_CONST char *text)
{
   EM_ASM({
      var text = UTF8ToString($0);
      if (Module['showMessage'])
         Module['showMessage'](text);
      else
         console.error(text);
   }, text);
}

/* The game's sound switch (its platform layer calls it), for the page's
 * sound button. */
EM_JS(void, browser_sounds_on, (int on), {
   if (Module['onSoundSwitch'])
      Module['onSoundSwitch'](on);
});

static int system_desktop_color_depth(void) { return 32; }

static void system_yield_timeslice(void)
{
   request_frame_if_drawn();
   browser_wait(0);
   pump_timers();
}

static int no_mutex;
static void *system_create_mutex(void) { return &no_mutex; }
static void system_destroy_mutex(void *m) { (void)m; }
static void system_lock_mutex(void *m) { (void)m; }
static void system_unlock_mutex(void *m) { (void)m; }

static SYSTEM_DRIVER system_browser = {
   SYSTEM_BROWSER, empty_string, empty_string, "Web page",
   system_init, system_exit, system_executable_name,
   NULL, /* find_resource */
   system_set_window_title, system_set_close_button_callback, system_message,
   NULL, NULL, NULL,             /* assert, save/restore console */
   NULL, NULL, NULL, NULL, NULL, /* bitmaps */
   NULL, NULL, NULL,             /* palette, vtable */
   NULL, NULL,                   /* display switching */
   system_desktop_color_depth,
   NULL, /* no desktop size: the page scales the picture itself */
   NULL, /* get_gfx_safe_mode */
   system_yield_timeslice,
   system_create_mutex, system_destroy_mutex, system_lock_mutex, system_unlock_mutex,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL
};

/* ------------------------------------------------------------------ */
/* Graphics: a memory screen whose drawn rows go to the canvas           */

static BITMAP *screen_bitmap = NULL;
static unsigned char *screen_memory = NULL;
static unsigned char *canvas_rgba = NULL; /* what the canvas shows, RGBA */
static int screen_w = 0, screen_h = 0, screen_depth = 0;
static int drawn_top = 0, drawn_bottom = -1; /* rows drawn since the last frame */
static int frame_requested = FALSE;

/* Every drawing routine asks for a row through this before it writes it:
 * the row is noted as drawn. */
static uintptr_t screen_write_line(BITMAP *bmp, int line)
{
   drawn_since_rest = TRUE;
   if (drawn_bottom < drawn_top) {
      drawn_top = drawn_bottom = line;
   }
   else {
      if (line < drawn_top)
         drawn_top = line;
      if (line > drawn_bottom)
         drawn_bottom = line;
   }
   return (uintptr_t)bmp->line[line];
}

/* One screen pixel as red, green, blue. */
static void screen_pixel_rgb(const unsigned char *row, int x, int y, unsigned char *rgb)
{
   uint32_t c;
   switch (screen_depth) {
      case 32:
         c = ((const uint32_t *)row)[x];
         break;
      case 24:
         c = row[3 * x] | (row[3 * x + 1] << 8) | (row[3 * x + 2] << 16);
         break;
      default: {
         int p = getpixel(screen_bitmap, x, y);
         rgb[0] = getr_depth(screen_depth, p);
         rgb[1] = getg_depth(screen_depth, p);
         rgb[2] = getb_depth(screen_depth, p);
         return;
      }
   }
   rgb[0] = c >> 16;
   rgb[1] = c >> 8;
   rgb[2] = c;
}

/* Bring the canvas up to date: the pixels of the drawn rows that differ
 * from what it shows, as one rectangle. */
void browser_frame(void)
{
   int x, y, left = screen_w, right = -1, top = screen_h, bottom = -1;
   frame_requested = FALSE;
   if (!screen_bitmap || drawn_bottom < drawn_top)
      return;
   for (y = drawn_top; y <= drawn_bottom && y < screen_h; y++) {
      const unsigned char *row = screen_bitmap->line[y];
      unsigned char *shown = canvas_rgba + (size_t)y * screen_w * 4;
      for (x = 0; x < screen_w; x++, shown += 4) {
         unsigned char rgb[3];
         screen_pixel_rgb(row, x, y, rgb);
         if (rgb[0] == shown[0] && rgb[1] == shown[1] && rgb[2] == shown[2])
            continue;
         shown[0] = rgb[0];
         shown[1] = rgb[1];
         shown[2] = rgb[2];
         if (x < left)
            left = x;
         if (x > right)
            right = x;
         if (y < top)
            top = y;
         bottom = y;
      }
   }
   drawn_top = 0;
   drawn_bottom = -1;
   if (right < left)
      return;
   EM_ASM({
      var rgba = new Uint8ClampedArray(HEAPU8.buffer, $0, $1 * $2 * 4);
      Module['canvasContext'].putImageData(new ImageData(rgba, $1, $2), 0, 0, $3, $4, $5, $6);
      if (Module['onFrame'])
         Module['onFrame']($3, $4, $5, $6);
   }, canvas_rgba, screen_w, screen_h, left, top, right - left + 1, bottom - top + 1);
}

/* Ask for a frame when something was drawn: it is sent with the browser's
 * next paint, however often the program draws meanwhile. */
static void request_frame_if_drawn(void)
{
   if (frame_requested || !screen_bitmap || drawn_bottom < drawn_top)
      return;
   frame_requested = TRUE;
   EM_ASM({ requestAnimationFrame(function() { Module['_browser_frame'](); }); });
}

static BITMAP *gfx_init(int w, int h, int v_w, int v_h, int color_depth);
static void gfx_exit(BITMAP *b);
static void gfx_vsync(void) { }

/* The pointer is the page's own: the canvas shows it, or hides it. */
static int gfx_set_mouse_sprite(BITMAP *sprite, int xfocus, int yfocus)
{
   (void)sprite;
   (void)xfocus;
   (void)yfocus;
   return 0;
}

static int gfx_show_mouse(BITMAP *bmp, int x, int y)
{
   (void)bmp;
   (void)x;
   (void)y;
   EM_ASM({ Module['canvas'].style.cursor = 'default'; });
   return 0;
}

static void gfx_hide_mouse(void) { EM_ASM({ Module['canvas'].style.cursor = 'none'; }); }

static void gfx_move_mouse(int x, int y)
{
   (void)x;
   (void)y;
}

static GFX_DRIVER gfx_browser = {
   GFX_BROWSER, empty_string, empty_string, "Canvas",
   gfx_init, gfx_exit,
   NULL, gfx_vsync, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL, NULL, NULL,
   gfx_set_mouse_sprite, gfx_show_mouse, gfx_hide_mouse, gfx_move_mouse,
   NULL, NULL, NULL, NULL, NULL,
   0, 0, TRUE, 0, 0, 0, 0, TRUE /* windowed */
};

static BITMAP *gfx_init(int w, int h, int v_w, int v_h, int color_depth)
{
   const int bpp = BYTES_PER_PIXEL(color_depth);
   size_t i;
   if ((v_w && v_w != w) || (v_h && v_h != h)) {
      ustrzcpy(allegro_error, ALLEGRO_ERROR_SIZE, get_config_text("No virtual screens"));
      return NULL;
   }
   /* The colour layout of the desktop drivers, 0xRRGGBB: programs write
    * colours as such numbers (Allegro's own default puts red low). */
   _rgb_r_shift_15 = 10;
   _rgb_g_shift_15 = 5;
   _rgb_b_shift_15 = 0;
   _rgb_r_shift_16 = 11;
   _rgb_g_shift_16 = 5;
   _rgb_b_shift_16 = 0;
   _rgb_r_shift_24 = 16;
   _rgb_g_shift_24 = 8;
   _rgb_b_shift_24 = 0;
   _rgb_r_shift_32 = 16;
   _rgb_g_shift_32 = 8;
   _rgb_b_shift_32 = 0;
   _rgb_a_shift_32 = 24;
   free(screen_memory);
   free(canvas_rgba);
   screen_memory = calloc((size_t)w * h, bpp);
   canvas_rgba = malloc((size_t)w * h * 4);
   if (!screen_memory || !canvas_rgba)
      return NULL;
   for (i = 0; i < (size_t)w * h; i++) {
      canvas_rgba[4 * i] = canvas_rgba[4 * i + 1] = canvas_rgba[4 * i + 2] = 0;
      canvas_rgba[4 * i + 3] = 255;
   }
   screen_bitmap = _make_bitmap(w, h, (uintptr_t)screen_memory, &gfx_browser, color_depth, w * bpp);
   if (!screen_bitmap)
      return NULL;
   screen_bitmap->write_bank = screen_write_line;
   screen_w = w;
   screen_h = h;
   screen_depth = color_depth;
   drawn_top = 0;
   drawn_bottom = -1;
   gfx_browser.w = w;
   gfx_browser.h = h;
   gfx_browser.vid_mem = w * h * bpp;
   EM_ASM({
      var canvas = Module['canvas'];
      canvas.width = $0;
      canvas.height = $1;
      var context = canvas.getContext('2d', { alpha: false });
      context.fillStyle = '#000';
      context.fillRect(0, 0, $0, $1);
      Module['canvasContext'] = context;
      if (Module['onScreenSize'])
         Module['onScreenSize']($0, $1);
   }, w, h);
   return screen_bitmap;
}

/* The canvas keeps its last picture: a message is shown over it. */
static void gfx_exit(BITMAP *b)
{
   (void)b;
   browser_frame();
   screen_bitmap = NULL;
}

/* ------------------------------------------------------------------ */
/* Keyboard                                                            */

/* KeyboardEvent.code: the key's place on the keyboard, as a scancode. */
static const struct {
   const char *code;
   int scancode;
} key_codes[] = {
   {"Escape", KEY_ESC}, {"Backquote", KEY_TILDE}, {"Minus", KEY_MINUS},
   {"Equal", KEY_EQUALS}, {"Backspace", KEY_BACKSPACE}, {"Tab", KEY_TAB},
   {"BracketLeft", KEY_OPENBRACE}, {"BracketRight", KEY_CLOSEBRACE},
   {"Enter", KEY_ENTER}, {"Semicolon", KEY_COLON}, {"Quote", KEY_QUOTE},
   {"Backslash", KEY_BACKSLASH}, {"IntlBackslash", KEY_BACKSLASH2},
   {"Comma", KEY_COMMA}, {"Period", KEY_STOP}, {"Slash", KEY_SLASH},
   {"Space", KEY_SPACE}, {"Insert", KEY_INSERT}, {"Delete", KEY_DEL},
   {"Home", KEY_HOME}, {"End", KEY_END}, {"PageUp", KEY_PGUP},
   {"PageDown", KEY_PGDN}, {"ArrowLeft", KEY_LEFT}, {"ArrowRight", KEY_RIGHT},
   {"ArrowUp", KEY_UP}, {"ArrowDown", KEY_DOWN}, {"NumpadDivide", KEY_SLASH_PAD},
   {"NumpadMultiply", KEY_ASTERISK}, {"NumpadSubtract", KEY_MINUS_PAD},
   {"NumpadAdd", KEY_PLUS_PAD}, {"NumpadDecimal", KEY_DEL_PAD},
   {"NumpadEnter", KEY_ENTER_PAD}, {"PrintScreen", KEY_PRTSCR},
   {"Pause", KEY_PAUSE}, {"ShiftLeft", KEY_LSHIFT}, {"ShiftRight", KEY_RSHIFT},
   {"ControlLeft", KEY_LCONTROL}, {"ControlRight", KEY_RCONTROL},
   {"AltLeft", KEY_ALT}, {"AltRight", KEY_ALTGR}, {"MetaLeft", KEY_LWIN},
   {"MetaRight", KEY_RWIN}, {"ContextMenu", KEY_MENU},
   {"ScrollLock", KEY_SCRLOCK}, {"NumLock", KEY_NUMLOCK},
   {"CapsLock", KEY_CAPSLOCK}, {NULL, 0}
};

static int code_to_scancode(const char *code)
{
   int i;
   if (!strncmp(code, "Key", 3) && code[3] >= 'A' && code[3] <= 'Z' && !code[4])
      return KEY_A + (code[3] - 'A');
   if (!strncmp(code, "Digit", 5) && code[5] >= '0' && code[5] <= '9' && !code[6])
      return KEY_0 + (code[5] - '0');
   if (!strncmp(code, "Numpad", 6) && code[6] >= '0' && code[6] <= '9' && !code[7])
      return KEY_0_PAD + (code[6] - '0');
   if (code[0] == 'F' && code[1] >= '1' && code[1] <= '9') {
      int n = atoi(code + 1);
      if (n >= 1 && n <= 12)
         return KEY_F1 + n - 1;
   }
   for (i = 0; key_codes[i].code; i++)
      if (!strcmp(code, key_codes[i].code))
         return key_codes[i].scancode;
   return 0;
}

/* The one code point of a UTF-8 string, or -1 when it holds more or less. */
static int single_code_point(const char *s)
{
   const unsigned char *p = (const unsigned char *)s;
   int c = p[0], n, i;
   if (c == 0)
      return -1;
   if (c < 0x80)
      return p[1] ? -1 : c;
   if ((c & 0xE0) == 0xC0) {
      n = 1;
      c &= 0x1F;
   }
   else if ((c & 0xF0) == 0xE0) {
      n = 2;
      c &= 0x0F;
   }
   else if ((c & 0xF8) == 0xF0) {
      n = 3;
      c &= 0x07;
   }
   else
      return -1;
   for (i = 1; i <= n; i++) {
      if ((p[i] & 0xC0) != 0x80)
         return -1;
      c = (c << 6) | (p[i] & 0x3F);
   }
   return p[n + 1] ? -1 : c;
}

/* What a key press types: the character of KeyboardEvent.key ('ą' for
 * AltGr+A on a Polish layout, Option+A on a Mac), a control code, 0 for a
 * key that types nothing (F2, an arrow), -1 for no entry in the key buffer
 * (a modifier, a dead key, a key the browser cannot name). */
static int key_to_unicode(const EmscriptenKeyboardEvent *e, int scancode)
{
   static const struct {
      const char *key;
      int c;
   } control_keys[] = {{"Enter", 13}, {"Backspace", 8}, {"Tab", 9}, {"Escape", 27}, {"Delete", 127}};
   const char *k = e->key;
   int c;
   unsigned i;
   if (scancode >= KEY_MODIFIERS || !strcmp(k, "Dead") || !strcmp(k, "Unidentified") ||
       !strcmp(k, "Process"))
      return -1;
   for (i = 0; i < sizeof control_keys / sizeof control_keys[0]; i++)
      if (!strcmp(k, control_keys[i].key))
         return control_keys[i].c;
   c = single_code_point(k);
   if (c <= 0)
      return scancode ? 0 : -1;
   /* Ctrl+letter is a control code; AltGr (Ctrl+Alt on Windows) is not. */
   if (e->ctrlKey && !e->altKey && (c | 0x20) >= 'a' && (c | 0x20) <= 'z')
      return (c | 0x20) - 'a' + 1;
   return c;
}

/* Is this function key (the browser's name of it: "F2") one the page gives
 * the game? */
EM_JS(int, page_gives_key, (const char *code), {
   var keys = Module['gameKeys'];
   return keys && keys.indexOf(UTF8ToString(code)) >= 0 ? 1 : 0;
});

/* The browser keeps its shortcuts (with Ctrl or Cmd) and its function keys
 * but those the page gives the game; the game takes every other key. */
static EM_BOOL key_is_the_games(const EmscriptenKeyboardEvent *e, int scancode)
{
   if (e->metaKey || (e->ctrlKey && !e->altKey))
      return EM_FALSE;
   if (scancode >= KEY_F1 && scancode <= KEY_F12 && !page_gives_key(e->code))
      return EM_FALSE;
   return EM_TRUE;
}

static EM_BOOL on_key_down(int type, const EmscriptenKeyboardEvent *e, void *data)
{
   const int scancode = code_to_scancode(e->code);
   const int c = key_to_unicode(e, scancode);
   (void)type;
   (void)data;
   if (!scancode && c < 0)
      return EM_FALSE;
   _handle_key_press(c, scancode);
   return key_is_the_games(e, scancode);
}

static EM_BOOL on_key_up(int type, const EmscriptenKeyboardEvent *e, void *data)
{
   const int scancode = code_to_scancode(e->code);
   (void)type;
   (void)data;
   if (!scancode)
      return EM_FALSE;
   _handle_key_release(scancode);
   return key_is_the_games(e, scancode);
}

/* Keys held when the page loses the keyboard are let go: their releases
 * go elsewhere. */
static EM_BOOL on_blur(int type, const EmscriptenFocusEvent *e, void *data)
{
   int i;
   (void)type;
   (void)e;
   (void)data;
   for (i = 1; i < KEY_MAX; i++)
      if (key[i])
         _handle_key_release(i);
   return EM_FALSE;
}

static int keyboard_init(void)
{
   emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, NULL, TRUE, on_key_down);
   emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, NULL, TRUE, on_key_up);
   emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, NULL, TRUE, on_blur);
   return 0;
}

static void keyboard_exit(void)
{
   emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, NULL, TRUE, NULL);
   emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, NULL, TRUE, NULL);
   emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, NULL, TRUE, NULL);
}

static KEYBOARD_DRIVER keyboard_browser = {
   KEY_BROWSER, empty_string, empty_string, "Browser keyboard",
   FALSE, /* the browser repeats held keys itself */
   keyboard_init, keyboard_exit,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL
};

/* ------------------------------------------------------------------ */
/* Mouse                                                               */

/* The page's canvas as a target of events: "#" and its id. */
static char canvas_target[128] = "";

EM_JS(void, page_canvas_target, (char *output, int size), {
   stringToUTF8('#' + Module['canvas'].id, output, size);
});

/* A pointer event on the canvas, in the screen's pixels however large the
 * page shows the canvas. */
static EM_BOOL on_mouse(int type, const EmscriptenMouseEvent *e, void *data)
{
   double css_w = 0, css_h = 0;
   (void)data;
   if (!screen_w || emscripten_get_element_css_size(canvas_target, &css_w, &css_h) != 0 ||
       css_w <= 0 || css_h <= 0)
      return EM_FALSE;
   _mouse_x = (int)(e->targetX * screen_w / css_w);
   _mouse_y = (int)(e->targetY * screen_h / css_h);
   _mouse_b = (e->buttons & 1) | ((e->buttons & 2) ? 2 : 0) | ((e->buttons & 4) ? 4 : 0);
   _handle_mouse_input();
   return type != EMSCRIPTEN_EVENT_MOUSEMOVE;
}

static void mouse_position(int x, int y)
{
   _mouse_x = x;
   _mouse_y = y;
}

static int mouse_init(void)
{
   page_canvas_target(canvas_target, (int)sizeof canvas_target);
   emscripten_set_mousemove_callback(canvas_target, NULL, TRUE, on_mouse);
   emscripten_set_mousedown_callback(canvas_target, NULL, TRUE, on_mouse);
   emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, NULL, TRUE, on_mouse);
   return 3;
}

static void mouse_exit(void)
{
   emscripten_set_mousemove_callback(canvas_target, NULL, TRUE, NULL);
   emscripten_set_mousedown_callback(canvas_target, NULL, TRUE, NULL);
   emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, NULL, TRUE, NULL);
}

static MOUSE_DRIVER mouse_browser = {
   MOUSE_BROWSER, empty_string, empty_string, "Browser mouse",
   mouse_init, mouse_exit,
   NULL, NULL, mouse_position, NULL, NULL, NULL, NULL, NULL, NULL
};

/* ------------------------------------------------------------------ */
/* Sound: Allegro's mixer feeding the page's Web Audio                  */

#define MIX_FRAMES 1024
static short mix_buffer[MIX_FRAMES * 2];
static int mixer_on = FALSE;

/* The next MIX_FRAMES stereo frames, for the page's audio node. */
short *browser_mix(void)
{
   if (mixer_on)
      _mix_some_samples((uintptr_t)mix_buffer, 0, TRUE);
   else
      memset(mix_buffer, 0, sizeof mix_buffer);
   return mix_buffer;
}

static int digi_detect(int input)
{
   if (input)
      return FALSE;
   return EM_ASM_INT({ return (window.AudioContext || window.webkitAudioContext) ? 1 : 0; });
}

static int digi_buffer_size(void) { return MIX_FRAMES; }

/* Is a sample playing?  While none is, the page's audio stands still. */
int browser_sound_playing(void)
{
   int i;
   for (i = 0; i < VIRTUAL_VOICES; i++)
      if (voice_check(i))
         return TRUE;
   return FALSE;
}

/* The page's audio: a node that asks the mixer for each block.  Browsers
 * keep it silent until the first key or click on the page; Module.audible
 * counts the blocks that held sound.  Once a few blocks have passed with no
 * sample playing, the page's audio is suspended, and a sample started wakes
 * it: asking for silence every 21 ms cost an idle page most of its time. */
EM_JS(int, open_audio, (int frames), {
   var AudioContext = window.AudioContext || window.webkitAudioContext;
   if (!AudioContext)
      return 0;
   var QUIET_BLOCKS = 4; /* the last sound's blocks played out first */
   var context = new AudioContext();
   var node = context.createScriptProcessor(frames, 0, 2);
   var unlocked = false; /* the page's first key or click let it sound */
   var quiet = 0;
   Module['audible'] = 0;
   node.onaudioprocess = function(event) {
      var p = Module['_browser_mix']() >> 1;
      var left = event.outputBuffer.getChannelData(0);
      var right = event.outputBuffer.getChannelData(1);
      var loud = false;
      for (var i = 0; i < left.length; i++) {
         var l = HEAP16[p + 2 * i], r = HEAP16[p + 2 * i + 1];
         left[i] = l / 32768;
         right[i] = r / 32768;
         loud = loud || l != 0 || r != 0;
      }
      if (loud)
         Module['audible']++;
      quiet = Module['_browser_sound_playing']() ? 0 : quiet + 1;
      if (quiet >= QUIET_BLOCKS && unlocked && context.state === 'running')
         context.suspend();
   };
   node.connect(context.destination);
   Module['audioContext'] = context;
   Module['audioNode'] = node;
   context.addEventListener('statechange', function() {
      unlocked = unlocked || context.state === 'running';
   });
   var resume = function() {
      if (context.state === 'suspended' && !unlocked)
         context.resume();
   };
   ['keydown', 'mousedown', 'pointerdown', 'touchend'].forEach(function(type) {
      window.addEventListener(type, resume, true);
   });
   Module['wakeAudio'] = function() {
      quiet = 0;
      if (context.state === 'suspended' && unlocked)
         context.resume();
   };
   return context.sampleRate;
});

/* A sample starts: the page's audio wakes to play it. */
static void start_voice(int voice)
{
   _mixer_start_voice(voice);
   EM_ASM({
      if (Module['wakeAudio'])
         Module['wakeAudio']();
   });
}

static DIGI_DRIVER digi_browser;

static int digi_init(int input, int voices)
{
   int rate;
   if (input)
      return -1;
   rate = open_audio(MIX_FRAMES);
   if (!rate)
      return -1;
   _sound_freq = rate;
   _sound_bits = 16;
   _sound_stereo = TRUE;
   digi_browser.voices = voices;
   if (_mixer_init(MIX_FRAMES * 2, rate, TRUE, TRUE, &digi_browser.voices) != 0)
      return -1;
   mixer_on = TRUE;
   return 0;
}

static void digi_exit(int input)
{
   (void)input;
   mixer_on = FALSE;
   EM_ASM({
      if (Module['audioNode'])
         Module['audioNode'].disconnect();
      if (Module['audioContext'])
         Module['audioContext'].close();
   });
   _mixer_exit();
}

static DIGI_DRIVER digi_browser = {
   DIGI_BROWSER, empty_string, empty_string, "Web Audio",
   0, 0, MIXER_MAX_SFX, MIXER_DEF_SFX,
   digi_detect, digi_init, digi_exit, NULL, NULL,
   NULL, NULL, digi_buffer_size,
   _mixer_init_voice, _mixer_release_voice, start_voice,
   _mixer_stop_voice, _mixer_loop_voice,
   _mixer_get_position, _mixer_set_position,
   _mixer_get_volume, _mixer_set_volume, _mixer_ramp_volume, _mixer_stop_volume_ramp,
   _mixer_get_frequency, _mixer_set_frequency, _mixer_sweep_frequency,
   _mixer_stop_frequency_sweep,
   _mixer_get_pan, _mixer_set_pan, _mixer_sweep_pan, _mixer_stop_pan_sweep,
   _mixer_set_echo, _mixer_set_tremolo, _mixer_set_vibrato,
   0, 0, NULL, NULL, NULL, NULL, NULL, NULL
};

/* ------------------------------------------------------------------ */
/* The drivers Allegro chooses from                                    */

_DRIVER_INFO _system_driver_list[] = {
   {SYSTEM_BROWSER, &system_browser, TRUE},
   {SYSTEM_NONE, &system_none, FALSE},
   {0, NULL, 0}
};
_DRIVER_INFO _keyboard_driver_list[] = {{KEY_BROWSER, &keyboard_browser, TRUE}, {0, NULL, 0}};
_DRIVER_INFO _timer_driver_list[] = {{TIMER_BROWSER, &timer_browser, TRUE}, {0, NULL, 0}};
_DRIVER_INFO _mouse_driver_list[] = {{MOUSE_BROWSER, &mouse_browser, TRUE}, {0, NULL, 0}};
_DRIVER_INFO _gfx_driver_list[] = {{GFX_BROWSER, &gfx_browser, TRUE}, {0, NULL, 0}};
_DRIVER_INFO _digi_driver_list[] = {{DIGI_BROWSER, &digi_browser, TRUE}, {0, NULL, 0}};
BEGIN_MIDI_DRIVER_LIST
END_MIDI_DRIVER_LIST
BEGIN_JOYSTICK_DRIVER_LIST
END_JOYSTICK_DRIVER_LIST
