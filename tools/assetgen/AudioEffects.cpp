// The game's sound effects, each synthesised from a short recipe. The aim is a cartoon set that
// a child hears hundreds of times without it grating: soft attacks, no piercing highs, short
// tails, and a sound that tells at once what happened (a coin, a splash, a boing).
//
// Bump kRecipe when a sound changes so the generator remakes the family.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "AudioJob.h"
#include "AudioSynth.h"
#include "Registry.h"

namespace assetgen {
namespace {

// First half of each recipe string built in registerEffects, such as "effects-v1|kick.ogg".
// Editing a lambda below leaves that string unchanged, which is why the version has to be raised
// by hand.
const char* kRecipe = "effects-v1";
using S = AudioSynth;

// ---- small recurring pieces -------------------------------------------------------------------

AudioClip thump(double fromHz, double toHz, double seconds, double decay) {
  return S::tone(seconds, fromHz, toHz, Wave::Sine, Envelope::struck(0.001, decay));
}

// A cutoff of 0 skips that filter: "Button.ogg" passes highHz 0 to keep everything above 2500 Hz,
// and "fall.ogg" passes lowHz 0 to keep everything below 1200 Hz.
AudioClip filteredNoise(double seconds, const Envelope& env, uint32_t seed, double lowHz, double highHz) {
  AudioClip n = S::noise(seconds, env, seed);
  if (highHz > 0) S::lowpass(n, highHz, highHz);
  if (lowHz > 0) S::highpass(n, lowHz, lowHz);
  return n;
}

AudioClip whoosh(double seconds, double fromHz, double toHz, uint32_t seed) {
  // The envelope times are fractions of the length, so one shape serves short and long sweeps: 0.5
  // s gives 0.2, 0.15 and 0.1 s.
  AudioClip n = S::noise(seconds, Envelope{seconds * 0.4, seconds * 0.3, 0.0, seconds * 0.2}, seed);
  S::bandpass(n, fromHz, toHz, 1.2);
  return n;
}

// A woodblock knock: short, dry, pitched.
AudioClip woodblock(double hz, uint32_t seed) {
  AudioClip k = S::bell(0.12, hz, 0.025, 0.25);
  AudioClip click = S::noise(0.012, Envelope::struck(0.0005, 0.003), seed);
  // The click follows the pitch of the knock: at 1700 Hz its band is centred on 2720 Hz.
  S::bandpass(click, hz * 1.6, hz * 1.6, 2.0);
  k.mix(click, 0.0, 0.6f);
  return k;
}

// A boing: a rising tone that wobbles like a spring.
AudioClip boing(double seconds, double fromHz, double toHz, double wobbleHz, double wobbleSemitones) {
  AudioClip b = S::tone(seconds, fromHz, toHz, Wave::Triangle, Envelope{0.004, seconds * 0.45, 0.0, 0.02},
                        wobbleHz, wobbleSemitones);
  // Same pitch path, envelope and wobble as the triangle layer, so the two move as one voice.
  // Change one call without the other and they drift apart in pitch.
  AudioClip body = S::tone(seconds, fromHz, toHz, Wave::Sine, Envelope{0.004, seconds * 0.45, 0.0, 0.02},
                           wobbleHz, wobbleSemitones);
  b.mix(body, 0.0, 1.2f);
  S::lowpass(b, 3500, 3500);
  return b;
}

// Rises or falls with the order of the arguments: most callers go up, while "pimple remover.ogg"
// drops from 950 to 260 Hz.
AudioClip bubbleBloop(double fromHz, double toHz, double seconds) {
  return S::tone(seconds, fromHz, toHz, Wave::Sine, Envelope{0.002, seconds * 0.5, 0.0, 0.01});
}

// Notes of a cheerful major pentatonic high up, for twinkles and sparkles.
const double kTwinkle[] = {96, 93, 100, 91, 98, 103, 95, 100};

// A startMidi of 96 plays the table as written; 91 moves it down five semitones and 100 up four.
// Past eight notes the table repeats. The gain shrinks by gainFall per note, so at 0.85 the sixth
// note plays at about 0.44.
AudioClip twinkles(int count, double spacing, double startMidi, double gainFall) {
  AudioClip out;
  float gain = 1.0f;
  for (int i = 0; i < count; ++i) {
    out.mix(S::bell(0.6, S::noteHz(kTwinkle[i % 8] + startMidi - 96), 0.18, 0.6), i * spacing, gain);
    gain *= static_cast<float>(gainFall);
  }
  return out;
}

// ---- the effects --------------------------------------------------------------------------------

struct Effect {
  // Used both as the asset name and in the recipe string, so spaces and odd spellings must stay
  // exactly as they are. AudioEncoder::containerFor knows only the endings .ogg and .m4a.
  const char* file;
  std::function<AudioClip()> render;
  SoundFinish finish = {};
};

std::vector<Effect> effects() {
  SoundFinish loopFinish;
  // An edge fade would pull the level to zero at both ends and be heard as a dip on every pass of
  // the loop.
  loopFinish.fadeIn = 0.0;
  loopFinish.fadeOut = 0.0;
  SoundFinish softer;
  softer.peak = 0.75f;

  return {
      // Buttons: each kind has its own voice so a child learns what a tap will do.
      {"Button.ogg",
       [] {
         AudioClip c = thump(640, 300, 0.1, 0.03);
         c.mix(filteredNoise(0.012, Envelope::struck(0.0005, 0.003), 11, 2500, 0), 0.0, 0.25f);
         c.mix(S::tone(0.08, 1280, 600, Wave::Triangle, Envelope::struck(0.001, 0.02)), 0.0, 0.2f);
         return c;
       }},
      {"Button.m4a",
       [] {
         AudioClip c = S::tone(0.07, 880, 880, Wave::Triangle, Envelope::struck(0.002, 0.03));
         // Starts 5 ms before the 0.07 s first note ends, so no gap opens between them. 880 to
         // 1320 Hz is a rise of a fifth.
         c.mix(S::tone(0.16, 1320, 1320, Wave::Triangle, Envelope::struck(0.002, 0.05)), 0.065);
         c.mix(S::tone(0.16, 2640, 2640, Wave::Sine, Envelope::struck(0.002, 0.04)), 0.065, 0.2f);
         return c;
       }},
      {"main_Button.ogg",
       [] {
         AudioClip c;
         // A rising C major arpeggio. The last note starts at 0.21 s with gain 0.7, so the run
         // gets lighter as it climbs.
         const double notes[] = {84, 88, 91, 96};
         for (int i = 0; i < 4; ++i)
           c.mix(S::bell(0.5, S::noteHz(notes[i]), 0.2, 0.5), i * 0.07, 1.0f - i * 0.1f);
         c.mix(thump(500, 250, 0.08, 0.025), 0.0, 0.5f);
         return c;
       }},
      {"other button.ogg",
       [] {
         AudioClip c = bubbleBloop(320, 1100, 0.09);
         // Both ends of this glide are double those of the first bloop, so the faint layer stays
         // an octave above it all the way.
         c.mix(bubbleBloop(640, 2200, 0.06), 0.0, 0.15f);
         return c;
       }},
      {"other buttons.ogg",
       [] {
         AudioClip c = woodblock(1700, 21);
         c.mix(S::bell(0.3, S::noteHz(91), 0.1, 0.4), 0.03, 0.35f);
         return c;
       }},
      {"physical_Tap.ogg",
       [] {
         AudioClip c = thump(190, 90, 0.1, 0.025);
         c.mix(filteredNoise(0.03, Envelope::struck(0.0005, 0.008), 31, 300, 2500), 0.0, 0.5f);
         c.mix(S::tone(0.06, 900, 700, Wave::Sine, Envelope::struck(0.001, 0.015)), 0.0, 0.3f);
         return c;
       }},

      // Balls.
      {"kick.ogg",
       [] {
         AudioClip c = thump(160, 55, 0.25, 0.06);
         AudioClip slap = S::noise(0.05, Envelope::struck(0.0005, 0.012), 41);
         S::bandpass(slap, 900, 700, 1.2);
         c.mix(slap, 0.0, 1.2f);
         return c;
       }},
      {"baseball.ogg",
       [] {
         AudioClip crack = S::noise(0.2, Envelope::struck(0.0005, 0.018), 51);
         S::bandpass(crack, 2300, 1800, 2.5);
         AudioClip c = S::bell(0.3, 830, 0.06, 0.6);
         c.mix(crack, 0.0, 1.6f);
         c.mix(thump(200, 120, 0.12, 0.03), 0.0, 0.5f);
         return c;
       }},
      {"Basket_ball.ogg",
       [] {
         AudioClip c;
         for (int i = 0; i < 2; ++i) {
           AudioClip b = thump(125, 70, 0.2, 0.05);
           // The seed changes with i, so the second bounce gets its own noise instead of a quieter
           // copy of the first slap.
           AudioClip slap = S::noise(0.04, Envelope::struck(0.0005, 0.01), 61 + i);
           S::bandpass(slap, 1100, 900, 1.0);
           b.mix(slap, 0.0, 0.7f);
           c.mix(b, i * 0.3, i ? 0.55f : 1.0f);
         }
         return c;
       }},
      {"ball in net.ogg",
       [] {
         AudioClip swish = S::noise(0.7, Envelope{0.02, 0.2, 0.0, 0.1}, 71);
         S::bandpass(swish, 3200, 1200, 0.9);
         S::tremolo(swish, 17, 0.5);
         AudioClip c = thump(110, 60, 0.2, 0.05);
         c.mix(swish, 0.02, 1.4f);
         return c;
       }},
      {"tennis machine Ball Throw.m4a",
       [] {
         AudioClip c = thump(95, 50, 0.18, 0.05);
         AudioClip puff = S::noise(0.12, Envelope::struck(0.002, 0.03), 81);
         S::bandpass(puff, 500, 350, 1.0);
         c.mix(puff, 0.0, 1.2f);
         // Runs from 0.05 to 0.55 s, well past the 0.18 s thump; mix lengthens the clip to hold
         // it.
         c.mix(whoosh(0.5, 700, 2600, 82), 0.05, 0.8f);
         return c;
       }},
      {"Whistel.m4a",
       [] {
         // The referee's final whistle: short, short, long, with the pea's trill.
         AudioClip c;
         // Read together with the lengths below: the blasts cover 0 to 0.2, 0.3 to 0.5 and 0.62 to
         // 1.37 s. A longer blast needs the later starts moved too, or it runs into the next one.
         const double starts[] = {0.0, 0.3, 0.62};
         const double lengths[] = {0.2, 0.2, 0.75};
         for (int i = 0; i < 3; ++i) {
           AudioClip w = S::tone(lengths[i], 2750, 2650, Wave::Sine, Envelope::held(0.02, 0.06), 28, 0.5);
           // Same 28 Hz as the pitch wobble in the tone above, so pitch and loudness trill at one
           // rate.
           S::tremolo(w, 28, 0.45);
           AudioClip breath = S::noise(lengths[i], Envelope::held(0.02, 0.06), 91 + i);
           S::bandpass(breath, 2700, 2700, 5.0);
           w.mix(breath, 0.0, 0.6f);
           c.mix(w, starts[i]);
         }
         return c;
       },
       softer},

      // Salon tools.
      {"Single Spray.ogg",
       [] {
         AudioClip c = S::noise(0.45, Envelope{0.015, 0.12, 0.35, 0.06}, 101);
         S::highpass(c, 2200, 2200);
         S::lowpass(c, 9000, 7000);
         return c;
       },
       softer},
      {"mask.ogg",
       [] {
         // Cream being worked in: a soft squelch with small bubbles.
         AudioClip c = S::noise(0.6, Envelope{0.03, 0.2, 0.6, 0.08}, 111);
         S::lowpass(c, 700, 1100, 2.5);
         S::tremolo(c, 6, 0.6);
         // The bubbles are mixed in after the lowpass and tremolo, so they are neither dulled nor
         // pulsed with the cream.
         const double bubbleTimes[] = {0.08, 0.21, 0.33, 0.46};
         for (int i = 0; i < 4; ++i)
           c.mix(bubbleBloop(220 + 40 * i, 480 + 60 * i, 0.06), bubbleTimes[i], 0.5f);
         return c;
       },
       softer},
      {"laser.ogg",
       [] {
         // A soft hum that loops without a seam: every component fits a whole number of cycles
         // into the one-second loop, and the filter's settling time is cut off.
         const double held = 3.0;
         // The tone frequencies, the wobble of 8 and the tremolo of 12 are all whole numbers per
         // second. A rate of 12.5 would end the loop half a cycle off and click at the seam.
         AudioClip c = S::tone(held, 520, 520, Wave::Triangle, Envelope{0.0, 1.0, 1.0, 0.0}, 8, 0.25);
         c.mix(S::tone(held, 1040, 1040, Wave::Sine, Envelope{0.0, 1.0, 1.0, 0.0}, 8, 0.25), 0.0, 0.35f);
         c.mix(S::tone(held, 130, 130, Wave::Sine, Envelope{0.0, 1.0, 1.0, 0.0}), 0.0, 0.3f);
         S::lowpass(c, 2200, 2200);
         S::tremolo(c, 12, 0.35);
         // Has to come after the filter and tremolo. It keeps samples 44100 to 88199, the middle
         // second, away from both the start and the end of the three-second tones.
         c.keepRange(1.0, 1.0);
         return c;
       },
       loopFinish},
      {"pimple remover.ogg",
       [] {
         AudioClip c = bubbleBloop(950, 260, 0.09);
         AudioClip pop = S::noise(0.03, Envelope::struck(0.0005, 0.006), 121);
         S::bandpass(pop, 1300, 1300, 1.5);
         c.mix(pop, 0.0, 0.8f);
         c.mix(S::bell(0.4, S::noteHz(96), 0.12, 0.5), 0.06, 0.3f);
         return c;
       }},
      {"injection(1).ogg",
       [] {
         AudioClip c = S::noise(0.3, Envelope{0.03, 0.09, 0.0, 0.03}, 131);
         // Filtered before the tone and knock join: a highpass at 3500 Hz over the finished mix
         // would thin out the 1400 Hz tone.
         S::highpass(c, 3500, 3000);
         c.mix(S::tone(0.14, 1400, 1900, Wave::Sine, Envelope::struck(0.005, 0.05)), 0.03, 0.35f);
         c.mix(woodblock(2400, 132), 0.0, 0.3f);
         return c;
       },
       softer},
      {"blush.ogg", [] { return twinkles(6, 0.06, 96, 0.85); }},

      // Mini-game events.
      {"bee.ogg",
       [] {
         AudioClip c = S::tone(1.6, 205, 235, Wave::Saw, Envelope::held(0.3, 0.5), 6, 0.35);
         // Starts at 412 Hz, not the exact octave 410, and ends on the exact octave, 470. The
         // small mismatch gives a slow beating that fades out as the pitch rises.
         c.mix(S::tone(1.6, 412, 470, Wave::Saw, Envelope::held(0.3, 0.5), 6, 0.35), 0.0, 0.35f);
         S::tremolo(c, 34, 0.45);
         S::lowpass(c, 1700, 1700);
         return c;
       },
       softer},
      {"bird jump.ogg",
       [] {
         AudioClip c = bubbleBloop(480, 1150, 0.14);
         AudioClip flap = S::noise(0.12, Envelope{0.02, 0.04, 0.0, 0.02}, 141);
         S::bandpass(flap, 1400, 1400, 1.0);
         c.mix(flap, 0.0, 0.6f);
         return c;
       }},
      {"fall.ogg",
       [] {
         AudioClip c = S::tone(0.55, 1300, 250, Wave::Sine, Envelope::held(0.02, 0.05), 7, 0.3);
         AudioClip bump = thump(120, 50, 0.28, 0.07);
         bump.mix(filteredNoise(0.06, Envelope::struck(0.001, 0.015), 151, 0, 1200), 0.0, 0.6f);
         // The falling tone lasts 0.55 s, so the landing comes 10 ms after it stops. Change the
         // fall's length and this offset has to follow.
         c.mix(bump, 0.56, 1.2f);
         return c;
       }},
      {"fall in water.ogg",
       [] {
         AudioClip c = S::noise(0.9, Envelope{0.004, 0.2, 0.0, 0.1}, 161);
         S::lowpass(c, 5000, 700);
         c.mix(bubbleBloop(280, 900, 0.09), 0.0, 1.0f);
         const double times[] = {0.18, 0.27, 0.36, 0.47, 0.55, 0.66, 0.74, 0.85};
         // Multiplying by 5 and by 3 modulo 8 visits each step once in a scrambled order, so no
         // two bubbles share a pitch and no scale is heard. For i = 1 the glide is 950 to 1260 Hz.
         for (int i = 0; i < 8; ++i)
           c.mix(bubbleBloop(500 + 90 * ((i * 5) % 8), 900 + 120 * ((i * 3) % 8), 0.045), times[i], 0.35f);
         return c;
       }},
      {"coin collect.ogg",
       [] {
         AudioClip c = S::tone(0.07, 988, 988, Wave::Square, Envelope{0.002, 1.0, 1.0, 0.005});
         // Begins exactly where the 0.07 s first note ends, so the pitch jumps from 988 to 1319
         // Hz, a fourth, without a pause.
         c.mix(S::tone(0.35, 1319, 1319, Wave::Square, Envelope::struck(0.002, 0.12)), 0.07);
         c.mix(S::tone(0.35, 2638, 2638, Wave::Sine, Envelope::struck(0.002, 0.1)), 0.07, 0.3f);
         S::lowpass(c, 6000, 6000);
         return c;
       },
       softer},
      {"Partical.ogg",
       [] {
         AudioClip c = S::noise(1.3, Envelope{0.5, 0.35, 0.0, 0.2}, 171);
         S::bandpass(c, 400, 4200, 1.2);
         // Eight notes from 0.2 s on, the last starting at 0.9 s, so they ring out over the noise
         // as its band climbs.
         c.mix(twinkles(8, 0.1, 91, 0.92), 0.2, 0.8f);
         return c;
       }},
      {"Bomb Blast.ogg",
       [] {
         // A cartoon boom: a big soft thud with a rumble that closes down, and a few crackles.
         AudioClip c = S::noise(1.4, Envelope::struck(0.003, 0.28), 181);
         S::lowpass(c, 4500, 140, 0.9);
         c.mix(thump(95, 36, 0.9, 0.28), 0.0, 1.1f);
         // Mixed in after the closing lowpass, which would otherwise swallow the later crackles as
         // it sinks towards 140 Hz.
         const double crackles[] = {0.05, 0.11, 0.19, 0.26, 0.38, 0.47};
         for (int i = 0; i < 6; ++i)
           c.mix(filteredNoise(0.015, Envelope::struck(0.0005, 0.004), 182 + i, 1500, 6000), crackles[i],
                 0.3f);
         return c;
       }},
      {"bumblee glass on.ogg",
       [] {
         AudioClip c = whoosh(0.28, 800, 2000, 191);
         // The bells come in at 0.18 and 0.2 s, before the 0.28 s whoosh has ended. Taking the
         // glasses off reverses the order: bell first, whoosh after.
         c.mix(S::bell(0.5, 2350, 0.12, 0.8), 0.18, 0.6f);
         c.mix(S::bell(0.4, 3120, 0.08, 0.6), 0.2, 0.3f);
         return c;
       }},
      {"bumblee glass off.ogg",
       [] {
         AudioClip c = S::bell(0.4, 2800, 0.09, 0.6);
         c.mix(whoosh(0.32, 600, 3000, 201), 0.03, 1.5f);
         return c;
       }},
      {"bumblee jump.ogg", [] { return boing(0.38, 220, 520, 14, 2.0); }},
      {"short jump .ogg",
       [] {
         AudioClip c = boing(0.2, 300, 720, 18, 1.2);
         c.mix(whoosh(0.18, 900, 2200, 211), 0.0, 0.4f);
         return c;
       }},
      {"long jump.ogg",
       [] {
         AudioClip c = boing(0.5, 240, 900, 11, 1.5);
         c.mix(whoosh(0.45, 700, 2600, 221), 0.02, 0.5f);
         return c;
       }},
      {"idel jelly 2.ogg",
       [] {
         // The jelly frog fidgets: two wobbly blobs and a small bubble.
         AudioClip c = S::tone(0.3, 165, 185, Wave::Sine, Envelope::held(0.03, 0.12), 9, 3.0);
         // Starts 40 ms after the first 0.3 s blob ends, and the bubble follows at 0.7 s, after
         // this one ends at 0.64 s.
         c.mix(S::tone(0.3, 195, 215, Wave::Sine, Envelope::held(0.03, 0.12), 10, 3.0), 0.34);
         c.mix(bubbleBloop(300, 720, 0.07), 0.7, 0.6f);
         S::lowpass(c, 1500, 1500);
         return c;
       }},

      // Timers and results.
      {"start_level_timer.ogg", [] { return woodblock(1900, 231); }},
      {"Clock_tic 1.m4a",
       [] {
         // Created at full length so the clip holds ten whole half-second beats. Grown by mix
         // alone it would stop soon after the last knock at 4.5 s and lose the rest of that beat.
         AudioClip c(5.0);
         for (int i = 0; i < 10; ++i) c.mix(woodblock(i % 2 ? 1450 : 1950, 240 + i), i * 0.5);
         return c;
       }},
      {"level complete.ogg",
       [] {
         AudioClip c;
         const double run[] = {72, 76, 79, 84};
         for (int i = 0; i < 4; ++i) {
           AudioClip n = S::tone(0.14, S::noteHz(run[i]), S::noteHz(run[i]), Wave::Square,
                                 Envelope{0.004, 0.08, 0.5, 0.02});
           n.mix(S::tone(0.14, S::noteHz(run[i]), S::noteHz(run[i]), Wave::Triangle,
                         Envelope{0.004, 0.08, 0.5, 0.02}),
                 0.0);
           // Notes of 0.14 s every 0.12 s overlap by 20 ms. The fourth ends at 0.5 s, just where
           // the chord below enters.
           c.mix(n, i * 0.12, 0.5f);
         }
         const double chord[] = {72, 76, 79, 84};
         for (double m : chord) {
           c.mix(
               S::tone(1.0, S::noteHz(m), S::noteHz(m), Wave::Square, Envelope{0.01, 0.5, 0.5, 0.3}, 5, 0.12),
               0.5, 0.25f);
           c.mix(S::tone(1.0, S::noteHz(m), S::noteHz(m), Wave::Triangle, Envelope{0.01, 0.5, 0.5, 0.3}, 5,
                         0.12),
                 0.5, 0.3f);
         }
         // Softens the square waves of the run and chord. The twinkles are added afterwards so
         // that they keep their sparkle.
         S::lowpass(c, 4000, 4000);
         c.mix(twinkles(5, 0.08, 100, 0.85), 0.55, 0.35f);
         return c;
       }},
      {"level fail.ogg",
       [] {
         // A gentle "wah wah wah waaah", more funny than sad.
         AudioClip c;
         const double notes[] = {67, 66, 65, 64};
         for (int i = 0; i < 4; ++i) {
           const bool last = i == 3;
           const double len = last ? 0.95 : 0.36;
           // Only the last note bends, by a factor of 0.97 or about half a semitone down, and only
           // it wobbles. The first three hold their pitch for 0.36 s and start 0.38 s apart, which
           // leaves a short breath between them.
           AudioClip n = S::tone(len, S::noteHz(notes[i]), S::noteHz(notes[i]) * (last ? 0.97 : 1.0),
                                 Wave::Saw, Envelope{0.03, 0.3, 0.6, 0.08}, last ? 5 : 0, last ? 0.45 : 0);
           // Applied to each note on its own, so the closing sweep starts over every time and
           // forms a separate "wah". Over the whole clip it would close just once.
           S::lowpass(n, 1800, 500, 1.5);
           c.mix(n, i * 0.38);
         }
         return c;
       }},
  };
}

void registerEffects() {
  for (const Effect& e : effects()) {
    // Copied because effects() returns a temporary that is gone after the loop; a callback holding
    // a reference to `e` would dangle if it ran later.
    auto render = e.render;
    addSound(
        "effects", std::string(kRecipe) + "|" + e.file, e.file,
        [render](AudioClip& clip) {
          clip = render();
          return true;
        },
        e.finish);
  }
}

// Constructed during static initialisation, which hands registerEffects over without any call from
// elsewhere in this file.
AssetFamily effectsFamily("effects", registerEffects);

}  // namespace
}  // namespace assetgen
