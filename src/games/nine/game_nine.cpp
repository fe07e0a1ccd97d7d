/*
 * Runs one game as a chain of delayed steps: stakes, deal, then turns that end in dropCard or
 * payPenalty and move on through nextTurn. It ends when every card is laid, or when the user skips
 * although a card could be played. turnOwner_ is the seat both steps act for, laid_ is what
 * legality is judged by, and playerCanAct_ allows the user one action a turn. state_ runs parallel
 * to players, so a seat's index finds its tag and penalties.
 */
#include "games/nine/game_nine.h"

#include "cards/shuffles.h"
#include "games/nine/ai.h"
#include "games/nine/rules.h"
#include "tables/drossiks/names.h"

namespace qd::nine {
namespace {

constexpr double kDeckScale = 0.9;
constexpr std::size_t kTopSeat = 2;

// Darker than usual, to be read over a grid full of white cards.
BannerStyle bannerStyle(const Toolkit& toolkit) { return {.text = messageText(toolkit), .shade = 0.8}; }

}  // namespace

Table::Table(const Toolkit& toolkit) : DrossiksTable(toolkit, {.actsOn = {Phase::Ended}}) {
  Cards deck = addCards(deckOf(kLowestValue, kAce), global.centre());
  for (Card* card : deck) card->removeRim();
  createPlayers();
  createBank();
  messageBanner_ = &view.add<Banner>(*this, "", bannerStyle(*this));
  // Puts the cards above the tags and the banner, which showWinner has to lift again.
  cardLayer.toFront();
  createSkipButton();

  shuffleCards(deck, engine().random);
  stackUp(deck, kDeckScale);
  after(1000ms, [this] { collectStakes(); });
  // The coins of the ante set off at 1000 ms and fly for 800, so they have landed before the deal
  // begins.
  after(2500ms, [this, deck] {
    dealInPasses({.handSize = kHandSize,
                  .firstSeat = 0,
                  .passTime = 400ms,
                  .seatTime = 100ms,
                  .opponentSound = Sound::p_s7_2,
                  .nextCard = fromTopOf(deck),
                  .layOutHand = [this](const Seat& seat) { layOutHand(seat); },
                  .onDealt = [this] { after(500ms, [this] { startPlay(); }); }});
  });
}

void Table::createPlayers() {
  // The opponents' coins are only for show. The user's stake is already paid, but is seen to go at the ante.
  Random& random = engine().random;
  // The stake is added back to the user's coins because collectStakes takes it off the tag again.
  const std::array<Coins, 4> money{global.saves.data().coins + global.game_cost, Coins{10} * random.between(3, 29) + 5,
                                   Coins{10} * random.between(30, 50), Coins{2} * random.between(500, 1500)};
  // The order fixes the seat indices: the user at the bottom is 0, and the top seat is 2, as
  // kTopSeat expects.
  for (const Side side : {Side::Bottom, Side::Left, Side::Top, Side::Right}) {
    const std::size_t index = players.size();
    auto& tag = view.add<NameTag>(*this, side, index == 0 ? global.text.you : nameOfSeat(index), money.at(index));
    newPlayer(side, tag).hand.order = nullptr;  // not even the user's cards are sorted during the deal
    state_.push_back({.tag = &tag});
  }
}

void Table::createBank() {
  // Reads the first tag and the top seat, so createPlayers must have run.
  const Size tag = state_.front().tag->barSize();
  bankPlate_ = &view.add<BankPlate>(*this, Size{0.6 * tag.width, tag.height});
  bankPlate_->moveTo({0.09 * global.sW, players[kTopSeat].plate.y});
}

void Table::createSkipButton() {
  constexpr double kGap = 3;
  const NameTag& tag = *state_.front().tag;
  btnSkip_ = &addSheetButton(view, "skip_");
  btnSkip_->moveTo(tag.position() - Point{0.4 * btnSkip_->width(), tag.barSize().height + kGap});
  btnSkip_->isVisible = false;
  actOn(*btnSkip_, Phase::Ended, [this] { onSkip(); });
}

// The bank starts at the prize, whatever the stakes add up to.
void Table::collectStakes() {
  for (const Seat& seat : players) payIntoBank(seat, global.game_cost);
}

void Table::startPlay() {
  grid_.isVisible = true;
  grid_.alpha = 0.01;
  animate(grid_, {.alpha = 1, .time = 500ms});
  // The deal left the user's cards as they came; they are sorted once, before the first turn.
  user().hand.sortBy(bySuitThenValue);
  layOutHand(user());

  Seat& holder = holderOf(cardOf(kOpeningCard));
  messageBanner_->show(holder.isUser() ? global.text.nine_3 : global.text.nine_4 + announcedName(holder));
  after(2000ms, [this, &holder] {
    messageBanner_->hide();
    startTurn(holder);
  });
}

void Table::startTurn(Seat& seat) {
  turnOwner_ = &seat;
  activate(seat);
  playerCanAct_ = seat.isUser();
  // No skipping on an empty table, since the opening card has to be laid.
  btnSkip_->isVisible = seat.isUser() && !laid_.empty();
  if (!seat.isUser()) {
    // Chosen now and carried out 500 ms later; laid_ can't change in between, as the user may not
    // act.
    const std::optional<Face> choice = selectCardForTurn(seat.hand.faces(), laid_);
    after(500ms, [this, choice] { choice ? dropCard(cardOf(*choice)) : payPenalty(); });
  } else if (laid_.empty()) {
    // Only the first turn blocks cards. Later the user may pick up any, and its legality is tested
    // on release.
    seat.hand.blockCardsBesides({kOpeningCard});
  }
}

void Table::nextTurn(Duration delay) {
  // Passes over seats that are out, and may come back to the same seat if it alone still has
  // cards. With all hands empty it would never end, which is why dropCard returns before this once
  // every card is laid.
  Seat* next = &seatAfter(*turnOwner_);
  while (next->hand.isEmpty()) next = &seatAfter(*next);
  after(delay, [this, next] { startTurn(*next); });
}

void Table::dropCard(Card& card) {
  Seat& seat = *turnOwner_;
  seat.hand.removeCard(card);
  laid_.push_back(card.face);

  card.toFront();
  if (!card.isOpen()) {
    play(Sound::p_s8);
    card.open(200ms);
  }
  // An opponent's card turns face up in 200 ms and sets off only after that.
  const Duration delay = seat.isUser() ? 1ms : 300ms;
  card.fly(grid_.slotOf(card.face), 0, grid_.scale, {.time = 200ms, .delay = delay});
  global.playSound(Sound::p_s9, delay);
  layOutHand(user());
  after(400ms, [this, &seat] { layOutHand(seat); });

  // winner_ is already set by now: the last card belongs to the last seat still playing, and the
  // others ran out earlier.
  if (laid_.size() == cards().size()) {
    after(1500ms, [this] { showWinner(); });
    return;
  }
  if (seat.hand.isEmpty()) {
    seat.plate.alpha = 0.5;
    // Only the first seat to run out wins; later ones are merely dimmed.
    if (!winner_) winner_ = &seat;
  }
  nextTurn(1000ms);
}

void Table::payPenalty() {
  // Real coins are taken from the user alone. The opponents' penalties count only for the tags,
  // the bank and the results.
  if (turnOwner_->isUser()) global.saves.addCoins(-global.penalty);
  state_[turnOwner_->index].penalty += global.penalty;
  bank_ += global.penalty;
  payIntoBank(*turnOwner_, global.penalty);
  nextTurn(500ms);
}

// Only what is seen of it: the amount leaves the seat's tag at once, and the bank's shows when the coin arrives.
void Table::payIntoBank(const Seat& seat, Coins amount) {
  state_[seat.index].tag->addMoney(-amount);
  Image& coin = addImage(view, "coin_drx_small_", seat.plate.position());
  const auto arrive = [this, &coin] {
    coin.remove();
    // Read on landing, so the plate shows the bank as it is then, with any penalty paid meanwhile.
    bankPlate_->show(bank_);
    play(Sound::p_s16);
  };
  animate(coin, {.x = bankPlate_->x, .y = bankPlate_->y, .time = 800ms, .onComplete = arrive});
}

void Table::onCardTouch(Card& card, const Touch& touch) {
  if (touch.phase == Phase::Began && playerCanAct_ && user().hand.holds(card) && !card.isVeiled()) {
    carry.pickUp({&card}, touch, kCardScaleTaken);
    play(Sound::p_s8);
  } else if (touch.isRelease() && carry.isLedBy(card)) {
    carry.release();
    // The opening card counts wherever it is let go. Any other must be legal and released near its
    // own slot, or it returns to the hand.
    if (card.face == kOpeningCard || (canLay(card.face, laid_) && isOnItsSlot(card))) {
      // Cleared before the drop, as the next turn starts a second later and another card could be
      // picked up until then.
      playerCanAct_ = false;
      user().hand.unblockCards();
      dropCard(card);
    } else {
      layOutHand(user());
    }
  }
}

bool Table::isOnItsSlot(const Card& card) const {
  // Less than one card's width, at the grid's scale, from the middle of the slot.
  return distance(card.position(), grid_.slotOf(card.face)) < card.width() * grid_.scale;
}

void Table::onSkip() {
  // Reads and clears the flag in one go. The button stays visible until the next turn starts, so a
  // second tap, or one after a card was laid, must do nothing.
  if (!std::exchange(playerCanAct_, false)) return;
  if (playableCards(user().hand.faces(), laid_).empty()) {
    play(Sound::s1);
    payPenalty();
  } else {
    // A skip with a playable card in hand ends the whole game instead of costing a penalty.
    caughtCheating();
  }
}

void Table::showWinner() {
  messageBanner_->show(winner_->isUser() ? global.text.nine_1 : nameThen(winner_->plate.name(), global.text.nine_2));
  messageBanner_->toFront();
  play(winner_->isUser() ? Sound::p_s10 : Sound::p_s13);

  std::vector<SeatResult> results = blankResults();
  for (const Seat& seat : players) {
    SeatResult& result = results[seat.index];
    result.winner = &seat == winner_;
    // The bank includes the penalties the winner paid too. The others show what they lost in
    // penalties, without the stake.
    result.reward = result.winner ? bank_ : -state_[seat.index].penalty;
  }
  finishGame(std::move(results));
}

// The bank goes to nobody, not even to a seat that is already out.
void Table::caughtCheating() {
  view.add<TwoLineBanner>(*this, global.text.nine_5, global.text.nine_6, bannerStyle(*this)).show();
  play(Sound::p_s17);
  after(2000ms, [this] {
    std::vector<SeatResult> results = blankResults();
    // The front result is the user's. It shows the penalties paid so far, and the other seats'
    // results stay blank.
    results.front().zhulik = true;
    results.front().reward = -state_.front().penalty;
    finishGame(std::move(results));
  });
}

void Table::finishGame(std::vector<SeatResult> results) {
  settle(std::move(results));
  after(1500ms, [this] { showResults(); });
}

void Table::layOutHand(const Seat& seat) const {
  const NameTag& top = *state_[kTopSeat].tag;
  layOutRow(global, seat, top.x - top.barSize().width - 0.3 * global.sW);
}

}  // namespace qd::nine
