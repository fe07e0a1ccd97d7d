/*
 * Synthesises the effects and tunes and writes each to the file named in kSounds. The sound
 * functions only compute samples: strike and paper make voices at full scale, mix places them by
 * start and level, and inRoom adds a tail of echoes. buildSounds then scales each result to the
 * peak in its table row, so levels inside a mix matter only relative to one another. A new sound
 * needs a function and a row.
 */
#include "sounds.h"

#include <fmt/format.h>

#include <cmath>
#include <sndfile.hh>
#include <stdexcept>
#include <string_view>

#include "synth.h"

namespace qd {
namespace {

using namespace std::chrono_literals;
using namespace synth;

// Instruments. A string's modes are harmonic; those of a block, a bar and a disc are not.

constexpr Mode kBlockModes[] = {{1, 1, 1}, {1.58, 0.5, 0.6}, {2.57, 0.4, 0.4}, {4.1, 0.15, 0.25}};
// Each mode gives a frequency ratio, a level and a share of the note's length. In a 220 ms marimba
// note the second mode sounds at four times the pitch and is silent after 66 ms.
constexpr Mode kBarModes[] = {{1, 1, 1}, {4, 0.25, 0.3}, {9.2, 0.05, 0.1}};
// The close pair 1 and 1.012 beats, about 30 times a second at 2480 Hz, which gives the metallic
// shimmer.
constexpr Mode kDiscModes[] = {{1, 1, 1}, {1.012, 0.6, 0.9}, {1.73, 0.6, 0.7}, {2.33, 0.45, 0.5}, {3.91, 0.2, 0.25}};
constexpr Mode kBellModes[] = {{1, 1, 1}, {1.003, 0.3, 1}, {2, 0.25, 0.6}, {3.01, 0.1, 0.35}, {5.4, 0.05, 0.12}};
constexpr Mode kStringModes[] = {{1, 1, 1},       {2, 0.5, 0.7},   {3, 0.28, 0.5},
                                 {4, 0.12, 0.35}, {5, 0.07, 0.25}, {6, 0.03, 0.18}};

constexpr Instrument kWoodBlock{.modes = kBlockModes, .attack = 1ms};
// The same modes as the wood block, but a slower onset makes a duller knock.
constexpr Instrument kTableTop{.modes = kBlockModes, .attack = 4ms};
constexpr Instrument kMarimba{.modes = kBarModes, .attack = 3ms};
constexpr Instrument kCoin{.modes = kDiscModes, .attack = 1ms};
constexpr Instrument kBell{.modes = kBellModes, .attack = 3ms};
constexpr Instrument kHarp{.modes = kStringModes, .attack = 5ms};

// Everything tuned keeps to C major and A minor, so that sounds which overlap agree.
enum Note { C = 0, D = 2, E = 4, F = 5, G = 7, A = 9, B = 11 };

// Equal temperament, with octaves counted from C. C in octave 5 is 1 - 9/12 = 0.25 octaves above
// 440 Hz, about 523 Hz.
double pitch(Note note, int octave) {
  constexpr double kHzOfA4 = 440;
  // A double, so that the division by it keeps its fraction.
  constexpr double kSemitones = 12;
  return kHzOfA4 * std::exp2(octave - 4 + (note - A) / kSemitones);
}

// Buttons and screens.

Samples click() { return strike(kWoodBlock, 1050, 55ms); }

// Usually starts together with the click, so it lies below it and lasts longer.
Samples screenOpens() {
  // A layer that names no start or level begins at 0 and plays at 1.
  return mix({{strike(kMarimba, pitch(G, 4), 220ms)},
              {strike(kMarimba, pitch(C, 5), 320ms), 70ms, 0.8},
              {paper({.fromHz = 600, .toHz = 1800, .swell = 90ms, .fade = 220ms}), 0ms, 0.3}});
}

// Cards.

Samples cardDealt() {
  return mix({{paper({.fromHz = 2700, .toHz = 1400, .swell = 12ms, .fade = 85ms})},
              {paper({.fromHz = 750, .toHz = 550, .swell = 3ms, .fade = 35ms}), 24ms, 0.45}});
}

// paper seeds its noise with `fromHz`, so a rustle comes out the same on each run, and changing
// that frequency changes its grain as well.
Samples cardRiffled() { return paper({.fromHz = 5200, .toHz = 3800, .swell = 3ms, .fade = 50ms}); }

Samples cardPickedUp() { return paper({.fromHz = 2500, .toHz = 6500, .swell = 45ms, .fade = 90ms}); }

Samples cardPutDown() {
  // The knock comes in at 3 ms, just as the rustle has swollen to its loudest.
  return mix(
      {{paper({.fromHz = 1700, .toHz = 800, .swell = 3ms, .fade = 75ms})}, {strike(kTableTop, 190, 90ms), 3ms, 0.55}});
}

Samples cardSweptAway() { return paper({.fromHz = 1500, .toHz = 600, .swell = 35ms, .fade = 150ms}); }

// Help.

Samples hint() {
  // The second stroke ends at 640 ms, and the room stretches the whole to about 940 ms.
  return inRoom(mix({{strike(kBell, pitch(E, 6), 350ms), 0ms, 0.7}, {strike(kBell, pitch(A, 6), 550ms), 90ms}}), 300ms);
}

// A card slides back, and a knock marks where it lands.
Samples undo() {
  return mix({{paper({.fromHz = 2800, .toHz = 900, .swell = 20ms, .fade = 120ms})},
              {strike(kWoodBlock, 480, 70ms), 65ms, 0.7}});
}

// Outcomes.

Samples coins() {
  // The gaps are uneven, from 45 to 85 ms, and the pitches are plain frequencies outside the
  // scale, so the coins seem to fall by chance.
  return inRoom(mix({{strike(kCoin, 2480, 260ms)},
                     {strike(kCoin, 3110, 220ms), 60ms, 0.7},
                     {strike(kCoin, 2210, 240ms), 145ms, 0.8},
                     {strike(kCoin, 2870, 200ms), 190ms, 0.55},
                     {strike(kCoin, 3350, 200ms), 260ms, 0.45},
                     {strike(kCoin, 2640, 450ms), 305ms, 0.7}}),
                200ms);
}

Samples win() {
  // Four harp notes climb 110 ms apart, each a little louder. After a longer gap the bell arrives,
  // with two quieter harp notes 10 and 20 ms behind it.
  return inRoom(mix({{strike(kHarp, pitch(G, 4), 600ms), 0ms, 0.7},
                     {strike(kHarp, pitch(C, 5), 600ms), 110ms, 0.75},
                     {strike(kHarp, pitch(E, 5), 600ms), 220ms, 0.8},
                     {strike(kHarp, pitch(G, 5), 900ms), 330ms, 0.85},
                     {strike(kBell, pitch(C, 6), 1300ms), 520ms},
                     {strike(kHarp, pitch(E, 5), 1200ms), 530ms, 0.4},
                     {strike(kHarp, pitch(C, 4), 1300ms), 540ms, 0.45}}),
                500ms);
}

Samples loss() {
  // The steps down take 200, 200 and then 240 ms, so the tune slows before it settles on A,
  // doubled an octave lower.
  return inRoom(mix({{strike(kHarp, pitch(E, 5), 600ms), 0ms, 0.9},
                     {strike(kHarp, pitch(C, 5), 600ms), 200ms, 0.85},
                     {strike(kHarp, pitch(B, 4), 500ms), 400ms, 0.8},
                     {strike(kHarp, pitch(A, 4), 1000ms), 640ms},
                     {strike(kHarp, pitch(A, 3), 1000ms), 650ms, 0.4}}),
                400ms);
}

// Tunes.

// Two rolled chords under a bell melody. It has died away by the time the splash fades.
Samples splashTune() {
  // Within a chord, notes that start later are shorter, so they fade together: the first chord's
  // end at 1600, 1620 and 1640 ms. The last voice stops at 3900 ms, and the room adds 700 ms.
  return inRoom(mix({{strike(kHarp, pitch(F, 3), 1600ms), 0ms, 0.7},
                     {strike(kHarp, pitch(C, 4), 1500ms), 120ms, 0.55},
                     {strike(kHarp, pitch(A, 4), 1400ms), 240ms, 0.55},
                     {strike(kBell, pitch(E, 5), 1200ms), 400ms, 0.8},
                     {strike(kBell, pitch(G, 5), 1000ms), 800ms, 0.7},
                     {strike(kBell, pitch(D, 6), 800ms), 1100ms, 0.55},
                     {strike(kHarp, pitch(C, 3), 2400ms), 1500ms, 0.7},
                     {strike(kHarp, pitch(G, 3), 2300ms), 1560ms, 0.5},
                     {strike(kHarp, pitch(E, 4), 2200ms), 1620ms, 0.5},
                     {strike(kBell, pitch(C, 6), 2200ms), 1680ms, 0.75}}),
                700ms);
}

// A ship's bell, which is struck in pairs.
Samples notificationChime() {
  const Samples stroke = strike(kBell, pitch(A, 5), 900ms);
  // A pair lasts 1120 ms, so the second pair, at 750 ms, starts while the first still rings.
  const Samples pair = mix({{stroke, 0ms, 0.8}, {stroke, 220ms}});
  return inRoom(mix({{pair}, {pair, 750ms}}), 400ms);
}

struct Sound {
  std::string_view file;
  Samples (*synthesise)();
  double peak;  // low for the sounds that every card of a deal or a cascade plays, since they add up
};

constexpr Sound kSounds[] = {
    {"click-4.mp3", click, 0.3},
    {"menu-4.mp3", screenOpens, 0.25},
    {"card-distr.mp3", cardDealt, 0.22},
    {"card-1.mp3", cardRiffled, 0.16},
    {"card-2-2.mp3", cardPickedUp, 0.2},
    {"card-9.mp3", cardPutDown, 0.3},
    {"cancel-2.mp3", cardSweptAway, 0.16},
    {"advice-1.mp3", hint, 0.22},
    {"cancel-1.mp3", undo, 0.2},
    {"purchase.mp3", coins, 0.3},
    {"win-1.mp3", win, 0.4},
    {"loose-2.mp3", loss, 0.3},
    {"logo.mp3", splashTune, 0.4},
    {"alarm.caf", notificationChime, 0.6},
};

// The extension picks the encoding: 16-bit PCM for .caf, MPEG Layer III for anything else. An
// existing file is overwritten.
void write(const std::filesystem::path& path, const Samples& samples) {
  const int format =
      path.extension() == ".caf" ? SF_FORMAT_CAF | SF_FORMAT_PCM_16 : SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
  SndfileHandle file(path.string(), SFM_WRITE, format, 1, kSampleRate);
  // A short write, as on a full disk, counts as a failure too. With one channel, the number of
  // items equals the number of samples.
  if (file.error() != SF_ERR_NO_ERROR || file.write(samples.data(), std::ssize(samples)) != std::ssize(samples)) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", path.string(), file.strError()));
  }
}

}  // namespace

void buildSounds(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  // withPeak divides by the loudest sample, so a sound must be neither empty nor silent.
  for (const Sound& sound : kSounds) write(folder / sound.file, withPeak(sound.synthesise(), sound.peak));
}

}  // namespace qd
