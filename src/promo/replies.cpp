#include "promo/replies.h"

#include <nlohmann/json.hpp>
#include <span>

#include "engine/strings.h"

namespace qd {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxLabelBytes = 100;
// Each entry costs a download, and thousands of those at once would leave the app no file to save to.
constexpr std::size_t kMaxEntries = 200;

Json parse(std::string_view body) { return Json::parse(body, nullptr, false); }

// Null when there is no such field. A reference, because copying a deeply nested value would overflow the stack.
const Json& field(const Json& object, const std::string& key) {
  static const Json kNull;
  return object.contains(key) ? object[key] : kNull;
}

// The services write numbers now as numbers, now as texts.
std::string textOf(const Json& object, const std::string& key) {
  const Json& value = field(object, key);
  if (value.is_string()) return value.get<std::string>();
  return value.is_number() ? value.dump() : "";
}

std::optional<double> numberOf(const Json& object, const std::string& key) { return parseNumber(textOf(object, key)); }

std::span<const Json> firstEntries(const Json& list) {
  if (!list.is_array()) return {};
  const auto& entries = list.get_ref<const Json::array_t&>();
  return {entries.data(), std::min<std::size_t>(entries.size(), kMaxEntries)};
}

std::string labelOf(const Json& object, const std::string& key) {
  return std::string(cutToBytes(printable(textOf(object, key)), kMaxLabelBytes));
}

bool isPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && without(printable(name), "/\\") == name;
}

std::optional<Ad> adOf(const Json& entry, const AdFields& fields) {
  if (!entry.is_object()) return std::nullopt;
  Ad ad{.id = parseWhole(textOf(entry, "id")).value_or(0), .old_app_id = textOf(entry, "old_app_id")};
  if (numberOf(entry, fields.platform) != 1) return ad;
  ad.picture = textOf(entry, fields.picture);
  ad.link = textOf(entry, fields.link);
  return isPlainFileName(ad.picture) ? std::optional(ad) : std::nullopt;
}

PromotedGame gameOf(const Json& entry) {
  return {labelOf(entry, "name"), textOf(entry, "img"), textOf(entry, "url_google"), textOf(entry, "url_apple")};
}

std::optional<FeaturedGame> featuredGameOf(const Json& entry) {
  const std::optional<double> version = numberOf(entry, "version");
  const std::optional<double> maxShows = numberOf(entry, "max_shows");
  if (!version || !maxShows) return std::nullopt;
  return FeaturedGame{gameOf(entry),
                      labelOf(entry, "id"),
                      *version,
                      *maxShows,
                      textOf(entry, "featured_img_portrait"),
                      textOf(entry, "featured_img_close")};
}

}  // namespace

std::optional<AdList> parseAdList(std::string_view body, const AdFields& fields) {
  const Json reply = parse(body);
  if (reply.is_discarded()) return std::nullopt;

  AdList list;
  if (std::string id = textOf(reply, "app_id"); !id.empty()) list.app_id = std::move(id);
  const Json& entries = field(reply, "ads");
  if (!entries.is_array()) return list;
  const double count = numberOf(reply, "cnt").value_or(0);
  for (double position = 1; const Json& entry : firstEntries(entries)) {
    if (position++ > count) break;
    if (std::optional<Ad> ad = adOf(entry, fields)) list.ads.push_back(std::move(*ad));
  }
  return list;
}

bool isJson(std::string_view body) { return Json::accept(body); }

std::optional<PromoList> parsePromoList(std::string_view body) {
  const Json reply = parse(body);
  const Json& entries = field(reply, "games");
  if (!entries.is_array()) return std::nullopt;

  PromoList list;
  for (const Json& entry : firstEntries(entries)) {
    list.our_games.push_back(gameOf(entry));
    if (numberOf(entry, "featured") == 1) list.featured_game = featuredGameOf(entry);
  }
  return list;
}

}  // namespace qd
