// The solitaires' settings: the card back, the sound, the layout, and the way to the rate dialog.
#pragma once

#include <vector>

#include "ui/settings_overlay.h"

namespace qd {

class SettingsPas : public SettingsOverlay {
 public:
  explicit SettingsPas(const Toolkit& toolkit);

 private:
  void addTabs();
  void addTabLine(const Image& tab, double across, double down);
  void addPreviews();
  void addArrows(double y);
  void addBottomRow();

  void chooseBack(int number);
  void markChosenBack();

  std::vector<Image*> previews_;  // of the card backs, in the order of their numbers
};

}  // namespace qd
