#pragma once
// Loudness as a listener hears it (EBU R128 integrated loudness, in LUFS, measured by libebur128),
// and bringing a clip to a target loudness. Peak-normalised speech varies by several LU from line
// to line (a short "Oh no!" against a long sentence); levelled by loudness, every line sounds
// equally loud next to the music.
#include "AudioClip.h"

namespace assetgen {

class AudioLoudness {
 public:
  // Integrated loudness of the clip. The measure needs one 0.4 s block, so a shorter clip (a quick
  // "Oh no!") is measured with silence after it up to that length; a silent clip gives -HUGE_VAL.
  static double integrated(const AudioClip& clip);
  // Scales the clip to `targetLufs`, never letting a sample past `ceiling`: loud peaks are rounded
  // off by a soft knee instead of clipped, and the gain is refined until the measured loudness is
  // within 0.1 LU of the target. False (clip untouched) when it is silent.
  static bool normalise(AudioClip& clip, double targetLufs, float ceiling);
};

}  // namespace assetgen
