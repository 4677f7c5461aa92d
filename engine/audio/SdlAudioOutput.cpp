/*
 * Opens the default SDL playback device and lets SDL pull float samples from the mixer through
 * callback, which SDL runs on its own audio thread. A second open while the device is open does
 * nothing, and a failed one undoes itself through close.
 */
#include "engine/audio/SdlAudioOutput.h"

#include <SDL.h>

#include <string>

namespace engine {

bool SdlAudioOutput::open(std::string* error) {
  if (device_) return true;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      if (error) *error = SDL_GetError();
      return false;
    }
    // Remembered so that close quits the subsystem only if open started it.
    initialisedSubsystem_ = true;
  }
  SDL_AudioSpec want{};
  want.freq = kPreferredRate;
  want.format = AUDIO_F32SYS;
  want.channels = static_cast<Uint8>(mixer_.channels());
  want.samples = 1024;
  want.callback = &SdlAudioOutput::callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // Only the rate may differ (decoding then resamples to it); SDL converts anything else.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (!device_) {
    // Read before close, whose SDL calls could replace the message.
    if (error) *error = SDL_GetError();
    close();
    return false;
  }
  rate_ = have.freq;
  // SDL opens a device paused, so playback starts only here.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioOutput::close() {
  if (device_) {
    SDL_CloseAudioDevice(device_);  // waits for a running callback
    device_ = 0;
  }
  if (initialisedSubsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    initialisedSubsystem_ = false;
  }
}

void SdlAudioOutput::callback(void* self, uint8_t* stream, int bytes) {
  auto* output = static_cast<SdlAudioOutput*>(self);
  // The byte count covers all channels: with two, 8192 / 4 / 2 = 1024 frames.
  const int frames = bytes / static_cast<int>(sizeof(float)) / output->mixer_.channels();
  output->mixer_.mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine
