// The table's furniture, the opening of the round and its end.
#include "games/bura/game_bura.h"

#include <algorithm>

#include "cards/shuffles.h"
#include "tables/drossiks/first_turn_draw.h"
#include "tables/drossiks/trump_sign.h"

namespace qd::bura {
namespace {

// A row for two, three or four seats, read in the order in which the seats are created, so the
// user at the bottom is seat 0. The unused tail of a shorter row holds default values and is not
// reached.
constexpr std::array<std::array<Side, 4>, 3> kSidesBySeatCount{{
    {Side::Bottom, Side::Top},
    {Side::Bottom, Side::Left, Side::Right},
    {Side::Bottom, Side::Left, Side::Top, Side::Right},
}};

// Looked up by seat number and not by side: with two players the seat at the top is number 1 and
// takes the second shape, which with three players goes to the left.
constexpr PerLayout<std::array<FanShape, 4>> kFans{
    .pad = {{{4, 1, 1}, {3.5, 1.04, 1}, {4, 1.04, 1}, {3.5, 1.04, 1}}},
    .phone = {{{5, 0.95, 1.1}, {4.5, 0.97, 0.9}, {5, 0.97, 0.9}, {4.5, 0.97, 0.9}}},
};

constexpr std::size_t kTrumpCandidates = 10;  // at the bottom of the deck
constexpr Duration kMoveTime = 300ms;

bool bySuitThenRank(Face a, Face b) { return bySuitThenValue({a.lear, rankOf(a)}, {b.lear, rankOf(b)}); }

}  // namespace

// The steps build on each other: liftTrickAboveFan measures a card and counts the seats, so both
// must exist by then, and rozigrish draws from the deck that shuffle fills.
Table::Table(const Toolkit& toolkit) : DrossiksTable(toolkit, {}) {
  addCards(deckOf(kLowestValue, kAce), global.centre());
  createPlayers();
  liftTrickAboveFan();
  moveButton_ = &addActionButton("hodit_btn_", [this] { leadSelection(); });
  combinationBanner_ = &view.add<TwoLineBanner>(*this, global.text.bura_5, global.text.bura_6);
  grRoz_ = &view.add<Banner>(*this, global.text.bura_10);

  shuffle();
  grRoz_->show();
  after(1500ms, [this] { rozigrish(); });
}

// The size of players picks the next side: with three players, count - 2 = 1 chooses the second
// row, and sizes 0, 1 and 2 give bottom, left and right. Seats that are already out are created
// and listed too, dimmed, so that seat numbers agree with res_data and the score list.
void Table::createPlayers() {
  const auto count = static_cast<std::size_t>(global.playersCount);
  while (players.size() < count) {
    const Seat& seat = newPlayer(kSidesBySeatCount.at(count - 2).at(players.size()));
    if (seat.side == Side::Left) seat.plate.x -= 0.01 * seat.plate.width();
    if (!isPlaying(seat)) seat.plate.dimName();
    scoreList_.addRow(seat.isUser() ? global.saves.data().player_name : seat.plate.name(), !isPlaying(seat));
  }
  user().hand.order = bySuitThenRank;
}

void Table::setPlayerName() {
  DrossiksTable::setPlayerName();
  scoreList_.setName(user().index, global.saves.data().player_name);
}

// All the cards become the deck.
void Table::shuffle() {
  // Starts from all the cards in the layer and not from what deckCards_ held, so it can run again
  // after the draw. The front of deckCards_ is the bottom of the pile, its back the top.
  deckCards_ = stackingOrder();
  shuffleCards(deckCards_, engine().random);
  stackUp(deckCards_, 1);
}

// The draw for the first turn. A seat that is out draws too, but its card stays in the pile.
void Table::rozigrish() {
  constexpr Duration kShowDelay = 800ms;
  grRoz_->hide();
  // One card for each seat, so that a seat's number finds its card even when a seat before it is
  // out.
  const Cards drawn = drawDistinctValues(deckCards_, players.size());
  Duration delay = 0ms;
  for (Seat& seat : players) {
    if (!isPlaying(seat)) continue;
    Card& card = *drawn[seat.index];
    delay = seat.index * 100ms;
    FanShape shape = fanOf(seat);
    shape.scale = pick({.pad = 1, .phone = 0.9});
    seat.hand.addCard(card);
    layOutHand(seat, shape, {.delay = [delay](const Card&) { return delay; }, .keepOrder = true});
    global.playSound(Sound::p_s7_2, delay);
    after(kShowDelay + delay, [this, &card] {
      card.open(kMoveTime);
      play(Sound::p_s9);
    });
  }
  // Here delay still holds the wait of the last seat in play. If that is seat 3, its card opens at
  // 800 + 300 = 1100 ms and the winner is named at 2100 ms.
  after(kShowDelay + delay + 1000ms, [this, drawn] { showRozWinner(drawn); });
}

// Seats that are out count as 0, whatever they drew. The winner stays in turnOwner_ through the
// deal, until checkCombinations lets it lead or hands the lead to the holder of a combination.
void Table::showRozWinner(const Cards& drawn) {
  const auto drawnRank = [&](const Seat& seat) { return isPlaying(seat) ? rankOf(drawn[seat.index]->face) : 0; };
  turnOwner_ = &*std::ranges::max_element(players, {}, drawnRank);
  grRoz_->show(global.text.bura_9 + announcedName(*turnOwner_));
  after(2000ms, [this, drawn] { gatherCards(drawn); });
}

// The drawn cards go to the deck's place first, the user's last of them; then the pile follows.
void Table::gatherCards(Cards drawn) {
  grRoz_->hide();
  for (Seat& seat : players) seat.hand.clearCards();
  // Lists the drawn cards as well, so they fly a second time with the pile.
  deckCards_ = stackingOrder();

  std::rotate(drawn.begin(), drawn.begin() + 1, drawn.end());
  for (std::size_t index = 0; index < drawn.size(); ++index) {
    sendToDeck(*drawn[index], 1ms + index * 150ms, [this, card = drawn[index]] {
      card->close(150ms);
      play(Sound::p_s7_1);
    });
  }
  // With four seats the last drawn card sets out at 451 ms and lands at 751 ms, just before the
  // first card of the pile starts at 760 ms.
  after(750ms, [this] {
    for (int count = 1; auto* card : deckCards_) {
      sendToDeck(*card, count * 10ms, [this, card, isHeard = count % 2 == 0] {
        // The cards rise to the front in turn, bottom first, so the pile keeps its order.
        card->toFront();
        if (isHeard) play(Sound::p_s7_1);
      });
      ++count;
    }
  });
  after(2500ms, [this] { dealCards(); });
}

void Table::sendToDeck(Card& card, Duration delay, std::function<void()> onStart) {
  const Point place{pick({.pad = 0.15, .phone = 0.13}) * global.sW, 0.15 * card.height()};
  card.fly(place, engine().random.between(-23, -8), 1,
           {.time = kMoveTime, .delay = delay, .onStart = std::move(onStart)});
}

void Table::dealCards() {
  shuffle();
  // Deals from the top of the pile, whereas dealCardsTo4 later refills from the bottom.
  const auto takeFromDeck = [this]() -> Card& {
    Card& top = *deckCards_.back();
    deckCards_.pop_back();
    return top;
  };
  dealInPasses({.handSize = kHandSize,
                .passTime = 200ms,
                .nextCard = takeFromDeck,
                .layOutHand = [this](const Seat& seat) { layOutHand(seat, fanOf(seat)); },
                .onDealt = [this] { after(1000ms, [this] { showTrumpCard(); }); }});
}

// The card slides out of the deck for two seconds, and is later dealt like any other.
void Table::showTrumpCard() {
  // The card stays in deckCards_. The deal must leave at least kTrumpCandidates cards over, or at
  // could throw: mind this when changing the hand size or the number of seats.
  Card& card = *deckCards_.at(engine().random.index(kTrumpCandidates));
  trump_ = card.face.lear;
  // The place and angle are taken now, before the flight below moves the card, so that it returns
  // to its exact spot.
  after(2000ms, [this, &card, place = card.position(), angle = card.rotation] {
    card.fly(place, angle, 1, {.time = kMoveTime, .onComplete = [&card] { card.close(); }});
    play(Sound::p_s9);
    placeTrumpBadge();
    after(1000ms, [this] { checkCombinations(); });
  });
  card.open();
  card.fly(card.position() + Point{-0.14, 0.17} * card.width(), card.rotation - 8, 1, {.time = kMoveTime});
  play(Sound::p_s8);
}

void Table::placeTrumpBadge() {
  const Card& top = *deckCards_.back();
  const double reach = 0.3 * std::hypot(top.faceSize().width, top.faceSize().height);
  // On a tablet the badge's offset turns with the top card: a rotation of -12 gives a direction of
  // 50 degrees, at 0.3 of the card's diagonal from its centre. The deck must not be empty here.
  const double angle = radians(top.rotation + 62);
  trumpBadge_.moveTo(top.position() +
                     pick<Point>({.pad = Point{std::cos(angle), std::sin(angle)} * reach, .phone = {10, 15}}));
  addTrumpBadge(*this, trumpBadge_, trump_);
}

void Table::finishRound() {
  std::vector<SeatResult> results = blankResults();
  scoreRound(scoreList_.points(), results);
  if (!isGameOver(results)) {
    // Carries the penalties over to the next round's table, where isPlaying reads who is out.
    global.res_data = std::move(results);
    closeRound(scene::roundResults(global.game_type));
    return;
  }

  // A finished game has a winner to find: seats that draw for the best score take no penalty and
  // stay in, so at least two would be left and the game would go on.
  std::ranges::find_if(results, &SeatResult::winner)->reward = global.game_reward;
  play(results.front().winner ? Sound::p_s10 : Sound::p_s13);
  settle(std::move(results));
  closeRound(scene::results(global.game_type));
}

// Not so for a seat that an earlier round has put out.
bool Table::isPlaying(const Seat& seat) const {
  return global.res_data.empty() || !isOut(global.res_data.at(seat.index));
}

std::size_t Table::activePlayersNum() const {
  // Empty results, as in a first round, count nobody out. A trick is complete when it has this
  // many groups.
  return players.size() - static_cast<std::size_t>(std::ranges::count_if(global.res_data, isOut));
}

Seat& Table::getNextTurnOwner(const Seat& seat) {
  // Needs at least one seat that is still in, or the loop would not end.
  Seat* next = &seatAfter(seat);
  while (!isPlaying(*next)) next = &seatAfter(*next);
  return *next;
}

// Bottom first.
Cards Table::stackingOrder() const {
  Cards order;
  // The cast throws on a child that is not a Card, so cardLayer must hold nothing else.
  for (const auto& child : cardLayer.children()) order.push_back(&dynamic_cast<Card&>(*child));
  return order;
}

FanShape Table::fanOf(const Seat& seat) const { return pick(kFans).at(seat.index); }

// A card that comes to the user shows its face as it sets out.
void Table::layOutHand(const Seat& seat, const FanShape& shape, FanMove move) {
  // Replaces any onStart that the caller put into move; its delay and keepOrder pass through.
  move.onStart = [&seat](Card& card) {
    if (seat.isUser() && !card.isOpen()) card.open();
  };
  seat.setCardsPositions(shape, move);
}

}  // namespace qd::bura
