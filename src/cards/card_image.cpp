/*
 * Composes frame names from a deck prefix, a rank code and a suit code, and makes images from
 * them. The ace has the value 1 or 14, and faceIndex brings both to 13.
 */
#include "cards/card_image.h"

namespace qd {
namespace {

constexpr std::array<std::string_view, 13> kRankCodes{"2", "3", "4", "5", "6", "7", "8", "9", "10", "v", "d", "k", "t"};
constexpr std::array<std::string_view, 4> kSuitCodes{"ch", "b", "k", "p"};

// The art counts from the two, as 1, up to the ace.
int faceIndex(Face face) { return (face.value == kLowAce ? kAce : face.value) - 1; }

}  // namespace

std::string cardFrameName(const CardImageSpec& card) {
  if (card._back_type) return card.isDrx ? "p_rb_1_" : fmt::format("k_rubashka{}_1_", *card._back_type);
  // A solitaire jack of diamonds, value 11, has index 10, takes the code at place 9 and gives
  // k_vb_1_. A value of 0 matches no code, and at() throws std::out_of_range.
  return fmt::format("{}{}{}_1_", card.isDrx ? "p_" : "k_", kRankCodes.at(faceIndex(card.face) - 1),
                     kSuitCodes.at(static_cast<std::size_t>(card.face.lear)));
}

std::string smallerIndexFrameName(Face face, std::size_t size) {
  return fmt::format("k_{}{}_index{}_", kRankCodes.at(faceIndex(face) - 1),
                     kSuitCodes.at(static_cast<std::size_t>(face.lear)), size + 1);
}

Image& newCardImage(const Toolkit& toolkit, Group& parent, const CardImageSpec& card) {
  if (!card._back_type) toolkit.engine().log("card\t{}\t{}", faceIndex(card.face), suitName(card.face.lear));
  return toolkit.images.newImageRectFromCardSheet(parent, cardFrameName(card));
}

}  // namespace qd
