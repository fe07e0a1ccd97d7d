// Fetches the list of the makers' other games, and their icons, once per run, and keeps them for the run.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "core/global.h"
#include "promo/remote.h"
#include "promo/replies.h"

namespace qd {

class OurGamesLoader {
 public:
  // Sends the request.
  explicit OurGamesLoader(Global& global);

  // Nothing until the list has arrived.
  const std::optional<PromoList>& list() const { return list_; }
  const FeaturedGame* featuredGame() const { return list_ && list_->featured_game ? &*list_->featured_game : nullptr; }

  // In content units.
  Size iconSize() const { return iconSize_; }

  // Hands over the icon of the list's entry, or nothing when it could not be had, if the owner still lives: once it
  // is decoded from its file if it has come, or else when it comes.
  void icon(std::size_t index, const Owner& owner, PictureListener onIcon);

 private:
  struct Icon {
    std::optional<bool> isKept;  // unset until the download has ended
    std::vector<Hook<const std::optional<RemotePicture>&>> waiting;
  };

  std::filesystem::path iconFile(std::size_t index) const;
  void receive(const HttpReply& reply);

  Engine& engine_;
  Size iconSize_;
  std::optional<PromoList> list_;
  std::vector<Icon> icons_;
};

}  // namespace qd
