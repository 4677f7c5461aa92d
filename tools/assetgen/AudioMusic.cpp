// The background music "mg_bg.ogg": a bright 16-bar tune at 128 beats a minute, exactly 30 s, that
// loops without a seam (notes ringing past the end are folded back onto the start).
//
// The tune is written out below as bars of eight eighth-note slots, so it can be read and changed
// like a lead sheet. Bump kRecipe when it changes.
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "AudioJob.h"
#include "AudioSynth.h"
#include "Registry.h"

namespace assetgen {
namespace {

const char* kRecipe = "music-v1";
using S = AudioSynth;

constexpr double kBeat = 60.0 / 128.0;  // seconds
constexpr double kSlot = kBeat / 2.0;   // an eighth note
constexpr double kBar = kBeat * 4.0;
constexpr int kBars = 16;  // 16 bars at 128 bpm = 30 s

// Chords, one a bar: I V vi IV twice, then a lift (IV V iii vi) and a turnaround (IV V I V) that
// leads back into the first bar.
const char* kChords[kBars] = {"C", "G", "Am", "F",  "C", "G", "Am", "F",
                              "F", "G", "Em", "Am", "F", "G", "C",  "G"};

// Melody: eight slots a bar; a note name starts a note, "-" holds it, "." is a rest.
const char* kMelody[kBars] = {
    "E5 . G5 . C6 - G5 .",  "D5 . G5 . B5 - A5 G5", "A5 . E5 . C5 - E5 .", "F5 - A5 - G5 - . .",
    "E5 . G5 . C6 - D6 C6", "B5 . G5 . D6 - B5 .",  "C6 . A5 . E5 - A5 .", "F5 A5 C6 - D6 - . .",
    "A5 - C6 - A5 - F5 .",  "G5 - B5 - D6 - B5 .",  "G5 - E5 - B4 - E5 .", "A5 - - - C6 - B5 .",
    "A5 . A5 C6 A5 . F5 .", "G5 . G5 B5 D6 . B5 .", "C6 - G5 - E5 - G5 -", "D5 - G5 - B5 - . .",
};

int noteNumber(const std::string& name) {
  static const int offsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  int n = offsets[name[0] - 'A'];
  size_t i = 1;
  if (i < name.size() && name[i] == '#') n += 1, ++i;
  if (i < name.size() && name[i] == 'b') n -= 1, ++i;
  const int octave = std::stoi(name.substr(i));
  return 12 * (octave + 1) + n;
}

// Root (MIDI, octave 3) and the triad's notes (octave 4) of a chord name such as "Am".
void chordNotes(const std::string& chord, int& root, std::vector<int>& triad) {
  root = noteNumber(chord.substr(0, 1) + "3");
  const bool minor = chord.size() > 1 && chord[1] == 'm';
  triad = {root + 12, root + 12 + (minor ? 3 : 4), root + 12 + 7};
}

AudioClip leadNote(double seconds, double hz) {
  // A soft mallet: a triangle and a sine, a quick fall to a gentle hold, a little vibrato.
  Envelope env{0.006, 0.18, 0.35, 0.06};
  AudioClip n = S::tone(seconds + 0.15, hz, hz, Wave::Triangle, env, 5.5, 0.08);
  n.mix(S::tone(seconds + 0.15, hz * 2, hz * 2, Wave::Sine, Envelope::struck(0.004, 0.08)), 0.0, 0.25f);
  return n;
}

AudioClip kick() {
  AudioClip k = S::tone(0.22, 130, 45, Wave::Sine, Envelope::struck(0.001, 0.07));
  return k;
}

AudioClip snare(uint32_t seed) {
  AudioClip n = S::noise(0.16, Envelope::struck(0.001, 0.05), seed);
  S::bandpass(n, 1900, 1500, 0.8);
  n.mix(S::tone(0.1, 220, 180, Wave::Triangle, Envelope::struck(0.001, 0.03)), 0.0, 0.4f);
  return n;
}

AudioClip hat(uint32_t seed) {
  AudioClip n = S::noise(0.05, Envelope::struck(0.0005, 0.012), seed);
  S::highpass(n, 7000, 7000);
  return n;
}

bool renderMusic(AudioClip& out) {
  const double length = kBars * kBar;
  AudioClip lead, chords, bass, drums;
  uint32_t seed = 1000;
  for (int bar = 0; bar < kBars; ++bar) {
    const double t0 = bar * kBar;

    // Melody.
    std::istringstream slots(kMelody[bar]);
    std::vector<std::string> cells;
    for (std::string c; slots >> c;) cells.push_back(c);
    if (cells.size() != 8) {
      std::fprintf(stderr, "assetgen: mg_bg.ogg: bar %d of the melody has %zu slots, not 8\n", bar + 1,
                   cells.size());
      return false;
    }
    for (size_t i = 0; i < cells.size(); ++i) {
      if (cells[i] == "-" || cells[i] == ".") continue;
      size_t len = 1;
      while (i + len < cells.size() && cells[i + len] == "-") ++len;
      lead.mix(leadNote(len * kSlot * 0.92, S::noteHz(noteNumber(cells[i]))), t0 + i * kSlot);
    }

    // Chords: a strum on the beat and lighter ones on every off-beat, like a ukulele.
    int root;
    std::vector<int> triad;
    chordNotes(kChords[bar], root, triad);
    for (int beat = 0; beat < 4; ++beat) {
      for (int half = 0; half < 2; ++half) {
        if (half == 0 && beat != 0) continue;
        const double at = t0 + beat * kBeat + half * kSlot;
        const float gain = half == 0 ? 1.0f : 0.6f;
        for (size_t k = 0; k < triad.size(); ++k)
          chords.mix(S::pluck(0.9, S::noteHz(triad[k]), 0.996, ++seed), at + k * 0.012, gain);
      }
    }

    // Bass: root on beat one, fifth on beat three.
    for (int b = 0; b < 2; ++b) {
      const double hz = S::noteHz(root - 12 + (b ? 7 : 0));
      AudioClip note = S::tone(kBeat * 1.8, hz, hz, Wave::Triangle, Envelope{0.005, 0.35, 0.3, 0.08});
      note.mix(S::tone(kBeat * 1.8, hz, hz, Wave::Sine, Envelope{0.005, 0.35, 0.3, 0.08}), 0.0, 1.0f);
      bass.mix(note, t0 + b * 2 * kBeat);
    }

    // Drums: kick on one and three, a soft snare on two and four, a shaker on the eighths.
    for (int beat = 0; beat < 4; ++beat) {
      const double at = t0 + beat * kBeat;
      if (beat % 2 == 0)
        drums.mix(kick(), at, 0.9f);
      else
        drums.mix(snare(++seed), at, 0.35f);
      drums.mix(hat(++seed), at, 0.08f);
      drums.mix(hat(++seed), at + kSlot, 0.14f);
    }
  }
  S::echo(lead, kSlot * 3, 0.22, 2);
  S::lowpass(chords, 3200, 3200);

  out = AudioClip(length);
  out.mix(lead, 0.0, 0.42f);
  out.mix(chords, 0.0, 0.22f);
  out.mix(bass, 0.0, 0.32f);
  out.mix(drums, 0.0, 0.55f);
  out.wrapToLoop(length);
  return true;
}

void registerMusic() {
  SoundFinish loop;
  loop.peak = 0.8f;
  loop.maxRms = 0.16f;
  loop.fadeIn = 0.0;
  loop.fadeOut = 0.0;
  addSound("music", kRecipe, "mg_bg.ogg", renderMusic, loop);
}

AssetFamily musicFamily("music", registerMusic);

}  // namespace
}  // namespace assetgen
