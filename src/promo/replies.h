// What the banner and the cross-promotion service answer, as typed values. Nothing in a reply is trusted: a field that
// is missing or of the wrong type reads as empty.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qd {

// An ad as it is on one platform, in one language.
struct Ad {
  std::int64_t id = 0;
  std::string old_app_id;  // the promoted app's id at the service
  std::string picture;     // a plain file name; empty when the ad has no variant for the platform
  std::string link;
};

struct AdList {
  std::optional<std::string> app_id;  // this app's id at the service
  std::vector<Ad> ads;
};

// The fields of an ad that concern this device.
struct AdFields {
  std::string platform;
  std::string picture;
  std::string link;
};

// Nothing unless the body is JSON. An ad whose picture has no plain file name is left out.
std::optional<AdList> parseAdList(std::string_view body, const AdFields& fields);

bool isJson(std::string_view body);

struct PromotedGame {
  std::string name;
  std::string img;
  std::string url_google;
  std::string url_apple;
};

struct FeaturedGame : PromotedGame {
  std::string id;
  double version = 0;
  double max_shows = 0;
  std::string featured_img_portrait;
  std::string featured_img_close;
};

struct PromoList {
  std::vector<PromotedGame> our_games;
  std::optional<FeaturedGame> featured_game;
};

// Nothing unless the body is an object with a list of games. The last entry marked as featured is the featured game,
// provided that it says its version and how often to show it.
std::optional<PromoList> parsePromoList(std::string_view body);

}  // namespace qd
