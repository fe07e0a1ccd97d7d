#include "promo/our_games_loader.h"

#include "promo/remote.h"

namespace qd {

OurGamesLoader::OurGamesLoader(Global& global) : engine_(global.engine) {
  if (global.build.promo_url.empty()) return;
  const std::string url = fmt::format("{}/gamedev/ad_quellmarsdrossiks_{}.json?killcache={}", global.build.promo_url,
                                      global.lang == Lang::English ? "en" : "ru", engine_.random.between(1, 999999));
  engine_.request(engine_, {.url = url}, [this](const HttpReply& reply) { receive(reply); });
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
  for (std::size_t index = 0; const PromotedGame& game : list_->our_games) {
    downloadPicture(engine_, engine_, game.img, iconFile(index++));
  }
}

}  // namespace qd
