// All that the engine needs of a device. A host implements these, and so do the tests.
#pragma once

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/draw_list.h"
#include "engine/duration.h"

namespace qd {

enum class Platform { IOS, Android, Windows, MacOS };

// The device held upright: its width is its short side. What it does not report is 0 or empty.
struct DeviceInfo {
  Platform platform = Platform::IOS;
  std::string model;
  int pixelWidth = 0;
  int pixelHeight = 0;
  double widthInches = 0;
  double heightInches = 0;
  double approximateDpi = 0;
  std::string appName;
  std::string deviceId;
  std::string advertisingId;
  std::string vendorId;
  std::string localeLanguage;  // a bare code such as "ru"
  std::string uiLanguage;
};

// All four exist. Only the resources are read-only.
struct Folders {
  std::filesystem::path resources;
  std::filesystem::path documents;
  std::filesystem::path caches;
  std::filesystem::path temporary;
};

class Port {
 public:
  Port() = default;
  Port(const Port&) = delete;
  Port& operator=(const Port&) = delete;
  virtual ~Port() = default;
};

class Log : public Port {
 public:
  virtual void write(std::string_view line) = 0;
};

class WallClock : public Port {
 public:
  virtual Seconds sinceEpoch() const = 0;
};

class Renderer : public Port {
 public:
  virtual void draw(const DrawList& list) = 0;
};

// Measures in content units.
class Fonts : public Port {
 public:
  // Makes a font file known under a name, with letters that take `fill` of a line's height. Throws
  // std::runtime_error, naming the file, when it cannot be used.
  virtual void add(const std::string& name, const std::filesystem::path& file, double fill) = 0;
  virtual std::vector<std::string> names() const = 0;
  virtual double width(const Font& font, std::string_view line) = 0;
  virtual double lineHeight(const Font& font) = 0;
};

// What a picture that came from outside may be, in pixels. One that claims more is refused before it is decoded, so
// that a few bytes cannot claim gigabytes. One that has more than it needs is made smaller, once.
struct PictureLimits {
  Size largest;
  Size wanted;
  double mostPixels = 4 * 1024 * 1024;

  bool admits(Size size) const {
    return size.width <= largest.width && size.height <= largest.height && size.width * size.height <= mostPixels;
  }

  // What the file of an admitted picture can need: its pixels uncompressed, four bytes each, as a PNG may store them,
  // and room for what it says besides.
  std::size_t mostBytes() const {
    constexpr double kBytesPerPixel = 4;
    constexpr double kRoomBesides = 64 * 1024;
    return static_cast<std::size_t>(std::min(largest.width * largest.height, mostPixels) * kBytesPerPixel +
                                    kRoomBesides);
  }
};

// A picture from outside as its file now holds it, decoded whole, and the size it came in before it was made smaller.
struct KeptPicture {
  Size pixels;
  Size sent;
  std::shared_ptr<const DecodedPicture> decoded;
};

using PictureKept = std::function<void(std::optional<KeptPicture>)>;

class Pictures : public Port {
 public:
  // Cheap, for the app's own PNG files; nothing for a file that is missing or no picture.
  virtual std::optional<Size> sizeFromHeader(const std::filesystem::path& file) = 0;
  // Never blocks: decoding waits for no event. Writes the picture to the file, at most `wanted` large, unless its
  // header claims more than the limits or it does not decode whole. `onKept` is called later, from the event loop, with
  // the picture that the file now holds, or with nothing, the file then being as it was.
  virtual void keep(std::string content, const std::filesystem::path& file, const PictureLimits& limits,
                    PictureKept onKept) = 0;
  // Decodes a file that `keep` wrote, in the same way, so that the event thread never does. A file that does not
  // decode whole is removed, so that it is fetched again; one that claims more than the limits is left as it is.
  virtual void decode(const std::filesystem::path& file, const PictureLimits& limits, PictureKept onDecoded) = 0;
};

// Sounds are named by their path among the resources. One that is missing is silent.
class Audio : public Port {
 public:
  virtual void load(const std::string& effect) = 0;
  virtual void play(const std::string& effect) = 0;
  virtual void stream(const std::string& track) = 0;
};

struct HttpRequest {
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::optional<std::string> postBody;  // without one the request is a GET
  // A reply whose body would be larger fails. A list, or the answer to a form, of the few hundred entries that the app
  // reads needs far less than this.
  std::size_t mostBytes = std::size_t{4} << 20U;
  // The body is a PNG or JPEG picture, and ends where the picture does: whatever the server sends after it is neither
  // read nor kept, so that only the picture counts towards `mostBytes`.
  bool isPicture = false;
};

// The body of a complete reply with a success status and of a sane size; nothing for any other outcome.
using HttpReply = std::optional<std::string>;

class Http : public Port {
 public:
  // Never blocks. `onReply` is called once, later, from the event loop.
  virtual void send(HttpRequest request, std::function<void(HttpReply)> onReply) = 0;
};

struct Notification {
  std::string alert;
  int badge = 0;
  std::string sound;
  std::map<std::string, std::string> custom;
};

class Notifications : public Port {
 public:
  virtual void schedule(Seconds delay, const Notification& notification) = 0;
  virtual void cancelAll() = 0;
  virtual void registerForPush(const std::string& projectNumber) = 0;
};

class Native : public Port {
 public:
  virtual void hideStatusBar() = 0;
  virtual void showKeyboard(bool shown) = 0;
  virtual void openLink(const std::string& url) = 0;
  // Tells whether a mail window could open.
  virtual bool composeMail(const std::string& to, const std::string& subject) = 0;
};

// The ports outlive the engine that uses them.
struct Ports {
  DeviceInfo device;
  Folders folders;
  Log& log;
  WallClock& wallClock;
  Fonts& fonts;
  Pictures& pictures;
  Audio& audio;
  Http& http;
  Notifications& notifications;
  Native& native;
};

}  // namespace qd
