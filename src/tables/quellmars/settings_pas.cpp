#include "tables/quellmars/settings_pas.h"

#include "cards/card_image.h"

namespace qd {
namespace {

constexpr double kTitleDown = -0.38;
constexpr double kBottomRowDown = 0.42;

struct PreviewRow {
  double scale;
  double step;  // in widths of an unscaled back
  double down;  // in its heights
};
constexpr PerLayout<PreviewRow> kPreviewRow{.pad = {1, 1.2, 0.1}, .phone = {1.4, 1.8, 0.2}};

}  // namespace

SettingsPas::SettingsPas(const Toolkit& toolkit) : SettingsOverlay(toolkit) {
  addCloseButton([this] { stepBack(); }, kTitleDown);
  addCentred("settings_h1_popup_", kTitleDown);
  addTabs();
  addPreviews();
  addBottomRow();
}

// The deck tab has nothing behind it, so both tabs are mere pictures.
void SettingsPas::addTabs() {
  const double down = pick({.pad = -0.27, .phone = -0.24});
  Image& backs = addCentred("cvetbashki_active_pas_", down);
  Image& decks = addCentred(global.onTablet ? "vibor_kolodi_unactive_pas_" : "vibor_kolodi_unactivel_pas_", down);
  backs.x -= 0.49 * backs.width();
  decks.x += 0.49 * decks.width();

  const double height = backs.height();
  addTabLine(backs, pick({.pad = -0.475, .phone = -0.479}), pick({.pad = 0.506, .phone = 0.5}) * height);
  addTabLine(decks, pick({.pad = 0.48, .phone = 0.477}), pick({.pad = 0.508 * height, .phone = 0.5 * height - 1}));
}

// The line runs outward from `across` tab widths beside the tab's centre, with its lower edge `down` units below it.
void SettingsPas::addTabLine(const Image& tab, double across, double down) {
  Image& line = addImage(view, "tab_line_pas_", tab.position() + Point{across * tab.width(), down});
  line.anchor = {across < 0 ? 1.0 : 0.0, 1};
  line.xScale = pick({.pad = 1, .phone = 2});
}

void SettingsPas::addPreviews() {
  const PreviewRow row = pick(kPreviewRow);
  for (int number = 1; number <= kCardBacks; ++number) {
    Image& preview = newCardImage(*this, view, {._back_type = number});
    const double fromMiddle = number - (kCardBacks + 1) / 2.0;
    preview.moveTo(board.position() + Point{fromMiddle * row.step * preview.width(), row.down * preview.height()});
    preview.setScale(row.scale);
    makeButton(preview, [this, number] { chooseBack(number); });
    previews_.push_back(&preview);
  }
  markChosenBack();
  addArrows(previews_.front()->y);
}

void SettingsPas::addArrows(double y) {
  const double width = images.frameSize("arrow_l_").width;
  addImage(view, "arrow_l_", {pick({.pad = onBoard(-0.4, 0).x, .phone = 3 * width}), y});
  addImage(view, "arrow_r_", {pick({.pad = onBoard(0.4, 0).x, .phone = global.sW - 3.1 * width}), y});
}

void SettingsPas::addBottomRow() {
  SheetButton& back = addBackButton([this] { stepBack(); });
  if (!global.onTablet) back.moveTo({0.55 * back.width(), onBoard(0, kBottomRowDown).y});

  const SheetButton& rate =
      addButton("reting_popup_", onBoard(0.05, kBottomRowDown), [this] { openAndComeBack(scene::kRateApp); });
  // On the tablet's board the row is tight: the sound switch gives way to the left, where there is room.
  StateButton& sound = addSoundSwitch(onBoard(-0.18, kBottomRowDown));
  sound.x -= std::max(0.0, placed(sound).right + kClearGap - placed(rate).left);

  // The notice keeps clear of the rate button, and on tablets within the switch's part of the row.
  Point layoutSwitch = onBoard(0.32, kBottomRowDown);
  Stretch notice{placed(rate).right + kClearGap, onBoard(0.44, 0).x};
  if (!global.onTablet) {
    layoutSwitch.x = global.sW - 0.55 * images.frameSize("padphone_").width;
    notice.right = global.sW;
  }
  addLayoutSwitch(layoutSwitch, {global.text.sttings_pas_1, global.text.sttings_pas_2}, 0.24, notice);
}

void SettingsPas::chooseBack(int number) {
  global.saves.data().rubaska_pas = number;
  global.saves.save();
  markChosenBack();
  global.changeCardsRub();
}

void SettingsPas::markChosenBack() {
  for (int number = 1; auto* preview : previews_) {
    preview->alpha = number++ == global.saves.data().rubaska_pas ? 1 : 0.5;
  }
}

}  // namespace qd
