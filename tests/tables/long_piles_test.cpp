// The indices of the covered cards of long piles, and of a carried run.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "cards/pile_index.h"
#include "support/faces.h"
#include "support/quellmars_player.h"

namespace qd {
namespace {

double topOf(const Card& card) { return card.y - card.faceSize().height * card.yScale / 2; }

// How far down a card the index that it shows reaches, in content units: its face's own, or a smaller one laid over
// the top of the face.
double reachOf(const Harness& harness, const Card& card) {
  const double top = topOf(card);
  double reach = kPileIndexReach;
  for (const SeenItem& item : harness.look()) {
    const std::size_t size = item.frame.find("_index");
    if (size == std::string::npos || std::abs(item.centre.x - card.x) > 0.01 ||
        std::abs(item.centre.y - item.size.height / 2 - top) > 0.01) {
      continue;
    }
    reach = kSmallerPileIndexReaches.at(static_cast<std::size_t>(item.frame.at(size + 6) - '1'));
  }
  return reach * card.faceSize().height * card.yScale;
}

// Every face-up card that another covers shows an index that fits above it.
void expectIndicesWhole(const Harness& harness, const std::vector<QuellmarsCard*>& cards) {
  for (std::size_t index = 0; index + 1 < cards.size(); ++index) {
    const Card& card = *cards[index];
    if (!card.isOpen()) continue;
    EXPECT_LE(reachOf(harness, card), topOf(*cards[index + 1]) - topOf(card))
        << card.face << ", " << index + 1 << " of " << cards.size();
  }
}

// The longest piles that each game can make, and for those with no such limit the longest whose steps leave room for
// the smallest index on a phone.
struct LongPile {
  Variant variant;
  std::size_t length;
};
const LongPile kLongPiles[] = {{{"kosynka", {"sdacha_kart_1_popup_"}}, 6 + 13},
                               {{"solitaire", {"4_mast_popup_"}}, 6 + 13},
                               {{"spider", {"4_mast_popup_"}}, 31},
                               {{"yukon", {"4_mast_popup_"}}, 20},
                               {{"canfield", {"sdacha_kart_1_popup_"}}, 21}};

TEST(LongPiles, KeepTheIndicesOfTheirCoveredCardsWhole) {
  for (const char* device : {"phone-small", "tablet"}) {
    for (const auto& [variant, length] : kLongPiles) {
      SCOPED_TRACE(fmt::format("{} on the {}", variant.game, device));
      Harness harness({.device = device});
      harness.waitForMenu();
      auto& table = dynamic_cast<PileTable&>(startSolitaire(harness, variant));
      Column& pile = *table.columnsOf(PileType::Tableau).front();
      // The aces come first, since some are a little smaller than the other cards, and so show less above the next.
      QuellmarsCards cards = table.cards();
      std::ranges::stable_partition(cards, [](const Card* card) { return card->face.value == kLowAce; });
      for (QuellmarsCard* card : cards) {
        if (pile.getCards().size() == length) break;
        if (card->column == &pile) continue;
        pile.addCard(*card);
        card->open();
        for (const Column* column : table.columns()) column->setCardsPositions();
        waitForRest(harness);
        expectIndicesWhole(harness, pile.getCards());
      }
      ASSERT_EQ(pile.getCards().size(), length);
    }
  }
}

TEST(LongPiles, KeepTheIndicesOfACarriedRunWhole) {
  Harness harness({.device = "phone-small"});
  harness.waitForMenu();
  auto& table = dynamic_cast<PileTable&>(startSolitaire(harness, {"yukon", {"4_mast_popup_"}}));
  const QuellmarsCards& pile = table.columnsOf(PileType::Tableau).back()->getCards();
  const QuellmarsCard& lowest = *pile.at(pile.size() - 5);
  harness.touch(Phase::Began, {lowest.x, lowest.y - lowest.faceSize().height * 0.45});
  harness.wait(100ms);
  ASSERT_GT(lowest.yScale, 1);
  expectIndicesWhole(harness, {pile.end() - 5, pile.end()});
  harness.touch(Phase::Cancelled, lowest.position());
}

}  // namespace
}  // namespace qd
