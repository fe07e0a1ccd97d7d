// A bout, step by step. Each step schedules the next or waits for the user, so only one is ever pending.
#include <algorithm>

#include "games/durak/game_durak.h"

namespace qd::durak {
namespace {

constexpr Duration kPause = 350ms;      // an opponent seems to think
constexpr Duration kLookTime = 2000ms;  // laid cards can be looked at
constexpr Duration kBubbleTime = 1000ms;
constexpr Duration kCardStagger = 50ms;
constexpr Duration kFlightTime = 500ms;
constexpr Duration kRefillDelay = 900ms;
constexpr Duration kGameOverDelay = 2000ms;

// The attack always comes before its beater. placeCardsOnTable relies on this to bring the beater
// to the front last, and beru walks the list backwards.
Faces cardsIn(const CardGroup& group) {
  return group.beater ? Faces{group.attack, *group.beater} : Faces{group.attack};
}

Sound soundOfCardFor(const Seat& seat) { return seat.isUser() ? Sound::p_s7_2 : Sound::p_s7_1; }

// A large table would rattle if each of its cards made a sound, so only every other group does.
bool isHeard(std::size_t group, bool isLargeTable) { return !isLargeTable || group % 2 == 1; }

}  // namespace

void Table::startBout(Seat& attacker) {
  // Both roles are set before the first step, because every step reads them. With no cards on the
  // table yet, the state hod means that the attacker leads.
  turnOwner_ = &attacker;
  turnResponder_ = &getNextActivePlayer(attacker);
  turnState_ = TurnState::hod;
  nextTurn();
}

void Table::nextTurn() {
  // A wish to skip is honoured only here, between steps, so a step under way still finishes.
  if (skipRequested_) {
    gameOver();
  } else if (turnState_ == TurnState::hod) {
    attackStep();
  } else if (turnState_ == TurnState::otvet) {
    defenceStep();
  } else {
    throwInStep();
  }
}

// The state changes only when the delay has run out; until then turnState_ keeps its old value.
void Table::nextTurnIn(TurnState state, Duration delay) {
  after(delay, [this, state] {
    turnState_ = state;
    nextTurn();
  });
}

void Table::attackStep() {
  Seat& attacker = *turnOwner_;
  activate(attacker);
  // A defender without cards cannot answer another one. This ends the bout at once when the user
  // attacks, but for an opponent only if the deck is empty too.
  const bool isDefenderSpent = turnResponder_->hand.isEmpty();
  if (attacker.isUser()) {
    if (isDefenderSpent || attacker.hand.isEmpty()) {
      endBout();
    } else {
      // There is no button while the user has to lead; passing makes sense only once something
      // lies on the table.
      awaitUser(bout_.isEmpty() ? nullptr : btnBito_);
    }
    return;
  }
  if (isDefenderSpent && deck_.cards.empty()) {
    endBout();
    return;
  }

  const Player& player = playerAt(attacker);
  const Situation situation = situationOf(attacker);
  const Faces cards = bout_.isEmpty() ? player.ai.attack(situation) : player.ai.throwIn(situation);
  if (cards.empty()) {
    // This sets turnState_ at once, so it must precede nextTurnIn below, which passes that new
    // state on.
    openThrowIns(TurnState::podkinut_bito);
    after(kPause, [this, &player] { say(*player.bito); });
    nextTurnIn(turnState_, 2 * kPause);
  } else {
    // The cards are captured by value, since this runs after the step has returned. The defender's
    // step follows at 350 + 2000 = 2350 ms, two seconds after they are laid.
    after(kPause, [this, &attacker, cards] { dropCards(attacker, cards); });
    nextTurnIn(TurnState::otvet, kPause + kLookTime);
  }
}

void Table::defenceStep() {
  Seat& defender = *turnResponder_;
  activate(defender);
  if (defender.isUser()) {
    awaitUser(btnBeru_);
    return;
  }

  Player& player = playerAt(defender);
  const Defence defence = player.ai.defend(situationOf(defender));
  if (defence.cards.empty()) {
    openThrowIns(TurnState::podkinut_beru);
    // Unlike the bubbles shown by say, this one stays up until beru hides it.
    after(kPause, [&player] { player.beru->show(); });
    nextTurnIn(turnState_, 2 * kPause);
  } else if (defence.perevod) {
    // Nothing is scheduled here, because transfer schedules the next step itself.
    after(kPause, [this, defence] { transfer(defence.cards); });
  } else {
    after(kPause, [this, defence] { beat(defence.cards); });
    // Back to the attacker, who finds a table that is not empty and so throws in instead of
    // leading.
    nextTurnIn(TurnState::hod, kPause + kLookTime);
  }
}

void Table::throwInStep() {
  const bool isTaking = turnState_ == TurnState::podkinut_beru;
  // Each step takes one seat off the queue. Once it is empty, the defender takes the cards or the
  // beaten table is cleared.
  if (listPlayersPodkinut_.empty()) {
    isTaking ? beru() : endBout();
    return;
  }
  Seat& thrower = *listPlayersPodkinut_.front();
  listPlayersPodkinut_.pop_front();
  activate(thrower);
  if (thrower.isUser()) {
    awaitUser(isTaking ? btnDostato4no_ : btnBito_);
    return;
  }

  const Player& player = playerAt(thrower);
  const Faces cards = player.ai.throwIn(situationOf(thrower));
  const Duration thought = isTaking ? kPause : 2 * kPause;
  if (cards.empty()) {
    Banner& bubble = isTaking ? *player.dostatochno : *player.bito;
    if (!isTaking || players.size() > 2) after(kPause, [this, &bubble] { say(bubble); });
    nextTurnIn(turnState_, kPause + thought);
  } else {
    after(thought, [this, &thrower, cards] { dropCards(thrower, cards); });
    // A card thrown onto a beaten table has to be answered, so the defender is next. While the
    // defender takes, the queue simply goes on.
    nextTurnIn(isTaking ? TurnState::podkinut_beru : TurnState::otvet, thought + kLookTime);
  }
}

// Queues those who may throw in, from the attacker on. An attacker who has just passed is not asked again.
void Table::openThrowIns(TurnState state) {
  turnState_ = state;
  listPlayersPodkinut_.clear();
  // With four seats, attacker 2 and defender 3, taking queues 2, 0, 1, while a beaten table queues
  // 0, 1.
  for (std::size_t offset = state == TurnState::podkinut_beru ? 0 : 1; offset < players.size(); ++offset) {
    Seat& seat = players[(turnOwner_->index + offset) % players.size()];
    if (&seat != turnResponder_ && !seat.hand.isEmpty()) listPlayersPodkinut_.push_back(&seat);
  }
}

void Table::say(Banner& bubble) {
  bubble.show();
  after(kBubbleTime, [&bubble] { bubble.hide(); });
}

// Lays attacking cards, each as a new group.
void Table::dropCards(Seat& seat, const Faces& faces) {
  // Tested before the groups are added, so the layout is drawn once per bout and cards already
  // lying there keep to it.
  if (bout_.isEmpty()) tableLayout_.randomize(engine().random);
  for (const Face face : faces) bout_.groups.push_back({.attack = face});
  placeCardsOnTable(seat, faces);
}

void Table::transfer(const Faces& faces) {
  Seat& from = *turnResponder_;
  // This must come before the defender changes, as the cards leave the old defender's hand.
  dropCards(from, faces);
  turnResponder_ = &getNextActivePlayer(from);
  // When the attack comes back round to the attacker, as it does with two players, the roles swap;
  // otherwise one seat would both attack and defend. In other cases the attacker stays the same.
  if (turnResponder_ == turnOwner_) turnOwner_ = &from;
  if (from.isUser() && markWinners()) {
    endBout();
  } else {
    nextTurnIn(TurnState::otvet, kLookTime);
  }
}

// Lays each card on the first unbeaten group, or the user's one card on the group that was chosen.
void Table::beat(const Faces& faces, std::optional<std::size_t> group) {
  const auto first = bout_.groups.begin() + static_cast<std::ptrdiff_t>(group.value_or(0));
  for (const Face face : faces) {
    // Each search starts over, and the group just filled no longer matches. With group 0 beaten
    // and 1 and 2 open, two cards go to 1 and 2 in that order. There must be an open group for
    // each card, as the result is used unchecked.
    std::find_if(first, bout_.groups.end(), [](const CardGroup& other) { return !other.beater; })->beater = face;
  }
  placeCardsOnTable(*turnResponder_, faces);
}

// The cards just laid land one after another; those already there make room at once.
void Table::placeCardsOnTable(Seat& from, const Faces& laid) {
  deActivatePlayers();
  const double scale = pick(kTableScale);
  std::size_t attacksLaid = 0;
  for (std::size_t group = 0; group < bout_.groups.size(); ++group) {
    for (const Face face : cardsIn(bout_.groups[group])) {
      Card& card = cardOf(face);
      // Each face exists once in the deck, so a face other than the attack must be the beater.
      const bool isBeater = face != bout_.groups[group].attack;
      Duration delay = 0ms;
      if (std::ranges::count(laid, face) > 0) {
        // An opponent's beaters are timed by group: those on groups 1 and 2 start after 100 and
        // 150 ms. Other cards are timed by their count, so a single one starts after 50 ms
        // wherever it lies.
        delay = (isBeater && !from.isUser() ? group + 1 : ++attacksLaid) * kCardStagger;
        global.playSound(Sound::p_s8, delay);
        from.hand.removeCard(card);
        card.open();
        card.toFront();
      }
      // The place depends on the number of groups, so a new group can move all the others.
      const TablePlace place = tableLayout_.placeOf(global, group, bout_.groups.size(), isBeater);
      card.fly(place.position, place.rotation, scale, {.time = kFlightTime, .delay = delay, .easing = Easing::InSine});
    }
  }
  for (const Seat& seat : players) layOutHand(seat);
}

// The defender takes the table.
void Table::beru() {
  deActivatePlayers();
  Seat& taker = *turnResponder_;
  playerAt(taker).beru->hide();
  // The table counts as empty from here on, while the local copy still tells which cards to hand
  // over.
  const Bout taken = std::exchange(bout_, {});
  Duration delay = 0ms;
  for (std::size_t group = 0; group < taken.groups.size(); ++group) {
    const Faces faces = cardsIn(taken.groups[group]);
    for (auto face = faces.rbegin(); face != faces.rend(); ++face) {
      deliver(cardOf(*face), taker, delay += 10ms);
      if (isHeard(group, taken.cardCount() > 4)) global.playSound(soundOfCardFor(taker), delay + 1ms);
    }
  }
  if (markWinners()) {
    after(delay + kGameOverDelay, [this] { gameOver(); });
  } else {
    // The taker loses the turn to attack, so the search for the next attacker starts one seat
    // further on.
    after(delay + kRefillDelay, [this, &taker] { dealCardsTo6(seatAfter(taker)); });
  }
}

// Everything has been beaten.
void Table::endBout() {
  after(800ms, [this] { animateBito(); });
  after(1800ms, [this] {
    if (markWinners()) {
      after(kGameOverDelay, [this] { gameOver(); });
    } else {
      // A defender who has beaten everything attacks next, if still playing.
      after(kRefillDelay, [this] { dealCardsTo6(*turnResponder_); });
    }
  });
}

// The table is cleared: off the screen, or with rebound every other time back into the deck.
void Table::animateBito() {
  deActivatePlayers();
  // Noted before any card rebounds, since that would fill an empty deck again.
  deckWasEmptyAtBito_ = deck_.cards.empty();
  // With rebound on, the flag flips at each beaten table: the first returns to the deck, the
  // second leaves the screen, the third returns. With it off, the flag stays false.
  const bool rebounds = std::exchange(reboundsNext_, global.durak_otboyny && !reboundsNext_);
  const Bout beaten = std::exchange(bout_, {});
  Transition flight{.time = kFlightTime, .easing = Easing::InSine};
  for (std::size_t group = 0; group < beaten.groups.size(); ++group) {
    for (const Face face : cardsIn(beaten.groups[group])) {
      Card& card = cardOf(face);
      flight.delay += kCardStagger;
      if (isHeard(group, beaten.groups.size() > 2)) {
        global.playSound(global.durak_otboyny ? Sound::p_s7_1 : Sound::p_s7_2, flight.delay);
      }
      if (rebounds) {
        // The index is worked out anew for each card from the deck's current size.
        deck_.takeBack(card, reboundIndex(deck_.cards.size(), engine().random), flight);
      } else {
        ++discarded_;
        const Point offScreen{global.sW + 2 * card.height(), global.sH + 2 * card.height()};
        card.fly(offScreen, card.rotation + 630, card.yScale, flight);
      }
    }
  }
}

// Refills the hands, the attacker's first. The next attacker is the first seat still playing from the one given.
void Table::dealCardsTo6(Seat& nextAttackerFrom) {
  isFirstBout_ = false;
  std::size_t dealt = 0;
  Duration seatDelay = 0ms;
  for (std::size_t offset = 0; offset < players.size(); ++offset) {
    Seat& seat = players[(turnOwner_->index + offset) % players.size()];
    // Seats that are out or have a full hand are passed over and add no delay.
    if (playerAt(seat).winner_order != 0 || seat.hand.size() >= kHandSize) continue;
    // The hand grows only when a delivery's timer fires, so the loop needs cardsOf to count cards
    // still on their way. A seat's cards start 100 ms apart and the next seat 300 ms later, so the
    // deals may overlap.
    for (Duration delay = seatDelay; cardsOf(seat) < kHandSize && !deck_.cards.empty(); ++dealt) {
      deliver(deck_.takeFirst(), seat, delay += 100ms);
      global.playSound(soundOfCardFor(seat), delay);
    }
    seatDelay += 300ms;
  }

  if (markWinners()) {
    after(kGameOverDelay, [this] { gameOver(); });
    return;
  }
  // The test for zero keeps the unsigned dealt - 1 from wrapping round. A single card would give 0
  // ms, which is raised to 1 ms.
  if (dealt > 0) after(std::max<Duration>((dealt - 1) * 200ms, 1ms), [this] { deck_.refreshSign(); });
  // Five cards give 5 * 400 + 1000 = 3000 ms. The wait always outlasts the last delivery, so the
  // bout starts with full hands.
  after(dealt * 400ms + 1000ms, [this, &nextAttackerFrom] { startBout(firstPlayingFrom(nextAttackerFrom)); });
}

void Table::deliver(Card& card, Seat& seat, Duration delay) {
  // Until the timer fires the card is in neither deck nor hand, and this list keeps it counted.
  // Removal from the list and arrival in the hand share one callback, so it is never counted
  // twice.
  onTheirWay_.push_back({&card, &seat});
  after(delay, [this, &card, &seat] {
    std::erase_if(onTheirWay_, [&card](const Delivery& delivery) { return delivery.card == &card; });
    seat.hand.addCard(card);
    if (seat.isUser()) card.open(200ms);
    deck_.refreshCounter();
  });
  // One millisecond later, so that the hand already holds the card when it is laid out.
  after(delay + 1ms, [this, &seat] { layOutHand(seat); });
}

// Never in the first bout of a game.
bool Table::canTransfer() {
  return global.durak == DurakType::perevodnoy && !isFirstBout_ &&
         bout_.isTransferable(getNextActivePlayer(*turnResponder_).hand.size());
}

Situation Table::situationOf(const Seat& seat) {
  // Whichever seat asks, defenderCards and perevod_allowed describe the current defender.
  return {.hand = seat.hand.faces(),
          .trump = trump_,
          .bout = bout_,
          .cardsInDeck = deck_.cards.size(),
          .userCards = user().hand.size(),
          .defenderCards = turnResponder_->hand.size(),
          .perevod_allowed = canTransfer()};
}

}  // namespace qd::durak
