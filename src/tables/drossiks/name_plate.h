// A seat's name, and the look that marks whose turn it is.
#pragma once

#include <string>

#include "tables/drossiks/fan.h"
#include "ui/toolkit.h"

namespace qd {

// The name and its turn bullet. What carries them is up to the derived class.
class NamePlate : public Group {
 public:
  // As it was given, blanks and all.
  const std::string& name() const { return name_; }
  virtual void setName(std::string name) = 0;
  // Until the name changes again.
  void shiftBullet(double across) { bullet.x += across; }

  // The whole turn look, on or off.
  void setActive(bool isActive);
  // Takes the look away while cards are moving, but leaves the bullet: it still says who acted last.
  void calmDown() { setLit(false); }

  // For a seat that is out of the game.
  void dimName();

 protected:
  NamePlate(const Toolkit& toolkit, std::string name, double fontSize);

  virtual void setLit(bool isLit) { txt.color = isLit ? kGold : kCream; }

  std::string name_;
  Text& txt;  // the name without the blanks around it
  Group& bullet;

 private:
  Image& b_active_;
  Image& b_noactive_;
};

// The usual plate: a board in the middle of one of the screen's edges.
class BoardPlate : public NamePlate {
 public:
  BoardPlate(const Toolkit& toolkit, Side side, std::string name);

  void setName(std::string name) override;

 private:
  void setLit(bool isLit) override;
  void placeName();

  const Global& global_;
  Side side_;
  Image& active_;
  Image& noactive_;
};

}  // namespace qd
