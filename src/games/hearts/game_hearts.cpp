/*
 * Runs one round as a chain of delayed steps: the deal, the passing, then turns in which dropCard
 * calls up the next seat until four cards lie and takeBribe clears them for the winner to lead
 * again. When the hands are empty, finishRound scores what takenCards_ has gathered. turnOwner_
 * names the seat dropCard plays for, so it must be set first. input_ decides what the user's
 * touches do and is none while the others play.
 */
#include "games/hearts/game_hearts.h"

#include <algorithm>
#include <map>

#include "cards/shuffles.h"
#include "games/hearts/ai.h"

namespace qd::hearts {
namespace {

constexpr PerLayout<FanShape> kUserFan{.pad = {2.8, 1, 1}, .phone = {3.6, 0.93, 1}};
constexpr PerLayout<FanShape> kOpponentFan{.pad = {2.6, 1, 0.9}, .phone = {2.4, 0.95, 0.9}};

// Each trick draws a row, which has an angle for each seat's card.
constexpr std::array<std::array<double, kSeats>, 4> kRotationRows{
    {{3, 5, -5, -10}, {-10, 3, 5, -5}, {-5, -10, 3, 5}, {5, -5, -10, 3}}};

constexpr double kDropReach = 450;  // from the middle of the screen
constexpr Duration kCardAfterCard = 50ms;

}  // namespace

Table::Table(const Toolkit& toolkit) : DrossiksTable(toolkit, {}) {
  Cards deck = addCards(deckOf(kLowestValue, kAce), global.centre());
  createFourPlayers();
  passingBanner_ = &view.add<TwoLineBanner>(*this, global.text.hearts_2, global.text.hearts_3);
  messageBanner_ = &view.add<Banner>(*this, "");
  btnPass_ = &addActionButton("peredat_btn_", [this] { onPass(); });

  shuffleCards(deck, engine().random);
  stackUp(deck, tableScale());
  // The deck is copied into the callback, since the constructor's local is gone by the time it
  // runs.
  after(1500ms, [this, deck] {
    dealInPasses({.handSize = kHandSize,
                  .passTime = 250ms,
                  .nextCard = fromTopOf(deck),
                  .layOutHand = [this](const Seat& seat) { layOutHand(seat); },
                  .onDealt = [this] { after(500ms, [this] { startRound(); }); }});
  });
}

void Table::startRound() {
  // The pregame overlay sets the round to 0, so the first is counted as 1 here. Every fourth round
  // passes nothing and goes straight to the first trick.
  if (passDistance(++global.round) == 0) {
    after(1500ms, [this] { startFirstTrick(); });
    return;
  }
  input_ = Input::selectingForChange;
  activate(user());
  passingBanner_->show();
}

void Table::toggleForChange(Card& card) {
  // The pass button needs exactly kCardsToPass cards. With three selected, a touch on a fourth
  // does nothing until one is put back.
  const auto refreshButton = [this] { btnPass_->isVisible = selectedCards_.size() == kCardsToPass; };
  if (std::erase(selectedCards_, &card) > 0) {
    user().lower(card, fanOf(user()));
    refreshButton();
    play(Sound::p_s9);
  } else if (selectedCards_.size() < kCardsToPass) {
    selectedCards_.push_back(&card);
    user().raise(card, fanOf(user()), refreshButton);
    play(Sound::p_s8);
  }
}

void Table::onPass() {
  // Closed first, so that no card can be raised or lowered once the passing is under way.
  input_ = Input::none;
  passingBanner_->hide();
  btnPass_->isVisible = false;
  play(Sound::s1);
  changeCards();
  after(1500ms, [this] { startFirstTrick(); });
}

void Table::changeCards() {
  // All choose before anyone receives.
  std::vector<Cards> chosen;
  for (const Seat& seat : players) {
    // The exchange also empties the user's selection. The choices stand in seat order, so a
    // giver's index finds its own.
    chosen.push_back(seat.isUser() ? std::exchange(selectedCards_, {})
                                   : seat.hand.cardsOf(selectCardsForChange(seat.hand.faces())));
  }

  using Givers = std::array<std::size_t, kSeats>;
  const std::size_t distance = passDistance(global.round);
  const bool isAcross = distance == kSeats / 2;
  std::map<const Card*, Duration> delays;
  // Across, seats 0 and 2 swap and then 1 and 3, so that partners' cards move one pair after the
  // other.
  for (const std::size_t giver : isAcross ? Givers{0, 2, 1, 3} : Givers{0, 1, 2, 3}) {
    Seat& taker = players[(giver + distance) % kSeats];
    std::ranges::reverse(chosen[giver]);
    for (Card* card : chosen[giver]) {
      players[giver].hand.removeCard(*card);
      taker.hand.addCard(*card);
      // The user sees what arrives; cards that leave for an opponent are turned face down.
      taker.isUser() ? card->open() : card->close();
      // The number of cards already passed sets the delay: 0 ms for the first, 550 ms for the
      // twelfth.
      const Duration delay = delays.size() * kCardAfterCard;
      if (delay > 0ms) after(delay, [this] { play(Sound::p_s7_2); });
      delays.emplace(card, delay);
    }
  }
  // A card that wasn't passed gets a new entry of zero here and so moves without delay.
  const auto delayOf = [&delays](const Card& card) { return delays[&card]; };
  for (const Seat& seat : players) seat.setCardsPositions(fanOf(seat), {.delay = delayOf, .keepOrder = true});
}

void Table::startFirstTrick() {
  // Looked up only after the passing, which may have moved it to another seat.
  Card& opener = cardOf(kTwoOfClubs);
  Seat& holder = holderOf(opener);
  giveTurnTo(holder);
  // The user lays it by hand: giveTurnTo has blocked the other cards, as the two of clubs is the
  // only one playable while held.
  if (holder.isUser()) {
    messageBanner_->show(global.text.durak_7);
    return;
  }
  play(Sound::p_s8);
  global.playSound(Sound::p_s9, 2200ms);
  messageBanner_->show(global.text.hearts_1 + announcedName(holder));
  showCard(holder, opener, fanOf(holder), 2400ms);
  after(3000ms, [this, &opener] { dropCard(opener); });
}

void Table::giveTurnTo(Seat& seat) {
  turnOwner_ = &seat;
  activate(seat);
  if (!seat.isUser()) return;
  // This is where legality is enforced for the user; onCardTouch later tests only where the card
  // is let go.
  seat.hand.blockCardsBesides(playableCards(seat.hand.faces(), trick(), heartsOpened()));
  input_ = Input::drop;
}

void Table::startTurn(Seat& seat) {
  giveTurnTo(seat);
  if (seat.isUser()) return;
  // Chosen now and laid 500 ms later. Neither hand nor trick changes in between, as input_ is none
  // during an opponent's turn.
  Card& card = cardOf(selectCardForTurn(seat.hand.faces(), trick(), heartsOpened(), engine().random));
  after(500ms, [this, &card] { dropCard(card); });
}

void Table::dropCard(Card& card) {
  Seat& seat = *turnOwner_;
  messageBanner_->hide();
  // Drawn with the first card only, so the four cards of a trick take their angles from one row.
  if (dropedCards_.empty()) rotationRow_ = engine().random.index(kRotationRows.size());
  card.open();
  card.toFront();
  card.fly(placeOnTable(seat, card.size()), kRotationRows.at(rotationRow_).at(seat.index), tableScale(),
           {.time = 200ms});
  dropedCards_.push_back(&card);
  seat.hand.removeCard(card);
  layOutHand(seat);
  play(Sound::p_s8);

  if (dropedCards_.size() < kSeats) {
    // turnOwner_ stays with this seat until startTurn runs; takeBribe relies on that after the
    // fourth card.
    after(1200ms, [this, &seat] { startTurn(seatAfter(seat)); });
  } else {
    deActivatePlayers();
    after(1200ms, [this] { takeBribe(); });
  }
}

void Table::takeBribe() {
  // Four cards have gone round, so the seat after the last to play is the one that led.
  const Seat& leader = seatAfter(*turnOwner_);
  // trickWinner counts from the leader: with seat 2 leading and place 3 winning, (2 + 3) % 4 gives
  // seat 1. It must be asked before the loop below empties the trick.
  Seat& winner = players[(leader.index + trickWinner(trick())) % kSeats];
  // The last card laid leaves first, and the others follow 50 ms apart.
  for (Duration delay = 0ms; !dropedCards_.empty(); delay += kCardAfterCard) {
    Card& card = *dropedCards_.back();
    dropedCards_.pop_back();
    takenCards_[winner.index].push_back(card.face);
    card.fly(winner.beyondPlate(), card.rotation, tableScale(), {.time = 300ms, .delay = delay});
    global.playSound(Sound::p_s7_1, delay);
  }
  // Each trick takes one card from every hand, so all run out together and the winner's speaks for
  // them. The last card lands after 450 ms, well within the wait.
  after(1000ms, [this, &winner] { winner.hand.isEmpty() ? finishRound() : startTurn(winner); });
}

void Table::finishRound() {
  std::vector<SeatResult> results = blankResults();
  score(takenCards_, global.game_cost, global.game_reward, results);
  // score has already added this round to the totals, which is what the check looks at.
  if (isGameOver(results)) {
    settle(std::move(results));
    closeRound(scene::results(global.game_type));
  } else {
    // The game goes on, so nothing is settled yet and the results are kept for later.
    global.res_data = std::move(results);
    closeRound(scene::roundResults(global.game_type));
  }
}

void Table::onCardTouch(Card& card, const Touch& touch) {
  if (touch.phase == Phase::Began && user().hand.holds(card) && !card.isVeiled()) {
    messageBanner_->hide();
    if (input_ == Input::selectingForChange) toggleForChange(card);
    if (input_ == Input::drop) carry.pickUp({&card}, touch, kCardScaleTaken);
  } else if (touch.isRelease() && carry.isLedBy(card)) {
    carry.release();
    // Let go farther out, the card returns to the hand and input_ stays on drop, so the user can
    // try again.
    if (distance(card.position(), global.centre()) < kDropReach) {
      // Closed before the card is dropped, or a second one could be picked up in the same turn.
      input_ = Input::none;
      user().hand.unblockCards();
      dropCard(card);
    } else {
      layOutHand(user());
    }
  }
}

bool Table::heartsOpened() const {
  const auto hasHeart = [](const Faces& cards) { return !ofSuit(cards, Suit::Hearts).empty(); };
  // A heart in the unfinished trick counts at once, before anyone has taken it. The queen of
  // spades doesn't count.
  return hasHeart(trick()) || std::ranges::any_of(takenCards_, hasHeart);
}

// A cross on tablets. Phones have no height for one, and spread the trick sideways.
Point Table::placeOnTable(const Seat& seat, Size card) const {
  const double sW = global.sW;
  // By seat index: 0 lies lowest, 1 to the left, 2 highest and 3 to the right.
  const auto offsets = pick<std::array<Point, kSeats>>({
      .pad = {{{0, 0.33 * card.height}, {-0.7 * card.width, 0}, {0, -0.38 * card.height}, {0.7 * card.width, 0}}},
      .phone = {{{0.08 * sW, 5}, {-0.24 * sW, -7}, {-0.08 * sW, -27}, {0.24 * sW, -7}}},
  });
  return global.centre() + offsets.at(seat.index);
}

FanShape Table::fanOf(const Seat& seat) const { return pick(seat.isUser() ? kUserFan : kOpponentFan); }

}  // namespace qd::hearts
