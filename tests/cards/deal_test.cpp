// Every game deals as a uniform shuffle would: its deck comes out of the shuffle with no trace of the order in which it
// was built. Each game is entered by touches, many times over in one run, and its deck read as the shuffle left it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/scene_names.h"
#include "support/journey.h"
#include "tables/drossiks/drossiks_table.h"
#include "tables/quellmars/quellmars_table.h"

namespace qd {
namespace {

// Of one suit and ranks next to each other: the pairs that a deck built in order is made of.
bool areNeighbours(Face a, Face b) { return a.lear == b.lear && std::abs(a.value - b.value) == 1; }

std::size_t neighbourCount(const Faces& deck) {
  std::size_t count = 0;
  for (std::size_t place = 1; place < deck.size(); ++place) count += areNeighbours(deck[place - 1], deck[place]);
  return count;
}

// What a uniform shuffle of these cards gives on average: each of the deck's ordered pairs of neighbours lies side by
// side, one way round, with the chance 1 / size.
double uniformNeighbourCount(const Faces& deck) {
  std::size_t pairs = 0;
  for (const Face a : deck)
    pairs += static_cast<std::size_t>(std::ranges::count_if(deck, [a](Face b) { return areNeighbours(a, b); }));
  return static_cast<double>(pairs) / static_cast<double>(deck.size());
}

// The longest run of cards, not necessarily side by side, that still lie in the order of a deck built suit by suit.
std::size_t longestOrderedRun(const Faces& deck) {
  const auto key = [](Face face) { return static_cast<int>(face.lear) * 100 + face.value; };
  std::vector<int> ends;  // the least last key of an ordered run of each length
  for (const Face face : deck) {
    const auto place = std::ranges::upper_bound(ends, key(face));
    if (place == ends.end()) ends.push_back(key(face));
    else *place = key(face);
  }
  return ends.size();
}

// The deck as the shuffle left it, once the game has begun to deal.
Faces shuffledDeck(Harness& harness) {
  Faces deck;
  if (auto* solitaire = dynamic_cast<QuellmarsTable*>(harness.engine().scenes.scene())) {
    harness.wait(1s);
    for (const Card* card : solitaire->cards()) deck.push_back(card->face);
    return deck;
  }
  // A coin game shuffles as it is built, and stacks its deck in the order of the shuffle.
  Cards cards = tableOf<DrossiksTable>(harness).cards();
  std::ranges::sort(cards, {}, [](const Card* card) {
    const auto& layer = card->parent()->children();
    return std::ranges::find(layer, card, &std::unique_ptr<Node>::get) - layer.begin();
  });
  for (const Card* card : cards) deck.push_back(card->face);
  return deck;
}

class Deals : public testing::TestWithParam<Variant> {};

TEST_P(Deals, AreUniformShuffles) {
  Harness harness;
  harness.global().saves.data().rated = true;
  harness.global().saves.addCoins(100'000'000);
  harness.waitForMenu();

  const int deals = requestedCount("QUELLMARS_DEALS", 2000);
  double neighbours = 0;
  double expected = 0;
  std::set<Faces> seen;
  for (int deal = 0; deal < deals; ++deal) {
    enterGame(harness, GetParam());
    const Faces deck = shuffledDeck(harness);
    harness.engine().scenes.goTo(scene::kMainMenu);  // at once, so that a coin game's deals come 200 ms apart

    if (deal == 0) expected = uniformNeighbourCount(deck);
    neighbours += static_cast<double>(neighbourCount(deck));
    ASSERT_LT(longestOrderedRun(deck), deck.size() / 2) << "deal " << deal;
    seen.insert(deck);
  }
  // A deal begun within the same second of the wall clock as the one before is another deal.
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(deals));
  EXPECT_NEAR(neighbours / deals, expected, 0.1 * expected);
}

INSTANTIATE_TEST_SUITE_P(
    EveryGame, Deals,
    testing::Values(Variant{"kosynka", {"sdacha_kart_1_popup_"}}, Variant{"spider", {"1_mast_popup_"}},
                    Variant{"spider", {"4_mast_popup_"}}, Variant{"solitaire", {"4_mast_popup_"}},
                    Variant{"yukon", {"4_mast_popup_"}}, Variant{"pyramid", {"4_mast_popup_"}},
                    Variant{"canfield", {"sdacha_kart_1_popup_"}},
                    Variant{"durak", {"4_igroka_popup_drx_", "podkidnoy_popup_"}},
                    Variant{"bura", {"4_igroka_popup_drx_"}}, Variant{"ochko", {"36_kart_popup_drx_"}},
                    Variant{"ochko", {"52_karti_popup_drx_"}}, Variant{"hearts", {"4_igroka_popup_drx_"}},
                    Variant{"well", {"vibrat__popup_drx_"}}, Variant{"nine", {"variant_1_popup_drx_"}}),
    [](const testing::TestParamInfo<Variant>& info) { return info.param.name(); });

}  // namespace
}  // namespace qd
