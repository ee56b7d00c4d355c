// The one way out when the game cannot go on.
#include "failure.h"

#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "display.h"
#include "platform.h"

// Leave graphics mode, tell the player what went wrong, and end with status 1.
void fatal_error(const char *message)
{
    close_window();
    std::fprintf(stderr, "odgadnij: %s\n", message);
    // Without a system driver allegro_message would only repeat stderr.
    if (system_driver && system_driver->id != SYSTEM_NONE)
        allegro_message("%s", message_box_text(message).c_str());
    allegro_exit();
    std::exit(1);
}

void fatal_no_window()
{
    const std::string message = "Nie mogę otworzyć okna gry " + std::to_string(SCREEN_WIDTH) + "x" +
                                std::to_string(SCREEN_HEIGHT) + " w " +
                                std::to_string(COLOR_DEPTH) + "-bitowym kolorze";
    fatal_error(message.c_str());
}
