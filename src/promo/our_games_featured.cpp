/*
 * Decides whether the featured game is due at this start, and lays its portrait with a close sign
 * over a dimmed screen. The decision also changes the record, so a call that returns true stands
 * for one showing. The screen fetches the portrait first, and the sign once that has ended with or
 * without a picture, because the sign takes its scale and its corner from the portrait. A tap on
 * the backdrop leads to the store and closes the screen.
 */
#include "promo/our_games_featured.h"

#include "engine/strings.h"

namespace qd {
namespace {

constexpr int kStartsBetweenShowings = 15;
constexpr Color kBackdrop{0.125, 0.125, 0.125, 0.7};
constexpr double kScreenShare = 0.9;
constexpr Size kLoneCloseSign{40, 40};

// The record would drop a blank, and the game would then be new at every start.
std::string versionKey(const FeaturedGame& game) {
  std::string id = game.id;
  // The id "a b,c=1" gives the key "fg_a_b_c_1_v".
  std::ranges::replace_if(
      id, [](char c) { return c == ' ' || c == ',' || c == '='; }, '_');
  return "fg_" + id + "_v";
}

double scaleToFit(Size size, Size room) { return std::min(room.width / size.width, room.height / size.height); }

}  // namespace

bool claimFeaturedShowing(Record& record, const FeaturedGame& game) {
  const std::string version = fmt::format("{}", game.version);
  // A version that is already stored stays as it was. On a first sighting the launch is set to the
  // present one, and the difference of 0 makes the game due below.
  const auto [seen, isFirstSighting] = record.others.emplace(versionKey(game), version);
  if (isFirstSighting) record.featured_shown_launch = record.launches;

  // A stored text that is no number reads as nothing, which compares as less than a number, so the
  // count then starts afresh as well.
  if (parseNumber(seen->second) < game.version) {
    seen->second = version;
    record.featured_shown = 0;
  } else {
    // Shown at launch 7, the game is due again at 22, or at 37 if it was not claimed then, because
    // the stored launch moves on only with a showing. With max_shows at 3, the counts 0, 1 and 2
    // pass and 3 is refused.
    const bool isItsTurn = record.featured_shown_launch == 0 ||
                           (record.launches - record.featured_shown_launch) % kStartsBetweenShowings == 0;
    if (!isItsTurn || static_cast<double>(record.featured_shown) >= game.max_shows) return false;
  }
  record.featured_shown_launch = record.launches;
  ++record.featured_shown;
  return true;
}

// Keeps a reference into the loader's list, so that list must stay in place while this screen
// lives.
OurGamesFeatured::OurGamesFeatured(const Toolkit& toolkit, const Promotion& promotion)
    : Screen(toolkit), game_(*promotion.loader.featuredGame()) {
  addRect(view, {0, 0, global.sW, global.sH}, kBackdrop);
  actOn(view, Phase::Ended, [this] {
    play(Sound::s1);
    openRemoteLink(engine(), global.onAndroid ? game_.url_google : game_.url_apple);
    scenes().hideOverlay();
  });

  download(game_.featured_img_portrait, "featured.jpg", [this](const std::optional<RemotePicture>& portrait) {
    if (portrait) addPortrait(*portrait);
    download(game_.featured_img_close, "featured_close.png", [this](const std::optional<RemotePicture>& sign) {
      if (sign) addCloseSign(*sign);
    });
  });
}

void OurGamesFeatured::download(const std::string& url, const char* fileName, PictureListener onDone) {
  downloadPicture(engine(), *this, url, engine().ports.folders.temporary / fileName,
                  engine().display.size * kScreenShare, [this, onDone = std::move(onDone)](const auto& picture) {
                    if (!picture) engine().log("Network error - download failed");
                    onDone(picture);
                  });
}

// Both pictures are measured as they came, before they were made smaller to fit this screen.
void OurGamesFeatured::addPortrait(const RemotePicture& picture) {
  // A portrait sent as 1000 by 2000 for a room of 288 by 432 gets min(0.288, 0.216) = 0.216, and
  // is drawn 216 by 432.
  portraitScale_ = scaleToFit(picture.sent, engine().display.size * kScreenShare);
  Image& portrait = view.add<Image>(picture.sprite, picture.sent * portraitScale_);
  portrait.moveTo(global.centre());
  portrait_ = &portrait;
}

// In the top right corner of the portrait, at the portrait's scale and no larger than it; or of the room that a
// missing portrait would have had.
void OurGamesFeatured::addCloseSign(const RemotePicture& picture) {
  const Box area = portrait_ ? portrait_->toParent()(portrait_->bounds())
                             : Box::around(global.centre(), engine().display.size * kScreenShare);
  // Beside that portrait, a sign sent as 200 by 200 is drawn 43.2 wide. Alone, it would be fitted
  // into 40 by 40.
  const double scale = portrait_ ? std::min(portraitScale_, scaleToFit(picture.sent, portrait_->size()))
                                 : scaleToFit(picture.sent, kLoneCloseSign);
  Image& sign = view.add<Image>(picture.sprite, picture.sent * scale);
  sign.anchor = {1, 0};
  sign.moveTo({area.right, area.top});
  actOn(sign, Phase::Ended, [this] {
    play(Sound::s1);
    scenes().hideOverlay(fade_time);
  });
}

}  // namespace qd
