// The two data files that ship with the app: the games' rules texts, and the stakes of the Drossiks games.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/coins.h"
#include "core/language_data.h"
#include "engine/ports.h"

namespace qd {

struct RulesSection {
  std::string header;
  std::string text;
};

// By game id. Empty when the file is missing or broken.
using Rules = std::map<std::string, std::vector<RulesSection>>;

Rules loadRules(const Ports& ports, Lang lang);

class Stakes {
 public:
  explicit Stakes(const Ports& ports);

  // Nothing when the file, the game's entry or the key is missing, or the value is not a whole number of 0 or more.
  std::optional<Coins> amount(const std::string& game, const std::string& key) const;

 private:
  std::map<std::pair<std::string, std::string>, Coins> amounts_;
};

}  // namespace qd
