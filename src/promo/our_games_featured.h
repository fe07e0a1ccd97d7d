// The one featured game: the rule for when it is shown, and its portrait over the main menu.
#pragma once

#include <string>

#include "promo/promotion.h"
#include "promo/remote.h"
#include "ui/screen.h"

namespace qd {

// Whether the game is to be shown now; if so, the showing is counted. It is due when first seen and on every 15th
// start from then on, until it has had its showings. A higher version starts afresh.
bool claimFeaturedShowing(Record& record, const FeaturedGame& game);

class OurGamesFeatured : public Screen {
 public:
  // The list must have named a featured game.
  OurGamesFeatured(const Toolkit& toolkit, const Promotion& promotion);

 private:
  void download(const std::string& url, const char* fileName, PictureListener onDone);
  void addPortrait(const RemotePicture& picture);
  void addCloseSign(const RemotePicture& picture);

  const FeaturedGame& game_;
  const Image* portrait_ = nullptr;
  double portraitScale_ = 1;  // content units per pixel of the portrait as it was sent
};

}  // namespace qd
