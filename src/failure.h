// The one way out when the game cannot go on.
#pragma once

[[noreturn]] void fatal_error(const char *message); // leave graphics mode, report, exit 1
