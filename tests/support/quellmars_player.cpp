/*
 * Plays solitaires by seeded random touches and checks the table whenever it has come to rest.
 * playSolitaires() takes a new harness for each game and plays it in bursts; playBurst() touches,
 * waits, checks, and sometimes undoes the burst to compare positions. Each check joins what is
 * drawn with the caller's own test of places, for which checkPiles() suits tables with columns. An
 * ASSERT leaves only the function it stands in, so the loops over games and bursts ask
 * HasFailure() before they go on.
 */
#include "support/quellmars_player.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

#include "cards/card_image.h"

namespace qd {
namespace {

constexpr Duration kPauseBetweenMoves = 310ms;
constexpr int kBurstsPerGame = 40;
constexpr int kLongestBurst = 4;

// Rounding to hundredths hides the tiny differences that floating point leaves after a move and
// its undo: 12.304 and 12.296 both give 1230.
struct Lie {
  long x;  // in hundredths of a unit
  long y;
  bool isOpen;

  friend bool operator==(const Lie&, const Lie&) = default;
};

// The result follows the order of table.cards(), so two of them compare card by card.
std::vector<Lie> positionOf(const QuellmarsTable& table) {
  std::vector<Lie> position;
  for (const Card* card : table.cards()) {
    position.push_back({std::lround(card->x * 100), std::lround(card->y * 100), card->isOpen()});
  }
  return position;
}

// What is drawn must be what the cards say of themselves.
void checkLooks(Harness& harness) {
  const auto& table = tableOf<QuellmarsTable>(harness);
  // Each card adds one to the frame it should show and each drawn item takes one off, so a missing
  // card leaves a count above 0 and a surplus one a count below. Counts are needed because
  // face-down cards can share a frame.
  std::map<std::string, int> unseen;
  for (const Card* card : table.cards()) {
    const std::optional<int> back = card->isOpen() ? std::nullopt : std::optional(1);
    ++unseen[table.images.fullName(cardFrameName({.face = card->face, ._back_type = back}))];
  }
  for (const SeenItem& item : harness.look()) {
    ASSERT_FALSE(item.frame.starts_with("shadow_big_card")) << "a card is still lifted";
    if (!item.frame.starts_with("k_")) continue;
    // The frames of a deck differ by a pixel.
    ASSERT_NEAR(item.size.width, table.cards().front()->faceSize().width * table.style().cardScale, 1) << item.frame;
    ASSERT_EQ(item.rotation, 0) << item.frame;
    if (item.frame.find("_index") == std::string::npos) {
      --unseen[item.frame];
      continue;
    }
    // A smaller index lies over the top of its own face.
    ASSERT_TRUE(std::ranges::any_of(table.cards(), [&](const Card* card) {
      const std::string face = cardFrameName({.face = card->face});
      // The index must belong to an open card of the same face, share its x and meet its top edge.
      // For a card 100 high at y 200, that edge is at 150, so an index 20 high has its centre at
      // 160.
      return card->isOpen() && item.frame.starts_with(face.substr(0, face.size() - 3) + "_index") &&
             std::abs(card->x - item.centre.x) < 0.01 &&
             std::abs(card->y - card->faceSize().height * card->yScale / 2 - item.centre.y + item.size.height / 2) <
                 0.01;
    })) << item.frame;
  }
  for (const auto& [frame, count] : unseen) ASSERT_EQ(count, 0) << frame;
}

const Card& anyOf(const QuellmarsCards& cards, Random& random) { return *cards[random.index(cards.size())]; }

// Mostly a place that would take the card, if there is one.
Point anyTarget(const QuellmarsTable& table, const QuellmarsCard& card, Random& random) {
  const auto* const piles = dynamic_cast<const PileTable*>(&table);
  // Without piles there is nothing to ask for acceptance, so the target is a hinted card or,
  // failing that, any card.
  if (!piles) {
    const QuellmarsCards hinted = table.checkAvailableTurns();
    return anyOf(hinted.empty() ? table.cards() : hinted, random).position();
  }
  Columns targets = piles->columns();
  const std::size_t count = card.column->getCardsAfterCard(card).size();
  std::erase_if(targets, [&](Column* column) { return !piles->rules().accepts(column->pile(), card.face, count); });
  // When no pile accepts the card, and otherwise one time in five, every pile is a candidate, so
  // refused drops are tried too.
  if (targets.empty() || random.between(1, 5) == 1) targets = piles->columns();
  return dropPlaceOf(*targets[random.index(targets.size())]);
}

void touchAtRandom(Harness& harness, Random& random, bool mayUndo) {
  const auto& table = tableOf<QuellmarsTable>(harness);
  const QuellmarsCards hinted = table.checkAvailableTurns();
  // One number settles the whole touch: 45 in 100 are drags, 5 are drags with a pause, 10 are
  // pairs of taps, 28 are taps on a card or the stock's slot, and 12 go to the buttons.
  const int choice = random.between(1, 100);
  // Multiples of 4 draw from all the cards even when there are hints.
  const QuellmarsCards& pool = hinted.empty() || choice % 4 == 0 ? table.cards() : hinted;
  const QuellmarsCard& card = *pool[random.index(pool.size())];

  if (choice <= 45) {
    dragCard(harness, card, anyTarget(table, card, random));
  } else if (choice <= 50) {
    // The table's timed steps go on while a card is held.
    const Point target = anyTarget(table, card, random) + (handleOf(card) - card.position());
    harness.touch(Phase::Began, handleOf(card));
    harness.wait(Duration(random.between(0, 800)));
    harness.touch(Phase::Moved, target);
    // One in five of the paused drags is cancelled instead of dropped.
    harness.touch(choice == 50 ? Phase::Cancelled : Phase::Ended, target);
  } else if (choice <= 60) {
    harness.tap(handleOf(card));
    harness.wait(Duration(random.between(0, 120)));
    harness.tap(handleOf(card));
  } else if (choice <= 88) {
    // The stock is the face-down cards, or the slot that they have left.
    const std::optional<SeenItem> slot = harness.find("update_slot_bg_pas_");
    harness.tap(slot && choice % 4 != 0 ? slot->centre : anyOf(table.cards(), random).position());
  } else {
    // The undo is pressed only when the burst has made a move, so that it does not reach back
    // beyond the position noted at the burst's start.
    harness.tapOn(mayUndo && choice > 91 ? "move_back_pas_" : "hint_pas_");
  }
}

void checkRest(Harness& harness, const std::function<void(Harness&)>& checkPlaces) {
  waitForRest(harness);
  checkLooks(harness);
  checkPlaces(harness);
}

// A few touches in quick succession, which are then sometimes taken back.
void playBurst(Harness& harness, Random& random, const std::function<void(Harness&)>& checkPlaces) {
  constexpr std::array kWaits{0ms, 30ms, 120ms, 310ms, 310ms, 450ms, 1100ms};
  const auto& table = tableOf<QuellmarsTable>(harness);
  const std::vector<Lie> before = positionOf(table);
  const std::size_t movesBefore = table.undo().movesMade();

  for (int touches = random.between(1, kLongestBurst); touches > 0 && !table.paused(); --touches) {
    touchAtRandom(harness, random, table.undo().movesMade() > movesBefore);
    harness.wait(kWaits.at(random.index(kWaits.size())));
  }
  // A pause that outlasts these 2 s is taken for the end of the game, and the checks and the undo
  // are left out.
  harness.waitUntil([&] { return !table.paused(); }, 2s);
  if (table.paused()) return;  // won
  checkRest(harness, checkPlaces);

  const std::size_t moves = table.undo().movesMade() - movesBefore;
  // If the history holds fewer moves than the burst made, its start is out of reach. Otherwise one
  // burst in three is taken back. A burst without moves goes on too, and must have left the
  // position as it was.
  if (moves > table.undo().size() || (moves > 0 && random.between(1, 3) != 1)) return;
  for (int tries = 0; table.undo().movesMade() > movesBefore; ++tries) {
    // A tap on undo may be refused, so the loop counts tries rather than moves and gives up after
    // 200.
    ASSERT_LT(tries, 200) << "the undo is refused for good";
    harness.tapOn("move_back_pas_");
    harness.wait(kWaits.at(random.index(kWaits.size())));
  }
  checkRest(harness, checkPlaces);
  ASSERT_TRUE(positionOf(table) == before) << "undoing " << moves << " moves did not restore the position";
}

}  // namespace

QuellmarsTable& startSolitaire(Harness& harness, const Variant& variant, const std::optional<Faces>& order) {
  enterGame(harness, variant);
  auto& table = tableOf<QuellmarsTable>(harness);
  if (order) table.stackDeck(*order);
  EXPECT_TRUE(harness.waitUntil([&] { return !table.paused(); }));
  return table;
}

void waitForRest(Harness& harness) { harness.wait(1500ms); }

void doubleTap(Harness& harness, const Card& card) {
  // This pause is longer than the one between the two taps, which sets the pair apart from touches
  // before it.
  harness.wait(kPauseBetweenMoves);
  harness.tap(card.position());
  harness.wait(100ms);
  harness.tap(card.position());
}

void dropCard(Harness& harness, const Card& card, Point place) {
  harness.wait(kPauseBetweenMoves);
  dragCard(harness, card, place);
}

Point dropPlaceOf(const Column& column) {
  // An empty column has no last card, so that is asked first.
  if (column.isEmpty() || column.columnType != PileType::Tableau) return column.position();
  // As y grows downwards, this is 20 units below the last card's place.
  return column.placeOf(*column.getLastCard()) + Point{0, 20};
}

std::ptrdiff_t depthOf(const Node* node) {
  // The index among the parent's children, comparable only between nodes that share a parent. The
  // node must have one.
  const auto& layer = node->parent()->children();
  return std::ranges::find(layer, node, &std::unique_ptr<Node>::get) - layer.begin();
}

void checkPiles(Harness& harness) {
  const auto& table = tableOf<PileTable>(harness);
  std::size_t count = 0;
  for (const Column* column : table.columns()) {
    const Pile pile = column->pile();
    // The stock must show no open top card, and any other pile must be empty or have one.
    ASSERT_TRUE(pile.type == PileType::Stock ? !pile.openTop() : pile.cards.empty() || pile.openTop());
    for (std::size_t index = 0; const QuellmarsCard* card : column->getCards()) {
      ASSERT_EQ(card->column, column);
      ASSERT_EQ(card->isOpen(), pile.isOpen(index++));
      ASSERT_LT(distance(card->position(), column->placeOf(*card)), 0.01);
      ++count;
    }
    // Rising depths mean that each card is drawn over the one before it; the stock is exempt.
    ASSERT_TRUE(pile.type == PileType::Stock || std::ranges::is_sorted(column->getCards(), {}, depthOf))
        << "a pile is drawn out of order";
  }
  // Each counted card names the column it was found in, so none counts for two columns, and a card
  // that lies in no column makes the total too small.
  ASSERT_EQ(count, table.cards().size());
}

void playSolitaires(const Variant& variant, int games, const std::function<void(Harness&)>& checkPlaces) {
  constexpr std::array kDevices{"tablet", "phone", "phone-small"};
  for (int game = 0; game < games && !testing::Test::HasFailure(); ++game) {
    // The game's number fixes the device, the epoch and the seed below, so a failing game can be
    // repeated: game 4 runs on "phone" at 1'700'000'004 with seed 4.
    Harness harness({.device = kDevices.at(static_cast<std::size_t>(game) % kDevices.size()),
                     .epoch = Seconds(1'700'000'000 + game)});
    harness.waitForMenu();
    const QuellmarsTable& table = startSolitaire(harness, variant);
    checkRest(harness, checkPlaces);

    Random random;
    random.seed(game);
    for (int burst = 0; burst < kBurstsPerGame && !table.paused() && !testing::Test::HasFailure(); ++burst) {
      SCOPED_TRACE(fmt::format("game {}, burst {}", game, burst));
      playBurst(harness, random, checkPlaces);
    }
  }
}

void expectWinAfter(Harness& harness, Duration time) {
  // Looking 1 ms before the time and again at it pins the overlay's arrival to that millisecond.
  harness.wait(time - 1ms);
  EXPECT_EQ(harness.overlay(), "");
  for (const Card* card : tableOf<QuellmarsTable>(harness).cards()) EXPECT_GT(card->y, harness.global().sH);
  harness.wait(1ms);
  EXPECT_EQ(harness.overlay(), scene::kWinnerPas);
}

}  // namespace qd
