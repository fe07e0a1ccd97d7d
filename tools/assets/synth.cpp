#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>

namespace qd::synth {
namespace {

using std::numbers::pi;

std::size_t sampleCount(Seconds time) { return static_cast<std::size_t>(time.count() * kSampleRate); }

// Eases from 0 to 1 as `progress` does, and stays there.
double ease(double progress) { return (1 - std::cos(pi * std::min(progress, 1.0))) / 2; }

// Dies away from 1 to exactly 0 as `progress` goes from 0 to 1, so that nothing ends in a click.
double decay(double progress) {
  constexpr double kSteepness = 4;
  constexpr double kClosingShare = 0.3;
  return progress >= 1 ? 0 : std::exp(-kSteepness * progress) * ease((1 - progress) / kClosingShare);
}

// White noise from -1 to 1. It avoids the standard distributions, whose output differs between libraries.
class Noise {
 public:
  explicit Noise(unsigned seed) : generator_(seed) {}
  double next() { return 2.0 * generator_() / std::mt19937::max() - 1; }

 private:
  std::mt19937 generator_;
};

// A state-variable filter, which stays stable while its centre moves.
class BandPass {
 public:
  double filter(double input, double centreHz) {
    constexpr double kDamping = 1.1;
    const double gain = std::tan(pi * centreHz / kSampleRate);
    const double band = (bandState_ + gain * (input - lowState_)) / (1 + gain * (gain + kDamping));
    bandState_ = 2 * band - bandState_;
    lowState_ += 2 * gain * band;
    return band;
  }

 private:
  double bandState_ = 0;
  double lowState_ = 0;
};

void addTo(Samples& sum, const Samples& voice, Seconds at, double level) {
  const std::size_t start = sampleCount(at);
  sum.resize(std::max(sum.size(), start + voice.size()));
  for (std::size_t i = 0; i < voice.size(); ++i) sum[start + i] += level * voice[i];
}

}  // namespace

Samples strike(const Instrument& instrument, double hz, Seconds length) {
  Samples samples(sampleCount(length));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const Seconds time{static_cast<double>(i) / kSampleRate};
    for (const Mode& mode : instrument.modes) {
      samples[i] +=
          mode.level * decay(time / (length * mode.lasts)) * std::sin(2 * pi * hz * mode.ratio * time.count());
    }
    samples[i] *= ease(time / instrument.attack);
  }
  return withPeak(std::move(samples), 1);
}

Samples paper(const Rustle& rustle) {
  const Seconds length = rustle.swell + rustle.fade;
  Noise noise(static_cast<unsigned>(rustle.fromHz));  // a grain of its own for each rustle
  BandPass first;
  BandPass second;  // one filter alone leaves too much hiss
  Samples samples(sampleCount(length));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const Seconds time{static_cast<double>(i) / kSampleRate};
    const double centreHz = rustle.fromHz * std::pow(rustle.toHz / rustle.fromHz, time / length);
    const double level =
        time < rustle.swell ? std::sin(pi / 2 * time / rustle.swell) : decay((time - rustle.swell) / rustle.fade);
    samples[i] = level * second.filter(first.filter(noise.next(), centreHz), centreHz);
  }
  return withPeak(std::move(samples), 1);
}

Samples mix(std::initializer_list<Layer> layers) {
  Samples sum;
  for (const Layer& layer : layers) addTo(sum, layer.voice, layer.at, layer.level);
  return sum;
}

Samples inRoom(const Samples& dry, Seconds tail) {
  constexpr int kEchoes = 240;
  constexpr double kEchoLevel = 0.07;
  Noise noise(kEchoes);
  Samples wet = dry;
  for (int echo = 1; echo < kEchoes; ++echo) {
    // Evenly spaced echoes would ring at a pitch of their own.
    const double progress = (echo + noise.next() / 2) / kEchoes;
    addTo(wet, dry, tail * progress, kEchoLevel * decay(progress) * noise.next());
  }
  return wet;
}

Samples withPeak(Samples samples, double peak) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  const double gain = peak / std::max(-lowest, highest);
  for (double& sample : samples) sample *= gain;
  return samples;
}

}  // namespace qd::synth
