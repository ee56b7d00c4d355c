// The game's sounds.
#include "sound.h"

#include "library_hooks.h"
#include "platform.h"
#include "state.h"

static sample_listener listener = nullptr;
static bool on = true;

void install_sound_or_none()
{
    quiet_sound_library();
    // A nonzero result means the device could not be set up, so the second call installs the
    // silent drivers and the game goes on.
    if (install_sound(DIGI_AUTODETECT, MIDI_AUTODETECT, "") != 0)
        install_sound(DIGI_NONE, MIDI_NONE, "");
    set_volume(on ? 255 : 0, on ? 255 : 0);
}

// Play one sample of the pack: volume 200, centre, own speed, once.
void play(asset_entry sample)
{
    // With the sounds off the listener hears nothing either.
    if (!on)
        return;
    if (listener)
        listener(sample);
    play_sample(static_cast<SAMPLE *>(asset(sample)), 200, 127, 1000, 0);
}

// The listener is not told of the voice, only of the pack's samples.
void play_voice(SAMPLE *voice)
{
    if (on && voice)
        play_sample(voice, 255, 127, 1000, 0);
}

void set_sounds_on(bool now_on)
{
    on = now_on;
    // Before a device is installed only the flag changes, and install_sound_or_none applies it
    // later.
    if (digi_driver && digi_driver->id != DIGI_NONE)
        set_volume(on ? 255 : 0, on ? 255 : 0);
    tell_page_sounds_on(on);
}

bool sounds_on() { return on; }

void set_sample_listener(sample_listener l) { listener = l; }
