#include "promo/remote.h"

#include <algorithm>
#include <cctype>

#include "engine/files.h"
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

RemotePicture pictureIn(const std::filesystem::path& file, Size pixels) {
  const auto picture = std::make_shared<const Picture>(Picture{file.filename(), file});
  return {std::make_shared<const Sprite>(Sprite{.picture = picture}), pixels};
}

// The content is tried under another name, so that the file never holds anything but a picture.
std::optional<RemotePicture> keep(const Engine& engine, std::string_view content, const std::filesystem::path& file) {
  const std::filesystem::path trial = file.string() + ".part";
  if (!writeFileAtomically(trial, content)) return std::nullopt;
  std::error_code error;
  if (const std::optional<Size> pixels = engine.ports.pictures.decodedSize(trial)) {
    std::filesystem::rename(trial, file, error);
    if (!error) return pictureIn(file, *pixels);
  }
  std::filesystem::remove(trial, error);
  return std::nullopt;
}

}  // namespace

void openRemoteLink(const Engine& engine, const std::string& url) {
  if (isWebLink(url) || isStoreLink(url)) engine.ports.native.openLink(url);
}

std::optional<RemotePicture> loadPicture(const Engine& engine, const std::filesystem::path& file) {
  const std::optional<Size> pixels = engine.ports.pictures.decodedSize(file);
  return pixels ? std::optional(pictureIn(file, *pixels)) : std::nullopt;
}

void downloadPicture(Engine& engine, const Owner& owner, const std::string& url, const std::filesystem::path& file,
                     PictureListener onDone) {
  const auto onReply = [&engine, file, onDone = std::move(onDone)](const HttpReply& reply) {
    const std::optional<RemotePicture> picture = reply ? keep(engine, *reply, file) : std::nullopt;
    if (!onDone) return;
    if (!picture) engine.log("Network error - download failed");
    onDone(picture);
  };
  if (isWebLink(url)) {
    engine.request(owner, {.url = url}, onReply);
  } else {
    engine.timeline.after(owner, 0ms, [onReply] { onReply(std::nullopt); });
  }
}

}  // namespace qd
