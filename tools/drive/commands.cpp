/*
 * Carries out one line of text on the harness and answers with one line of JSON. answer wraps the
 * line in Arguments, and run takes the first word, finds its function in a table and hands it the
 * words that are left. Commands with a fixed number of words read them all and call expectEnd
 * before they act, so a malformed line leaves the app as it was. A CommandError becomes an "error"
 * answer, while other exceptions pass through to the caller.
 */
#include "drive/commands.h"

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/strings.h"

namespace qd {
namespace {

using Json = nlohmann::ordered_json;

// The driver's to report. Any other exception is a fault of the app, and ends the run.
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What follows a command's name, taken from the left.
class Arguments {
 public:
  // Keeps a view and copies nothing, so the line must outlive the object and the words taken from
  // it.
  explicit Arguments(std::string_view text) : rest_(text) {}

  std::string_view word() {
    skipBlanks();
    const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
    if (word.empty()) throw CommandError("too few words");
    rest_.remove_prefix(word.size());
    return word;
  }

  double number() {
    const std::string_view text = word();
    const std::optional<double> value = parseNumber(text);
    if (!value) throw CommandError(fmt::format("not a number: {}", text));
    return *value;
  }

  // The number counts whole Units, and ties round to even: for a Unit of one second, both "1.5"
  // and "2.5" give 2. The range is checked while the value is still a double, since rounding a
  // huge one could overflow the Unit.
  template <typename Unit>
  Unit time() {
    constexpr std::chrono::years kLongest{100};
    const std::chrono::duration<double, typename Unit::period> value(number());
    if (value.count() < 0 || value > kLongest) throw CommandError("the time is out of range");
    return std::chrono::round<Unit>(value);
  }

  // All that follows the one blank after the last word.
  std::string_view restOfLine() const { return rest_.substr(rest_.empty() ? 0 : 1); }

  void expectEnd() {
    skipBlanks();
    if (!rest_.empty()) throw CommandError(fmt::format("too many words: {}", rest_));
  }

 private:
  static constexpr std::string_view kBlanks = " \t";

  // When only blanks are left the search gives npos, and the minimum turns that into removing them
  // all.
  void skipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size())); }

  std::string_view rest_;
};

template <typename Value>
Value lookUp(const std::map<std::string_view, Value>& table, std::string_view kind, std::string_view name) {
  const auto found = table.find(name);
  if (found == table.end()) throw CommandError(fmt::format("unknown {}: {}", kind, name));
  return found->second;
}

// Without the noise of the last digits, and without a fraction when there is none.
Json tidy(double value) {
  constexpr double kPrecision = 1e4;
  const double rounded = std::round(value * kPrecision) / kPrecision;
  return rounded == std::floor(rounded) ? Json(std::llround(rounded)) : Json(rounded);
}

Json nameOrNull(const std::string& name) { return name.empty() ? Json() : Json(name); }

const char* nameOf(Layer layer) {
  switch (layer) {
    case Layer::Overlay: return "overlay";
    case Layer::Stage: return "stage";
    // Scene leaves the switch for the return below, which also gives a value outside the enum a
    // name.
    case Layer::Scene: break;
  }
  return "scene";
}

// Frame, file, text and clip are left out when the item has none, so a reader must test for them.
// The clip is four edges, not a place and a size.
Json describe(const SeenItem& item) {
  Json json{{"layer", nameOf(item.layer)}};
  if (!item.frame.empty()) json["frame"] = item.frame;
  if (!item.file.empty()) json["file"] = item.file;
  if (!item.text.empty()) json["text"] = item.text;
  json["x"] = tidy(item.centre.x);
  json["y"] = tidy(item.centre.y);
  json["w"] = tidy(item.size.width);
  json["h"] = tidy(item.size.height);
  json["rotation"] = tidy(item.rotation);
  json["alpha"] = tidy(item.alpha);
  if (item.clip)
    json["clip"] = {tidy(item.clip->left), tidy(item.clip->top), tidy(item.clip->right), tidy(item.clip->bottom)};
  return json;
}

Json describe(const Mail& mail) { return {{"to", mail.to}, {"subject", mail.subject}}; }

Json describe(const ScheduledNotification& entry) {
  const auto& custom = entry.notification.custom;
  // The key is present even without an id, and is then null.
  return {{"n_id", custom.contains("n_id") ? Json(custom.at("n_id")) : Json()},
          {"delay", entry.delay.count()},
          {"alert", entry.notification.alert}};
}

template <typename T>
Json describeAll(const std::vector<T>& list) {
  // Starting from an array makes an empty list come out as [] and not as null.
  Json json = Json::array();
  for (const T& element : list) json.push_back(describe(element));
  return json;
}

Json wait(Harness& harness, Arguments arguments) {
  const auto time = arguments.time<Duration>();
  arguments.expectEnd();
  harness.wait(time);
  return Json::object();
}

Json touch(Harness& harness, Arguments arguments) {
  const auto phase = lookUp<Phase>(
      {{"began", Phase::Began}, {"moved", Phase::Moved}, {"ended", Phase::Ended}, {"cancelled", Phase::Cancelled}},
      "phase", arguments.word());
  // Braces fix the order of evaluation from left to right, so the first number is x. In a call
  // with parentheses the two could be read in either order.
  const Point position{arguments.number(), arguments.number()};
  arguments.expectEnd();
  harness.touch(phase, position);
  return Json::object();
}

Json type(Harness& harness, Arguments arguments) {
  // No expectEnd here, because the rest of the line, blanks included, is the text. A bare "type"
  // passes on an empty one.
  harness.type(arguments.restOfLine());
  return Json::object();
}

Json key(Harness& harness, Arguments arguments) {
  const std::string_view name = arguments.word();
  arguments.expectEnd();
  harness.key(name);
  return Json::object();
}

Json suspend(Harness& harness, Arguments arguments) {
  arguments.expectEnd();
  harness.suspend();
  return Json::object();
}

Json resume(Harness& harness, Arguments arguments) {
  const auto away = arguments.time<Seconds>();
  arguments.expectEnd();
  harness.resume(away);
  return Json::object();
}

Json shot(Harness& harness, Arguments arguments) {
  if (arguments.restOfLine().empty()) throw CommandError("no file name");
  try {
    harness.shot(arguments.restOfLine());
  } catch (const std::runtime_error& error) {
    // A picture that cannot be written is reported to the driver this way and does not end the
    // run.
    throw CommandError(error.what());
  }
  return Json::object();
}

Json look(Harness& harness, Arguments arguments) {
  arguments.expectEnd();
  const Size size = harness.engine().display.size;
  return {{"time", harness.engine().timeline.now().count()},
          {"size", {tidy(size.width), tidy(size.height)}},
          {"scene", nameOrNull(harness.scene())},
          {"overlay", nameOrNull(harness.overlay())},
          {"items", describeAll(harness.look())}};
}

Json events(Harness& harness, Arguments arguments) {
  arguments.expectEnd();
  // The exchange empties the sounds, links and mails, so each is reported once. The scheduled
  // notifications are only read, and may appear again in the next answer.
  return {{"sounds", std::exchange(harness.sounds, {})},
          {"links", std::exchange(harness.links, {})},
          {"mails", describeAll(std::exchange(harness.mails, {}))},
          {"scheduled", describeAll(harness.scheduled())}};
}

Json run(Harness& harness, Arguments arguments) {
  using Command = Json (*)(Harness&, Arguments);
  static const std::map<std::string_view, Command> kCommands{{"wait", wait}, {"touch", touch},     {"type", type},
                                                             {"key", key},   {"suspend", suspend}, {"resume", resume},
                                                             {"shot", shot}, {"look", look},       {"events", events}};
  try {
    // An empty line fails in word() with "too few words", inside the try, so it too gets an error
    // answer.
    const Command command = lookUp(kCommands, "command", arguments.word());
    // Arguments goes by value, already moved past the command's name.
    return command(harness, arguments);
  } catch (const CommandError& error) {
    return {{"error", error.what()}};
  }
}

}  // namespace

std::string answer(Harness& harness, std::string_view line) {
  // Lines that end in CR LF would otherwise carry the CR into the last word or the typed text.
  if (line.ends_with('\r')) line.remove_suffix(1);
  // Without indentation the answer stays on one line, since line breaks within strings are
  // escaped. Invalid UTF-8 is replaced, where the default handler would throw.
  return run(harness, Arguments(line)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace qd
