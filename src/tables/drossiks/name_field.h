// The field in which the user types the name to play under, and the rules for that name.
#pragma once

#include <string>

#include "engine/text_field.h"
#include "ui/toolkit.h"

namespace qd {

class NameField : public TextField {
 public:
  // The notice, about the name's length, stands under the field.
  NameField(const Toolkit& toolkit, Box box, const std::string& notice, double noticeSize);

  // Makes the text the user's name, or the default name when it holds nothing but blanks, and shows it on the table.
  void store() const;

 private:
  Global& global_;
};

}  // namespace qd
