// Pyramid's table: the pyramid, the stock with its waste, and the discard pile.
#pragma once

#include "games/pyramid/rules.h"
#include "tables/quellmars/quellmars_table.h"

namespace qd::pyramid {

// A move changes the position at once; the cards then travel to the places that it gives them.
class Table : public QuellmarsTable {
 public:
  explicit Table(const Toolkit& toolkit);

  const Position& position() const { return position_; }
  QuellmarsCard& cardOf(Face face) const;
  Point placeOf(Face card) const;

  QuellmarsCards checkAvailableTurns() const override { return cardsOf(position_.removableCards()); }

 private:
  QuellmarsCards cardsOf(const Faces& faces) const;
  Point slotPlace(std::size_t slot) const;
  void slideHome(QuellmarsCard& card, Transition timing) const;

  void dealCards() override;

  void onCardPressed(QuellmarsCard& card, const Touch& touch) override;
  void onCardReleased(QuellmarsCard& card, bool isDoubleTap) override;
  bool isBeingDrawn(const Card& card) const;
  // These tell whether the card was removed.
  bool releaseKing(QuellmarsCard& king, bool isDoubleTap);
  bool checkPairSum(QuellmarsCard& card);
  QuellmarsCard* partnerOf(const QuellmarsCard& card) const;
  void removeToDiscard(const QuellmarsCards& removed);

  void openCard();
  void undoOpenCard();
  void closeCards();
  void undoCloseCards();

  // To be called before a move. Its undo brings the position back, and leaves moving the cards to `showUndone`.
  void remember(std::string_view undo_type, std::function<void()> showUndone);
  void updatePyramidOpenState() const;
  void updateStockSlot() const;

  Cascade winCascade() override;

  Position position_;
  Image& stockSlot_;
  Image& deniedSlot_;  // takes its place when no turn-over is left
  Image& discardPile_;
  Duration drawEnds_{};
  bool just_opened_ = false;  // the touch under way has drawn a card, so its end is no move
};

}  // namespace qd::pyramid
