// The turns: the opponents' and the user's plays, the taking of the pile, and the end.
#include "games/well/game_well.h"
#include "games/well/rules.h"

namespace qd::well {
namespace {

constexpr double kCarriedScale = 0.8;
constexpr double kTapSlack = 2;
constexpr double kPileReach = 250;  // a hand card that is released this close to the pile is played
constexpr Duration kTurnDelay = 500ms;

bool contains(const Cards& cards, const Card& card) { return std::ranges::count(cards, &card) > 0; }

}  // namespace

void Table::startTurn(Seat& seat) {
  activate(seat);
  inputEnabled_ = seat.isUser();
  if (!seat.isUser()) opponentTurn(seat);
}

void Table::opponentTurn(Seat& seat) {
  const Situation situation{.hand = seat.hand.faces(),
                            .pile = facesOf(dropedCards_),
                            .well = facesOf(wellCards_),
                            .userHand = user().hand.faces(),
                            .userHadOneSuit = userHadOneSuit_,
                            .isDeadlocked = isDeadlocked(hands(), facesOf(dropedCards_))};
  Card& card = cardOf(ai_.at(seat.index).selectCardForTurn(situation, engine().random));
  after(kTurnDelay, [this, &seat, &card] {
    if (seat.hand.holds(card)) card.rotation = turnOf(seat.side) + carelessAngle();
    playCard(seat, card);
  });
}

void Table::onCardTouch(Card& card, const Touch& touch) {
  if (!inputEnabled_) return;
  if (user().hand.holds(card)) {
    onHandCardTouch(card, touch);
  } else if (user().hand.isEmpty() && contains(wellCards_, card)) {
    onWellCardTouch(card, touch);
  }
}

void Table::onHandCardTouch(Card& card, const Touch& touch) {
  if (touch.phase == Phase::Began) {
    carry.pickUp({&card}, touch, kCarriedScale);
  } else if (touch.isRelease() && carry.isLedBy(card)) {
    carry.release();
    if (distance(touch.position, touch.start) < kTapSlack || distance(card.position(), pileCentre_) < kPileReach) {
      playUsersHandCard(card);
    } else {
      layOutHand(user());
    }
  }
}

// A card of the well cannot be put back: it is played wherever the finger leaves it.
void Table::onWellCardTouch(Card& card, const Touch& touch) {
  if (touch.phase == Phase::Began) {
    carry.grasp({&card}, touch, kCarriedScale);
  } else if (touch.isRelease()) {
    carry.release();
    inputEnabled_ = false;
    playCard(user(), card);
  }
}

// It is face up already, and so goes more quickly than any other card.
void Table::playUsersHandCard(Card& card) {
  inputEnabled_ = false;
  moveToPile(user(), card, 100ms);
  after(kTurnDelay, [this] {
    if (dropedCards_.size() > 1) {
      checkPileSuits(user());
    } else {
      startTurn(seatAfter(user()));
    }
  });
}

// An opponent's card, or one that the user has drawn from the well.
void Table::playCard(Seat& seat, Card& card) {
  constexpr Duration kFlightTime = 300ms;
  card.setScale(pileCardScale_);
  moveToPile(seat, card, kFlightTime);
  layOutHand(seat);
  card.toFront();
  card.open(150ms);
  after(kFlightTime, [this] { layOutAllHands(); });

  if (wellCards_.empty()) {
    gameOver();
  } else if (dropedCards_.size() > 1) {
    after(1100ms, [this, &seat] { checkPileSuits(seat); });
  } else {
    nextTurnAfter(seat);
  }
}

void Table::moveToPile(Seat& seat, Card& card, Duration time) {
  seat.hand.removeCard(card);
  std::erase(wellCards_, &card);
  dropedCards_.push_back(&card);
  card.fly(pileCentre_, card.rotation, pileCardScale_, {.time = time});
  play(Sound::p_s7_2);
}

void Table::checkPileSuits(Seat& seat) {
  if (takesPile(facesOf(dropedCards_))) {
    takePile(seat);
  } else {
    nextTurnAfter(seat);
  }
}

void Table::nextTurnAfter(const Seat& seat) {
  after(300ms, [this, &seat] { startTurn(seatAfter(seat)); });
}

// The taker then leads onto the empty table.
void Table::takePile(Seat& taker) {
  const Cards taken = std::exchange(dropedCards_, {});
  for (Card* card : taken) {
    taker.hand.addCard(*card);
    if (!taker.isUser()) card->close();
  }
  if (taker.isUser()) userHadOneSuit_ = isOfOneSuit(taker.hand.faces());
  deActivatePlayers();
  after(101ms, [this, taken] { layOutAllHands(taken); });
  after(2 * kTurnDelay, [this, &taker] { startTurn(taker); });
}

void Table::gameOver() {
  std::vector<SeatResult> results = blankResults();
  SeatResult& best = results.at(winnerOf(hands()));
  best.winner = true;
  best.reward = global.game_reward;
  play(results.front().winner ? Sound::p_s10 : Sound::p_s13);
  settle(std::move(results));
  after(1000ms, [this] { showResults(); });
}

void Table::layOutHand(const Seat& seat) const {
  seat.setCardsPositions(fanOf(seat), {.delay = [](const Card&) { return 1ms; }});
}

// The cards of a taken pile follow each other, from its bottom up and each with its sound.
void Table::layOutAllHands(const Cards& taken) const {
  const auto delay = [&taken](const Card& card) {
    return contains(taken, card) ? (std::ranges::find(taken, &card) - taken.begin() + 1) * 30ms : 1ms;
  };
  const auto sound = [this, taken](const Card& card) {
    if (contains(taken, card)) global.playSound(Sound::p_s7_2, 1ms);
  };
  for (const Seat& seat : players) {
    seat.setCardsPositions(fanOf(seat), {.delay = delay, .onStart = sound, .keepOrder = true});
  }
}

}  // namespace qd::well
