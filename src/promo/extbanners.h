// The banner service's client: it keeps the list of ads and their pictures on the device, and shows one when asked.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/database.h"
#include "core/global.h"
#include "promo/remote.h"
#include "promo/replies.h"

namespace qd {

class Banners {
 public:
  // Opens its database and sends the start-up requests.
  explicit Banners(Global& global);

  // The id of a new ad that waits to be shown at the next chance; 0 for none.
  std::int64_t immediateShowBanner() const { return flaggedId_; }

  // Lays the flagged ad, or else a random one, over the screen; or nothing, when that ad's picture is not at hand.
  void showBanner(Group& screen);

 private:
  std::optional<std::string> getSettingBanner(const std::string& name);
  void setSettingBanner(const std::string& name, const std::string& value);
  void flag(std::int64_t id);

  void post(std::string form, std::function<void(const std::string&)> onReply = {});
  void receiveAds(const std::string& body);
  std::filesystem::path cachedFile(const Ad& ad) const { return folder_ / ad.picture; }
  void keepOnly(const std::vector<Ad>& ads);
  bool fetchPictures();

  std::optional<Ad> chooseAd();
  void follow(const Ad& ad);

  Engine& engine_;
  std::string baseUrl_;
  std::string deviceId_;
  AdFields fields_;
  Database storage_;
  std::int64_t flaggedId_ = 0;
  // The pictures, under the names that the service gives them, and none of the app's own files.
  std::filesystem::path folder_;
  std::deque<Ad> toFetch_;
  std::uintmax_t bytesComing_ = 0;  // at most, by the pictures under way
};

// "ru" or "en", for the language of the device's own interface.
std::string_view bannerLanguage(std::string_view uiLanguage);

}  // namespace qd
