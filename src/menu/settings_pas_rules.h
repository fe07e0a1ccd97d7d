// The rules of the game being chosen or played, as a scrolling list of headed sections.
#pragma once

#include <string>
#include <vector>

#include "ui/overlay_frame.h"

namespace qd {

class RulesOverlay : public Overlay {
 public:
  explicit RulesOverlay(const Toolkit& toolkit);

 private:
  void displayRules(Group& content, const std::vector<RulesSection>& sections);
  Text& addParagraph(Group& content, const std::string& text, TextStyle style, double top);
};

}  // namespace qd
