/*
 * Builds the state shared by the screens and keeps the parts of it that depend on the saved
 * record. Construction runs from device profile to detected layout, language, texts, saves and the
 * services on top of them; only then can the stored layout choice and sound switch be applied.
 * Later calls count wins and raise the flag for the rate dialog.
 */
#include "core/global.h"

#include "engine/strings.h"

namespace qd {
namespace {

constexpr int rate_counter = 3;

Lang languageOf(const Engine& engine) {
  const std::string& locale = engine.ports.device.localeLanguage;
  const Lang lang = chooseLanguage(locale);
  engine.log("language\t{}", locale);
  engine.log("language\t{}", lang == Lang::English ? "en" : "");
  return lang;
}

}  // namespace

// Bases come first, then members as declared: the texts need lang and onAndroid, the saves need
// the default name, and charity needs the saves.
Global::Global(Engine& appEngine, BuildSettings buildSettings)
    : DeviceProfile(appEngine),
      Layout(looksLikeTablet ? kPadLayout : kPhoneLayout),
      engine(appEngine),
      build(std::move(buildSettings)),
      lang(languageOf(engine)),
      text(makeLocalText(lang, onAndroid)),
      saves(engine.ports, text.you),
      settings(engine.ports, build),
      rules(loadRules(engine.ports, lang)),
      drx_coins(engine.ports),
      sounds(engine.ports.audio),
      charity(engine, saves) {
  checkPadOrPhone();
  sounds.soundsPlaying = saves.data().sounds;
}

void Global::playSound(Sound handle, Duration delay) {
  engine.timeline.after(engine, delay, [this, handle] { sounds.play(handle); });
}

void Global::checkRateApp() {
  Record& record = saves.data();
  if (record.rated) return;
  // Both kinds of win count together: 2 and 1 reach the 3, and both counters restart from 0.
  if (record.wins_pas_counter + record.wins_drx_counter >= rate_counter) {
    record.wins_pas_counter = record.wins_drx_counter = 0;
    saves.save();
    show_rate_app = true;
  }
  engine.log("show_rate_app\t{}", show_rate_app);
}

void Global::playerWinsDrxGame() {
  ++saves.data().wins_drx_counter;
  saves.save();
  engine.log("wins_drx_counter\t{}", saves.data().wins_drx_counter);
  checkRateApp();
}

// The English default is " You ", so blanks are left out of the comparison.
bool Global::hasDefaultName() const { return without(saves.data().player_name, " ") == without(text.you, " "); }

// A switch asked for in the settings flips the stored choice once; that choice then overrides the detected layout.
void Global::checkPadOrPhone() {
  std::string& choice = saves.data().pad_or_phone;
  if (std::exchange(saves.data().need_to_change_template, false)) {
    // PadPhoneSuf still names the detected layout here, so a detected "pad" becomes "phone" on the
    // next line.
    if (choice == "default") choice = PadPhoneSuf;
    if (choice == "pad" || choice == "phone") choice = choice == "pad" ? "phone" : "pad";
    saves.save();
  }
  for (const Layout& layout : {kPadLayout, kPhoneLayout}) {
    // Replaces the Layout part alone; looksLikeTablet keeps what was detected. "default" matches
    // neither name and changes nothing.
    if (choice == layout.PadPhoneSuf) static_cast<Layout&>(*this) = layout;
  }
}

}  // namespace qd
