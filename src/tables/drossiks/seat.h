// One place at a Drossiks table: its name plate, its hand and the fan in which the hand lies.
#pragma once

#include <functional>

#include "tables/drossiks/fan.h"
#include "tables/drossiks/hand.h"
#include "tables/drossiks/name_plate.h"

namespace qd {

// How the cards move into their fan.
struct FanMove {
  std::function<Duration(const Card&)> delay;  // none: all start at once
  std::function<void(Card&)> onStart;
  bool keepOrder = false;  // a card is not brought to the front again when it starts
};

struct Seat {
  Seat(std::size_t seatIndex, Side seatSide, NamePlate& seatPlate)
      : index(seatIndex), side(seatSide), plate(seatPlate) {}
  Seat(const Seat&) = delete;
  Seat& operator=(const Seat&) = delete;

  const std::size_t index;  // in the order of play, from the user's 0
  const Side side;
  NamePlate& plate;
  Hand hand;

  bool isUser() const { return index == 0; }

  // Off the screen, where the seat's tricks go.
  Point beyondPlate() const;

  FanPlace placeInFan(const Card& card, const FanShape& shape) const;
  void setCardsPositions(const FanShape& shape, const FanMove& move = {}) const;
  // A card that is picked stands a little out of the fan.
  void raise(Card& card, const FanShape& shape, std::function<void()> onRaised) const;
  void lower(Card& card, const FanShape& shape) const;
};

}  // namespace qd
