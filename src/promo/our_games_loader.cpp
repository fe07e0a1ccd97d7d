/*
 * Asks for the list once, on construction, then downloads an icon for each of its games into a
 * numbered temporary file. Callers who ask for an icon before its download has ended are queued
 * and answered by that download; later ones are served from the file.
 */
#include "promo/our_games_loader.h"

namespace qd {

OurGamesLoader::OurGamesLoader(Global& global)
    : engine_(global.engine), iconSize_(global.onTablet ? Size{60, 60} : Size{80, 80}) {
  // Without an address no request is sent, and the list stays empty for the run.
  if (global.build.promo_url.empty()) return;
  const std::string url = fmt::format("{}/gamedev/ad_quellmarsdrossiks_{}.json?killcache={}", global.build.promo_url,
                                      global.lang == Lang::English ? "en" : "ru", engine_.random.between(1, 999999));
  engine_.request(engine_, {.url = url}, [this](const HttpReply& reply) { receive(reply); });
}

void OurGamesLoader::icon(std::size_t index, const Owner& owner, PictureListener onIcon) {
  // Throws when the list has not arrived or the index lies beyond it.
  Icon& icon = icons_.at(index);
  if (!icon.isKept) {
    icon.waiting.emplace_back(owner, std::move(onIcon));
  } else if (*icon.isKept) {
    loadPicture(engine_, owner, iconFile(index), iconSize_, std::move(onIcon));
  } else {
    // A failed download is not tried again, and here the listener is called before this method
    // returns.
    onIcon(std::nullopt);
  }
}

std::filesystem::path OurGamesLoader::iconFile(std::size_t index) const {
  return engine_.ports.folders.temporary / fmt::format("tmp{}.png", index + 1);
}

void OurGamesLoader::receive(const HttpReply& reply) {
  if (!reply) {
    engine_.log("Network error!");
    return;
  }
  list_ = parsePromoList(*reply);
  if (!list_) return;
  // Sized before the first download starts, because the listeners find their icon by index.
  icons_.resize(list_->our_games.size());
  for (std::size_t index = 0; const PromotedGame& game : list_->our_games) {
    downloadPicture(engine_, engine_, game.img, iconFile(index), iconSize_,
                    [this, index](const std::optional<RemotePicture>& picture) {
                      Icon& icon = icons_[index];
                      icon.isKept = picture.has_value();
                      // The state is set and the queue emptied first, so a listener that asks for
                      // an icon again does not add to the list being walked.
                      for (const auto& listener : std::exchange(icon.waiting, {})) listener(picture);
                    });
    ++index;
  }
}

}  // namespace qd
