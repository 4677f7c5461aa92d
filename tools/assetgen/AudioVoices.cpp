// The spoken lines. Each file name says its words; the table below says them as a child would
// expect to hear them, in one of three bright, young speakers made from one warm HTS voice. The goal cheers
// get a crowd under them, the title line a little chime, and the countdown its four words on the countdown's
// beat.
//
// Every line is levelled to one loudness (kLoudness, EBU R128), so none stands out above the others.
// Bump kRecipe when the speaking or the mixing changes; a changed line or speaker remakes only
// that file.
#include <cstdio>
#include <string>
#include <vector>

#include "AudioJob.h"
#include "AudioSpeech.h"
#include "AudioSynth.h"
#include "Registry.h"

namespace assetgen {
namespace {

const char* kRecipe = "voices-v2";
const double kLoudness = -16.0;
using S = AudioSynth;

// A cheerful big sister who guides and praises.
const VoiceStyle kGuide{2.5, 0.50, 1.0};
// The girl in the salon chair: the highest and youngest.
const VoiceStyle kGirl{5.0, 0.54, 1.05};
// The excited sports caller of the ball games: quick and bright.
const VoiceStyle kCaller{3.5, 0.51, 1.12};

enum class Backing { None, Crowd, Chime };

struct Line {
  const char* file;
  const char* words;
  const VoiceStyle* speaker;
  Backing backing = Backing::None;
};

const std::vector<Line>& lines() {
  static const std::vector<Line> all = {
      // The salon.
      {"1gently it hurts.ogg", "Gently! It hurts!", &kGirl},
      {"1i hate the mask.ogg", "I hate the mask!", &kGirl},
      {"1hair colour.ogg", "Hair colour!", &kGuide},
      {"1injection for the wrinkles.ogg", "Injection for the wrinkles!", &kGuide},
      {"1laser treatment.ogg", "Laser treatment!", &kGuide},
      {"1remove all the blackheads.ogg", "Remove all the blackheads!", &kGuide},
      {"1remove all the dirt plz.ogg", "Remove all the dirt, please!", &kGirl},
      {"1good job.ogg", "Good job!", &kGuide},
      {"1you did a great job.ogg", "You did a great job!", &kGuide},
      {"so pretty.ogg", "So pretty!", &kGirl},
      {"i love it.ogg", "I love it!", &kGirl},
      {"Lumi Salon.ogg", "Lumi Salon!", &kGuide, Backing::Chime},
      // The flying-fruit game's praise.
      {"be careful.ogg", "Be careful!", &kGuide},
      {"good work.ogg", "Good work!", &kGuide},
      {"you collect lots of fruit.ogg", "You collect lots of fruit!", &kGuide},
      {"awesome.ogg", "Awesome!", &kGuide},
      {"correct move.ogg", "Correct move!", &kGuide},
      {"superb.ogg", "Superb!", &kGuide},
      {"keep moving.ogg", "Keep moving!", &kGuide},
      {"look there is a obstacle.ogg", "Look! There is an obstacle!", &kGuide},
      {"amazing.ogg", "Amazing!", &kGuide},
      {"you doing a great job.ogg", "You're doing a great job!", &kGuide},
      // The frog.
      {"jelly come back.ogg", "Jelly, come back!", &kGuide},
      // Football: goals and misses.
      {"goal 1.ogg", "Goal!", &kCaller, Backing::Crowd},
      {"goal 2.ogg", "Goal! Goal! Goal!", &kCaller, Backing::Crowd},
      {"goal 3.ogg", "What a goal!", &kCaller, Backing::Crowd},
      {"goal 4.ogg", "Great shot! Goal!", &kCaller, Backing::Crowd},
      {"goal 5.ogg", "Yes! It's a goal!", &kCaller, Backing::Crowd},
      {"goal 6.ogg", "Fantastic goal!", &kCaller, Backing::Crowd},
      {"goal miss 1.ogg", "Oh no!", &kCaller},
      {"goal miss 2.ogg", "So close!", &kCaller},
      {"goal miss 3.ogg", "Nice try!", &kCaller},
      {"goal miss 4.ogg", "Almost!", &kCaller},
      {"goal miss 5.ogg", "Saved! Try again!", &kCaller},
      // Baseball, basketball and their result screens.
      {"What a Shot.m4a", "What a shot!", &kCaller},
      {"Top performance.m4a", "Top performance!", &kCaller},
      {"Try again.m4a", "Try again!", &kGuide},
      {"Do you wanna try again.m4a", "Do you wanna try again?", &kGuide},
  };
  return all;
}

// One line (the stamp file is line-based): the voice and the numbers that shape it.
std::string styleRecipe(const VoiceStyle& v) {
  return "festival-slt-hts/" + std::to_string(v.halfTones) + "/" + std::to_string(v.allPass) + "/" +
         std::to_string(v.speed);
}

SoundFinish levelled() {
  SoundFinish finish;
  finish.loudness = kLoudness;
  return finish;
}

// Speech is kept clean: no rumble below the voice, no silence around it.
bool spoken(const std::string& words, const VoiceStyle& speaker, AudioClip& out) {
  if (!AudioSpeech::speak(words, speaker, out)) return false;
  S::highpass(out, 110, 110);
  out.trimSilence(0.01f, 0.03);
  out.normalise(1.0f);
  return true;
}

// A happy crowd: an "aah" of many voices (noise through two vowel bands) that swells and
// settles, kept well under the caller's voice.
AudioClip crowd(double seconds, uint32_t seed) {
  AudioClip c = S::noise(seconds, Envelope{0.25, seconds * 0.5, 0.3, 0.5}, seed);
  S::bandpass(c, 750, 650, 2.0);
  AudioClip upper = S::noise(seconds, Envelope{0.3, seconds * 0.4, 0.25, 0.5}, seed + 1);
  S::bandpass(upper, 1250, 1100, 2.5);
  S::tremolo(upper, 3.3, 0.4);
  c.mix(upper, 0.0, 0.7f);
  S::lowpass(c, 2600, 2600);
  c.normalise(1.0f);
  return c;
}

AudioClip chime() {
  AudioClip c;
  const double notes[] = {84, 88, 91, 96, 100};
  for (int i = 0; i < 5; ++i) c.mix(S::bell(1.0, S::noteHz(notes[i]), 0.3, 0.5), i * 0.06, 1.0f - 0.12f * i);
  c.normalise(1.0f);
  return c;
}

bool renderLine(const Line& line, AudioClip& out) {
  AudioClip voice;
  if (!spoken(line.words, *line.speaker, voice)) return false;
  switch (line.backing) {
    case Backing::None:
      out = voice;
      break;
    case Backing::Crowd: {
      out = crowd(voice.seconds() + 1.2, static_cast<uint32_t>(voice.size()));
      out.mix(voice, 0.15, 3.5f);
      break;
    }
    case Backing::Chime:
      out = chime();
      out.mix(voice, 0.25, 2.0f);
      break;
  }
  return true;
}

// "Three, two, one, go!" one word on each step of the countdown (0.8 s apart), with a blip under
// each count and a higher one under "go".
bool renderCountdown(AudioClip& out) {
  const char* words[] = {"Three!", "Two!", "One!", "Go!"};
  out = AudioClip(3.2);
  for (int i = 0; i < 4; ++i) {
    AudioClip w;
    if (!spoken(words[i], kCaller, w)) return false;
    const double at = i * 0.8;
    out.mix(w, at + 0.02);
    const double hz = i < 3 ? 660 : 1320;
    out.mix(S::tone(0.15, hz, hz, Wave::Sine, Envelope::struck(0.003, 0.05)), at, 0.35f);
  }
  return true;
}

void registerVoices() {
  for (const Line& line : lines()) {
    const std::string recipe = std::string(kRecipe) + "|" + line.words + "|" + styleRecipe(*line.speaker) +
                               "|" + std::to_string(static_cast<int>(line.backing));
    addSound(
        "voices", recipe, line.file, [line](AudioClip& out) { return renderLine(line, out); }, levelled());
  }
  addSound("voices", std::string(kRecipe) + "|countdown|" + styleRecipe(kCaller), "321 Go.m4a",
           renderCountdown, levelled());
}

AssetFamily voicesFamily("voices", registerVoices);

}  // namespace
}  // namespace assetgen
