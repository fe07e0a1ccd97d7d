/*
 * Adds a sound switch and a layout switch to an overlay. Both write the user's choice into the
 * saved data and save at once. The layout switch trades places with a notice, which is built
 * hidden along with it, and comes back after two seconds. Where the global flag rules the switch
 * out, neither of the two is made.
 */
#include "ui/settings_overlay.h"

namespace qd {
namespace {

constexpr Duration kNoticeTime = 2000ms;
constexpr double kScreenMargin = 6;

}  // namespace

StateButton& SettingsOverlay::addSoundSwitch(Point place) {
  auto& toggle = view.add<StateButton>(images, "sound_on_popup_", "sound_off_popup_");
  toggle.moveTo(place);
  // Active stands for silence, hence the negation here and in the handler.
  toggle.setActive(!global.sounds.soundsPlaying);
  actOn(toggle, Phase::Ended, [this, &toggle] {
    const bool isOn = !global.sounds.soundsPlaying;
    global.saves.data().sounds = global.sounds.soundsPlaying = isOn;
    toggle.setActive(!isOn);
    play(Sound::s1);  // after the change, so that only switching on is heard
    global.saves.save();
  });
  return toggle;
}

void SettingsOverlay::addLayoutSwitch(Point place, std::initializer_list<std::string> noticeLines, double noticeWidth,
                                      Stretch room) {
  if (!global.showButton_change_template) return;
  SheetButton& button = addSheetButton(view, "padphone_", place);
  Group& notice = addLayoutNotice(button, noticeLines, noticeWidth, room);
  const auto showNotice = [&button, &notice](bool isShown) {
    notice.isVisible = isShown;
    button.isVisible = !isShown;
  };
  showNotice(false);
  makeButton(button, [this, showNotice] {
    showNotice(true);
    // The step holds references to two nodes of this screen, so it must go through `after`, which
    // drops it with the screen.
    after(kNoticeTime, [showNotice] { showNotice(false); });
    global.saves.data().need_to_change_template = true;
    global.saves.save();
  });
}

Group& SettingsOverlay::addLayoutNotice(const Node& button, std::initializer_list<std::string> lines, double width,
                                        Stretch room) {
  const double lineStep = std::max(0.4 * button.height(), 0.9 * global.px40);
  Group& notice = view.add();
  notice.alpha = kNoticeAlpha;
  double y = -lineStep * static_cast<double>(lines.size() - 1) / 2;
  for (const std::string& line : lines) {
    addText(notice, line, plainText(global.px40), {0, y});
    y += lineStep;
  }
  // The notice is wider than the switch, which may stand against the screen's edge: it is centred on the switch as far
  // as its room lets it be.
  room.right = std::min(room.right, global.sW - kScreenMargin);
  notice.shrinkToWidth(std::min(width * board.width(), room.right - room.left));
  // The width has to be taken after the shrinking, with the scale, so that the clamp's bounds do
  // not cross.
  const double halfWidth = notice.width() * notice.xScale / 2;
  notice.moveTo({std::clamp(button.x, room.left + halfWidth, room.right - halfWidth), button.y});
  return notice;
}

}  // namespace qd
