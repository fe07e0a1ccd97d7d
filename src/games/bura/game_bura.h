// Bura's table, which lives for one round. The round's opening and ending, its tricks and the user's input each have a
// source file of their own.
#pragma once

#include <optional>
#include <vector>

#include "games/bura/ai.h"
#include "games/bura/score_list.h"
#include "tables/drossiks/banner.h"
#include "tables/drossiks/drossiks_table.h"

namespace qd::bura {

class Table : public DrossiksTable {
 public:
  explicit Table(const Toolkit& toolkit);

  const Trick& trick() const { return trick_; }
  Suit trump() const { return trump_; }
  const Cards& deckCards() const { return deckCards_; }
  const Faces& playedOutCards() const { return playedOutCards_; }
  const ScoreList& scoreList() const { return scoreList_; }

 private:
  // The opening and the ending.
  void createPlayers();
  void setPlayerName() override;
  void shuffle();
  void rozigrish();
  void showRozWinner(const Cards& drawn);
  void gatherCards(Cards drawn);
  void sendToDeck(Card& card, Duration delay, std::function<void()> onStart);
  void dealCards();
  void showTrumpCard();
  void placeTrumpBadge();
  void finishRound();

  // A trick.
  void checkCombinations();
  void showPlayerWithCombination(const Combination& combination);
  void nextTurn();
  void playSoon(const Choice& choice);
  void dropCards(const Choice& choice);
  void finishPlay(const Faces& laid);
  void moveAllGroupsToPos(const Faces& laid);
  void takeBribe();
  void dealCardsTo4();

  // The user's input.
  void onCardTouch(Card& card, const Touch& touch) override;
  void selectPlayerCardForTurn(Card& card);
  void unSelectPlayerCardForTurn(Card& card);
  void leadSelection();
  void respondWith(const Card& card);
  std::optional<std::size_t> placeUnder(const Card& card) const;

  bool isPlaying(const Seat& seat) const override;
  std::size_t activePlayersNum() const;
  Seat& getNextTurnOwner(const Seat& seat);
  Cards stackingOrder() const;
  FanShape fanOf(const Seat& seat) const;
  static void layOutHand(const Seat& seat, const FanShape& shape, FanMove move = {});
  // Where a card of the trick lies, before its small turn.
  Point trickPlace(std::size_t row, double place, double middle) const;
  void liftTrickAboveFan();

  ScoreList& scoreList_ = view.add<ScoreList>(*this);
  Group& trumpBadge_ = view.add();
  Node* moveButton_ = nullptr;
  TwoLineBanner* combinationBanner_ = nullptr;
  Banner* grRoz_ = nullptr;

  Cards deckCards_;
  Suit trump_ = Suit::Hearts;
  Trick trick_;
  Faces playedOutCards_;
  // The small turns of the cards on the table: a row for each place in a group, a column for each group.
  std::vector<std::vector<double>> rotationTable_{{5, -5, 3, -10}, {-10, 3, -5, 5}, {5, -3, 10, -5}, {-5, 10, -3, 5}};

  double trickLift_ = 0;       // how much higher than usual the trick's rows stand, to keep clear of the user's fan
  Seat* turnOwner_ = nullptr;  // between two tricks, the seat that is due to lead
  bool playerCanDrop_ = false;
  Cards selectedCards_;
};

}  // namespace qd::bura
