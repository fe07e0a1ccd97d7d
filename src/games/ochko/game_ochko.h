// Ochko's table: the user draws, then each opponent, and then all hands are shown.
#pragma once

#include "games/ochko/points_message.h"
#include "tables/drossiks/drossiks_table.h"

namespace qd::ochko {

class Table : public DrossiksTable {
 public:
  explicit Table(const Toolkit& toolkit);

  // The first is at the bottom.
  const Cards& deckCards() const { return deckCards_; }

 private:
  void createDeck();
  void createStandButton();
  TwoLineBanner& addNotice(const std::string& upper, const std::string& lower);
  void dealOneEach();
  void takeFromDeck(Seat& seat, Card& card, Duration delay);

  // The user's turn.
  void startUserTurn();
  void onCardTouch(Card& card, const Touch& touch) override;
  void releaseCard(Card& card, const Touch& touch);
  void userDraws(Card& card);
  void stand();
  void endUserTurn();

  // The rest of the game.
  void opponentStep(Seat& seat);
  void finishGame();
  void openAllCards();
  void matchCards();
  void showGameOverPrompt();

  Cards deckCards_;
  Point deckPlace_;
  Node* btnEnough_ = nullptr;
  TwoLineBanner* yourTurnHint_ = nullptr;
  PointsMessage* pointsMessage_ = nullptr;  // only after a bust

  bool isUsersTurn_ = false;
  Duration deckOpensAt_{};  // a drawn card is given time to settle
  double oldRot_ = 0;       // of the carried card, as it lay in the deck
};

}  // namespace qd::ochko
