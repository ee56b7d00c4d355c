// The one way out when the game cannot go on.
#include "failure.h"

#include <allegro.h>

#include <cstdio>
#include <cstdlib>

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
