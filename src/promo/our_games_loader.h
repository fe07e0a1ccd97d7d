// Fetches the list of the makers' other games, once per run, and keeps it in memory.
#pragma once

#include <filesystem>
#include <optional>

#include "core/global.h"
#include "promo/replies.h"

namespace qd {

class OurGamesLoader {
 public:
  // Sends the request.
  explicit OurGamesLoader(Global& global);

  // Nothing until the list has arrived.
  const std::optional<PromoList>& list() const { return list_; }
  const FeaturedGame* featuredGame() const { return list_ && list_->featured_game ? &*list_->featured_game : nullptr; }

  // Where the icon of the list's entry is kept.
  std::filesystem::path iconFile(std::size_t index) const;

 private:
  void receive(const HttpReply& reply);

  Engine& engine_;
  std::optional<PromoList> list_;
};

}  // namespace qd
