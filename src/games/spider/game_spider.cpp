/*
 * Runs Spider's table on top of the shared pile handling. Cards change columns at once, while
 * flights and turn-ups follow on timers, so a timer checks whether its work still applies where a
 * later move could have overtaken it. A press deals from the stock, lifts a run or turns up a top
 * card. A drop leads to a search of the target for a completed run, whose removal hands back its
 * own undo step.
 */
#include "games/spider/game_spider.h"

#include <algorithm>
#include <memory>

namespace qd::spider {
namespace {

constexpr Duration kTurnTime = 100ms;

constexpr PileTableStyle kStyle{
    .table = {.cardScale = 0.8, .cardScaleTaken = 0.9, .hasDoubleTap = false, .idleUndoDims = false},
    .column = {.bottomMargin = 1.5, .tableauMoveTime = 140ms},
    .dropReach = 0.66,
    .targetFrame = "home_slot_bg_pas_",
    .secondTapIsQuiet = false,
    .turnUpTime = kTurnTime,
    .turnUpSound = std::nullopt};

constexpr PerLayout<> kStepsAcross{.pad = 10.2, .phone = 10.8};

constexpr Duration kDealStep = 40ms;
constexpr Duration kDealTime = 3200ms;
constexpr Duration kCardStagger = 50ms;
constexpr Duration kReturnStagger = 30ms;
constexpr Duration kFlightTime = 200ms;
constexpr Duration kCloseGapDelay = 500ms;  // after a run has been completed
// Later than kCloseGapDelay, so the column has been laid out again before its new top card turns
// up.
constexpr Duration kTurnUpDelay = 700ms;
constexpr Duration kCascadeDelay = 1800ms;

// The piles on the left fill faster than those on the right; piles and rows count from 1.
constexpr int dealStep(int pile, int row) { return pile * row + (pile <= 4 ? 10 : 9); }

}  // namespace

Table::Table(const Toolkit& toolkit) : PileTable(toolkit, kStyle) {
  const auto [width, height] = cardSize();
  // The distance between piles, expressed as a multiple of the card width.
  const double step = (global.sW - width) / pick(kStepsAcross) / width;
  for (int pile = kTableauPiles; pile-- > 0;) addColumn(PileType::Tableau, {tableauPlace(pile, step).x, 0.8 * height});

  // Has to be read before a stock pile is added, while the last column is still tableau pile 0.
  // The first column stays the highest numbered tableau pile and gives the run pile its place.
  const Point firstStock{columns().back()->x, global.sH - 0.84 * height};
  for (std::size_t pile = 0; pile < kStockPiles; ++pile) {
    addColumn(PileType::Stock, firstStock - Point{width / 2, 0} * static_cast<double>(pile), "");
  }
  runPile_ = &addColumn(PileType::Runs, {columns().front()->x, global.sH - 0.8 * height});
  addCards(twoDecks(solitaireDeck(), global._difficulty), firstStock);
}

void Table::dealCards() {
  auto next = cards().begin();
  // Both kinds of pile draw on the same iterator, so the deck is handed out once, tableau first
  // and stock after it.
  const auto give = [&next](Column& column, std::size_t count) {
    while (count-- > 0) column.addCard(**next++);
  };
  for (int pile = 1; auto* column : columnsOf(PileType::Tableau)) {
    give(*column, cardsDealtTo(static_cast<std::size_t>(pile - 1)));
    for (int row = 1; auto* card : column->getCards()) {
      dealCard(*card, false, 500ms, dealStep(pile, row++) * kDealStep);
    }
    ++pile;
  }
  // One card for each tableau pile, which dealDeck relies on when it walks the stock pile and the
  // tableau in step.
  for (Column* pile : columnsOf(PileType::Stock)) give(*pile, kTableauPiles);
  after(kDealTime, [this] { finishDeal(); });
}

void Table::finishDeal() {
  for (int pile = 1; auto* column : columnsOf(PileType::Tableau)) {
    // The first pile turns after 50 ms and the tenth after 500 ms. The pause ends before that, so
    // a stock deal may come in between; turnUp then holds back.
    after(pile++ * kCardStagger, [this, column] { turnUp(*column, 300ms, Sound::s14); });
  }
  std::ranges::for_each(columnsOf(PileType::Stock), &Column::setCardsPositions);
  setPaused(false);
}

void Table::onCardPressed(QuellmarsCard& card, const Touch& touch) {
  Column& column = *card.column;
  if (dealsNext(column)) {
    dealDeck(column);
  } else if (card.isOpen()) {
    // Reached for an open card in a pile that is not the next to deal; whether the run may move is
    // left to the shared code.
    pickUp(card, touch);
  } else if (column.columnType == PileType::Tableau && &card == column.getLastCard()) {
    // Lets the player turn up a top card without waiting for the timer that would do it.
    turnUp(column, kTurnTime);
  }
}

// While the stock deals, a face-down top card is one that has not arrived yet.
void Table::turnUp(Column& column, Duration time, std::optional<Sound> sound) {
  if (!isBusy()) openLastCard(column, time, sound);
}

// Stock piles are used up from the last one added, so only the last that still has cards can deal.
bool Table::dealsNext(const Column& pile) const {
  Columns stock = columnsOf(PileType::Stock);
  std::erase_if(stock, [](const Column* each) { return each->isEmpty(); });
  return !stock.empty() && stock.back() == &pile;
}

void Table::dealDeck(Column& pile) {
  const Columns tableau = columnsOf(PileType::Tableau);
  // A card that is about to turn up must not be buried first, and the pile may still be flying back from an undo.
  for (Column* column : tableau) turnUp(*column, kTurnTime);
  pile.setCardsPositions();

  // A copy, because the loop takes the cards out of the pile and undo needs them in this order.
  const QuellmarsCards dealt = pile.getCards();
  Duration delay = 0ms;
  for (auto next = dealt.begin(); auto* column : tableau) {
    QuellmarsCard* const card = *next++;
    column->addCard(*card);
    // Raised as the card changes piles and lowered as it flies, so the table counts as busy until
    // the last card has left.
    ++cardsToDeal_;
    after(delay += kCardStagger, [this, card] {
      --cardsToDeal_;
      card->open(kTurnTime);
      play(Sound::s7_2);
      card->column->setCardsPositions();
    });
  }
  logMove("deal_deck");
  addUndo([this, dealt, &pile] { undoDealDeck(dealt, pile); });
}

// The cards rejoin the stock pile in their old order before the tableau is laid out, which closes
// the gaps. They then fly back last dealt first, each turning face down as it starts.
void Table::undoDealDeck(const QuellmarsCards& dealt, Column& pile) {
  play(Sound::s12_1);
  pile.addCards(dealt);
  std::ranges::for_each(columnsOf(PileType::Tableau), &Column::setCardsPositions);
  Duration delay = 0ms;
  for (auto next = dealt.rbegin(); next != dealt.rend(); ++next, delay += kReturnStagger) {
    QuellmarsCard* const card = *next;
    pile.flyIn(*card, {.time = kFlightTime, .delay = delay, .onStart = [card] { card->close(kFlightTime); }});
  }
}

// Only a drop is searched, so a run that the stock has completed stays until a card is dropped on its pile.
Undo::Revert Table::afterMove(Column& /*source*/, Column& target) {
  const std::optional<std::size_t> kingIndex = checkNeedRemoveRow(target.pile());
  logMove(kingIndex ? "cards_and_remove" : "cards");
  // Null means that the drop completed no run, so there is no removal to undo.
  return kingIndex ? removeRun(target, *kingIndex) : nullptr;
}

Undo::Revert Table::removeRun(Column& column, std::size_t kingIndex) {
  QuellmarsCards run = column.getCardsAfterCard(*column.getCards()[kingIndex]);
  // Cards dealt from the stock may lie on top of a completed run; cutting to the run's length
  // leaves them in the column.
  run.resize(kRunLength);
  sendToRunPile(run);
  // Worked out after the run has left and before the timer turns the card up, so undo knows which
  // card to turn down again. It stays null when the top is already open.
  QuellmarsCard* const uncovered = column.pile().openTop() ? nullptr : column.getLastCard();

  // Shared by the undo step and both timers, which may still be waiting when the move is undone
  // and must then do nothing.
  const auto isUndone = std::make_shared<bool>(false);
  after(kCloseGapDelay, [this, &column, isUndone] {
    if (*isUndone) return;
    dropCarriedFrom(column);
    column.setCardsPositions();
  });
  after(kTurnUpDelay, [this, &column, isUndone] {
    if (!*isUndone) turnUp(column, kTurnTime);
  });

  return [&column, run, kingIndex, uncovered, isUndone] {
    *isUndone = true;
    if (uncovered) uncovered->close(kTurnTime);
    // Puts each card back at its old index: with the king at 4 the run fills 4, 5 and so on,
    // beneath cards that lay on top of it.
    for (std::size_t index = kingIndex; auto* card : run) column.insertCard(*card, index++);
  };
}

// The ace goes first. Unlike `flyIn`, this lets the dropped cards settle on their pile while they wait.
void Table::sendToRunPile(const QuellmarsCards& run) {
  engine().log("ADD card into removed deck");
  Duration delay = 0ms;
  for (auto next = run.rbegin(); next != run.rend(); ++next) {
    QuellmarsCard* const card = *next;
    runPile_->addCard(*card);
    card->fitIndex(1);
    // Brought to the front only at take-off, so a waiting card keeps its layer and the king, which
    // flies last, ends on top.
    const auto start = [this, card] {
      card->toFront();
      play(Sound::s7_2);
    };
    delay += kCardStagger;
    animate(*card, {.x = runPile_->x, .y = runPile_->y, .time = kFlightTime, .delay = delay, .onStart = start});
  }
}

void Table::logMove(std::string_view undo_type) const { engine().log("UNDO add\t{}", undo_type); }

// Cards join the run pile before they fly, so this holds while the last run is still on its way.
// The delay lets it arrive before the cascade starts.
void Table::checkWin() {
  if (runPile_->getCards().size() == cards().size()) win(kCascadeDelay);
}

Cascade Table::winCascade() { return scatter(cards(), engine().random, Cascade::Direction::Right, -50); }

}  // namespace qd::spider
