/*
 * Runs the rate dialog as two pages in one group: the question with its row of stars, then an
 * answer that depends on the number chosen. Both pages share the stars and the choice, and the
 * second is built by emptying the group and filling it anew. Each way out steps back from the
 * dialog.
 */
#include "promo/rate_app.h"

namespace qd {
namespace {

constexpr int kStars = 5;
constexpr int kFewestGladStars = 4;
constexpr const char* kMailSubject = "Quellmars And Drossiks";

const std::string& storePage(const Global& global) {
  // Android has one page for both languages; elsewhere each language that is not English gets the
  // Russian one.
  if (global.onAndroid) return global.build.url_android;
  return global.lang == Lang::English ? global.build.url_ios_en : global.build.url_ios_ru;
}

}  // namespace

RateApp::RateApp(const Toolkit& toolkit) : Overlay(toolkit) {
  addCloseButton([this] { stepBack(); }, -0.38);
  addTitle("ocenite_h1_popup_");
  getDarkBg(bandHeight_, bandDown_);
  // The group was made with the members, before the dark band, and would otherwise lie beneath it.
  page_.toFront();
  showQuestion();

  Record& record = global.saves.data();
  // Saved on opening, so the counters start again however the dialog is left.
  record.wins_pas_counter = record.wins_drx_counter = 0;
  global.show_rate_app = false;
  global.saves.save();
}

void RateApp::showQuestion() {
  addImage(page_, "chtovidumaete_h2_popup_", onBand(-0.3));
  addStars(kStars, 0);
  // Each handler captures its own copy of the number, from 1 to 5, while the loop counts on.
  for (int count = 1; auto* star : stars_) makeButton(*star, [this, count = count++] { choose(count); });
  addImage(page_, "postavte_h3_popup_", onBand(0.3));

  actOn(addSheetButton(page_, "ocenit_popup_", mainButtonPlace()), Phase::Ended, [this] {
    // Until a star is chosen, a tap does nothing and makes no sound.
    if (chosen_ == 0) return;
    play(Sound::s1);
    showAnswer();
  });
  addPageButton("obratnaya_svyaz_popup_", minorButtonPlace(), [this] { writeMail(); });
}

void RateApp::showAnswer() {
  page_.removeChildren();
  // Removing the children leaves the old star pointers stale, so the row is rebuilt before
  // choose() walks it.
  addStars(chosen_, -0.2);
  choose(chosen_);
  if (chosen_ >= kFewestGladStars) {
    addImage(page_, "mi_ochen_radi_popup_", onBand(0.2));
    addPageButton("da_conechno_popup_", mainButtonPlace(), [this] { goToStore(); });
  } else {
    addImage(page_, "spasibo_podskajite_popup_", onBand(0.2));
    addPageButton("feedback_", mainButtonPlace(), [this] { writeMail(); });
  }
  addPageButton("ne_seychas_popup_", minorButtonPlace(), [this] { stepBack(); });
}

void RateApp::addPageButton(std::string_view frame, Point place, Action action) {
  makeButton(addSheetButton(page_, frame, place), std::move(action));
}

void RateApp::addStars(int count, double down) {
  stars_.clear();
  for (int number = 1; number <= count; ++number) {
    auto& star = page_.add<StateButton>(images, "star_ocenit_normal_popup_", "star_ocenit_active_popup_");
    // Centres the row: 5 stars stand at -2.2 to 2.2 widths, 4 at -1.65 to 1.65. Whole-number
    // division would shift an even row.
    star.moveTo(onBand(down) + Point{1.1 * star.width() * (number - (count + 1) / 2.0), 0});
    stars_.push_back(&star);
  }
}

void RateApp::choose(int count) {
  chosen_ = count;
  for (int number = 1; auto* star : stars_) star->setActive(number++ <= count);
}

void RateApp::goToStore() {
  stepBack();
  engine().ports.native.openLink(storePage(global));
  // Set on the way to the store, without knowing whether a rating follows.
  global.saves.data().rated = true;
  global.saves.save();
}

void RateApp::writeMail() {
  Native& native = engine().ports.native;
  // When no mail can be composed, the makers' page opens instead.
  if (!native.composeMail(global.build.feedback_address, kMailSubject)) native.openLink(global.build.makers_url);
  stepBack();
}

}  // namespace qd
