#include "support/spider_win.h"

#include <algorithm>
#include <stdexcept>

#include "games/spider/game_spider.h"

namespace qd {
namespace {

using namespace spider;

constexpr Duration kRestTime = 900ms;

struct Move {
  std::size_t from;
  std::size_t to;
};

struct Solution {
  Faces order;
  std::vector<std::vector<Move>> runs;  // each builds a run, card by card, on a king
};

// Which cards of the deck, by their places in it, a tableau pile holds once the whole stock has been dealt.
using Places = std::vector<std::size_t>;

std::vector<Places> fullTableau() {
  std::vector<Places> tableau(kTableauPiles);
  std::size_t next = 0;
  for (std::size_t pile = 0; pile < kTableauPiles; ++pile) {
    while (tableau[pile].size() < cardsDealtTo(pile)) tableau[pile].push_back(next++);
  }
  for (std::size_t stock = kStockPiles; stock-- > 0;) {
    for (std::size_t pile = 0; pile < kTableauPiles; ++pile) {
      tableau[pile].push_back(next + stock * kTableauPiles + pile);
    }
  }
  return tableau;
}

// Every card is given its face at the moment it is wanted: a king on the shortest pile, the rest from the others.
Solution solve() {
  std::vector<Places> tableau = fullTableau();
  Solution solution{.order = Faces(kRuns * kRunLength)};
  const auto take = [&](auto pile, Face face) {
    solution.order[pile->back()] = face;
    pile->pop_back();
    return static_cast<std::size_t>(pile - tableau.begin());
  };
  for (std::size_t run = 0; run < kRuns; ++run) {
    const Suit suit = kSuits.at(run % kSuits.size());
    const auto shortest =
        std::ranges::min_element(tableau, {}, [](const Places& pile) { return std::pair(pile.empty(), pile.size()); });
    const std::size_t base = take(shortest, {suit, kKing});
    const auto cardsToGive = [&](const Places& pile) { return &pile == &*shortest ? 0 : pile.size(); };
    std::vector<Move>& moves = solution.runs.emplace_back();
    for (int value = kQueen; value >= kLowAce; --value) {
      moves.push_back({take(std::ranges::max_element(tableau, {}, cardsToGive), {suit, value}), base});
    }
  }
  return solution;
}

}  // namespace

void winSpider(Harness& harness) {
  const Solution solution = solve();
  enterGame(harness, {"spider", {"4_mast_popup_"}});
  auto& table = tableOf<Table>(harness);
  table.stackDeck(solution.order);
  harness.waitUntil([&] { return !table.paused(); });

  const Columns stock = table.columnsOf(PileType::Stock);
  for (auto pile = stock.rbegin(); pile != stock.rend(); ++pile) {
    harness.wait(kRestTime);
    harness.tap((*pile)->position());
  }
  const Columns tableau = table.columnsOf(PileType::Tableau);
  for (const std::vector<Move>& run : solution.runs) {
    harness.wait(kRestTime);
    for (const auto [from, to] : run) {
      harness.wait(200ms);
      if (tableau[from]->isEmpty() || tableau[to]->isEmpty()) break;
      dragCard(harness, *tableau[from]->getLastCard(), tableau[to]->getLastCard()->position());
    }
  }
  if (!table.paused()) throw std::runtime_error("the prepared deal of Spider was not won");
}

}  // namespace qd
