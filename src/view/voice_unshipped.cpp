// The voice where no glos.dat ships with the game (the web page, for now):
// the dictation plays its rounds without a voice and says so on the board,
// as the desktop does when its voice file is missing.
#include "voice.h"

static const char *const NO_VOICE_HERE = "W tej wersji gry nie ma głosu: gram bez głosu.";

void open_voice() {}

std::string say_round_word(const std::string &) { return NO_VOICE_HERE; }

void say_word_again() {}

void forget_round_word() {}
