/*
 * Holds the rules that need no table or animation: what may be laid in a bout, how trump and first
 * attacker are chosen, where a rebounding card goes and how a game is scored. Everything works on
 * plain faces and counts, and chance comes in only through the Random passed in.
 */
#include "games/durak/rules.h"

#include <algorithm>

namespace qd::durak {

Faces Bout::unbeaten() const {
  Faces cards;
  for (const CardGroup& group : groups) {
    if (!group.beater) cards.push_back(group.attack);
  }
  return cards;
}

bool Bout::hasValue(int value) const {
  return std::ranges::any_of(groups, [value](const CardGroup& group) {
    return group.attack.value == value || (group.beater && group.beater->value == value);
  });
}

std::size_t Bout::roomFor(std::size_t defenderCards) const {
  // With 3 groups, 1 of them unbeaten, and 4 cards in hand, the defender can face 3 more, if
  // kMaxGroups allows. The inner min keeps the unsigned subtraction from going below zero.
  return std::min(kMaxGroups - groups.size(), defenderCards - std::min(defenderCards, unbeaten().size()));
}

bool Bout::takes(Face card, std::size_t defenderCards) const {
  return roomFor(defenderCards) > 0 && (isEmpty() || hasValue(card.value));
}

bool Bout::isTransferable(std::size_t nextSeatCards) const {
  // Nothing may be beaten yet, and the transferring card adds a group: with 2 on the table the
  // next seat needs at least 3 cards.
  return unbeaten().size() == groups.size() && nextSeatCards > groups.size();
}

std::optional<Face> getMinCardMainLear(const Faces& hand, Suit trump) {
  std::optional<Face> lowest;
  for (const Face card : hand) {
    if (card.lear == trump && (!lowest || card.value < lowest->value)) lowest = card;
  }
  return lowest;
}

std::size_t chooseTrump(const Faces& deck, const std::vector<Faces>& hands, Random& random) {
  const auto lastPlainCard = [&deck](std::optional<Suit> suit) -> std::optional<std::size_t> {
    for (std::size_t index = deck.size(); index-- > 0;) {
      if (deck[index].value != kAce && deck[index].lear == suit.value_or(deck[index].lear)) return index;
    }
    return std::nullopt;
  };

  const std::size_t drawnSeat = random.index(hands.size());
  for (std::size_t tried = 0; tried < hands.size(); ++tried) {
    std::vector<std::size_t> choices;
    for (const Face card : hands[(drawnSeat + tried) % hands.size()]) {
      // A suit counts once per card held, so three hearts make hearts three times as likely as a
      // single spade. The seat chosen from thus holds a trump.
      if (const auto index = lastPlainCard(card.lear)) choices.push_back(*index);
    }
    if (!choices.empty()) return choices[random.index(choices.size())];
  }
  // The deck is one whole suit and three aces, so no one will hold a trump.
  return lastPlainCard(std::nullopt).value_or(0);
}

std::size_t firstAttacker(const std::vector<Faces>& hands, Suit trump) {
  const auto lowestTrump = [trump](const Faces& hand) {
    // A hand without trumps ranks above the ace. On a tie the first seat wins, so seat 0 attacks
    // if nobody has one.
    return getMinCardMainLear(hand, trump).value_or(Face{trump, kAce + 1}).value;
  };
  return static_cast<std::size_t>(std::ranges::min_element(hands, {}, lowestTrump) - hands.begin());
}

std::size_t reboundIndex(std::size_t deckSize, Random& random) {
  // Sizes 0, 1 and 2 give 0, 1 and 1; size 5 gives 1 to 4.
  return deckSize <= 2 ? std::min<std::size_t>(deckSize, 1) : 1 + random.index(deckSize - 1);
}

void score(const std::vector<Standing>& standings, Coins stake, Coins prize, std::vector<SeatResult>& results) {
  const bool isShared = std::ranges::count(standings, 1, &Standing::winner_order) > 1;
  const auto fullestHand = std::ranges::max_element(standings, {}, &Standing::cards);
  for (std::size_t seat = 0; seat < standings.size(); ++seat) {
    SeatResult& result = results[seat];
    if (standings[seat].winner_order == 1) {
      result.winner = !isShared;
      result.ni4 = isShared;
      result.reward = isShared ? stake : prize;
    } else {
      // Only the first of equally full hands can be the Durak, and nobody is if all hands are
      // empty.
      result.durak = &standings[seat] == &*fullestHand && fullestHand->cards > 0;
    }
  }
}

}  // namespace qd::durak
