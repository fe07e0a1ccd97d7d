#include "promo/extbanners.h"

#include <algorithm>
#include <array>

#include "engine/digest.h"
#include "engine/strings.h"
#include "ui/button_factory.h"

namespace qd {
namespace {

constexpr double kBannerWidth = 409.6;
constexpr Size kBannerRoom{kBannerWidth, 2 * kBannerWidth};  // a banner may be taller than it is wide, but not much
constexpr double kCloseSide = 40;
constexpr Size kNarrowLinkScreen{768, 1024};
// Room for a few dozen banners at the size that the screen needs, and for at least three that are as large as may be.
constexpr std::uintmax_t kMostBytesKept = std::uintmax_t{64} << 20U;

std::string deviceIdentifier(const DeviceInfo& device, const std::string& key) {
  if (device.platform == Platform::Windows || device.platform == Platform::MacOS) return device.deviceId;
  if (device.platform == Platform::IOS) {
    for (const std::string& id : {device.advertisingId, device.vendorId}) {
      if (!id.empty()) return hmacMd5(id, key);
    }
  }
  return hmacMd5(device.deviceId, key);
}

AdFields adFieldsFor(const Global& global) {
  const std::string platform = global.onAndroid ? "android" : "ios";
  const bool isWide = !global.onAndroid && Size{global.sW, global.sH} != kNarrowLinkScreen;
  return {.platform = platform,
          .picture = fmt::format("{}_image_{}", platform, bannerLanguage(global.engine.ports.device.uiLanguage)),
          .link = platform + (isWide ? "_link_wide" : "_link")};
}

// A blank may stand in a file name, but not in an address.
std::string withBlanksEscaped(std::string_view name) {
  std::string escaped;
  for (const char c : name) escaped += c == ' ' ? "%20" : std::string(1, c);
  return escaped;
}

// A folder of the client's own: whatever else has its name is put out of the way.
std::filesystem::path madeFolder(const std::filesystem::path& folder) {
  std::error_code error;
  if (!is_directory(symlink_status(folder, error))) {
    remove(folder, error);
    create_directory(folder, error);
  }
  return folder;
}

// The names of what the folder holds; nothing for one that cannot be read.
std::vector<std::filesystem::path> entriesOf(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> entries;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    entries.push_back(entry->path());
  }
  return entries;
}

std::uintmax_t bytesIn(const std::filesystem::path& folder) {
  std::uintmax_t bytes = 0;
  for (const std::filesystem::path& entry : entriesOf(folder)) {
    std::error_code error;
    if (is_regular_file(symlink_status(entry, error))) bytes += file_size(entry, error);
  }
  return bytes;
}

// The picture has its close sign drawn into its top right corner.
void addBanner(Group& screen, Size screenSize, const RemotePicture& picture, std::function<void()> onFollow) {
  Group& banner = screen.add();
  banner.moveTo({screenSize.width / 2, screenSize.height / 2});
  banner.add<Rect>(screenSize, kBlack.withAlpha(0.7)).onTouch = [](const Touch&) { return true; };

  Image& image = banner.add<Image>(picture.sprite, picture.pixels * (kBannerWidth / picture.pixels.width));
  actOn(image, Phase::Ended, [&banner, onFollow = std::move(onFollow)] {
    onFollow();
    banner.remove();
  });

  Rect& closeSquare = banner.add<Rect>(Size{kCloseSide, kCloseSide}, kBlack);
  closeSquare.anchor = {1, 0};
  closeSquare.moveTo({kBannerWidth / 2, -std::min(image.height(), screenSize.height) / 2});  // in reach, however tall
  closeSquare.isVisible = false;
  closeSquare.isHitTestable = true;
  actOn(closeSquare, Phase::Ended, [&banner] { banner.remove(); });
}

}  // namespace

std::string_view bannerLanguage(std::string_view uiLanguage) {
  constexpr std::array<std::string_view, 4> kRussianReaders{"русский", "Русский", "Беларуская\u202C", "українська"};
  return uiLanguage.starts_with("ru") || std::ranges::count(kRussianReaders, uiLanguage) > 0 ? "ru" : "en";
}

Banners::Banners(Global& global)
    : engine_(global.engine),
      baseUrl_(global.build.banner_url),
      deviceId_(deviceIdentifier(engine_.ports.device, global.build.banner_hmac_key)),
      fields_(adFieldsFor(global)),
      storage_(engine_.ports.log, engine_.ports.folders.documents / "banners.db",
               "CREATE TABLE IF NOT EXISTS settings (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, value TEXT)"),
      folder_(madeFolder(engine_.ports.folders.caches / "banners")) {
  for (const auto& [name, value] : {std::pair{"first_run", "1"}, {"app_id", ""}, {"show_banner", "0"}}) {
    if (!getSettingBanner(name)) setSettingBanner(name, value);
  }
  flaggedId_ = parseWhole(getSettingBanner("show_banner").value_or("")).value_or(0);

  // The service gets its values unencoded, and one action twice. It may have come to rely on both.
  const std::string& appName = engine_.ports.device.appName;
  post(fmt::format("app_name={}&action=sendUserInfo&adv_id={}", appName, deviceId_));
  post("action=getAds&app_name=" + appName, [this](const std::string& body) { receiveAds(body); });
  post("action=getUserInfo&action=getUserInfo&adv_id=" + deviceId_, [this](const std::string& body) {
    if (isJson(body)) setSettingBanner("banners_installed_apps", body);
  });
}

// The banner comes a moment later, once its picture is decoded; one that is no whole picture is fetched again.
void Banners::showBanner(Group& screen) {
  const std::optional<Ad> ad = chooseAd();
  if (!ad || ad->picture.empty()) return;
  loadPicture(engine_, screen, cachedFile(*ad), kBannerRoom,
              [this, &screen, ad](const std::optional<RemotePicture>& picture) {
                if (!picture) return;
                flag(0);
                addBanner(screen, engine_.display.size, *picture, [this, ad] { follow(*ad); });
                post(fmt::format("action=save_show_ad&app={}&to_app={}", getSettingBanner("app_id").value_or(""),
                                 ad->old_app_id));
              });
}

std::optional<std::string> Banners::getSettingBanner(const std::string& name) {
  const auto rows = storage_.run("SELECT value FROM settings WHERE name = ? ORDER BY id LIMIT 1", {name});
  return rows.empty() ? std::nullopt : std::optional(rows.front().front().value_or(""));
}

void Banners::setSettingBanner(const std::string& name, const std::string& value) {
  storage_.run(getSettingBanner(name) ? "UPDATE settings SET value = ? WHERE name = ?"
                                      : "INSERT INTO settings (value, name) VALUES (?, ?)",
               {value, name});
}

void Banners::flag(std::int64_t id) {
  flaggedId_ = id;
  setSettingBanner("show_banner", std::to_string(id));
}

void Banners::post(std::string form, std::function<void(const std::string&)> onReply) {
  if (baseUrl_.empty()) return;
  HttpRequest request{.url = baseUrl_ + "/banner/get_banners.php",
                      .headers = {{"User-Agent", "Tallyrock Network Agent/1.00"},
                                  {"Content-Type", "application/x-www-form-urlencoded"},
                                  {"Accept-Language", "en-US"}},
                      .postBody = std::move(form)};
  engine_.request(engine_, std::move(request), [onReply = std::move(onReply)](const HttpReply& reply) {
    if (reply && onReply) onReply(*reply);
  });
}

void Banners::receiveAds(const std::string& body) {
  const std::optional<AdList> list = parseAdList(body, fields_);
  if (!list) return;
  setSettingBanner("ads", body);
  keepOnly(list->ads);
  if (list->ads.empty()) return;

  std::int64_t newestId = 0;
  toFetch_.clear();
  for (const Ad& ad : list->ads) {
    std::error_code error;
    if (ad.picture.empty() || exists(cachedFile(ad), error)) continue;
    newestId = std::max(newestId, ad.id);
    const auto fetched = std::ranges::find(toFetch_, ad.picture, &Ad::picture);
    if (fetched == toFetch_.end()) {
      toFetch_.push_back(ad);
    } else if (ad.id > fetched->id) {
      *fetched = ad;
    }
  }
  // The newest first, as it is the one to show at once; and where there is no room for it, no ad is new.
  std::ranges::stable_sort(toFetch_, std::ranges::greater{}, &Ad::id);
  // In the first list every ad is new, so it only fills the cache.
  const bool isAnyFetched = fetchPictures();
  if (isAnyFetched && newestId > 0 && getSettingBanner("first_run") != "1") flag(newestId);
  setSettingBanner("first_run", "0");
  if (list->app_id) setSettingBanner("app_id", *list->app_id);
}

// What no ad names any more is removed.
void Banners::keepOnly(const std::vector<Ad>& ads) {
  for (const std::filesystem::path& entry : entriesOf(folder_)) {
    std::error_code error;
    if (std::ranges::count(ads, entry.filename().string(), &Ad::picture) == 0) remove_all(entry, error);
  }
}

// Starts the downloads that the folder has room for, each as one that is as large as may be until it is kept, and
// tells whether it started any.
bool Banners::fetchPictures() {
  const std::uintmax_t mostBytes = pictureLimits(engine_, kBannerRoom).mostBytes();
  bool hasStarted = false;
  while (!toFetch_.empty() && bytesIn(folder_) + bytesComing_ + mostBytes <= kMostBytesKept) {
    const Ad ad = toFetch_.front();
    toFetch_.pop_front();
    bytesComing_ += mostBytes;
    downloadPicture(engine_, engine_, baseUrl_ + "/static/ads/" + withBlanksEscaped(ad.picture), cachedFile(ad),
                    kBannerRoom, [this, mostBytes](const std::optional<RemotePicture>& /*picture*/) {
                      bytesComing_ -= mostBytes;
                      fetchPictures();
                    });
    hasStarted = true;
  }
  return hasStarted;
}

std::optional<Ad> Banners::chooseAd() {
  const std::vector<Ad> ads = parseAdList(getSettingBanner("ads").value_or(""), fields_).value_or(AdList{}).ads;
  if (ads.empty()) return std::nullopt;
  const Ad& drawn = ads[engine_.random.index(ads.size())];
  const auto flagged = std::ranges::find(ads.rbegin(), ads.rend(), flaggedId_, &Ad::id);
  return flaggedId_ != 0 && flagged != ads.rend() ? *flagged : drawn;
}

void Banners::follow(const Ad& ad) {
  post(fmt::format("action=redirect_save_ads&app={}&adv_id={}&path={}&to_app={}",
                   getSettingBanner("app_id").value_or(""), deviceId_, ad.link, ad.old_app_id));
  openRemoteLink(engine_, ad.link);
}

}  // namespace qd
