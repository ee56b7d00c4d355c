/* The clock and the timers of a web page, and its waits. */
#include "browser.h"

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

void browser_yield(void)
{
   request_frame_if_drawn();
   browser_wait(0);
   pump_timers();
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

TIMER_DRIVER timer_browser = {
   TIMER_BROWSER, empty_string, empty_string, "Browser clock",
   timer_init, timer_exit,
   NULL, NULL, NULL, NULL, NULL, NULL,
   timer_rest
};
