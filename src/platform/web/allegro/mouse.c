/* The mouse driver of a web page. */
#include "browser.h"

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

/* The canvas's pointer events, and the window's released buttons, go to
 * this (NULL: to none). */
static void listen_to_mouse(em_mouse_callback_func handler)
{
   emscripten_set_mousemove_callback(canvas_target, NULL, TRUE, handler);
   emscripten_set_mousedown_callback(canvas_target, NULL, TRUE, handler);
   emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, NULL, TRUE, handler);
}

static int mouse_init(void)
{
   page_canvas_target(canvas_target, (int)sizeof canvas_target);
   listen_to_mouse(on_mouse);
   return 3;
}

static void mouse_exit(void) { listen_to_mouse(NULL); }

MOUSE_DRIVER mouse_browser = {
   MOUSE_BROWSER, empty_string, empty_string, "Browser mouse",
   mouse_init, mouse_exit,
   NULL, NULL, mouse_position, NULL, NULL, NULL, NULL, NULL, NULL
};

