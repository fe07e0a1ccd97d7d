/*
 * Maps each handle to a file, asks the audio port to load them all at construction, and plays by
 * the same mapping. The switch is looked at when a sound is due to start, so turning it off does
 * not stop one that is already playing.
 */
#include "core/sounds.h"

namespace qd {
namespace {

// Must name the last enumerator: the constructor loads up to this one, and a handle added behind
// it would not be loaded.
constexpr Sound kLastSound = Sound::p_s17;

const char* fileOf(Sound handle) {
  switch (handle) {
    using enum Sound;
    // clang-format off
    case s1: case s2: case s5:                                                  return "sounds/click-4.mp3";
    case purchase: case p_s16:                                                  return "sounds/purchase.mp3";
    case s4: case p_s4:                                                         return "sounds/menu-4.mp3";
    case s6:                                                                    return "sounds/card-1.mp3";
    case s7_1: case s7_1_1: case s7_2: case p_s7_1: case p_s7_2: case p_s15_21: return "sounds/card-distr.mp3";
    case s8: case p_s8:                                                         return "sounds/card-2-2.mp3";
    case s9: case s14: case p_s9: case p_s15:                                   return "sounds/card-9.mp3";
    case s10: case p_s10: case p_s10_1:                                         return "sounds/win-1.mp3";
    case s11:                                                                   return "sounds/advice-1.mp3";
    case s12_1:                                                                 return "sounds/cancel-1.mp3";
    case s12_2: case s15:                                                       return "sounds/cancel-2.mp3";
    case s13: case p_s13: case p_s14: case p_s17:                               return "sounds/loose-2.mp3";
      // clang-format on
  }
  // Reached only by a value outside the enumeration, since the switch covers each enumerator.
  return "";
}

}  // namespace

Sounds::Sounds(Audio& audio) : audio_(audio) {
  // Counts on handles numbered from 0 without gaps. Files that serve several handles are requested
  // again for each, card-distr.mp3 six times.
  for (int handle = 0; handle <= static_cast<int>(kLastSound); ++handle) audio_.load(fileOf(Sound{handle}));
}

void Sounds::play(Sound handle) const {
  if (soundsPlaying) audio_.play(fileOf(handle));
}

}  // namespace qd
