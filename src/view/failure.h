// The one way out when the game cannot go on, and the word to the player
// when it goes on otherwise than asked.
#pragma once

// What the player is told when the game cannot start.
constexpr char MSG_NO_LIBRARY[] =
    "Nie mogę uruchomić biblioteki Allegro (czy jest ekran? sprawdź DISPLAY)";
constexpr char MSG_NO_BUFFER[] = "Brak pamięci na bufor ekranu";
constexpr char MSG_DISPLAY_LOST[] = "Utracono połączenie z ekranem (serwer X zakończył pracę)";
// No usable asset pack.  Deliberately in its original characters: Polish in
// an 8-bit code page read as Latin-1 (ê for ę, ³ for ł, æ for ć), as the
// message has always read.
constexpr char MSG_NO_ASSETS[] = "Nie mogê za³adowaæ bazy z elementy!";

[[noreturn]] void fatal_error(const char *message); // leave graphics mode, report, exit 1
// Report on stderr and in a message box before any window opens, exit 1.
[[noreturn]] void fatal_before_window(const char *message);
[[noreturn]] void fatal_no_window(); // the window cannot open at the picture's size and depth
// The X server went away: report and end with status 1 at once, from any thread.
[[noreturn]] void fatal_display_lost();
// On stderr and in a message box, and then the game goes on.
void notify_player(const char *message);
