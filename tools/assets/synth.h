// A small synthesiser: struck and plucked tones, the rustle of paper, and a room to play them in.
#pragma once

#include <chrono>
#include <initializer_list>
#include <span>
#include <vector>

namespace qd::synth {

constexpr int kSampleRate = 44100;

using Seconds = std::chrono::duration<double>;
using Samples = std::vector<double>;  // one channel; full scale is 1

// One of the ways in which a body vibrates, relative to its lowest.
struct Mode {
  double ratio;
  double level;
  double lasts;
};

// A body that is struck or plucked and left to ring.
struct Instrument {
  std::span<const Mode> modes;
  Seconds attack;
};

// A band of noise that swells and dies away while its centre glides.
struct Rustle {
  double fromHz;
  double toHz;
  Seconds swell;
  Seconds fade;
};

// A voice's place in a mix.
struct Layer {
  Samples voice;
  Seconds at{};
  double level = 1;
};

// Both voices peak at full scale, so that the levels of a mix compare.
Samples strike(const Instrument& instrument, double hz, Seconds length);
Samples paper(const Rustle& rustle);

Samples mix(std::initializer_list<Layer> layers);

// Adds a quiet reverberation, which makes the sound longer by `tail`.
Samples inRoom(const Samples& dry, Seconds tail);

Samples withPeak(Samples samples, double peak);

}  // namespace qd::synth
