// What all six coin games share: the table, the menu button, the cards, the seats, and the paying out at the end.
#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "cards/carry.h"
#include "tables/drossiks/seat.h"
#include "ui/screen.h"

namespace qd {

inline constexpr double kCardScaleTaken = 1.1;  // of a carried card

class DrossiksTable : public Screen {
 public:
  // In the order built.
  const Cards& cards() const { return cards_; }
  Card& cardOf(Face face) const { return **std::ranges::find(cards_, face, &Card::face); }
  // In the order of play, the user first.
  const std::deque<Seat>& seats() const { return players; }

 protected:
  struct MenuButton {
    std::set<Phase> actsOn{Phase::Began};
    bool playsMenuSound = false;
  };

  // A deal in passes round the table. In each pass every seat gets one card, the user's face up.
  struct Deal {
    std::size_t handSize;
    std::size_t firstSeat = 1;
    Duration passTime;
    Duration seatTime = 50ms;  // from one seat's card to the next one's
    Sound opponentSound = Sound::p_s7_1;
    std::function<Card&()> nextCard;
    std::function<void(const Seat&)> layOutHand;
    std::function<void()> onDealt;  // at the start of the last pass
  };

  DrossiksTable(const Toolkit& toolkit, const MenuButton& menuButton);

  Node& btnMenu;
  Group& cardLayer;  // holds every card for the whole game; its order is their drawing order
  std::deque<Seat> players;
  Carry carry{*this};

  // Every phase of a touch on a card, but for the moves of a carried one, which just follows the finger.
  virtual void onCardTouch(Card& card, const Touch& touch) = 0;
  // After the user has chosen another name in the settings.
  virtual void setPlayerName();
  // A seat that is out of the game is passed over in a deal.
  virtual bool isPlaying(const Seat& /*seat*/) const { return true; }

  // Face down, upright and at full size.
  const Cards& addCards(const Faces& faces, Point place);
  void dealInPasses(const Deal& deal);
  // The highest that a card of the user's fan reaches, resting in it, while the hand holds up to so many cards.
  double topOfUsersFan(const FanShape& fan, std::size_t mostCards) const;
  // Raises a card out of its fan, face up, and after that time puts it back.
  void showCard(const Seat& seat, Card& card, const FanShape& fan, Duration time);

  // The next seat, with the usual board or with a plate of the game's own. The user's hand is kept sorted by suit.
  Seat& newPlayer(Side side);
  Seat& newPlayer(Side side, NamePlate& plate);
  // Four seats with boards, one at each edge.
  void createFourPlayers();
  // What the seat's plate says at first.
  std::string nameOfSeat(std::size_t index) const;
  // The seat's name as a banner calls it out, without the blanks stored around it.
  std::string announcedName(const Seat& seat) const;

  // What every seat holds, in seat order.
  std::vector<Faces> hands() const;
  Seat& user() { return players.front(); }
  const Seat& user() const { return players.front(); }
  Seat& seatAfter(const Seat& seat) { return players[(seat.index + 1) % players.size()]; }
  // Of a card that is in a hand.
  Seat& holderOf(const Card& card);

  // Gives one seat the turn look, and all others the normal one.
  void activate(const Seat& seat);
  void deActivatePlayers();

  // A button in the bottom right corner, hidden at first, that acts when it is touched.
  SheetButton& addActionButton(std::string_view frame, std::function<void()> action);

  // One record per seat, with only the name and the total of the earlier rounds filled in.
  std::vector<SeatResult> blankResults() const;
  // Ends the game: credits the user's reward, counts a win and hands the results over. Only the first call counts.
  void settle(std::vector<SeatResult> results);
  void showResults() const { openResults(scene::results(global.game_type)); }
  // Ends a round: soon the table gives way to this overlay, the round's results or the game's.
  void closeRound(std::string overlay);

 private:
  Node& createUI(const MenuButton& menuButton);
  void openResults(const std::string& overlay) const;

  Cards cards_;
  bool isSettled_ = false;
};

}  // namespace qd
