/*
 * Lays out Nine's two coin displays around a sign whose centre is the origin of the group. A tag
 * is built in a fixed order: the base plate first, then the bar with its coin, then the amount,
 * and only then are the pieces placed against each other. Later changes of a seat's coins go
 * through addMoney, which rewrites the number and refits both texts, while the bank plate just
 * prints the number it is given.
 */
#include "games/nine/name_tag.h"

#include <array>

namespace qd::nine {
namespace {

constexpr double kSignRoom = 0.55;  // on either side of a sign's centre, in its widths
constexpr double kPhoneFontSize = 17.5;

struct TagShape {
  double length;  // in coin widths
  double bulletRise;
};
// Indexed by the numeric value of Side, so the order here has to follow that enum.
constexpr std::array<TagShape, 4> kShapeBySide{{{5, 0}, {5.5, 0.5}, {5.9, 0}, {5.5, 1}}};

double fontSize(const Global& global, bool isUser) {
  return global.pick({.pad = isUser ? global.px65 : global.px62, .phone = kPhoneFontSize});
}

Rect& addBar(const Toolkit& toolkit, Group& parent, Size size, double left) {
  Rect& bar = toolkit.addRect(parent, Box::around({left + size.width / 2, 0}, size), kBoxShade,
                              toolkit.pick({.pad = 10, .phone = 8}));
  bar.toBack();
  return bar;
}

Rect& addTagBar(const Toolkit& toolkit, Group& tag, Side side) {
  const Size coin = toolkit.addImage(tag, "coin_drx_small_").size();
  const Size bar{kShapeBySide.at(static_cast<std::size_t>(side)).length * coin.width,
                 toolkit.pick({.pad = 1.2, .phone = 0.9}) * coin.height};
  // The right end is 0.55 coin widths past the sign's centre; with a length of 5 the bar runs from
  // -4.45 to 0.55 coin widths.
  return addBar(toolkit, tag, bar, kSignRoom * coin.width - bar.width);
}

Point placeAt(const Global& global, Side side, double inset) {
  switch (side) {
    case Side::Left: return {inset, 0.84 * global.sH};
    case Side::Top: return {0.88 * global.sW, inset};
    case Side::Right: return {global.sW - inset, 0.18 * global.sH};
    default: return {0.88 * global.sW, global.sH - inset};
  }
}

}  // namespace

NameTag::NameTag(const Toolkit& toolkit, Side side, std::string name, Coins money)
    : NamePlate(toolkit, std::move(name), fontSize(toolkit.global, side == Side::Bottom)),
      money_(money),
      rect_(addTagBar(toolkit, *this, side)),
      txt_coins_(toolkit.addText(*this, "", fancyText(fontSize(toolkit.global, side == Side::Bottom)))) {
  const double drop = toolkit.global.pnameb / toolkit.pick({.pad = 2, .phone = 4});
  bullet.moveTo({rect_.x - rect_.width() / 2 + bullet.width(),
                 drop - kShapeBySide.at(static_cast<std::size_t>(side)).bulletRise});
  txt.anchor.x = 0;
  txt.x = bullet.x + bullet.width();
  txt_coins_.anchor.x = 1;
  // Clear of the sign by the slant of its letters, and as much again.
  txt_coins_.x =
      -kSignRoom * toolkit.images.frameSize("coin_drx_small_").width - 2 * kFancySlant * txt_coins_.font().size;
  // Adding nothing prints the starting amount and fits it. Both texts must have their x by now,
  // since the fit measures the room between them.
  addMoney(0);

  moveTo(placeAt(toolkit.global, side, 0.7 * height()));
  rotation = side == Side::Top ? 0 : turnOf(side);
}

// The name and the amount shrink together when they would meet.
void NameTag::addMoney(Coins delta) {
  constexpr double kGap = 5;
  money_ += delta;
  txt_coins_.setText(std::to_string(money_));
  // With the name starting at -100 and the amount ending at -20, 75 is left after the gap; widths
  // of 60 and 40 then give a scale of 0.75. Short texts are not enlarged.
  const double scale = std::min(1.0, (txt_coins_.x - txt.x - kGap) / (txt.width() + txt_coins_.width()));
  txt.setScale(scale);
  txt_coins_.setScale(scale);
}

BankPlate::BankPlate(const Toolkit& toolkit, Size bar)
    : amount_(toolkit.addText(*this, "0", fancyText(fontSize(toolkit.global, false)))) {
  addBar(toolkit, *this, bar, 0);
  amount_.anchor.x = 0;
  amount_.x = kSignRoom * toolkit.addImage(*this, "bank_icon_").width();
}

void BankPlate::show(Coins bank) { amount_.setText(std::to_string(bank)); }

}  // namespace qd::nine
