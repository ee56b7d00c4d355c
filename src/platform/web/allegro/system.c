/* The system driver of a web page, and the drivers Allegro chooses from. */
#include "browser.h"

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

static void system_yield_timeslice(void) { browser_yield(); }

static int no_mutex;
static void *system_create_mutex(void) { return &no_mutex; }
static void system_destroy_mutex(void *m) { (void)m; }
static void system_lock_mutex(void *m) { (void)m; }
static void system_unlock_mutex(void *m) { (void)m; }

SYSTEM_DRIVER system_browser = {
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
