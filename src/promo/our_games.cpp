#include "promo/our_games.h"

namespace qd {
namespace {

constexpr double kNameDown = 60;
constexpr double kTapTravel = 3;
constexpr std::size_t kItemsPerPage = 4;
constexpr double kTabletMargin = 150;

}  // namespace

OurGames::OurGames(const Toolkit& toolkit, Promotion& promotion)
    : Overlay(toolkit), reach_(reachOfRow(promotion.loader.list()->our_games.size())) {
  dragRowFrom(addCloseButton([this] { close(fade_time); }));
  dragRowFrom(addBackButton([this] { close(fade_time); }));
  const Group& band = getDarkBg(kBandHeight, pick({.pad = 0.03, .phone = 0}));
  addTitle("nashi_igri_h1_popup_");

  row_.toFront();
  row_.y = band.y - 0.1 * kBandHeight;
  for (std::size_t index = 0; const PromotedGame& game : promotion.loader.list()->our_games) {
    addItem(promotion.loader, game, index);
    ++index;
  }
  if (global.onTablet) coverSides();
}

// The item stays empty, and so cannot be touched, until its icon has arrived.
void OurGames::addItem(OurGamesLoader& loader, const PromotedGame& game, std::size_t index) {
  Group& item = row_.add();
  item.x = itemX(index);
  loader.icon(index, item, [this, &item, &game, size = loader.iconSize()](const std::optional<RemotePicture>& icon) {
    if (!icon) {
      engine().log("Network error - download failed");
      return;
    }
    item.add<Image>(icon->sprite, size);
    addText(item, game.name, plainText(global.px60), {0, kNameDown}).shrinkToWidth(0.95 * itemStep());
  });

  item.onTouch = [this, &game](const Touch& touch) {
    if (touch.phase == Phase::Ended && std::abs(touch.position.y - touch.start.y) < kTapTravel) {
      play(Sound::s1);
      openRemoteLink(engine(), global.oniOS ? game.url_apple : game.url_google);
    }
    return true;
  };
  dragRowFrom(item);
}

// Hides the icons that lie beyond the board. A drag goes on beneath the covers, but nothing there can be tapped.
void OurGames::coverSides() {
  for (const Box side : {Box{0, 0, onBoard(-0.5, 0).x, global.sH}, Box{onBoard(0.5, 0).x, 0, global.sW, global.sH}}) {
    addRect(view, side, kBlack).onTouch = [](const Touch& touch) { return touch.phase == Phase::Ended; };
  }
}

void OurGames::dragRowFrom(Node& node) {
  node.onTouch = [this, ownListener = std::move(node.onTouch)](const Touch& touch) {
    dragRow(touch);
    return ownListener(touch);
  };
}

void OurGames::dragRow(const Touch& touch) {
  if (touch.phase == Phase::Began) dragStart_ = touch.start;
  if (touch.phase == Phase::Moved && dragStart_ == touch.start) {
    row_.x = std::clamp(row_.x + touch.position.x - lastX_, -reach_, 0.0);
  }
  lastX_ = touch.position.x;
}

double OurGames::itemX(std::size_t index) const {
  return pick({.pad = onBoard(-0.3, 0).x, .phone = 100}) + itemStep() * static_cast<double>(index);
}

// A screen for each page beyond the second, and in any case enough to bring the last item into view.
double OurGames::reachOfRow(std::size_t count) const {
  if (count == 0) return 0;
  const std::size_t pages = count / kItemsPerPage + (global.onTablet ? 2 : 1);
  const double margin = global.onTablet && count >= kItemsPerPage ? kTabletMargin : 0;
  const double byPages = (static_cast<double>(pages) - 2) * global.sW - margin;
  const double toLastItem = itemX(count - 1) + itemStep() / 2 - pick({.pad = onBoard(0.5, 0).x, .phone = global.sW});
  return std::max({0.0, byPages, toLastItem});
}

}  // namespace qd
