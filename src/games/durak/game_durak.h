// Durak's table. Its opening and ending, its bouts and the user's input each have a source file of their own.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "games/durak/ai.h"
#include "games/durak/deck_pile.h"
#include "games/durak/table_layout.h"
#include "tables/drossiks/banner.h"
#include "tables/drossiks/drossiks_table.h"

namespace qd::durak {

class Table : public DrossiksTable {
 public:
  explicit Table(const Toolkit& toolkit);

  const Bout& bout() const { return bout_; }
  Suit trump() const { return trump_; }
  const Seat& defender() const { return *turnResponder_; }
  // The cards that are neither in a hand nor on the table.
  std::size_t cardsElsewhere() const { return deck_.cards.size() + onTheirWay_.size() + discarded_; }
  // Whether the defender may pass the attack on to the next seat.
  bool canTransfer();
  // The message in the middle of the table.
  const Banner& banner() const { return *infoBanner_; }

 private:
  enum class TurnState {
    hod,            // the attacker leads, or adds to what has been beaten
    otvet,          // the defender answers
    podkinut_bito,  // the others may throw in, with everything beaten
    podkinut_beru,  // the others may throw in, while the defender takes
  };

  // What Durak knows of a seat beyond its plate and hand.
  struct Player {
    Opponent ai;
    Banner* beru;
    Banner* bito;
    Banner* dostatochno;
    int winner_order = 0;
  };

  struct Delivery {
    Card* card;
    const Seat* seat;
  };

  // The opening and the ending.
  void createPlayers();
  Banner& addBubble(const Seat& seat, const std::string& text);
  void placeBanner();
  void dealCards();
  void showMainLear();
  void chooseFirstTurnOwner();
  bool markWinners();
  void gameOver();

  // A bout.
  void startBout(Seat& attacker);
  void nextTurn();
  void nextTurnIn(TurnState state, Duration delay);
  void attackStep();
  void defenceStep();
  void throwInStep();
  void openThrowIns(TurnState state);
  void say(Banner& bubble);
  void dropCards(Seat& seat, const Faces& faces);
  void transfer(const Faces& faces);
  void beat(const Faces& faces, std::optional<std::size_t> group = std::nullopt);
  void placeCardsOnTable(Seat& from, const Faces& laid);
  void beru();
  void endBout();
  void animateBito();
  void dealCardsTo6(Seat& nextAttackerFrom);
  void deliver(Card& card, Seat& seat, Duration delay);

  // The user's input.
  void onCardTouch(Card& card, const Touch& touch) override;
  void awaitUser(Node* button);
  void endUserTurn();
  bool tryAttack(Face face);
  bool tryDefence(const Card& card);
  std::optional<std::size_t> playersCardCanBeatCard(const Card& card) const;
  void onBito();
  void onBeru();
  void onDostatochno();
  void onEnd();

  Player& playerAt(const Seat& seat) { return state_[seat.index]; }
  Seat& firstPlayingFrom(Seat& seat);
  Seat& getNextActivePlayer(const Seat& seat) { return firstPlayingFrom(seatAfter(seat)); }
  std::size_t cardsOf(const Seat& seat) const;
  Situation situationOf(const Seat& seat);
  FanShape fanOf(const Seat& seat) const;
  void layOutHand(const Seat& seat) const;

  DeckPile& deck_ = view.add<DeckPile>(*this);
  std::vector<Player> state_;
  Node* btnBito_ = nullptr;
  Node* btnBeru_ = nullptr;
  Node* btnDostato4no_ = nullptr;
  Node* btnEnd_ = nullptr;
  Banner* infoBanner_ = nullptr;

  Suit trump_ = Suit::Hearts;
  Bout bout_;
  TableLayout tableLayout_;
  TurnState turnState_ = TurnState::hod;
  Seat* turnOwner_ = nullptr;      // the attacker
  Seat* turnResponder_ = nullptr;  // the defender
  std::deque<Seat*> listPlayersPodkinut_;
  std::vector<Delivery> onTheirWay_;
  std::size_t discarded_ = 0;
  bool isFirstBout_ = true;
  bool reboundsNext_ = global.durak_otboyny;
  bool deckWasEmptyAtBito_ = false;
  bool playerCanAct_ = false;
  bool skipRequested_ = false;
};

}  // namespace qd::durak
