/*
 * Reads JSON files from the resources folder into maps that are looked up by game. Both loaders go
 * through one helper that turns a missing or broken file into an empty object, and they skip
 * entries of the wrong shape, so bad data leaves gaps instead of stopping the app.
 */
#include "core/game_data.h"

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/strings.h"

namespace qd {
namespace {

using Json = nlohmann::json;

Json loadObject(const Ports& ports, const char* name, const char* missingMessage) {
  const std::optional<std::string> content = readFile(ports.folders.resources / name);
  if (!content) ports.log.write(missingMessage);
  Json json = Json::parse(content.value_or(""), nullptr, false);
  // With exceptions off, a failed parse, that of the empty text included, yields a value that is
  // no object.
  return json.is_object() ? std::move(json) : Json::object();
}

// The key must be tested first: indexing a const object with an absent key is undefined.
bool hasText(const Json& object, const char* key) { return object.contains(key) && object[key].is_string(); }

}  // namespace

Rules loadRules(const Ports& ports, Lang lang) {
  const char* const file = lang == Lang::English ? "data/rules_en.json" : "data/rules.json";
  // Kept in a variable because items() only refers to the object that it walks.
  const Json games = loadObject(ports, file, "[ERROR]:no rules file");
  Rules rules;
  for (const auto& [game, sections] : games.items()) {
    for (const Json& section : sections) {
      if (!hasText(section, "header") || !hasText(section, "text")) continue;
      rules[game].push_back({section["header"].get<std::string>(), section["text"].get<std::string>()});
    }
  }
  return rules;
}

Stakes::Stakes(const Ports& ports) {
  const Json games = loadObject(ports, "data/drx_coins.json", "[ERROR]:no coins file");
  for (const auto& [game, entry] : games.items()) {
    for (const auto& [key, value] : entry.items()) {
      if (!value.is_string() && !value.is_number()) continue;
      // A stake may be written as 50 or "50"; both reach the parser as the same text.
      const std::optional<Coins> coins = parseWhole(value.is_string() ? value.get<std::string>() : value.dump());
      if (coins && *coins >= 0) amounts_[{game, key}] = *coins;
    }
  }
}

std::optional<Coins> Stakes::amount(const std::string& game, const std::string& key) const {
  const auto found = amounts_.find({game, key});
  return found == amounts_.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace qd
