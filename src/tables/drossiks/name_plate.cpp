/*
 * Shows a seat's name with a bullet beside it and switches both between the turn look and the
 * normal one. setActive calls the virtual setLit, which lets a board change along with its name,
 * and then swaps the bullets. BoardPlate lays out name and bullet afresh whenever the name
 * changes.
 */
#include "tables/drossiks/name_plate.h"

#include <array>

#include "engine/strings.h"
#include "tables/drossiks/names.h"

namespace qd {
namespace {

constexpr double kLongestName = 0.8;  // of the board's length

std::string boardFrame(Side side, std::string_view look) {
  // Indexed by Side, so the words must keep that enum's order.
  constexpr std::array kSideWords{"my", "left", "top", "right"};
  return fmt::format("name_board_{}_{}_", kSideWords.at(static_cast<std::size_t>(side)), look);
}

double nameSize(const Global& global, Side side) {
  if (side == Side::Bottom) return global.pick({.pad = global.px65, .phone = global.px100});
  return global.pick({.pad = global.px62, .phone = global.px70});
}

// Against its edge, and a unit beyond it.
Point placeAt(const Global& global, Side side, Size plate) {
  // On a screen 1000 wide, a right plate 40 wide is centred at 981 and ends at 1001.
  switch (side) {
    case Side::Left: return {plate.width / 2 - 1, global.centerY};
    case Side::Top: return {global.centerX, plate.height / 2 - 1};
    case Side::Right: return {global.sW - plate.width / 2 + 1, global.centerY};
    default: return {global.centerX, global.sH - plate.height / 2 + 1};
  }
}

}  // namespace

NamePlate::NamePlate(const Toolkit& toolkit, std::string name, double fontSize)
    : name_(std::move(name)),
      txt(toolkit.addText(*this, std::string(trimmed(name_)), fancyText(fontSize))),
      bullet(add()),
      b_active_(toolkit.addImage(bullet, "bullet_name_selected_")),
      b_noactive_(toolkit.addImage(bullet, "bullet_name_normal_")) {
  b_active_.isVisible = false;
}

void NamePlate::setActive(bool isActive) {
  setLit(isActive);
  b_active_.isVisible = isActive;
  b_noactive_.isVisible = !isActive;
}

void NamePlate::dimName() { txt.alpha = bullet.alpha = 0.5; }

BoardPlate::BoardPlate(const Toolkit& toolkit, Side side, std::string name)
    : NamePlate(toolkit, std::move(name), nameSize(toolkit.global, side)),
      global_(toolkit.global),
      side_(side),
      active_(toolkit.addImage(*this, boardFrame(side, "selected"))),
      noactive_(toolkit.addImage(*this, boardFrame(side, "normal"))) {
  // The base class has already added the name and bullet, so the boards must go behind them or
  // they would cover both.
  noactive_.toBack();
  active_.toBack();
  active_.isVisible = false;
  moveTo(placeAt(global_, side, active_.size()));

  // The boards share their outer edge, so the plate grows inward when it lights up. The name stays on the normal one.
  const Point outward = Transform::of({}, turnOf(side), 1, 1)(Point{0, 1});
  // Half the difference in size brings the outer edges together: at the bottom, boards 50 and 40
  // high move the normal one down by 5.
  noactive_.moveTo(
      {outward.x * (active_.width() - noactive_.width()) / 2, outward.y * (active_.height() - noactive_.height()) / 2});
  placeName();
}

void BoardPlate::setName(std::string name) {
  name_ = std::move(name);
  placeName();
}

void BoardPlate::setLit(bool isLit) {
  NamePlate::setLit(isLit);
  active_.isVisible = isLit;
  noactive_.isVisible = !isLit;
}

// The name runs along the board, and the bullet stands a blank before its first letter.
void BoardPlate::placeName() {
  txt.moveTo(noactive_.position());
  // The top side's own turn is 180 degrees, which would stand the name on its head.
  txt.rotation = side_ == Side::Top ? 0 : turnOf(side_);
  // The longer measure is the board's length, whether the board lies or stands.
  const double room = kLongestName * std::max(noactive_.width(), noactive_.height());
  fitNames(std::array{NameSlot{txt, name_, room}}, global_.px40);

  // The blank is measured at full size and then scaled like the name, so fitNames has to run
  // first.
  double gap = global_.engine.ports.fonts.width({Sladkoeshka, nameSize(global_, side_)}, " ") * txt.xScale;
  if (side_ != Side::Bottom) gap += global_.pnameb / 2 + global_.name_offset;
  if (side_ == Side::Right) gap += 1;
  // Measured along the unturned name from its centre; the transform below then turns the bullet's
  // place with the name.
  const Point beforeName{-txt.width() * txt.xScale / 2 - gap, global_.pnameb / 3 + 1};
  bullet.moveTo(Transform::of(txt.position(), txt.rotation, 1, 1)(beforeName));
}

}  // namespace qd
