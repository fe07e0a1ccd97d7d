// The table of Hearts. It lives for one round: the deal, the passing, thirteen tricks and the score.
#pragma once

#include <vector>

#include "games/hearts/rules.h"
#include "tables/drossiks/banner.h"
#include "tables/drossiks/drossiks_table.h"

namespace qd::hearts {

class Table : public DrossiksTable {
 public:
  explicit Table(const Toolkit& toolkit);

  // In the order played.
  Faces trick() const { return facesOf(dropedCards_); }
  // The cards of each seat's tricks.
  const std::vector<Faces>& takenCards() const { return takenCards_; }

 private:
  // What a touch on one of the user's cards does.
  enum class Input { none, selectingForChange, drop };

  // The passing.
  void startRound();
  void toggleForChange(Card& card);
  void onPass();
  void changeCards();

  // The tricks.
  void startFirstTrick();
  void giveTurnTo(Seat& seat);
  void startTurn(Seat& seat);
  void dropCard(Card& card);
  void takeBribe();
  void finishRound();

  void onCardTouch(Card& card, const Touch& touch) override;
  void setPlayerName() override { user().plate.setName(global.saves.data().player_name); }

  bool heartsOpened() const;
  Point placeOnTable(const Seat& seat, Size card) const;
  double tableScale() const { return pick({.pad = 0.9, .phone = 1}); }
  FanShape fanOf(const Seat& seat) const;
  void layOutHand(const Seat& seat) const { seat.setCardsPositions(fanOf(seat)); }

  TwoLineBanner* passingBanner_ = nullptr;
  Banner* messageBanner_ = nullptr;
  Node* btnPass_ = nullptr;

  Input input_ = Input::none;
  Cards selectedCards_;  // raised by the user, to be passed
  Seat* turnOwner_ = nullptr;
  Cards dropedCards_;
  std::size_t rotationRow_ = 0;
  std::vector<Faces> takenCards_{kSeats};
};

}  // namespace qd::hearts
