// A fixture: the engine by itself, on a device that does next to nothing.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/shapes.h"
#include "engine/strings.h"

namespace qd {

// Its letters are all as wide as the font's size, and its requests and pictures wait until a test answers them.
struct StubDevice : Log, WallClock, Fonts, Pictures, Audio, Http, Notifications, Native {
  void write(std::string_view) override {}
  Seconds sinceEpoch() const override { return 0s; }
  void add(const std::string&, const std::filesystem::path&, double) override {}
  std::vector<std::string> names() const override { return {}; }
  // The count is of code points, not bytes, so a Cyrillic word measures like a Latin one: "туз" at
  // size 10 is 30 wide, though it has six bytes.
  double width(const Font& font, std::string_view line) override { return font.size * codePoints(line).size(); }
  double lineHeight(const Font& font) override { return font.size; }
  std::optional<Size> sizeFromHeader(const std::filesystem::path&) override { return {}; }
  // Nothing is decoded here. The picture counts as under way until a test calls the stored
  // callback.
  void keep(std::string, const std::filesystem::path&, const PictureLimits&, PictureKept onKept) override {
    keeping.push_back(std::move(onKept));
  }
  void decode(const std::filesystem::path&, const PictureLimits&, PictureKept) override {}
  void load(const std::string&) override {}
  void play(const std::string&) override {}
  void stream(const std::string&) override {}
  // The address and the callback are stored together, so urls.at(n) and requests.at(n) belong to
  // the same request.
  void send(HttpRequest request, std::function<void(HttpReply)> onReply) override {
    urls.push_back(request.url);
    requests.push_back(std::move(onReply));
  }
  void schedule(Seconds, const Notification&) override {}
  void cancelAll() override {}
  void registerForPush(const std::string&) override {}
  void hideStatusBar() override {}
  void showKeyboard(bool shown) override { isKeyboardShown = shown; }
  void openLink(const std::string&) override {}
  bool composeMail(const std::string&, const std::string&) override { return false; }

  // The one stub fills all eight ports that it derives from.
  Ports ports() {
    return {{.pixelWidth = 768, .pixelHeight = 1024}, {}, *this, *this, *this, *this, *this, *this, *this, *this};
  }

  std::vector<std::string> urls;
  std::vector<std::function<void(HttpReply)>> requests;
  std::vector<PictureKept> keeping;
  bool isKeyboardShown = false;
};

class BareEngine : public testing::Test {
 protected:
  using Notes = std::vector<std::string>;

  BareEngine() {
    // A scene can be made for whatever name a test passes, hence the many called "any".
    engine.scenes.makeScene = [](const std::string&) { return std::make_unique<Scene>(); };
  }

  // An action that leaves a note.
  std::function<void()> noting(const std::string& note) {
    return [this, note] { notes.push_back(note); };
  }
  // The notes are left empty, so the next check sees only what has happened since this one.
  Notes takeNotes() { return std::exchange(notes, {}); }

  static Rect& addSquare(Group& parent, Point centre = {}, double side = 20) {
    Rect& square = parent.add<Rect>(Size{side, side}, kWhite);
    square.moveTo(centre);
    return square;
  }

  DrawList paint() const {
    DrawList list;
    engine.stage.paint(list);
    return list;
  }

  // Members are destroyed in reverse order, so the notes and the device must stay declared before
  // the engine: a scene may still write a note as the engine destroys it.
  Notes notes;
  StubDevice device;
  // 768 / 360 and 1024 / 480 are the same ratio, so the content has exactly the screen's
  // proportions.
  Engine engine{device.ports(), {.content = {360, 480}}};
  Timeline& timeline = engine.timeline;
  Group& layer = engine.stage.sceneLayer;
};

}  // namespace qd
