#include "host/mixer_audio.h"

#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <map>

#include "host/sdl.h"

namespace qd {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;  // a deal starts a sound for every card
constexpr Duration kIdleTime = 5s;

// Left to itself, ALSA prints a line for every step of its search for a sound card that is not there.
void ignoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

// The device, open only on demand, and the sounds decoded for it.
class Mixer {
 public:
  Mixer() { snd_lib_error_set_handler(ignoreAlsaError); }
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer() {
    close();
    effects_.clear();
    Mix_Quit();
    quitAudio();
  }

  Mix_Chunk* load(const std::filesystem::path& file) {
    if (!open()) return nullptr;
    const auto [effect, isNew] = effects_.try_emplace(file);
    if (isNew) effect->second.reset(Mix_LoadWAV(file.c_str()));
    return effect->second.get();
  }

  void play(const std::filesystem::path& file) {
    if (Mix_Chunk* const effect = load(file)) Mix_PlayChannel(-1, effect, 0);
  }

  void stream(const std::filesystem::path& file) {
    if (!open()) return;
    track_.reset(Mix_LoadMUS(file.c_str()));
    if (track_) Mix_PlayMusic(track_.get(), 0);
  }

  bool isOpen() const { return state_ == State::Open; }

  void closeIfSilent() {
    if (state_ == State::Open && Mix_Playing(-1) == 0 && Mix_PlayingMusic() == 0) close();
  }

 private:
  enum class State { Untried, Open, Closed, Absent };

  // The format may not change, so that the decoded effects suit every opening. A device that has opened once is worth
  // trying again.
  bool open() {
    if (state_ == State::Open || state_ == State::Absent) return state_ == State::Open;
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, 0) != 0) {
      quitAudio();
      if (state_ == State::Untried) state_ = State::Absent;
      return false;
    }
    Mix_AllocateChannels(kChannels);
    state_ = State::Open;
    return true;
  }

  void close() {
    if (state_ != State::Open) return;
    track_.reset();
    Mix_CloseAudio();
    quitAudio();
    state_ = State::Closed;
  }

  // SDL's audio watches for sound cards that come and go, and with ALSA it looks ten times a second, so it is only
  // started for as long as a device is open.
  static void quitAudio() {
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  State state_ = State::Untried;
  std::map<std::filesystem::path, Handle<Mix_Chunk, Mix_FreeChunk>> effects_;
  Handle<Mix_Music, Mix_FreeMusic> track_;
};

}  // namespace

void MixerAudio::post(Action action, const std::string& sound) {
  const std::scoped_lock lock(mutex_);
  orders_.push_back({action, resources_ / sound});
  posted_.notify_one();
}

// None when the work is to stop, or while a device is open, after a while without one. With the device closed there is
// nothing to look after, so the thread sleeps until it is given work.
std::optional<MixerAudio::Order> MixerAudio::nextOrder(const std::stop_token& stop, bool isOpen) {
  std::unique_lock lock(mutex_);
  const auto isPosted = [this] { return !orders_.empty(); };
  if (!(isOpen ? posted_.wait_for(lock, stop, kIdleTime, isPosted) : posted_.wait(lock, stop, isPosted))) {
    return std::nullopt;
  }
  Order order = std::move(orders_.front());
  orders_.pop_front();
  return order;
}

void MixerAudio::work(const std::stop_token& stop) {
  Mixer mixer;
  while (!stop.stop_requested()) {
    const std::optional<Order> order = nextOrder(stop, mixer.isOpen());
    if (!order) {
      mixer.closeIfSilent();
      continue;
    }
    switch (order->action) {
      case Action::Load: mixer.load(order->file); break;
      case Action::Play: mixer.play(order->file); break;
      case Action::Stream: mixer.stream(order->file); break;
    }
  }
}

}  // namespace qd
