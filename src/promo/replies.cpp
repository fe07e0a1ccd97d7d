#include "promo/replies.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <span>
#include <vector>

#include "engine/strings.h"

namespace qd {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxLabelBytes = 100;
// Each entry costs a download, and thousands of those at once would leave the app no file to save to.
constexpr std::size_t kMaxEntries = 200;

// What is read of a reply: some fields of its object, and some of each entry of one list among them.
struct ListShape {
  std::vector<std::string_view> fields;
  std::string_view list;
  std::vector<std::string_view> entryFields;
};

// Keeps of a reply only what is read: the plain values of the fields that the shape names, in the reply's object and in
// the first entries of its list. The rest is checked to be JSON and let go of, so that a reply of a great many entries,
// or nested ever deeper, costs little more than its text. A value that is read and nests reads as null.
class ListReader {
 public:
  explicit ListReader(const ListShape& shape) : shape_(shape) {}

  Json take() { return std::move(reply_); }

  bool null() { return keep(nullptr); }
  bool boolean(bool value) { return keep(value); }
  bool number_integer(Json::number_integer_t value) { return keep(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return keep(value); }
  bool number_float(Json::number_float_t value, const std::string& /*text*/) { return keep(value); }
  bool string(std::string& value) { return keep(std::move(value)); }
  bool binary(Json::binary_t& /*value*/) { return keep(nullptr); }
  bool key(std::string& name) {
    if (isKeeping()) key_ = std::move(name);
    return true;
  }
  bool start_object(std::size_t /*size*/) { return open(Json::value_t::object); }
  bool start_array(std::size_t /*size*/) { return open(Json::value_t::array); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool parse_error(std::size_t /*at*/, const std::string& /*token*/, const Json::exception& /*error*/) { return false; }

 private:
  enum Level : std::size_t { kReply, kField, kEntry, kEntryField };

  bool isKeeping() const { return depth_ == open_.size(); }

  static bool names(const std::vector<std::string_view>& fields, std::string_view key) {
    return std::ranges::find(fields, key) != fields.end();
  }

  // Where a value that comes now is kept; null when it is not read.
  Json* place() {
    if (open_.empty()) return &reply_;
    Json& parent = *open_.back();
    switch (open_.size()) {
      case kField: return key_ == shape_.list || names(shape_.fields, key_) ? &parent[key_] : nullptr;
      case kEntry:
        if (parent.size() == kMaxEntries) return nullptr;
        parent.push_back(nullptr);
        return &parent.back();
      default: return names(shape_.entryFields, key_) ? &parent[key_] : nullptr;
    }
  }

  // The reply is an object, the list an array, and each of its entries an object.
  bool mayOpen(Json::value_t type) const {
    switch (open_.size()) {
      case kReply: return type == Json::value_t::object;
      case kField: return type == Json::value_t::array && key_ == shape_.list;
      case kEntry: return type == Json::value_t::object;
      default: return false;
    }
  }

  bool keep(Json value) {
    if (isKeeping()) {
      if (Json* const at = place()) *at = std::move(value);
    }
    return true;
  }

  bool open(Json::value_t type) {
    if (isKeeping()) {
      Json* const at = place();
      if (at != nullptr && mayOpen(type)) {
        *at = Json(type);
        open_.push_back(at);
      }
    }
    ++depth_;
    return true;
  }

  bool close() {
    --depth_;
    if (open_.size() > depth_) open_.pop_back();
    return true;
  }

  const ListShape& shape_;
  Json reply_;
  std::vector<Json*> open_;  // the reply, the list and the entry, as far as they are open and kept
  std::size_t depth_ = 0;    // of all that is open
  std::string key_;
};

// The parser keeps what it has read since the last text or number, to name it in an error, and spells each tab or line
// break there as eight characters. Blanks between values mean nothing, so each run of them is made one space first,
// and a reply that is nearly all blanks costs no more than its text.
std::string withBlanksFolded(std::string_view json) {
  std::string folded;
  folded.reserve(json.size());
  bool isInText = false;
  bool isEscaped = false;
  bool isAfterBlank = false;
  for (const char c : json) {
    if (isInText) {
      folded += c;
      isInText = isEscaped || c != '"';
      isEscaped = !isEscaped && c == '\\';
      continue;
    }
    const bool isBlank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (!isBlank || !isAfterBlank) folded += isBlank ? ' ' : c;
    isInText = c == '"';
    isAfterBlank = isBlank;
  }
  return folded;
}

Json parse(std::string_view body, const ListShape& shape) {
  ListReader reader(shape);
  return Json::sax_parse(withBlanksFolded(body), &reader) ? reader.take() : Json(Json::value_t::discarded);
}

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

std::span<const Json> entriesOf(const Json& list) {
  if (!list.is_array()) return {};
  return list.get_ref<const Json::array_t&>();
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
  const Json reply =
      parse(body, {{"app_id", "cnt"}, "ads", {"id", "old_app_id", fields.platform, fields.picture, fields.link}});
  if (reply.is_discarded()) return std::nullopt;

  AdList list;
  if (std::string id = textOf(reply, "app_id"); !id.empty()) list.app_id = std::move(id);
  const Json& entries = field(reply, "ads");
  if (!entries.is_array()) return list;
  const double count = numberOf(reply, "cnt").value_or(0);
  for (double position = 1; const Json& entry : entriesOf(entries)) {
    if (position++ > count) break;
    if (std::optional<Ad> ad = adOf(entry, fields)) list.ads.push_back(std::move(*ad));
  }
  return list;
}

bool isJson(std::string_view body) { return Json::accept(withBlanksFolded(body)); }

std::optional<PromoList> parsePromoList(std::string_view body) {
  const Json reply = parse(body, {{},
                                  "games",
                                  {"id", "name", "img", "url_google", "url_apple", "featured", "version", "max_shows",
                                   "featured_img_portrait", "featured_img_close"}});
  const Json& entries = field(reply, "games");
  if (!entries.is_array()) return std::nullopt;

  PromoList list;
  for (const Json& entry : entriesOf(entries)) {
    list.our_games.push_back(gameOf(entry));
    if (numberOf(entry, "featured") == 1) list.featured_game = featuredGameOf(entry);
  }
  return list;
}

}  // namespace qd
