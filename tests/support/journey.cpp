/*
 * Walks a harness from the main menu to a table by tapping, and works out where cards lie on the
 * screen and where to touch them. The boxes from both boxOf() functions are in screen coordinates,
 * so overlap() can compare them.
 */
#include "support/journey.h"

#include <cstdlib>

#include "core/game_types.h"
#include "core/scene_names.h"
#include "engine/strings.h"

namespace qd {

std::string Variant::name() const {
  std::string joined = game;
  // A button without "_popup" keeps its whole name, since substr() takes npos as everything.
  for (const std::string& button : buttons) joined += '_' + button.substr(0, button.find("_popup"));
  return joined;
}

void enterGame(Harness& harness, const Variant& variant) {
  for (const auto& column : {quellmars_games, drossiks_games}) {
    for (const GameEntry& entry : column) {
      if (entry.g == variant.game) harness.tapOn(entry.texture);
    }
  }
  harness.wait(fade_time.time);
  for (const std::string& button : variant.buttons) harness.tapOn(button);
  if (harness.overlay() == scene::kEnterName) harness.tapOn("close_popup_");
  harness.wait(fade_time.time);
}

Point handleOf(const Card& card) {
  return card.toScreen()(Point{-0.44 * card.faceSize().width, -0.45 * card.faceSize().height});
}

void dragCard(Harness& harness, const Card& card, Point place) {
  const Point handle = handleOf(card);
  // The finger stops as far from the place as the handle is from the centre: with the centre at
  // (100, 100), the handle at (60, 40) and the place at (300, 100), it ends at (260, 40).
  harness.drag(handle, place + (handle - card.position()));
}

Box boxOf(const Card& card) { return card.toScreen()(Box::around({}, card.faceSize())); }

Box boxOf(const SeenItem& item) { return Transform::of(item.centre, item.rotation, 1, 1)(Box::around({}, item.size)); }

bool overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

int requestedCount(const char* variable, int usual) {
  const char* const value = std::getenv(variable);
  return static_cast<int>(parseWhole(value ? value : "").value_or(usual));
}

}  // namespace qd
