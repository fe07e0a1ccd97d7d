// What all six coin games share: the table, the menu button, the cards, the seats, and the paying out at the end.
#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "cards/carry.h"
#include "tables/drossiks/seat.h"
#include "ui/screen.h"

namespace qd {

class DrossiksTable : public Screen {
 public:
  // In the order built.
  const Cards& cards() const { return cards_; }
  Card& cardOf(Face face) const { return **std::ranges::find(cards_, face, &Card::face); }
  // In the order of play, the user first.
  const std::deque<Seat>& seats() const { return players; }

 protected:
  struct MenuButton {
    Phase actsOn = Phase::Began;
    bool playsMenuSound = false;
  };

  DrossiksTable(const Toolkit& toolkit, MenuButton menuButton);

  const Node& btnMenu;
  Group& cardLayer;  // holds every card for the whole game; its order is their drawing order
  std::deque<Seat> players;
  Carry carry{*this};

  // Every phase of a touch on a card, but for the moves of a carried one, which just follows the finger.
  virtual void onCardTouch(Card& card, const Touch& touch) = 0;
  // After the user has chosen another name in the settings.
  virtual void setPlayerName();

  // Face down, upright and at full size.
  const Cards& addCards(const Faces& faces, Point place);

  // The next seat, with the usual board or with a plate of the game's own. The user's hand is kept sorted by suit.
  Seat& newPlayer(Side side);
  Seat& newPlayer(Side side, NamePlate& plate);
  // Four seats with boards, one at each edge.
  void createFourPlayers();
  // What the seat's plate says at first.
  std::string nameOfSeat(std::size_t index) const;

  // What every seat holds, in seat order.
  std::vector<Faces> hands() const;
  Seat& user() { return players.front(); }
  const Seat& user() const { return players.front(); }
  Seat& seatAfter(const Seat& seat) { return players[(seat.index + 1) % players.size()]; }

  // Gives one seat the turn look, and all others the normal one.
  void activate(const Seat& seat);
  void deActivatePlayers();

  // A button in the bottom right corner, hidden at first, that acts when it is touched.
  SheetButton& addActionButton(std::string_view frame, std::function<void()> action);

  // One record per seat, with only the name filled in.
  std::vector<SeatResult> blankResults() const;
  // Ends the game: credits the user's reward, counts a win and hands the results over. Only the first call counts.
  void settle(std::vector<SeatResult> results);
  void showResults() const { scenes().showOverlay(scene::results(global.game_type), fade_time); }

 private:
  Node& createUI(MenuButton menuButton);

  Cards cards_;
  bool isSettled_ = false;
};

}  // namespace qd
