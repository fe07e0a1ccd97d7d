/*
 * Tests pile solitaires in two ways: expectVerdicts() asks the rules about piles that it builds
 * itself, and PileTableTest plays on a real table by the names of cards. deal() sets `table`, so
 * it must come before the methods that look up cards or columns. Each single move ends by waiting
 * for rest, so the next one finds the cards settled.
 */
#include "support/pile_table_fixture.h"

namespace qd {

Faces inWinningOrder(Faces deck, int baseValue) {
  // Sorts by the distance above the base value, greatest first. With a base of 5, a 4 gives kKing
  // - 1 and leads, and a 5 gives 0 and comes last; adding kKing keeps the remainder from going
  // negative.
  std::ranges::stable_sort(deck, std::greater{}, [=](Face card) { return (card.value - baseValue + kKing) % kKing; });
  return deck;
}

void expectVerdicts(const PileRules& rules, std::initializer_list<MoveCase> cases) {
  for (const MoveCase& move : cases) {
    const Pile from{.cards = lowFaces(move.carried)};
    const Pile to{.type = move.to, .cards = lowFaces(move.beneath), .lear = move.lear};
    // `carried` must name at least one card, since front() of an empty list is undefined.
    const Face card = from.cards.front();
    MoveCase::Verdict verdict = MoveCase::Refused;
    if (rules.canMoveCards(from, 0) && rules.accepts(to, card, from.cards.size())) {
      verdict = rules.isHinted(from, card, to) ? MoveCase::Hinted : MoveCase::Unhinted;
    }
    EXPECT_EQ(verdict, move.verdict) << move.carried << " onto " << move.beneath;
  }
}

void PileTableTest::deal(const Variant& variant, const Faces& order) {
  table = &dynamic_cast<PileTable&>(startSolitaire(harness, variant, order));
  waitForRest(harness);
  harness.sounds.clear();
}

void PileTableTest::expectDealToTake(const Variant& variant, Duration time) {
  enterGame(harness, variant);
  // enterGame() ends by waiting out fade_time, which counts towards `time`. The first tap comes 1
  // ms early and must do nothing; the second must open the menu.
  harness.wait(time - fade_time.time - 1ms);
  harness.tapOn("menu_pas_");
  EXPECT_EQ(harness.overlay(), "");
  harness.wait(1ms);
  harness.tapOn("menu_pas_");
  EXPECT_EQ(harness.overlay(), scene::kMenuIngame);
}

QuellmarsCard& PileTableTest::card(std::string_view name) const {
  return **std::ranges::find(table->cards(), face(name, kLowAce), &Card::face);
}

const Column& PileTableTest::column(PileType type, std::size_t number) const {
  return *table->columnsOf(type).at(number);
}

void PileTableTest::dropOn(std::string_view name, const Column& target) {
  dropCard(harness, card(name), dropPlaceOf(target));
  waitForRest(harness);
}

void PileTableTest::send(std::string_view name) {
  doubleTap(harness, card(name));
  waitForRest(harness);
}

void PileTableTest::touchStock() {
  harness.tap(stock().position());
  waitForRest(harness);
}

void PileTableTest::undo() {
  harness.tapOn("move_back_pas_");
  waitForRest(harness);
}

void PileTableTest::winByDoubleTaps() {
  for (auto next = table->cards().rbegin(); next != table->cards().rend(); ++next) {
    const QuellmarsCard& wanted = **next;
    if (wanted.column->columnType == PileType::Foundation) continue;
    waitForRest(harness);
    // The stock is touched just once for a card, so the deck's order must bring up the wanted card
    // with that touch.
    if (wanted.column->columnType == PileType::Stock) touchStock();
    doubleTap(harness, wanted);
  }
  // Adds up to 5960 ms, counted from the last double tap.
  expectWinAfter(harness, 800ms + 52 * 80ms + 1000ms);
}

}  // namespace qd
