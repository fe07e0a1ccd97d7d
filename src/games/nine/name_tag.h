// Where Nine shows its coins: on each seat's name tag, and in the bank.
#pragma once

#include <string>

#include "tables/drossiks/name_plate.h"

namespace qd::nine {

// A dark bar with the turn bullet, the name, the seat's coins and a coin sign. Its position is that sign's.
class NameTag : public NamePlate {
 public:
  NameTag(const Toolkit& toolkit, Side side, std::string name, Coins money);

  // The user is always "You" here.
  void setName(std::string /*name*/) override {}

  void addMoney(Coins delta);
  Size barSize() const { return rect_.size(); }

 private:
  Coins money_;
  Rect& rect_;
  Text& txt_coins_;
};

// A bar like the tags', with the bank's sign at its left end. Its position is that sign's.
class BankPlate : public Group {
 public:
  BankPlate(const Toolkit& toolkit, Size bar);

  void show(Coins bank);

 private:
  Text& amount_;
};

}  // namespace qd::nine
