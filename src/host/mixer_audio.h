// Sound on SDL_mixer. Opening a device and decoding take time, so a thread of its own does all the work; and an open
// device keeps the processor busy, so it is closed while there is silence. Without a device nothing is heard.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "engine/ports.h"

namespace qd {

class MixerAudio : public Audio {
 public:
  explicit MixerAudio(std::filesystem::path resources) : resources_(std::move(resources)) {}

  void load(const std::string& effect) override { post(Action::Load, effect); }
  void play(const std::string& effect) override { post(Action::Play, effect); }
  void stream(const std::string& track) override { post(Action::Stream, track); }

 private:
  enum class Action { Load, Play, Stream };

  struct Order {
    Action action;
    std::filesystem::path file;
  };

  void post(Action action, const std::string& sound);
  std::optional<Order> nextOrder(const std::stop_token& stop, bool isOpen);
  void work(const std::stop_token& stop);

  std::filesystem::path resources_;
  std::mutex mutex_;
  std::condition_variable_any posted_;
  std::deque<Order> orders_;
  std::jthread worker_{[this](const std::stop_token& stop) { work(stop); }};
};

}  // namespace qd
