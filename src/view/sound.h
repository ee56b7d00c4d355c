// The game's sounds: every sample of the pack plays the same way, unless the
// player has turned the sounds off.
#pragma once

#include "pack.h"

void install_sound_or_none();  // the sound device, or silence when there is none
void play(asset_entry sample); // at volume 200 of 255, centre, own speed, once
void set_sounds_on(bool on);   // off: nothing plays, and what plays is silenced
bool sounds_on();
void play_voice(SAMPLE *voice); // a sample of the voice, loud and once, when sounds are on

// Something told of every sample the game plays (the tests listen here).
using sample_listener = void (*)(asset_entry sample);
void set_sample_listener(sample_listener listener); // nullptr: nobody
