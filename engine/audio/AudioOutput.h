#pragma once
// Where the mixed sound goes: the audio device of a window build (SdlAudioOutput), or an output a
// test pulls from by hand, so that a sound is heard to its end frame by frame instead of in real
// time. An output pulls from the mixer it was made for, on whatever thread it likes.
#include <string>

namespace engine {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Opens and starts pulling; false (with `error` set) when it cannot.
  virtual bool open(std::string* error) = 0;
  virtual bool isOpen() const = 0;
  // Frames a second it pulls (sounds are decoded to this rate).
  virtual int sampleRate() const = 0;
};

}  // namespace engine
