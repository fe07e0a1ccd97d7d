// A pile on the table: its slot, the cards it holds and where each of them lies.
#pragma once

#include <optional>
#include <string_view>

#include "tables/quellmars/pile_rules.h"
#include "tables/quellmars/quellmars_card.h"

namespace qd {

// How the piles of a table spread their cards; the defaults are Kosynka's.
struct ColumnStyle {
  double bottomMargin = 0.5;  // kept free below a long tableau pile, in card heights
  int spareSteps = 1;         // and this many steps of its fan
  Duration tableauMoveTime = 100ms;
  double wasteOffset = 0.59;  // from the stock, in whole cards' widths
  bool wasteOnWholeUnits = true;
};

// The cards are not its children: all cards share one layer, above all slots.
class Column : public Group {
 public:
  // A pile without a slot frame is not drawn.
  Column(const Toolkit& toolkit, PileType type, std::string_view slotFrame, double cardScale, const ColumnStyle& style);

  const PileType columnType;
  std::optional<Suit> lear;  // of a foundation that is tied to a suit

  // Bottom first.
  const QuellmarsCards& getCards() const { return cards_; }
  bool isEmpty() const { return cards_.empty(); }
  QuellmarsCard* getLastCard() const { return isEmpty() ? nullptr : cards_.back(); }
  std::size_t indexOf(const QuellmarsCard& card) const;
  // The card and all that lie on it.
  QuellmarsCards getCardsAfterCard(const QuellmarsCard& card) const;

  Pile pile() const;

  // These take a card out of the pile it lies in, but do not move it on the screen.
  void addCard(QuellmarsCard& card);
  void addCards(const QuellmarsCards& cards);
  void insertCard(QuellmarsCard& card, std::size_t index);

  Point placeOf(const QuellmarsCard& card) const;

  // Sends a card to its place at rest size, bringing it to the front as it starts.
  void flyIn(QuellmarsCard& card, Transition timing) const;
  // Settles every card in its place.
  void setCardsPositions() const;

 private:
  double fanStep() const;
  // Gives every card the index that its place leaves room for.
  void fitIndices() const;
  Duration moveTime(const QuellmarsCard& card) const;

  Toolkit toolkit_;
  double cardScale_;
  ColumnStyle style_;
  Size cardSize_;
  QuellmarsCards cards_;
};

}  // namespace qd
