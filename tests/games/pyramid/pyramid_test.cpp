/*
 * Plays the pyramid solitaire by touches with a fixed deck, then checks its layout on three
 * devices and plays some random games. The fixture builds the order of the deal from two card
 * lists, so a test knows which card lies where. Its helpers for drops, stock touches and undos end
 * in a wait for rest followed by a check of the whole table. That order matters, since the check
 * measures cards against their final places. The tests then compare the waste, the playable cards
 * and the hints with expected lists.
 */
#include <gmock/gmock.h>

#include "games/pyramid/game_pyramid.h"
#include "support/faces.h"
#include "support/quellmars_player.h"

namespace qd::pyramid {
namespace {

const Variant kVariant{"pyramid", {"4_mast_popup_"}};

// From the apex down. Taken from the end, each card is a king or pairs with the next.
constexpr std::string_view kPyramid =
    "Kh  Ah Qh  2h Jh 3h  10h 4h 9h 5h  8h 6h 7h Ad Qd  2d Jd 3d 10d 4d 9d  5d 8d 6d 7d Kd Kc Ks";
// In the order of drawing.
constexpr std::string_view kStock = "Ac Qc 2c Jc 3c 10c 4c 9c 5c 8c 6c 7c As Qs 2s Js 3s 10s 4s 9s 5s 8s 6s 7s";

// No card is in two places, each lies where it belongs with the right side up, and none that can be played is hidden
// under the waste or under a card that it covers.
void checkPlaces(Harness& harness) {
  const auto& table = tableOf<Table>(harness);
  const Position& position = table.position();
  for (const Card* card : table.cards()) {
    const Face face = card->face;
    const std::optional<std::size_t> slot = position.slotOf(face);
    // At most one, not exactly one: a card that has been removed is in none of the three.
    ASSERT_LE(std::ranges::count(position.pyramidSlots, face) + std::ranges::count(position.stock, face) +
                  std::ranges::count(position.waste, face),
              1)
        << face;
    ASSERT_LT(distance(card->position(), table.placeOf(face)), 0.01) << face;
    ASSERT_EQ(card->isOpen(), slot ? position.isUncovered(*slot) : !position.isInStock(face)) << face;
  }

  const auto depth = [&](Face face) { return depthOf(&table.cardOf(face)); };
  const Faces heap = where(position.waste, [&](Face face) { return !position.liesApart(face); });
  ASSERT_TRUE(std::ranges::is_sorted(heap, {}, depth)) << "the waste is drawn out of order";
  for (std::size_t slot = 0; slot < firstSlotOf(kRows - 1); ++slot) {
    // In row r, slot s is covered by s + r + 1 and s + r + 2: slot 4 in row 2 lies under 7 and 8.
    // The last row is left out, as nothing covers it. While a cover is there, the covered slot
    // must still be filled, or value() throws.
    for (const std::size_t cover : {slot + rowOf(slot) + 1, slot + rowOf(slot) + 2}) {
      const std::optional<Face> covering = position.pyramidSlots.at(cover);
      ASSERT_TRUE(!covering || depth(position.pyramidSlots.at(slot).value()) < depth(*covering)) << "slot " << slot;
    }
  }
}

class Pyramid : public testing::Test {
 protected:
  Pyramid() {
    Faces order = faces(kStock, kLowAce);
    const Faces pyramid = faces(kPyramid, kLowAce);
    // The stock comes first and the pyramid follows backwards, so the last card of the order is
    // the apex.
    order.insert(order.end(), pyramid.rbegin(), pyramid.rend());
    harness.waitForMenu();
    table = &dynamic_cast<Table&>(startSolitaire(harness, kVariant, order));
    // Remembered before the first draw, as the place is touched again when the stock is empty and
    // Ac has long moved on.
    stockPlace = card("Ac").position();
  }

  QuellmarsCard& card(std::string_view name) const { return table->cardOf(face(name, kLowAce)); }
  const Position& position() const { return table->position(); }
  Faces hinted() const { return facesOf(table->checkAvailableTurns()); }

  // By its middle, since the cards of the pyramid lie over each other's corners.
  void drop(const Card& dropped, Point place) {
    harness.drag(dropped.position(), place);
    settle();
  }
  void dropOn(std::string_view name, std::string_view partner) { drop(card(name), card(partner).position()); }
  void touchStock(std::size_t times = 1) {
    while (times-- > 0) {
      harness.tap(stockPlace);
      settle();
    }
  }
  void undo() {
    harness.tapOn("move_back_pas_");
    settle();
  }
  void settle() {
    waitForRest(harness);
    checkPlaces(harness);
  }

  void clearPyramid() {
    for (const char* king : {"Ks", "Kc", "Kd"}) doubleTap(harness, card(king));
    settle();
    const Faces cards = faces(kPyramid, kLowAce);
    // From the end of the list, 7d goes onto 6d, 8d onto 5d, and so on up to Qh onto Ah. The order
    // matters, since a card is free once those covering it have gone. The kings at 25 to 27 have
    // left before, and the one at 0 goes last.
    for (std::size_t slot = 24; slot > 0; slot -= 2) {
      drop(table->cardOf(cards[slot]), table->cardOf(cards[slot - 1]).position());
    }
    doubleTap(harness, card("Kh"));
    settle();
  }
  // Expects an empty waste, so that the two drawn cards are its first two, and a stock whose next
  // two cards make thirteen. It does not settle after the drag, which lets the win be timed from
  // there.
  void removeTwoFromTheStock() {
    touchStock(2);
    harness.drag(table->placeOf(position().waste[1]), table->placeOf(position().waste[0]));
  }

  Harness harness;
  Table* table = nullptr;
  Point stockPlace;
};

TEST_F(Pyramid, RemovesOnlyPairsOfThirteenAndKings) {
  // 5 + 7 is 12, and a king pairs with nothing, so neither drop may leave a move to undo.
  dropOn("5d", "7d");
  dropOn("Kd", "5d");
  EXPECT_EQ(table->undo().size(), 0);

  drop(card("Kd"), harness.find("home_slot_bg_pas_")->centre);
  // 4d lies under both Kd and Kc, so it stays closed with one of them gone. Once 6d and 7d go too,
  // 3d and 10d are bare, the latter because Kd has already left.
  EXPECT_FALSE(card("4d").isOpen());
  drop(card("6d"), card("7d").position() - Point{20, 0});
  EXPECT_EQ(position().playableCards(), faces("3d 10d 5d 8d Kc Ks"));
  EXPECT_EQ(hinted(), faces("3d 10d 5d 8d Kc Ks"));

  undo();
  EXPECT_FALSE(card("3d").isOpen());
  EXPECT_EQ(hinted(), faces("5d 8d 6d 7d Kc Ks"));
}

TEST_F(Pyramid, OnlyTheWasteCardsInViewArePlayedOrHinted) {
  touchStock(9);
  // Takes the top of the nine drawn cards. 9c is then on top with 4c beneath it; they make
  // thirteen, yet neither may be hinted.
  dropOn("8d", "5c");
  EXPECT_EQ(hinted(), faces("6d 7d Kd Kc Ks")) << "the four lies under the nine";

  const Point heap = card("9c").position();
  touchStock();
  undo();
  EXPECT_EQ(card("9c").position(), heap);
}

TEST_F(Pyramid, ACardCaughtOnItsWayStillEndsAtItsPlace) {
  touchStock();
  harness.tap(stockPlace);
  harness.wait(150ms);
  // Ac is caught wherever it is 150 ms into the second draw and let go where nothing takes it. The
  // settling in the drop checks that it gets home.
  drop(card("Ac"), {20, 340});
  EXPECT_EQ(position().waste, faces("Ac Qc", kLowAce));
}

TEST_F(Pyramid, ATapRightAfterTheTurnOverIsTheSecondOfADoubleTap) {
  touchStock(position().stock.size());
  harness.tap(stockPlace);
  harness.tap(card("Ks").position());
  EXPECT_THAT(harness.log, testing::IsSupersetOf({"undo.add\tcards", "r\t1"}));
}

TEST_F(Pyramid, TurnsTheWasteOverTwiceAndTakesBothBack) {
  while (position().stock.size() > 2) {
    removeTwoFromTheStock();
    settle();
  }
  // Two draws, a turn-over, and the same again. The four undos then take back the second
  // turn-over, the two draws and the first turn-over, which leaves two cards in the waste.
  touchStock(2 + 1 + 2 + 1);
  EXPECT_TRUE(harness.find("close_slot_bg_pas_"));
  for (int move = 0; move < 1 + 2 + 1; ++move) undo();
  EXPECT_TRUE(harness.find("update_slot_bg_pas_"));
  EXPECT_EQ(position().waste, faces("6s 7s"));

  // The last touch comes when both turn-overs are used up again, and must change nothing.
  touchStock(1 + 2 + 1 + 2 + 1);
  EXPECT_EQ(position().waste, faces("6s 7s")) << "there is no third turn-over";
}

TEST_F(Pyramid, IsWonByTouchesOnceTheStockIsGoneToo) {
  clearPyramid();
  while (!position().stock.empty()) {
    settle();
    ASSERT_FALSE(table->paused());
    removeTwoFromTheStock();
  }
  expectWinAfter(harness, 800ms + 52 * 20ms + 1000ms);
}

// Each card lies half under each of the two that cover it, and the pyramid keeps within the table's frame and clear of
// the waste and the discard pile.
TEST(PyramidLayout, StandsStraightOnEveryLayout) {
  for (const char* device : {"tablet", "phone", "phone-small"}) {
    SCOPED_TRACE(device);
    Harness harness({.device = device});
    harness.waitForMenu();
    auto& table = dynamic_cast<Table&>(startSolitaire(harness, kVariant));
    for (int draw = 0; draw < 2; ++draw) {
      harness.tap(table.placeOf(table.position().stock.back()));
      waitForRest(harness);
    }

    const Size size = table.cards().front()->faceSize();
    const Position& position = table.position();
    const auto boxOf = [&](Face face) { return Box::around(table.placeOf(face), size); };
    const auto apart = [](const Box& a, const Box& b) {
      return a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
    };
    std::vector<Box> others{Box::around(harness.find("home_slot_bg_pas_")->centre, size),
                            Box::around(harness.find("update_slot_bg_pas_")->centre, size)};
    for (const Face face : position.waste) others.push_back(boxOf(face));
    const double frameRight = harness.find("mr_bg_pas")->centre.x - harness.find("mr_bg_pas")->size.width / 2;

    for (std::size_t slot = 0; slot < position.pyramidSlots.size(); ++slot) {
      const Face face = position.pyramidSlots.at(slot).value();
      const Box box = boxOf(face);
      EXPECT_LE(box.right, frameRight) << face;
      EXPECT_GE(box.left, harness.find("bg_menu_pas_")->centre.x + harness.find("bg_menu_pas_")->size.width / 2)
          << face;
      EXPECT_LE(box.bottom, harness.global().sH) << face;
      for (const Box& other : others) EXPECT_TRUE(apart(box, other)) << face;
      if (rowOf(slot) + 1 == kRows) continue;
      const Point left = table.placeOf(position.pyramidSlots.at(slot + rowOf(slot) + 1).value());
      const Point right = table.placeOf(position.pyramidSlots.at(slot + rowOf(slot) + 2).value());
      // The two covers are thus 1.04 widths apart, which leaves a gap of 0.04 between them.
      EXPECT_NEAR(table.placeOf(face).x - left.x, 0.52 * size.width, 1e-9) << face;
      EXPECT_NEAR(right.x - table.placeOf(face).x, 0.52 * size.width, 1e-9) << face;
    }
  }
}

TEST(PyramidDeal, LetsTheMenuOpen) {
  Harness harness;
  harness.waitForMenu();
  enterGame(harness, kVariant);
  harness.tapOn("menu_pas_");
  EXPECT_EQ(harness.overlay(), scene::kMenuIngame);
}

TEST(PyramidAtRandom, FourSuits) { playSolitaires(kVariant, gamesPerVariant(6), checkPlaces); }

}  // namespace
}  // namespace qd::pyramid
