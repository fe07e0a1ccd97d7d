/*
 * Fits a card's index to the part left in view, runs the glow of a hint, and tests whether a
 * released card is near a target. The glow is made once with the card and then only shown and
 * hidden.
 */
#include "tables/quellmars/quellmars_card.h"

#include <algorithm>

#include "cards/card_image.h"
#include "cards/pile_index.h"

namespace qd {
namespace {

constexpr int kPulses = 4;
constexpr Duration kPulseTime = 1000ms;

}  // namespace

QuellmarsCard::QuellmarsCard(const Toolkit& toolkit, Face cardFace)
    : Card(toolkit, cardFace, Deck::Quellmars), hint_(addUnderlay("hint_card_pas_")) {
  hint_.isVisible = false;
}

void QuellmarsCard::fitIndex(double shown) {
  if (shown >= kPileIndexReach) return setFaceTop("");
  const auto fits = std::ranges::find_if(kSmallerPileIndexReaches, [&](double reach) { return reach <= shown; });
  // When no reach fits, the search ends one past the list and `min` steps back to the last entry:
  // of three reaches, 3 becomes 2.
  const auto size = std::min<std::size_t>(fits - kSmallerPileIndexReaches.begin(), kSmallerPileIndexReaches.size() - 1);
  setFaceTop(smallerIndexFrameName(face, size));
}

void QuellmarsCard::flashHint(double lowAlpha) {
  // Cancels what is still queued on the glow, or it would run into the new pulses.
  stopHint();
  hint_.isVisible = true;
  hint_.alpha = lowAlpha;
  for (int pulse = 0; pulse < kPulses; ++pulse) {
    // Pulse 2 starts at 2000 ms, brightens until 2500 and dims until 3000.
    const Duration start = pulse * kPulseTime;
    toolkit_.animate(hint_, {.alpha = 1, .time = kPulseTime / 2, .delay = start});
    toolkit_.animate(hint_, {.alpha = lowAlpha, .time = kPulseTime / 2, .delay = start + kPulseTime / 2});
  }
  toolkit_.engine().timeline.after(hint_, kPulses * kPulseTime, [this] { stopHint(); });
}

void QuellmarsCard::stopHint() {
  hint_.isVisible = false;
  hint_.cancelAll();
}

bool isOverlapping(const Card& card, const Box& target, double reach) {
  // Negative while the card is left of or above the centre. With reach 0.78, a card 100 wide and a
  // target 120 wide, it may be less than 78 to the left or 93.6 to the right.
  const Point offset = card.position() - target.centre();
  return -offset.x < reach * card.faceSize().width && offset.x < reach * target.width() &&
         -offset.y < reach * card.faceSize().height && offset.y < reach * target.height();
}

}  // namespace qd
