#include "tables/quellmars/column.h"

#include <algorithm>
#include <functional>

namespace qd {
namespace {

constexpr double kWidestStep = 0.2;  // of a card's height
constexpr double kWasteStep = 0.34;  // of its width
constexpr Duration kMoveTime = 100ms;

}  // namespace

Column::Column(const Toolkit& toolkit, PileType type, std::string_view slotFrame, double cardScale,
               const ColumnStyle& style)
    : columnType(type),
      toolkit_(toolkit),
      cardScale_(cardScale),
      style_(style),
      cardSize_(toolkit.images.frameSize("home_slot_bg_pas_")) {
  if (!slotFrame.empty()) toolkit.addImage(*this, slotFrame);
  setScale(cardScale);
}

std::size_t Column::indexOf(const QuellmarsCard& card) const {
  return static_cast<std::size_t>(std::ranges::find(cards_, &card) - cards_.begin());
}

QuellmarsCards Column::getCardsAfterCard(const QuellmarsCard& card) const {
  return {std::ranges::find(cards_, &card), cards_.end()};
}

Pile Column::pile() const {
  // A face-down card that has yet to arrive keeps those under it out of play, too.
  const auto lastClosed = std::find_if_not(cards_.rbegin(), cards_.rend(), std::mem_fn(&Card::isOpen));
  const auto faceDown = static_cast<std::size_t>(cards_.rend() - lastClosed);
  return {.type = columnType, .cards = facesOf(cards_), .faceDown = faceDown, .lear = lear};
}

void Column::addCard(QuellmarsCard& card) { insertCard(card, cards_.size()); }

void Column::addCards(const QuellmarsCards& cards) {
  // A copy, because the list may be that of the pile which the cards are leaving.
  for (QuellmarsCard* card : QuellmarsCards(cards)) addCard(*card);
}

void Column::insertCard(QuellmarsCard& card, std::size_t index) {
  if (card.column) std::erase(card.column->cards_, &card);
  cards_.insert(cards_.begin() + static_cast<std::ptrdiff_t>(std::min(index, cards_.size())), &card);
  card.column = this;
}

Point Column::placeOf(const QuellmarsCard& card) const {
  if (columnType == PileType::Tableau) return {x, y + static_cast<double>(indexOf(card)) * fanStep()};
  if (columnType != PileType::Waste) return position();
  const double wholeCardWidth = toolkit_.images.frameSize("shadow_big_card_pas_").width;
  const double across = x + style_.wasteOffset * wholeCardWidth + card.deck_ind * kWasteStep * cardSize_.width;
  return {style_.wasteOnWholeUnits ? std::round(across) : across, y};
}

void Column::flyIn(QuellmarsCard& card, Transition timing) const {
  card.rotation = 0;
  card.setLifted(false);
  timing.onStart = [&card, onStart = std::move(timing.onStart)] {
    card.toFront();
    if (onStart) onStart();
  };
  card.fly(placeOf(card), 0, cardScale_, std::move(timing));
  fitIndices();
}

void Column::setCardsPositions() const {
  for (QuellmarsCard* card : cards_) {
    const Duration time = moveTime(*card);
    card->toFront();
    card->rotation = 0;
    card->setLifted(false);
    card->fly(placeOf(*card), 0, cardScale_, {.time = time});
    // The flight that this one replaces may have been about to turn the card.
    if (columnType == PileType::Waste) card->open(time);
    if (columnType == PileType::Stock) card->close(time);
  }
  fitIndices();
}

double Column::fanStep() const {
  const double room = toolkit_.global.sH - y - style_.bottomMargin * cardSize_.height;
  return std::min(room / (static_cast<double>(cards_.size()) + style_.spareSteps), kWidestStep * cardSize_.height);
}

void Column::fitIndices() const {
  for (std::size_t index = 0; index < cards_.size(); ++index) {
    // Only a tableau pile fans its cards; elsewhere a covered card is hidden whole.
    if (columnType != PileType::Tableau || index + 1 == cards_.size()) {
      cards_[index]->fitIndex(1);
      continue;
    }
    // A card a little smaller than the rest lies centred where the others do.
    const double height = cards_[index]->faceSize().height;
    const double shown = fanStep() / cardScale_ + (height - cards_[index + 1]->faceSize().height) / 2;
    cards_[index]->fitIndex(shown / height);
  }
}

Duration Column::moveTime(const QuellmarsCard& card) const {
  if (columnType == PileType::Waste) return card.deck_ind * kMoveTime;
  return columnType == PileType::Tableau ? style_.tableauMoveTime : kMoveTime;
}

}  // namespace qd
