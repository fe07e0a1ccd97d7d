// A card on the screen: its two sides, its shadows and its flip.
#pragma once

#include <vector>

#include "cards/face.h"
#include "ui/toolkit.h"

namespace qd {

enum class Deck { Quellmars, Drossiks };

// As a group a card is as large as its hidden soft shadow, and the tables' layouts count on that.
class Card : public Group {
 public:
  // Face down.
  Card(const Toolkit& toolkit, Face cardFace, Deck deck);

  const Face face;
  // A Drossik card turns face up where it lies, and on most tables its shadow stays under it meanwhile.
  bool opensOnItsShadow = true;

  // Changes at the call, not when the flip ends. A new flip replaces a running one; with no time there is none.
  bool isOpen() const { return isOpen_; }
  void open(Duration time = 0ms) { turn(true, time); }
  void close(Duration time = 0ms) { turn(false, time); }

  Size faceSize() const { return front_.size(); }
  // Lays a frame of the card sheets over the top of the face, to turn with it; an empty name takes it away.
  void setFaceTop(std::string_view frame);

  // Takes the back that the save record names.
  void refreshBack();

  // A lifted card trades its hard shadow for the soft one.
  void setLifted(bool isLifted);
  // Tucks a Drossik card's hard shadow wholly under it.
  void removeRim() { shadow_hard_.setScale(1); }
  // Lets the soft shadow fall away from the middle of the screen.
  void posSoftShadow();

  // A veil darkens a card that may not be played.
  bool isVeiled() const { return dark_ != nullptr; }
  void setVeiled(bool isOn);

  // Moves, turns and scales the card in place of whatever it was doing.
  void fly(Point place, double angle, double scale, Transition timing);

 protected:
  const Toolkit toolkit_;

  // Makes an image that lies just under the card and narrows with it in a flip.
  Image& addUnderlay(std::string_view frame);

 private:
  void turn(bool faceUp, Duration time);
  void showSide();
  Image& addBack();
  Image& addHardShadow(Group& parent) const;

  Deck deck_;
  bool isOpen_ = false;
  bool isLifted_ = false;
  Image& shadow_soft_;
  Group& body_;  // narrows in a flip, so that the card's own scale stays free for its moves
  Image& shadow_hard_;
  Group& leaf_;  // the two sides, which hop in a flip
  Image& front_;
  Image* faceTop_ = nullptr;
  std::string faceTopFrame_;
  Image* back_;
  Image* dark_ = nullptr;
};

template <typename CardType>
Faces facesOf(const std::vector<CardType*>& cards) {
  Faces faces;
  faces.reserve(cards.size());
  for (const Card* card : cards) faces.push_back(card->face);
  return faces;
}

}  // namespace qd
