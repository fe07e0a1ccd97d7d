// The built sounds, decoded again and measured.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sndfile.hh>
#include <span>
#include <vector>

namespace qd {
namespace {

constexpr int kSampleRate = 44100;
// Whole division gives 44, not 44.1, so the limits below are a trifle strict: 100 ms count as 4400
// samples.
constexpr int kSamplesPerMs = kSampleRate / 1000;
constexpr int kMp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
constexpr int kCaf = SF_FORMAT_CAF | SF_FORMAT_PCM_16;

// How a sound is played at its busiest.
struct Burst {
  int plays = 1;
  int stepMs = 0;
};

struct Expected {
  const char* file;
  int longestMs;
  Burst burst;
  int format = kMp3;
};

constexpr Burst kEveryCard{.plays = 50, .stepMs = 10};
// With no step between them, both plays fall on the same samples and the peak doubles, so one play
// must stay below 0.475.
constexpr Burst kTwiceAtOnce{.plays = 2};

constexpr Expected kSounds[] = {
    {"click-4.mp3", 100, kTwiceAtOnce},
    {"menu-4.mp3", 500, kTwiceAtOnce},
    {"card-distr.mp3", 150, kEveryCard},
    {"card-1.mp3", 150, kEveryCard},
    {"card-2-2.mp3", 200, kEveryCard},
    {"card-9.mp3", 150, kEveryCard},
    {"cancel-1.mp3", 200, kEveryCard},
    {"cancel-2.mp3", 200, kEveryCard},
    {"advice-1.mp3", 1000},
    {"purchase.mp3", 1000},
    {"win-1.mp3", 2500, kTwiceAtOnce},
    {"loose-2.mp3", 2500, kTwiceAtOnce},
    {"logo.mp3", 5000},
    {"alarm.caf", 3000, {}, kCaf},
};

// Looks at both sides of zero, as a wave may swing further down than up. The samples must not be
// empty.
float peak(std::span<const float> samples) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  return std::max(-lowest, highest);
}

// Mixes the overlapping plays by adding them up. A step of 10 ms is 441 samples, so the last of 50
// plays starts at 21609; the sum has room for one step more than it needs, which stays silent.
std::vector<float> played(const std::vector<float>& samples, Burst burst) {
  const int step = burst.stepMs * kSampleRate / 1000;
  std::vector<float> sum(samples.size() + burst.plays * step);
  for (int play = 0; play < burst.plays; ++play) {
    for (std::size_t i = 0; i < samples.size(); ++i) sum[play * step + i] += samples[i];
  }
  return sum;
}

TEST(Sounds, AreShortPromptCleanAtBothEndsAndNeverClip) {
  for (const Expected& sound : kSounds) {
    SCOPED_TRACE(sound.file);
    SndfileHandle file(std::filesystem::path(QUELLMARS_ASSETS_DIR) / "sounds" / sound.file);
    // The mask leaves out the byte order, so only the container and the encoding are compared.
    ASSERT_EQ(file.format() & (SF_FORMAT_TYPEMASK | SF_FORMAT_SUBMASK), sound.format);
    ASSERT_EQ(file.samplerate(), kSampleRate);
    std::vector<float> samples(file.frames());
    ASSERT_EQ(file.read(samples.data(), file.frames()), file.frames());

    const float loudest = peak(samples);
    EXPECT_GT(loudest, 0.1) << "too quiet";
    EXPECT_LE(std::ssize(samples), sound.longestMs * kSamplesPerMs);
    // Within the first 440 samples the sound must reach a tenth of its peak, so that it does not
    // lag behind the touch.
    EXPECT_GT(peak(std::span(samples).first(10 * kSamplesPerMs)), loudest / 10) << "starts late";
    EXPECT_LT(std::abs(samples.front()), 0.005) << "starts with a click";
    EXPECT_LT(peak(std::span(samples).last(kSamplesPerMs)), 0.002) << "ends with a click";
    EXPECT_LT(peak(played(samples, sound.burst)), 0.95) << "clips";
  }
}

}  // namespace
}  // namespace qd
