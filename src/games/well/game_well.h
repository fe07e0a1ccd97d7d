// Well's table. Its opening and its turns each have a source file of their own.
#pragma once

#include <array>

#include "games/well/ai.h"
#include "tables/drossiks/banner.h"
#include "tables/drossiks/drossiks_table.h"

namespace qd::well {

class Table : public DrossiksTable {
 public:
  explicit Table(const Toolkit& toolkit);

  // The top card last.
  const Cards& pile() const { return dropedCards_; }
  const Cards& wellCards() const { return wellCards_; }
  const Banner& banner() const { return *drawBanner_; }

 private:
  // The opening.
  void drawForFirstTurn();
  void showFirstTurnWinner();
  void keepBannerClearOfSides();
  void gatherCards();
  void layOutWell();
  void moveIntoRing(Card& card, double angle, Duration delay) const;
  void turnUp(Card& card) const;
  void setPlayerName() override;

  // The turns.
  void startTurn(Seat& seat);
  void opponentTurn(Seat& seat);
  void onCardTouch(Card& card, const Touch& touch) override;
  void onHandCardTouch(Card& card, const Touch& touch);
  void onWellCardTouch(Card& card, const Touch& touch);
  void playUsersHandCard(Card& card);
  void playCard(Seat& seat, Card& card);
  void moveToPile(Seat& seat, Card& card, Duration time);
  void checkPileSuits(Seat& seat);
  void nextTurnAfter(const Seat& seat);
  void takePile(Seat& taker);
  void gameOver();

  FanShape fanOf(const Seat& seat) const;
  void layOutHand(const Seat& seat) const;
  void layOutAllHands(const Cards& taken = {}) const;
  // A few degrees either way, so that no stack looks too tidy.
  double carelessAngle() const { return engine().random.between(-10, 10); }

  const Point pileCentre_{global.centerX, pick({.pad = 1.0, .phone = 0.95}) * global.centerY};
  const double pileCardScale_ = pick({.pad = 0.7, .phone = 0.6});
  Banner* drawBanner_ = nullptr;

  Cards wellCards_;  // the whole deck, bottom card first, until the ring is laid out
  Cards dropedCards_;
  Seat* firstSeat_ = nullptr;
  std::array<Opponent, 4> ai_;  // by seat
  bool userHadOneSuit_ = false;
  bool inputEnabled_ = false;
};

}  // namespace qd::well
