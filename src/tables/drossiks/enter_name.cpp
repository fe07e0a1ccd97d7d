#include "tables/drossiks/enter_name.h"

#include "tables/drossiks/name_field.h"

namespace qd {

EnterName::EnterName(const Toolkit& toolkit) : Overlay(toolkit) {
  addCloseButton([this] { startGame(); });
  const Image& title = addCentred("psevdonim_h1_popup_", pick({.pad = -0.3, .phone = -0.37}));
  addImage(view, "introductiontext_", title.position() + Point{0, pick({.pad = 2.3, .phone = 2.6}) * title.height()});

  const Image& plate = addImage(view, "bg_name_popup_drx_", {onBoard(-0.12, 0).x, 0.76 * global.centerY});
  // The field lies in the middle of the plate, and keeps off its rim where the plate is narrow.
  constexpr Size kField{180, 30};
  const Size size{std::min(kField.width, plate.width() - 2 * kClearGap), kField.height};
  const auto& field = view.add<NameField>(*this, Box::around(plate.position(), size), global.text.enter_name_1,
                                          pick({.pad = 10, .phone = 15}));
  SheetButton& ok = addButton("ok_", plate.position(), [this, &field] {
    field.store();
    startGame();
  });
  ok.x += plate.width() / 2 + 0.65 * ok.width();
}

}  // namespace qd
