#include "games/bura/score_list.h"

#include <algorithm>

#include "engine/strings.h"
#include "tables/drossiks/names.h"

namespace qd::bura {
namespace {

struct ListShape {
  double nameX;  // in fractions of the screen
  double scoreX;
  double top;
  double rowStep;  // in text heights
};
constexpr PerLayout<ListShape> kShapes{.pad = {0.718, 0.858, 0.095, 0.75}, .phone = {0.7, 0.87, 0.07, 0.7}};
constexpr double kColumnGap = 3;        // beside the plates
constexpr double kUsualScoreWidth = 2;  // in font sizes

}  // namespace

// On a narrow screen the list moves and shrinks, to stay between the top plate and the right one.
ScoreList::ScoreList(const Toolkit& toolkit) : toolkit_(toolkit) {
  const Global& global = toolkit.global;
  const ListShape shape = global.pick(kShapes);
  const double topPlateEnd = global.centerX + toolkit.images.frameSize("name_board_top_normal_").width / 2;
  moveTo({std::max(shape.nameX * global.sW, topPlateEnd + kColumnGap), shape.top * global.sH});
  const double spareOnTheLeft = x - topPlateEnd - kColumnGap;

  const double room = global.sW - toolkit.images.frameSize("name_board_right_normal_").width - kColumnGap - x;
  scoreX_ = (shape.scoreX - shape.nameX) * global.sW;
  setScale(std::min(1.0, room / (scoreX_ + kUsualScoreWidth * global.px62)));
  scoreRoom_ = room / xScale - scoreX_;
  spareOnTheLeft_ = spareOnTheLeft / xScale;
}

void ScoreList::addRow(std::string name, bool isOut) {
  const auto addCell = [&](double left) {
    Text& cell = toolkit_.addText(*this, "0/0", fancyText(toolkit_.global.px62));
    cell.moveTo({left, static_cast<double>(rows_.size()) * toolkit_.pick(kShapes).rowStep * cell.height()});
    cell.anchor.x = 0;
    cell.alpha = isOut ? 0.5 : 1;
    return &cell;
  };
  rows_.push_back({.name = std::move(name), .shownName = addCell(0), .score = addCell(scoreX_)});
  fitAllNames();
}

void ScoreList::setName(std::size_t seat, std::string name) {
  rows_.at(seat).name = std::move(name);
  fitAllNames();
}

// A long name first takes the room on the list's left, up to the top plate, and only then makes the names smaller.
void ScoreList::fitAllNames() {
  const Font font{Sladkoeshka, toolkit_.global.px62};
  Fonts& fonts = toolkit_.engine().ports.fonts;
  const double gap = gapAfterName(fonts, font);
  double widest = 0;
  for (const Row& row : rows_) widest = std::max(widest, fonts.width(font, trimmed(row.name)));
  // The widest name and its gap shrink together.
  const double reach = scoreX_ + spareOnTheLeft_;
  std::vector<NameSlot> slots;
  for (const Row& row : rows_) slots.push_back({*row.shownName, row.name, reach * widest / (widest + gap)});
  fitNames(slots, toolkit_.global.px40);

  double shown = 0;
  for (const Row& row : rows_) shown = std::max(shown, row.shownName->width() * row.shownName->xScale);
  const double end = scoreX_ - gap * rows_.front().shownName->xScale;
  for (const Row& row : rows_) row.shownName->x = -std::max(0.0, shown - end);
}

void ScoreList::addBribe(std::size_t seat, int points) {
  Row& row = rows_.at(seat);
  ++row.bribes;
  row.points += points;
  row.score->setText(fmt::format("{}/{}", row.bribes, row.points));
  row.score->shrinkToWidth(scoreRoom_);
}

std::vector<int> ScoreList::points() const {
  std::vector<int> all;
  for (const Row& row : rows_) all.push_back(row.points);
  return all;
}

}  // namespace qd::bura
