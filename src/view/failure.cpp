// The one way out when the game cannot go on, and the word to the player
// when it goes on otherwise than asked.
#include "failure.h"

#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "display.h"
#include "platform.h"

// Without a system driver allegro_message would only repeat stderr.
static void show_message_box(const char *message)
{
    if (system_driver && system_driver->id != SYSTEM_NONE)
        allegro_message("%s", message_box_text(message).c_str());
}

void notify_player(const char *message)
{
    std::fprintf(stderr, "odgadnij: %s\n", message);
    show_message_box(message);
}

// Leave graphics mode, tell the player what went wrong, and end with status 1.
// The keyboard and the mouse go first, as after the farewell: on Windows,
// leaving the graphics mode makes the window thread take them again, and
// their removal at exit could then wait on that thread for ever.
void fatal_error(const char *message)
{
    remove_keyboard();
    remove_mouse();
    close_window();
    std::fprintf(stderr, "odgadnij: %s\n", message);
    show_message_box(message);
    allegro_exit();
    std::exit(1);
}

// Windows shows its own message box; elsewhere the library's, whose system
// driver opens no window.
void fatal_before_window(const char *message)
{
    std::fprintf(stderr, "odgadnij: %s\n", message);
    if (has_system_message_box()) {
        show_system_message_box(message);
    } else {
        set_uformat(U_UTF8);
        if (allegro_init() == 0)
            show_message_box(message);
        allegro_exit();
    }
    std::exit(1);
}

// Nothing of the window is left to close, and the exit handlers would meet
// the lost connection again while the other threads go on: no handler runs.
void fatal_display_lost()
{
    std::fputs("odgadnij: ", stderr);
    std::fputs(MSG_DISPLAY_LOST, stderr);
    std::fputs("\n", stderr);
    std::_Exit(1);
}

void fatal_no_window()
{
    const std::string message = "Nie mogę otworzyć okna gry " + std::to_string(SCREEN_WIDTH) + "x" +
                                std::to_string(SCREEN_HEIGHT) + " w " +
                                std::to_string(COLOR_DEPTH) + "-bitowym kolorze";
    fatal_error(message.c_str());
}
