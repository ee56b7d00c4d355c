/* The keyboard driver of a web page. */
#include "browser.h"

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

/* The window's key and focus events go to these (NULL: to none). */
static void listen_to_keys(em_key_callback_func down, em_key_callback_func up,
                           em_focus_callback_func blur)
{
   emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, NULL, TRUE, down);
   emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, NULL, TRUE, up);
   emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, NULL, TRUE, blur);
}

static int keyboard_init(void)
{
   listen_to_keys(on_key_down, on_key_up, on_blur);
   return 0;
}

static void keyboard_exit(void) { listen_to_keys(NULL, NULL, NULL); }

KEYBOARD_DRIVER keyboard_browser = {
   KEY_BROWSER, empty_string, empty_string, "Browser keyboard",
   FALSE, /* the browser repeats held keys itself */
   keyboard_init, keyboard_exit,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL
};

