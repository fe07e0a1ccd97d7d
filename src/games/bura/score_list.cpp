#include "games/bura/score_list.h"

namespace qd::bura {
namespace {

struct ListShape {
  double nameX;  // in fractions of the screen
  double scoreX;
  double top;
  double rowStep;  // in text heights
};
constexpr PerLayout<ListShape> kShapes{.pad = {0.718, 0.858, 0.095, 0.75}, .phone = {0.7, 0.87, 0.07, 0.7}};
constexpr double kColumnGap = 3;

}  // namespace

void ScoreList::addRow(std::string name, bool isOut) {
  const Global& global = toolkit_.global;
  const ListShape shape = global.pick(kShapes);
  const auto addCell = [&](double across) {
    Text& cell = toolkit_.addText(*this, "0/0", fancyText(global.px62));
    const double down = static_cast<double>(rows_.size()) * shape.rowStep * cell.height();
    cell.moveTo({across * global.sW, shape.top * global.sH + down});
    cell.anchor.x = 0;
    cell.alpha = isOut ? 0.5 : 1;
    return &cell;
  };
  rows_.push_back({.name = addCell(shape.nameX), .score = addCell(shape.scoreX)});
  setName(rows_.size() - 1, std::move(name));
}

void ScoreList::setName(std::size_t seat, std::string name) {
  const Row& row = rows_.at(seat);
  row.name->setText(std::move(name));
  shrinkToFit(*row.name, row.score->x - row.name->x - kColumnGap);
}

void ScoreList::addBribe(std::size_t seat, int points) {
  Row& row = rows_.at(seat);
  ++row.bribes;
  row.points += points;
  row.score->setText(fmt::format("{}/{}", row.bribes, row.points));
}

std::vector<int> ScoreList::points() const {
  std::vector<int> all;
  for (const Row& row : rows_) all.push_back(row.points);
  return all;
}

}  // namespace qd::bura
