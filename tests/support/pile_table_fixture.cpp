#include "support/pile_table_fixture.h"

namespace qd {

void PileTableTest::deal(const Variant& variant, const Faces& order) {
  table = &dynamic_cast<PileTable&>(startSolitaire(harness, variant, order));
  waitForRest(harness);
  harness.sounds.clear();
}

void PileTableTest::expectDealToTake(const Variant& variant, Duration time) {
  enterGame(harness, variant);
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

}  // namespace qd
