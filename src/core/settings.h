// The settings store: named values in a database, each with a tag that gives away a change made outside the app.
#pragma once

#include <string>

#include "core/build_settings.h"
#include "core/database.h"

namespace qd {

class Settings {
 public:
  using Value = Database::Value;

  Settings(const Ports& ports, const BuildSettings& build);

  // The number 0 for a setting that is missing or whose tag does not match.
  Value getSetting(const std::string& name);
  void setSetting(const std::string& name, const Value& value);

 private:
  std::string tag(const std::string& name, const std::string& value) const { return enhash(value + name + value); }
  std::string enhash(const std::string& text) const;

  const BuildSettings& build_;
  Platform platform_;
  Database storage_;
};

}  // namespace qd
