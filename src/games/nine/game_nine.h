// The table of Nine: the ante, the deal, the turns with their penalties, and the bank for the first seat out.
#pragma once

#include <vector>

#include "games/nine/name_tag.h"
#include "games/nine/table_layout.h"
#include "tables/drossiks/banner.h"
#include "tables/drossiks/drossiks_table.h"

namespace qd::nine {

class Table : public DrossiksTable {
 public:
  explicit Table(const Toolkit& toolkit);

  const Grid& grid() const { return grid_; }
  // In the order laid.
  const Faces& laidCards() const { return laid_; }

 private:
  // What Nine knows of a seat beyond its hand.
  struct Player {
    NameTag* tag;
    Coins penalty = 0;  // paid so far
  };

  // The opening.
  void createPlayers();
  void createBank();
  void createSkipButton();
  void collectStakes();
  void startPlay();

  // The turns.
  void startTurn(Seat& seat);
  void nextTurn(Duration delay);
  void dropCard(Card& card);
  void payPenalty();
  void payIntoBank(const Seat& seat, Coins amount);

  // The user's input.
  void onCardTouch(Card& card, const Touch& touch) override;
  bool isOnItsSlot(const Card& card) const;
  void onSkip();

  // The two endings.
  void showWinner();
  void caughtCheating();
  void finishGame(std::vector<SeatResult> results);

  void layOutHand(const Seat& seat) const;

  Grid& grid_ = view.add<Grid>(*this);
  std::vector<Player> state_;
  BankPlate* bankPlate_ = nullptr;
  Banner* messageBanner_ = nullptr;
  Node* btnSkip_ = nullptr;

  Faces laid_;
  Coins bank_ = global.game_reward;
  Seat* turnOwner_ = nullptr;
  const Seat* winner_ = nullptr;
  bool playerCanAct_ = false;
};

}  // namespace qd::nine
