/* The modifier keys held at each key of DirectInput's ordered events.
 *
 * A typed character depends on the modifier keys held when its key went
 * down.  DirectInput hands the keys over in batches, and the keyboard state
 * Windows keeps (GetKeyboardState) is that of the end of the batch: a
 * letter typed just before AltGr would come out as its AltGr letter.  So
 * the keyboard driver (wkeybd.c) follows the modifier keys through the
 * events, in their order, and converts every key with the state its own
 * place gives.
 *
 * "held" is a keyboard state as GetKeyboardState lays it out (256 bytes,
 * by virtual key, 0x80 when down) in which only the modifier keys are
 * kept.  Plain C with no Windows header: the game's native unit tests run
 * this same file.
 */

#ifndef WKEYHELD_H
#define WKEYHELD_H

/* Windows' virtual keys of the modifiers, with Windows' own values. */
#define HELD_VK_SHIFT    0x10
#define HELD_VK_CONTROL  0x11
#define HELD_VK_MENU     0x12
#define HELD_VK_LSHIFT   0xA0
#define HELD_VK_RSHIFT   0xA1
#define HELD_VK_LCONTROL 0xA2
#define HELD_VK_RCONTROL 0xA3
#define HELD_VK_LMENU    0xA4
#define HELD_VK_RMENU    0xA5

/* DirectInput's scancodes of the modifiers, with DirectInput's values. */
#define HELD_DIK_LCONTROL 0x1D
#define HELD_DIK_LSHIFT   0x2A
#define HELD_DIK_RSHIFT   0x36
#define HELD_DIK_LMENU    0x38
#define HELD_DIK_RCONTROL 0x9D
#define HELD_DIK_RMENU    0xB8

/* A key's byte in a keyboard state when the key is down. */
#define HELD_DOWN 0x80

#define HELD_STATE_SIZE 256

/* The left and right modifier keys, in the order the sideless ones follow. */
static const unsigned int held_sided_vkeys[] = {
   HELD_VK_LSHIFT, HELD_VK_RSHIFT, HELD_VK_LCONTROL, HELD_VK_RCONTROL,
   HELD_VK_LMENU, HELD_VK_RMENU
};

#define HELD_SIDED_COUNT (sizeof(held_sided_vkeys) / sizeof(held_sided_vkeys[0]))



/* held_modifier_vkey:
 *  The left or right modifier key a DirectInput scancode stands for, or 0.
 */
static unsigned int held_modifier_vkey(unsigned char scancode)
{
   switch (scancode) {
      case HELD_DIK_LSHIFT:   return HELD_VK_LSHIFT;
      case HELD_DIK_RSHIFT:   return HELD_VK_RSHIFT;
      case HELD_DIK_LCONTROL: return HELD_VK_LCONTROL;
      case HELD_DIK_RCONTROL: return HELD_VK_RCONTROL;
      case HELD_DIK_LMENU:    return HELD_VK_LMENU;
      case HELD_DIK_RMENU:    return HELD_VK_RMENU;
   }
   return 0;
}



/* held_set:
 *  Records a left or right modifier key going down or up, and the sideless
 *  key with it: Shift is held while either Shift is.  A key that goes down
 *  again without going up (a repeat) is still one key.
 */
static void held_set(unsigned char *held, unsigned int vkey, int down)
{
   held[vkey] = down ? HELD_DOWN : 0;
   held[HELD_VK_SHIFT] = held[HELD_VK_LSHIFT] | held[HELD_VK_RSHIFT];
   held[HELD_VK_CONTROL] = held[HELD_VK_LCONTROL] | held[HELD_VK_RCONTROL];
   held[HELD_VK_MENU] = held[HELD_VK_LMENU] | held[HELD_VK_RMENU];
}



/* held_reset:
 *  Starts again from the modifier keys the system says are down now
 *  (is_down gets each left or right virtual key): when the driver gets the
 *  keyboard, and when DirectInput says it lost events, a release among
 *  them.
 */
static void held_reset(unsigned char *held, int (*is_down)(unsigned int vkey))
{
   unsigned int i;

   for (i = 0; i < HELD_STATE_SIZE; i++)
      held[i] = 0;
   for (i = 0; i < HELD_SIDED_COUNT; i++)
      held_set(held, held_sided_vkeys[i], is_down(held_sided_vkeys[i]));
}



/* held_follow:
 *  Follows one of DirectInput's events, in the order they came: TRUE when
 *  its key is a modifier.
 */
static int held_follow(unsigned char *held, unsigned char scancode, int pressed)
{
   unsigned int vkey = held_modifier_vkey(scancode);

   if (vkey)
      held_set(held, vkey, pressed);
   return vkey != 0;
}



/* held_key_state:
 *  Turns a keyboard state (the lock keys as they are) into the one to
 *  convert a key with: its modifier keys are those held.  Where AltGr is
 *  Ctrl and right Alt together (Windows adds the Ctrl itself on layouts
 *  with AltGr), altgr_is_ctrl_alt gives right Alt its Ctrl; Wine's
 *  ToUnicode gives no character for Ctrl+Alt and finds AltGr by itself.
 */
static void held_key_state(unsigned char *keystate, const unsigned char *held,
                           int altgr_is_ctrl_alt)
{
   static const unsigned int vkeys[] = {
      HELD_VK_SHIFT, HELD_VK_LSHIFT, HELD_VK_RSHIFT,
      HELD_VK_CONTROL, HELD_VK_LCONTROL, HELD_VK_RCONTROL,
      HELD_VK_MENU, HELD_VK_LMENU, HELD_VK_RMENU
   };
   unsigned int i;

   for (i = 0; i < sizeof(vkeys) / sizeof(vkeys[0]); i++)
      keystate[vkeys[i]] = held[vkeys[i]];
   if (altgr_is_ctrl_alt && held[HELD_VK_RMENU])
      keystate[HELD_VK_CONTROL] |= HELD_DOWN;
}

#endif
