#include "promo/remote.h"

#include <algorithm>
#include <cctype>

#include "engine/strings.h"

namespace qd {
namespace {

bool hasScheme(const std::string& url, std::initializer_list<std::string_view> schemes) {
  const std::size_t end = url.find("://");
  if (end == std::string::npos || printable(url) != url) return false;
  std::string scheme = url.substr(0, end);
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return std::ranges::count(schemes, scheme) > 0;
}

bool isWebLink(const std::string& url) { return hasScheme(url, {"http", "https"}); }
bool isStoreLink(const std::string& url) { return hasScheme(url, {"market", "itms", "itms-apps", "itms-appss"}); }

constexpr double kFinestArt = 4;  // pixels per content unit, in the "@4x" art
constexpr double kRoomToSpare = 2;

}  // namespace

void openRemoteLink(const Engine& engine, const std::string& url) {
  if (isWebLink(url) || isStoreLink(url)) engine.ports.native.openLink(url);
}

RemotePicture remotePicture(const std::filesystem::path& file, Size pixels) {
  const auto picture = std::make_shared<const Picture>(Picture{file.filename(), file});
  return {std::make_shared<const Sprite>(Sprite{.picture = picture}), pixels};
}

PictureLimits pictureLimits(const Engine& engine, Size drawn) {
  const double density = std::min(kFinestArt, 1 / engine.display.unitsPerPixel);
  return {.largest = drawn * (kFinestArt * kRoomToSpare), .wanted = drawn * density};
}

std::optional<RemotePicture> loadPicture(const Engine& engine, const std::filesystem::path& file, Size drawn) {
  const std::optional<Size> pixels = engine.ports.pictures.sizeFromHeader(file);
  if (!pixels || !pictureLimits(engine, drawn).admits(*pixels)) return std::nullopt;
  return remotePicture(file, *pixels);
}

void downloadPicture(Engine& engine, const Owner& owner, const std::string& url, const std::filesystem::path& file,
                     Size drawn, PictureListener onDone) {
  const auto onKept = [file, onDone = std::move(onDone)](const std::optional<Size>& pixels) {
    if (onDone) onDone(pixels ? std::optional(remotePicture(file, *pixels)) : std::nullopt);
  };
  // The reply comes only while the owner lives.
  const auto onReply = [&engine, &owner, file, limits = pictureLimits(engine, drawn), onKept](const HttpReply& reply) {
    if (reply) {
      engine.keepPicture(owner, *reply, file, limits, onKept);
    } else {
      onKept(std::nullopt);
    }
  };
  if (isWebLink(url)) {
    engine.request(owner, {.url = url, .mostBytes = pictureLimits(engine, drawn).mostBytes(), .isPicture = true},
                   onReply);
  } else {
    engine.timeline.after(owner, 0ms, [onReply] { onReply(std::nullopt); });
  }
}

}  // namespace qd
