#include "tables/drossiks/name_field.h"

#include "engine/strings.h"

namespace qd {
namespace {

constexpr std::size_t max_name_chars = 24;  // in bytes
constexpr double kNoticeGap = 8;

}  // namespace

NameField::NameField(const Toolkit& toolkit, Box box, const std::string& notice, double noticeSize)
    : TextField(toolkit.engine(), {box.width(), box.height()}, plainText(toolkit.global.px65, kWhite)),
      global_(toolkit.global) {
  moveTo(box.centre());
  Text& limit = toolkit.addText(*this, notice, plainText(noticeSize), {0, box.height() / 2 + kNoticeGap});
  limit.anchor.y = 0;
  limit.alpha = kNoticeAlpha;
  onEdit = [this] { setText(cutToBytes(text(), max_name_chars)); };
}

void NameField::store() const {
  const std::string name = without(text(), ",=");
  // The record would read a name of blanks back as none at all.
  global_.saves.data().player_name = trimmed(name).empty() ? global_.text.you : name;
  global_.saves.save();
  global_.setPlayerName();
}

}  // namespace qd
