/*
 * Filters links by their scheme, and turns picture files into sprites that fit the place where
 * they are drawn. Loading and downloading share the same limits and the same wrapper around the
 * listener, so callers get a picture or nothing in the same form from both.
 */
#include "promo/remote.h"

#include <algorithm>
#include <cctype>

#include "engine/strings.h"

namespace qd {
namespace {

bool hasScheme(const std::string& url, std::initializer_list<std::string_view> schemes) {
  const std::size_t end = url.find("://");
  // A link that printable() would change is refused whole, not repaired.
  if (end == std::string::npos || printable(url) != url) return false;
  std::string scheme = url.substr(0, end);
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return std::ranges::count(schemes, scheme) > 0;
}

bool isWebLink(const std::string& url) { return hasScheme(url, {"http", "https"}); }
bool isStoreLink(const std::string& url) { return hasScheme(url, {"market", "itms", "itms-apps", "itms-appss"}); }

constexpr double kFinestArt = 4;  // pixels per content unit, in the "@4x" art
constexpr double kRoomToSpare = 2;

RemotePicture remotePicture(const std::filesystem::path& file, const KeptPicture& kept) {
  const auto picture = std::make_shared<const Picture>(Picture{file.filename(), file, kept.decoded});
  return {std::make_shared<const Sprite>(Sprite{.picture = picture}), kept.pixels, kept.sent};
}

PictureKept listenerFor(const std::filesystem::path& file, PictureListener onDone) {
  return [file, onDone = std::move(onDone)](const std::optional<KeptPicture>& kept) {
    // The listener may be empty, as it is by default for a download.
    if (onDone) onDone(kept ? std::optional(remotePicture(file, *kept)) : std::nullopt);
  };
}

}  // namespace

void openRemoteLink(const Engine& engine, const std::string& url) {
  if (isWebLink(url) || isStoreLink(url)) engine.ports.native.openLink(url);
}

PictureLimits pictureLimits(const Engine& engine, Size drawn) {
  // For 60 by 60 units at 0.5 units per pixel, the density is 2: 120 by 120 pixels are wanted, and
  // up to 480 by 480 accepted. Displays finer than 4 pixels per unit still want 4.
  const double density = std::min(kFinestArt, 1 / engine.display.unitsPerPixel);
  return {.largest = drawn * (kFinestArt * kRoomToSpare), .wanted = drawn * density};
}

void loadPicture(Engine& engine, const Owner& owner, const std::filesystem::path& file, Size drawn,
                 PictureListener onLoaded) {
  engine.decodePicture(owner, file, pictureLimits(engine, drawn), listenerFor(file, std::move(onLoaded)));
}

void downloadPicture(Engine& engine, const Owner& owner, const std::string& url, const std::filesystem::path& file,
                     Size drawn, PictureListener onDone) {
  const PictureKept onKept = listenerFor(file, std::move(onDone));
  if (isWebLink(url)) {
    engine.fetchPicture(owner, url, file, pictureLimits(engine, drawn), onKept);
  } else {
    // Even a refused link is answered from the timeline, so the listener never runs inside this
    // call, while its caller may still be under construction. Store links are refused here too.
    engine.timeline.after(owner, 0ms, [onKept] { onKept(std::nullopt); });
  }
}

}  // namespace qd
