#include "tables/drossiks/enter_name.h"

#include "tables/drossiks/name_field.h"

namespace qd {

EnterName::EnterName(const Toolkit& toolkit) : Overlay(toolkit) {
  addCloseButton([this] { startGame(); });
  const Image& title = addCentred("psevdonim_h1_popup_", pick({.pad = -0.3, .phone = -0.37}));
  addImage(view, "introductiontext_", title.position() + Point{0, pick({.pad = 2.3, .phone = 2.6}) * title.height()});

  const Image& plate = addImage(view, "bg_name_popup_drx_", {onBoard(-0.12, 0).x, 0.76 * global.centerY});
  // The field's place follows the screen and the plate's the board, so on some screens it must be held on the plate.
  constexpr Size kField{180, 30};
  const double slack = std::abs(plate.width() - kField.width) / 2;
  const double fieldX = std::clamp(0.8 * global.centerX, plate.x - slack, plate.x + slack);
  const auto& field = view.add<NameField>(*this, Box::around({fieldX, plate.y}, kField), global.text.enter_name_1,
                                          pick({.pad = 10, .phone = 15}));
  SheetButton& ok = addButton("ok_", plate.position(), [this, &field] {
    field.store();
    startGame();
  });
  ok.x += plate.width() / 2 + 0.65 * ok.width();
}

}  // namespace qd
