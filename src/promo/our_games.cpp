#include "promo/our_games.h"

#include <limits>
#include <span>

#include "engine/strings.h"

namespace qd {
namespace {

constexpr double kNameDown = 60;
constexpr double kNameShare = 0.95;  // of an item's step, so that neighbouring names keep apart
constexpr double kTapTravel = 3;
constexpr std::size_t kItemsPerPage = 4;
constexpr std::size_t kItemsOnBoard = 3;
constexpr double kBoardFrame = 17.5 / 775;  // of the tablet's board, on each side: its wood and brass

std::string joined(std::span<const std::string_view> words) {
  std::string line;
  for (const std::string_view word : words) line += (line.empty() ? "" : " ") + std::string(word);
  return line;
}

}  // namespace

OurGames::OurGames(const Toolkit& toolkit, Promotion& promotion)
    : Overlay(toolkit), reach_(reachOfRow(promotion.loader.list()->our_games.size())) {
  dragRowFrom(addCloseButton([this] { close(fade_time); }));
  dragRowFrom(addBackButton([this] { close(fade_time); }));
  const Group& band = getDarkBg(kBandHeight, pick({.pad = 0.03, .phone = 0}));
  addTitle("nashi_igri_h1_popup_");

  row_.parent()->toFront();
  row_.y = band.y - 0.1 * kBandHeight;
  for (std::size_t index = 0; const PromotedGame& game : promotion.loader.list()->our_games) {
    addItem(promotion.loader, game, index);
    ++index;
  }
  row_.onTouch = [this](const Touch& touch) {
    row_.x = std::clamp(row_.x + touch.position.x - std::exchange(lastX_, touch.position.x), -reach_, 0.0);
    return true;
  };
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
    addName(item, game.name);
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

// A name shrinks to its item's width, but not below the smallest print: then it breaks at a blank into two lines,
// at the one scale at which both fit, and what still does not fit at the smallest print is cut short.
void OurGames::addName(Group& item, const std::string& name) {
  const double room = kNameShare * itemStep();
  const double least = std::min(1.0, global.px40 / global.px60);
  const std::string whole(trimmed(name));
  Text& first = addText(item, whole, plainText(global.px60), {0, kNameDown});
  const std::vector<std::string_view> words = split(whole, ' ');
  if (first.width() * least <= room || words.size() < 2) {
    first.setScale(std::max(least, room / std::max(room, first.width())));
    first.cutToWidth(room);
    return;
  }

  const std::span all(words);
  const auto widthOf = [&first](std::span<const std::string_view> line) {
    first.setText(joined(line));
    return first.width();
  };
  std::size_t firstWords = 1;
  double widest = std::numeric_limits<double>::infinity();
  for (std::size_t count = 1; count < words.size(); ++count) {
    const double wider = std::max(widthOf(all.first(count)), widthOf(all.subspan(count)));
    if (wider < widest) std::tie(firstWords, widest) = std::pair(count, wider);
  }
  const double scale = std::clamp(room / widest, least, 1.0);
  if (widest * scale > room) {
    // The first line takes as many words as fit, and the second is cut short.
    firstWords = 1;
    while (firstWords + 1 < words.size() && widthOf(all.first(firstWords + 1)) * scale <= room) ++firstWords;
  }

  first.setText(joined(all.first(firstWords)));
  Text& second = addText(item, joined(all.subspan(firstWords)), plainText(global.px60));
  for (Text* line : {&first, &second}) {
    line->setScale(scale);
    line->cutToWidth(room);
  }
  first.y = kNameDown - first.height() * scale / 2;
  second.y = kNameDown + second.height() * scale / 2;
}

// Once a touch has begun on it, the row follows the finger wherever it goes, and the touch ends on whatever lies
// under the finger then.
void OurGames::dragRowFrom(Node& node) {
  node.onTouch = [this, ownListener = std::move(node.onTouch)](const Touch& touch) {
    if (touch.phase == Phase::Began) {
      lastX_ = touch.position.x;
      engine().stage.setMoveFocus(row_);
    }
    return ownListener(touch);
  };
}

Box OurGames::window() const {
  if (!global.onTablet) return {0, 0, global.sW, global.sH};
  const double frame = kBoardFrame * board.width();
  const Point topLeft = onBoard(-0.5, -0.5);
  const Point bottomRight = onBoard(0.5, 0.5);
  return {topLeft.x + frame, topLeft.y + frame, bottomRight.x - frame, bottomRight.y - frame};
}

double OurGames::itemX(std::size_t index) const {
  return pick({.pad = onBoard(-0.3, 0).x, .phone = 100}) + itemStep() * static_cast<double>(index);
}

// Far enough to bring the last item fully into view: on the tablets to where the third one stood at the start. On the
// phones the row moves at least a screen for each page beyond the second.
double OurGames::reachOfRow(std::size_t count) const {
  if (count == 0) return 0;
  const double seenTo = global.onTablet ? itemX(kItemsOnBoard - 1) + itemStep() / 2 : global.sW;
  const double toLastItem = itemX(count - 1) + itemStep() / 2 - seenTo;
  if (global.onTablet) return std::max(0.0, toLastItem);
  const double byPages = (static_cast<double>(count / kItemsPerPage) - 1) * global.sW;
  return std::max({0.0, byPages, toLastItem});
}

}  // namespace qd
