// A trick, step by step. Each step schedules the next or waits for the user, so only one is ever pending.
#include <algorithm>
#include <map>

#include "cards/shuffles.h"
#include "games/bura/game_bura.h"
#include "tables/drossiks/names.h"
#include "tables/drossiks/trump_sign.h"

namespace qd::bura {
namespace {

constexpr Duration kPause = 500ms;  // an opponent seems to think
constexpr Duration kTurnGap = 1000ms;
constexpr Duration kLookTime = 2000ms;  // a whole trick can be looked at
constexpr Duration kCardStagger = 50ms;
constexpr Duration kFlightTime = 500ms;
constexpr PerLayout<double> kTrickScale{.pad = 1, .phone = 0.9};

// How long the next trick waits after each of the seats still playing has drawn so many cards.
Duration refillTime(std::size_t share, std::size_t seatsPlaying, std::size_t seats) {
  const std::size_t staggers = share == 0 ? 0 : seatsPlaying + seats * (share - 1);
  return 350ms + (seatsPlaying + share) * 100ms + staggers * kCardStagger;
}

}  // namespace

// Begins a trick. A combination takes the lead from the seat that is due, and is played even for the user.
void Table::checkCombinations() {
  const std::optional<Combination> combination = checkCombinationOnHands(hands(), trump_);
  if (!combination) {
    nextTurn();
    return;
  }
  turnOwner_ = &players[combination->seat];
  showPlayerWithCombination(*combination);
  after(3000ms, [this, cards = combination->cards] {
    activate(*turnOwner_);
    playSoon({.cards = cards});
  });
}

void Table::showPlayerWithCombination(const Combination& combination) {
  const LocalText& text = global.text;
  const std::array names{text.bura_1, text.bura_2, text.bura_3, text.bura_4};
  const std::string quoted = names.at(static_cast<std::size_t>(combination.kind)) + '\'';
  if (const Seat& holder = players[combination.seat]; holder.isUser()) {
    combinationBanner_->show(text.bura_5 + quoted, text.bura_6);
  } else {
    combinationBanner_->show(nameThen(holder.plate.name(), text.bura_7 + quoted), text.bura_8);
  }
  after(2800ms, [this] { combinationBanner_->hide(); });
}

void Table::nextTurn() {
  activate(*turnOwner_);
  playerCanDrop_ = turnOwner_->isUser();
  if (playerCanDrop_) return;
  playSoon(selectCardForTurn({.hand = turnOwner_->hand.faces(),
                              .trump = trump_,
                              .trick = trick_,
                              .playedOutCards = playedOutCards_,
                              .activePlayersNum = activePlayersNum(),
                              .isDeckEmpty = deckCards_.empty()}));
}

void Table::playSoon(const Choice& choice) {
  after(kPause, [this, choice] { dropCards(choice); });
}

// The turn owner lays a whole group.
void Table::dropCards(const Choice& choice) {
  if (trick_.isEmpty()) shuffleCards(rotationTable_, engine().random);
  trick_.lay(turnOwner_->index, choice.cards, choice.beat);
  finishPlay(choice.cards);
}

// Shows the cards that have just joined the trick, and goes on unless the user's answer still lacks some.
void Table::finishPlay(const Faces& laid) {
  deActivatePlayers();
  for (const Face face : laid) turnOwner_->hand.removeCard(cardOf(face));
  for (const Seat& seat : players) layOutHand(seat, fanOf(seat));
  moveAllGroupsToPos(laid);
  if (trick_.unfinished()) return;

  playerCanDrop_ = false;
  if (trick_.groups().size() == activePlayersNum()) {
    after(kLookTime, [this] { takeBribe(); });
  } else {
    turnOwner_ = &getNextTurnOwner(*turnOwner_);
    after(kTurnGap, [this] { nextTurn(); });
  }
}

// Each group is a row, a little lower than the one that it covers.
Point Table::trickPlace(std::size_t row, double place, double middle) const {
  const Size size = cards().front()->faceSize();
  return global.centre() + Point{(place - middle) * 1.3 * size.width,
                                 (static_cast<double>(row + 1) * 0.2 - 0.5) * size.height - trickLift_};
}

// With a row for every seat, the lowest of them, its cards turned as far as they go, comes down to the user's fan on
// the smaller screens: then all the rows stand higher.
void Table::liftTrickAboveFan() {
  const Box card = Box::around({}, cards().front()->faceSize() * pick(kTrickScale));
  double reach = 0;
  for (const std::vector<double>& rotations : rotationTable_) {
    for (const double rotation : rotations) reach = std::max(reach, Transform::of({}, rotation, 1, 1)(card).bottom);
  }
  const double lowest = trickPlace(players.size() - 1, 0, 0).y + reach;
  trickLift_ = std::max(0.0, lowest - topOfUsersFan(fanOf(user()), kHandSize));
}

// Cards that were laid together move one by one.
void Table::moveAllGroupsToPos(const Faces& laid) {
  const double scale = pick(kTrickScale);
  for (std::size_t row = 0; row < trick_.groups().size(); ++row) {
    const CardGroup& group = trick_.groups()[row];
    const bool wasDragged = group.seat == user().index && group.seat != trick_.leader();
    const double middle = static_cast<double>(group.places.size() - 1) / 2;
    for (std::size_t place = 0; place < group.places.size(); ++place) {
      const std::optional<Face> face = group.places[place];
      if (!face) continue;
      Card& card = cardOf(*face);
      card.toFront();
      group.isOpen ? card.open() : card.close();

      const Duration delay = (wasDragged ? 1 : place + 1) * kCardStagger;
      card.fly(trickPlace(row, static_cast<double>(place), middle), rotationTable_.at(place).at(row), scale,
               {.time = kFlightTime, .delay = delay});
      if (holds(laid, *face)) global.playSound(Sound::p_s8, delay);
    }
  }
}

// The trick flies off to the owner of its top group, who is then due to lead.
void Table::takeBribe() {
  turnOwner_ = &players[trick_.top().seat];
  const Faces taken = std::exchange(trick_, {}).cards();
  scoreList_.addBribe(turnOwner_->index, pointsOf(taken));

  Transition flight{.time = kFlightTime, .easing = Easing::InSine};
  for (const Face face : taken) {
    Card& card = cardOf(face);
    flight.delay += kCardStagger;
    card.fly(turnOwner_->beyondPlate(), card.rotation + 630, card.yScale, flight);
    global.playSound(Sound::p_s7_2, flight.delay);
    playedOutCards_.push_back(face);
  }
  if (playedOutCards_.size() == cards().size()) {
    after(2500ms, [this] { finishRound(); });
  } else {
    after(2000ms, [this] { dealCardsTo4(); });
  }
}

// Refills the hands from the bottom of the deck, the trick's winner first. All hands lack equally many cards, and the
// deck always divides evenly among them.
void Table::dealCardsTo4() {
  const std::size_t seatsPlaying = activePlayersNum();
  const std::size_t share = std::min(kHandSize - turnOwner_->hand.size(), deckCards_.size() / seatsPlaying);
  after(refillTime(share, seatsPlaying, players.size()), [this] { checkCombinations(); });
  if (share == 0) return;

  std::map<const Card*, Duration> delays;  // none for the cards already in a hand
  Duration delay = 0ms;
  Seat* seat = turnOwner_;
  for (std::size_t served = 0; served < seatsPlaying; ++served, seat = &getNextTurnOwner(*seat)) {
    for (std::size_t count = 0; count < share; ++count) {
      Card& card = *deckCards_.front();
      deckCards_.erase(deckCards_.begin());
      seat->hand.addCard(card);
      delays[&card] = std::exchange(delay, delay + kCardStagger);
      global.playSound(served == 0 ? Sound::p_s7_2 : Sound::p_s7_1, delay);
    }
    layOutHand(*seat, fanOf(*seat),
               {.delay = [&delays](const Card& card) { return delays[&card]; }, .keepOrder = true});
  }
  if (!deckCards_.empty()) return;
  after(400ms, [this] {
    trumpBadge_.removeChildren();
    addTrumpSign(*this, trumpBadge_, trump_);
  });
}

}  // namespace qd::bura
