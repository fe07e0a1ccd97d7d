// The save record: the user's state, kept in one file of comma-ended key=value pairs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "core/coins.h"
#include "engine/ports.h"

namespace qd {

inline constexpr int kCardBacks = 4;
inline constexpr std::int64_t kNoCountdown = -1;

// The members carry the names of their keys, and start at the values of a first start.
struct Record {
  bool sounds = true;
  std::int64_t rubaska_pas = 1;  // the solitaires' card back, from 1 to kCardBacks
  Coins coins = 1000;
  std::int64_t coins_lt = 0;  // the time of the first start
  std::int64_t launches = 0;
  std::int64_t featured_shown = 0;
  std::int64_t featured_shown_launch = 0;
  std::int64_t wins_pas_counter = 0;
  std::int64_t wins_drx_counter = 0;
  std::string pad_or_phone = "default";  // or "pad" or "phone"
  bool need_to_change_template = false;
  std::string player_name;
  std::int64_t NextCoinsTime = kNoCountdown;  // when the free coins are due, in seconds since the epoch
  bool rated = false;
  std::map<std::string, std::string> others;  // the featured games' versions, and keys that this build does not know
};

class Saves {
 public:
  // Loads the record or creates it, counts the start and saves.
  Saves(const Ports& ports, const std::string& defaultName);

  Record& data() { return record_; }
  const Record& data() const { return record_; }

  // A failure is logged; the record stays as it is in memory. A file that could not be read whole is first copied to
  // the same name with ".damaged" added.
  void save();

  // Changes the balance and saves.
  void addCoins(Coins amount);

 private:
  Log& log_;
  std::filesystem::path file_;
  bool keepDamaged();

  Record record_;
  bool isFileUnreadable_ = false;
  std::optional<std::string> damaged_;  // the content of a file that could not be read whole, until it is kept
};

}  // namespace qd
