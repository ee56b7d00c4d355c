// The one way out when the game cannot go on, and the word to the player
// when it goes on otherwise than asked.
#pragma once

// What the player is told when the game cannot start.
constexpr char MSG_NO_LIBRARY[] =
    "Nie mogę uruchomić biblioteki Allegro (czy jest ekran? sprawdź DISPLAY)";
constexpr char MSG_NO_WINDOW[] = "Nie mogę otworzyć okna gry 800x400 w 24-bitowym kolorze";
constexpr char MSG_NO_BUFFER[] = "Brak pamięci na bufor ekranu";

[[noreturn]] void fatal_error(const char *message); // leave graphics mode, report, exit 1
// On stderr and in a message box, and then the game goes on.
void notify_player(const char *message);
