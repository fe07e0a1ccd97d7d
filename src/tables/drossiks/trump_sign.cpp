/*
 * Puts the signs together from image frames whose names begin with the suit's word.
 */
#include "tables/drossiks/trump_sign.h"

namespace qd {
namespace {

const char* suitWord(Suit suit) {
  // Indexed by `Suit`, so the words have to keep the order of its values.
  constexpr std::array kWords{"chervi", "bubi", "kresti", "piki"};
  return kWords.at(static_cast<std::size_t>(suit));
}

}  // namespace

Group& addTrumpBadge(const Toolkit& toolkit, Group& parent, Suit trump) {
  Group& badge = parent.add();
  toolkit.addImage(badge, "round_bg_");
  toolkit.addImage(badge, fmt::format("{}_oncard_", suitWord(trump)));
  return badge;
}

Group& addTrumpSign(const Toolkit& toolkit, Group& parent, Suit trump) {
  Group& sign = parent.add();
  const Image& pip = toolkit.addImage(sign, fmt::format("{}_", suitWord(trump)));
  const bool isTopHeavy = trump == Suit::Hearts || trump == Suit::Clubs;
  // Negative is up: on a pip 200 high, the badge rises by 8 for hearts and clubs and sinks by 1
  // for the others.
  addTrumpBadge(toolkit, sign, trump).y = (isTopHeavy ? -0.04 : 0.005) * pip.height();
  return sign;
}

}  // namespace qd
