/* The sound driver of a web page. */
#include "browser.h"

/* ------------------------------------------------------------------ */
/* Sound: Allegro's mixer feeding the page's Web Audio                  */

#define MIX_FRAMES 1024
static short mix_buffer[MIX_FRAMES * 2];
static int mixer_on = FALSE;

/* The next MIX_FRAMES stereo frames, for the page's audio node. */
short *browser_mix(void)
{
   if (mixer_on)
      _mix_some_samples((uintptr_t)mix_buffer, 0, TRUE);
   else
      memset(mix_buffer, 0, sizeof mix_buffer);
   return mix_buffer;
}

static int digi_detect(int input)
{
   if (input)
      return FALSE;
   return EM_ASM_INT({ return (window.AudioContext || window.webkitAudioContext) ? 1 : 0; });
}

static int digi_buffer_size(void) { return MIX_FRAMES; }

/* Is a sample playing?  While none is, the page's audio stands still. */
int browser_sound_playing(void)
{
   int i;
   for (i = 0; i < VIRTUAL_VOICES; i++)
      if (voice_check(i))
         return TRUE;
   return FALSE;
}

/* The page's audio: a node that asks the mixer for each block.  Browsers
 * keep it silent until the first key or click on the page; Module.audible
 * counts the blocks that held sound.  Once a few blocks have passed with no
 * sample playing, the page's audio is suspended, and a sample started wakes
 * it: asking for silence every 21 ms cost an idle page most of its time. */
EM_JS(int, open_audio, (int frames), {
   var AudioContext = window.AudioContext || window.webkitAudioContext;
   if (!AudioContext)
      return 0;
   var QUIET_BLOCKS = 4; /* the last sound's blocks played out first */
   var context = new AudioContext();
   var node = context.createScriptProcessor(frames, 0, 2);
   var unlocked = false; /* the page's first key or click let it sound */
   var quiet = 0;
   Module['audible'] = 0;
   node.onaudioprocess = function(event) {
      var p = Module['_browser_mix']() >> 1;
      var left = event.outputBuffer.getChannelData(0);
      var right = event.outputBuffer.getChannelData(1);
      var loud = false;
      for (var i = 0; i < left.length; i++) {
         var l = HEAP16[p + 2 * i], r = HEAP16[p + 2 * i + 1];
         left[i] = l / 32768;
         right[i] = r / 32768;
         loud = loud || l != 0 || r != 0;
      }
      if (loud)
         Module['audible']++;
      quiet = Module['_browser_sound_playing']() ? 0 : quiet + 1;
      if (quiet >= QUIET_BLOCKS && unlocked && context.state === 'running')
         context.suspend();
   };
   node.connect(context.destination);
   Module['audioContext'] = context;
   Module['audioNode'] = node;
   context.addEventListener('statechange', function() {
      unlocked = unlocked || context.state === 'running';
   });
   var resume = function() {
      if (context.state === 'suspended' && !unlocked)
         context.resume();
   };
   ['keydown', 'mousedown', 'pointerdown', 'touchend'].forEach(function(type) {
      window.addEventListener(type, resume, true);
   });
   Module['wakeAudio'] = function() {
      quiet = 0;
      if (context.state === 'suspended' && unlocked)
         context.resume();
   };
   return context.sampleRate;
});

/* A sample starts: the page's audio wakes to play it. */
static void start_voice(int voice)
{
   _mixer_start_voice(voice);
   EM_ASM({
      if (Module['wakeAudio'])
         Module['wakeAudio']();
   });
}

DIGI_DRIVER digi_browser;

static int digi_init(int input, int voices)
{
   int rate;
   if (input)
      return -1;
   rate = open_audio(MIX_FRAMES);
   if (!rate)
      return -1;
   _sound_freq = rate;
   _sound_bits = 16;
   _sound_stereo = TRUE;
   digi_browser.voices = voices;
   if (_mixer_init(MIX_FRAMES * 2, rate, TRUE, TRUE, &digi_browser.voices) != 0)
      return -1;
   mixer_on = TRUE;
   return 0;
}

static void digi_exit(int input)
{
   (void)input;
   mixer_on = FALSE;
   EM_ASM({
      if (Module['audioNode'])
         Module['audioNode'].disconnect();
      if (Module['audioContext'])
         Module['audioContext'].close();
   });
   _mixer_exit();
}

DIGI_DRIVER digi_browser = {
   DIGI_BROWSER, empty_string, empty_string, "Web Audio",
   0, 0, MIXER_MAX_SFX, MIXER_DEF_SFX,
   digi_detect, digi_init, digi_exit, NULL, NULL,
   NULL, NULL, digi_buffer_size,
   _mixer_init_voice, _mixer_release_voice, start_voice,
   _mixer_stop_voice, _mixer_loop_voice,
   _mixer_get_position, _mixer_set_position,
   _mixer_get_volume, _mixer_set_volume, _mixer_ramp_volume, _mixer_stop_volume_ramp,
   _mixer_get_frequency, _mixer_set_frequency, _mixer_sweep_frequency,
   _mixer_stop_frequency_sweep,
   _mixer_get_pan, _mixer_set_pan, _mixer_sweep_pan, _mixer_stop_pan_sweep,
   _mixer_set_echo, _mixer_set_tremolo, _mixer_set_vibrato,
   0, 0, NULL, NULL, NULL, NULL, NULL, NULL
};

