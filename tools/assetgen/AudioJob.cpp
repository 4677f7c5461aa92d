/*
 * Turns one sound description into a queued job: the file name settles the container at once,
 * while rendering, finishing and encoding wait inside the job's closure until it runs. There the
 * clip passes from the render function through fades and levelling to the encoder, and a failed
 * step ends the job with false.
 */
#include "AudioJob.h"

#include <cstdio>

#include "AudioEncoder.h"
#include "AudioLoudness.h"
#include "Registry.h"

namespace assetgen {

void addSound(const std::string& family, const std::string& recipe, const std::string& file,
              std::function<bool(AudioClip&)> render, SoundFinish finish) {
  AudioEncoder::Container container;
  if (!AudioEncoder::containerFor(file, container)) {
    std::fprintf(stderr, "assetgen: %s: not a sound name (.ogg or .m4a)\n", file.c_str());
    return;
  }
  Job job;
  job.file = file;
  job.family = family;
  // The encoder settings are part of every sound's recipe: changing them remakes them all.
  job.recipe = recipe + "|vorbis-q0.4-p1+aac-96k|peak " + std::to_string(finish.peak) + "|rms " +
               std::to_string(finish.maxRms) +
               (finish.loudness < 0 ? "|lufs " + std::to_string(finish.loudness) : "");
  job.make = [file, render, finish, container](const std::string& out) {
    AudioClip clip;
    if (!render(clip)) return false;
    // Checked before levelling, since scaling to the peak would blow near-silence up to full
    // level.
    if (clip.size() == 0 || clip.peak() < 1e-4f) {
      std::fprintf(stderr, "assetgen: %s: rendered silence\n", file.c_str());
      return false;
    }
    clip.fadeEdges(finish.fadeIn, finish.fadeOut);
    clip.normalise(finish.peak);
    // This branch writes the file itself, so the RMS ceiling below does not apply to it.
    if (finish.loudness < 0) {
      const double before = AudioLoudness::integrated(clip);
      if (!AudioLoudness::normalise(clip, finish.loudness, finish.peak)) {
        std::fprintf(stderr, "assetgen: %s: its loudness cannot be measured\n", file.c_str());
        return false;
      }
      std::printf("assetgen: loudness %-36s %6.1f LUFS -> %6.1f LUFS, peak %.2f\n", file.c_str(), before,
                  AudioLoudness::integrated(clip), clip.peak());
      return AudioEncoder::write(clip, out, container);
    }
    const float rms = clip.rms();
    // RMS scales with peak: at peak 0.89, an RMS of 0.4 against a ceiling of 0.2 gives a new peak
    // of 0.445.
    if (rms > finish.maxRms) clip.normalise(finish.peak * finish.maxRms / rms);
    return AudioEncoder::write(clip, out, container);
  };
  addJob(std::move(job));
}

}  // namespace assetgen
