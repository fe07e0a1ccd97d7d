/*
 * Runs a round of Ochko as a chain of delayed callbacks, each phase scheduling the next: the deal,
 * the user's turn, the opponents in seat order, the showing of hands and the scoring. The user's
 * turn ends either by standing or by going bust, and both ways meet in endUserTurn. Cards leave
 * the deck only through takeFromDeck, which keeps deckCards_ and the hands in step.
 */
#include "games/ochko/game_ochko.h"

#include <array>

#include "cards/shuffles.h"
#include "games/ochko/rules.h"

namespace qd::ochko {
namespace {

constexpr double kTapSlack = 5;  // how far the finger may stray, each way, in a tap
constexpr Duration kSettleTime = 200ms;
constexpr Duration kTurnDelay = 1000ms;
constexpr std::array kAiDrawDelays{500ms, 700ms, 900ms, 1200ms};

constexpr PerLayout<std::array<FanShape, 4>> kFans{
    .pad = {{{4.2, 1, 1}, {6, 1, 1}, {5, 1, 1}, {5, 1, 1}}},
    .phone = {{{5.5, 0.9, 1.16}, {6, 0.95, 1}, {5, 0.95, 1}, {5.3, 0.95, 1}}},
};
constexpr PerLayout<> kSideHandReach{.pad = 72, .phone = 86};  // from the screen's edge

bool byPoints(Face a, Face b) { return pointsOf(a) < pointsOf(b); }

int totalOf(const Seat& seat) { return calcCardsPoints(seat.hand.faces()); }

bool isTap(const Touch& touch) {
  const Point way = touch.position - touch.start;
  return std::abs(way.x) < kTapSlack && std::abs(way.y) < kTapSlack;
}

// For a control that acts on whatever phase of a touch reaches it first, and is then out of reach.
void actOnAnyPhase(Node& node, std::function<void()> action) {
  node.onTouch = [action = std::move(action)](const Touch&) {
    action();
    return true;
  };
}

}  // namespace

Table::Table(const Toolkit& toolkit) : DrossiksTable(toolkit, {.actsOn = {Phase::Ended, Phase::Cancelled}}) {
  createDeck();
  createStandButton();
  createFourPlayers();
  players[2].plate.x = pick({.pad = 0.65, .phone = 0.6}) * global.sW;  // clear of the deck
  // Puts the card with the fewest points at the front of the hand, where releaseCard looks for it.
  user().hand.order = byPoints;
  yourTurnHint_ = &addNotice(global.text.ochko_4, global.text.ochko_5);
  after(1500ms, [this] { dealOneEach(); });
}

void Table::createDeck() {
  deckCards_ = addCards(buildDeck(global.drx_cards_num), {});
  deckPlace_ = {pick({.pad = 0.25, .phone = 0.2}) * global.sW, 0.15 * deckCards_.front()->height()};
  shuffleCards(deckCards_, engine().random);
  for (Card* card : deckCards_) {
    // Raising the cards in the order of the vector makes its last card the top one, so this has to
    // follow the shuffle.
    card->toFront();
    card->moveTo(deckPlace_);
    card->rotation = engine().random.between(-30, -15);
  }
}

void Table::createStandButton() {
  btnEnough_ = &addImage(view, "dostatochno_btn_");
  btnEnough_->moveTo({global.sW - 0.6 * btnEnough_->width(), global.sH - 1.2 * btnEnough_->height()});
  btnEnough_->isVisible = false;
  actOnAnyPhase(*btnEnough_, [this] { stand(); });
}

// Hidden at first. It keeps clear of the hands at the sides.
TwoLineBanner& Table::addNotice(const std::string& upper, const std::string& lower) {
  auto& notice = view.add<TwoLineBanner>(*this, upper, lower);
  notice.shrinkToWidth(global.sW - 2 * pick(kSideHandReach));
  return notice;
}

void Table::dealOneEach() {
  constexpr Duration kStep = 200ms;
  // The bottom card is turned up before the loop, which gives it to the first seat.
  deckCards_.front()->open();
  for (Seat& seat : players) {
    const Duration delay = seat.index * kStep;
    // Each call removes the card from the deck, so front() is a new card for the next seat. Seat 2
    // gets its card after 400 ms and the sound after 600 ms.
    takeFromDeck(seat, *deckCards_.front(), delay);
    global.playSound(seat.isUser() ? Sound::p_s7_2 : Sound::p_s7_1, delay + kStep);
  }
  after(1000ms, [this] { startUserTurn(); });
}

void Table::takeFromDeck(Seat& seat, Card& card, Duration delay) {
  std::erase(deckCards_, &card);
  seat.hand.addCard(card);
  seat.setCardsPositions(pick(kFans).at(seat.index), {.delay = [delay](const Card&) { return delay; }});
}

void Table::startUserTurn() {
  isUsersTurn_ = true;
  activate(user());
  btnEnough_->isVisible = true;
  yourTurnHint_->show();
  after(3000ms, [this] { yourTurnHint_->hide(); });
}

void Table::onCardTouch(Card& card, const Touch& touch) {
  // deckOpensAt_ starts at zero, so the first draw need not wait; after each draw the deck ignores
  // touches for kSettleTime.
  const bool isDeckOpen = isUsersTurn_ && now() >= deckOpensAt_;
  // Any card still in the deck may be taken, not just the top one. The search keeps cards already
  // in a hand from being picked up.
  if (touch.phase == Phase::Began && isDeckOpen && std::ranges::count(deckCards_, &card) > 0) {
    yourTurnHint_->hide();
    oldRot_ = card.rotation;
    carry.pickUp({&card}, touch, kCardScaleTaken);
    play(Sound::p_s8);
  } else if (touch.isRelease() && carry.isLedBy(card)) {
    releaseCard(card, touch);
  }
}

void Table::releaseCard(Card& card, const Touch& touch) {
  carry.release();
  card.setScale(1);
  // The deal has given the user a card before the turn starts, so the hand is not empty here.
  const Card& lowest = *user().hand.getCards().front();
  if (isTap(touch)) {
    // A tap draws the card at once, wherever it lies. A drag draws only if it ends near the lowest
    // card: for a face 100 high, within about 141. Otherwise the card flies back with the rotation
    // it had.
    userDraws(card);
  } else if (distance(card.position(), lowest.position()) < std::numbers::sqrt2 * card.faceSize().height) {
    play(Sound::p_s9);
    userDraws(card);
  } else {
    card.fly(deckPlace_, oldRot_, 1, {.time = 50ms});
  }
}

void Table::userDraws(Card& card) {
  takeFromDeck(user(), card, 1ms);
  card.open(200ms);
  deckOpensAt_ = now() + kSettleTime;
  // The total already includes the new card. Without a bust the turn stays open for another draw
  // or the button.
  if (!isBust(totalOf(user()))) return;

  pointsMessage_ = &view.add<PointsMessage>(*this, totalOf(user()));
  pointsMessage_->show();
  play(Sound::p_s14);
  endUserTurn();
}

void Table::stand() {
  play(Sound::s1);
  deActivatePlayers();
  endUserTurn();
}

void Table::endUserTurn() {
  // Cleared at once, so the deck cannot be touched during the pause before the first opponent.
  isUsersTurn_ = false;
  btnEnough_->isVisible = false;
  yourTurnHint_->hide();
  after(kTurnDelay, [this] { opponentStep(seatAfter(user())); });
}

// Draws one card or stands. The deck cannot run out: four hands reach less than half of its points.
void Table::opponentStep(Seat& seat) {
  constexpr Duration kReachTime = 300ms;
  activate(seat);
  if (opponentDraws(totalOf(seat))) {
    takeFromDeck(seat, *deckCards_.back(), kReachTime);
    global.playSound(Sound::p_s7_1, kReachTime);
    // The same seat steps again after a random pause and decides anew on its larger total. The
    // callback holds a reference, so the seats must stay in place throughout the round.
    after(kAiDrawDelays.at(engine().random.index(kAiDrawDelays.size())), [this, &seat] { opponentStep(seat); });
  } else if (Seat& next = seatAfter(seat); !next.isUser()) {
    after(kTurnDelay, [this, &next] { opponentStep(next); });
  } else {
    // The round has come back to the user's seat, so every opponent has stood.
    after(kTurnDelay, [this] { finishGame(); });
  }
}

// A user who is bust is not kept in suspense.
void Table::finishGame() {
  deActivatePlayers();
  after(1000ms, [this] { openAllCards(); });
  // Both timers start together: the cards begin to open after 1000 ms, leaving half a second
  // before the scoring after a bust and two seconds otherwise.
  after(isBust(totalOf(user())) ? 1500ms : 3000ms, [this] { matchCards(); });
}

void Table::openAllCards() {
  Duration delay = 1ms;
  for (const Seat& seat : players) {
    for (Card* card : seat.hand.getCards()) {
      after(delay, [this, card] {
        play(Sound::p_s15_21);
        card->open(300ms);
      });
      // The delay runs on across the seats, so cards open one by one; the tenth starts at 271 ms.
      delay += 30ms;
    }
  }
}

void Table::matchCards() {
  std::vector<SeatResult> results = blankResults();
  score(hands(), global.res_data, global.game_cost, global.game_reward, results);
  settle(std::move(results));
  showGameOverPrompt();
}

void Table::showGameOverPrompt() {
  if (pointsMessage_) pointsMessage_->hide();
  // An almost transparent sheet over the whole screen, so that a touch anywhere leads to the
  // results.
  Rect& wholeScreen = addRect(view, {0, 0, global.sW, global.sH}, kBlack.withAlpha(0.02));
  actOnAnyPhase(wholeScreen, [this] { showResults(); });
  addNotice(global.text.ochko_6, global.text.ochko_7).show();
}

}  // namespace qd::ochko
