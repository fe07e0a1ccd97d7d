/*
 * Packs frames by tracking the free space of each sheet as rectangles and giving a frame the one
 * that it fits most tightly. Frames are sorted first, so relatives follow one another and, among
 * them, tall ones come before low ones. Sheets are opened only when needed; if that leaves too
 * few, the one with the most frames is split until the count is right.
 */
#include "assets/packer.h"

#include <optional>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace qd::assets {
namespace {

constexpr int kLargestSide = 512;

// Rectangles that only touch do not overlap.
bool overlap(Rect a, Rect b) { return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom(); }

bool contains(Rect outer, Rect inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() && outer.bottom() >= inner.bottom();
}

// A sheet being filled. It keeps every largest free rectangle, overlapping or not.
class Bin {
 public:
  // The gap at the left and top is taken off here; those at the right and bottom come with each
  // frame in add(). A side of 508 is thus the largest that fits: 508 + 2 = 510.
  Bin() { keep({kGap, kGap, kLargestSide - kGap, kLargestSide - kGap}); }

  bool add(const Frame& frame) {
    const Rect needed = Rect::of({frame.size.width + kGap, frame.size.height + kGap});
    const auto space = tightestSpace(needed);
    if (!space) return false;
    occupy(needed.moved(space->x, space->y));
    const Placement placement{frame, static_cast<int>(space->x), static_cast<int>(space->y)};
    sheet_.size = {std::max(sheet_.size.width, placement.x + frame.size.width + kGap),
                   std::max(sheet_.size.height, placement.y + frame.size.height + kGap)};
    sheet_.placements.push_back(placement);
    return true;
  }

  const Sheet& sheet() const { return sheet_; }

 private:
  std::optional<Rect> tightestSpace(Rect needed) const {
    // The smaller of the two leftovers; below zero, the frame does not fit.
    const auto slack = [&](Rect space) { return std::min(space.width - needed.width, space.height - needed.height); };
    std::optional<Rect> best;
    for (const Rect space : free_) {
      if (slack(space) >= 0 && (!best || slack(space) < slack(*best))) best = space;
    }
    return best;
  }

  // Cuts every free rectangle that `used` touches into up to four strips around it, which may
  // overlap. A frame of 100 by 50 in an empty sheet uses 102 by 52 at (2, 2) and leaves {104, 2,
  // 408, 510} and {2, 54, 510, 458}; the left and top strips have no size and are dropped.
  void occupy(Rect used) {
    for (const Rect space : std::exchange(free_, {})) {
      if (!overlap(space, used)) {
        keep(space);
        continue;
      }
      keep({space.x, space.y, used.x - space.x, space.height});
      keep({used.right(), space.y, space.right() - used.right(), space.height});
      keep({space.x, space.y, space.width, used.y - space.y});
      keep({space.x, used.bottom(), space.width, space.bottom() - used.bottom()});
    }
  }

  void keep(Rect space) {
    if (space.shortSide() <= 0) return;
    // Because contains() accepts equal rectangles, duplicates are dropped here too.
    if (std::ranges::any_of(free_, [&](Rect other) { return contains(other, space); })) return;
    std::erase_if(free_, [&](Rect other) { return contains(space, other); });
    free_.push_back(space);
  }

  std::vector<Rect> free_;
  Sheet sheet_;
};

auto packingOrder(const Frame& frame) {
  // Negated sizes put the largest first. The name settles ties, since the sort does not preserve
  // the order of equals.
  return std::tuple(frame.edition, frame.section, -frame.size.height, -frame.size.width, frame.name);
}

// The newest sheet holds the frame's nearest relatives; gaps in the older ones come before a new sheet.
void add(std::vector<Bin>& bins, const Frame& frame, size_t limit) {
  // any_of stops at the first sheet that takes the frame, so it is placed only once.
  if (std::any_of(bins.rbegin(), bins.rend(), [&](Bin& bin) { return bin.add(frame); })) return;
  // The second condition fails only for a frame that is too large even for an empty sheet.
  if (bins.size() == limit || !bins.emplace_back().add(frame)) {
    throw std::runtime_error(frame.name + ": no sheet has room for it");
  }
}

// The app loads a fixed number of sheets, so a spare one takes half the frames of the most crowded.
void splitMostCrowded(std::vector<Bin>& bins) {
  Bin& crowded = *std::ranges::max_element(bins, {}, [](const Bin& bin) { return bin.sheet().placements.size(); });
  // Copied out because the sheet is emptied and its half is packed afresh.
  const std::vector<Placement> placements = std::exchange(crowded, {}).sheet().placements;
  Bin spare;
  for (size_t i = 0; i < placements.size(); ++i) {
    const Frame& frame = placements[i].frame;
    // Of 5 frames, 2 stay and 3 move. The most crowded sheet has at least 2, as pack() requires no
    // fewer frames than sheets, so neither half is empty.
    if (!(i < placements.size() / 2 ? crowded : spare).add(frame)) {
      throw std::runtime_error(frame.name + ": no room for it on the spare sheet");
    }
  }
  // May move the sheets in memory, so `crowded` must not be used after this.
  bins.push_back(spare);
}

}  // namespace

std::vector<Sheet> pack(std::vector<Frame> frames, int count) {
  if (std::ssize(frames) < count) throw std::runtime_error("there are fewer frames than sheets");
  std::ranges::sort(frames, {}, packingOrder);
  std::vector<Bin> bins;
  for (const Frame& frame : frames) add(bins, frame, count);
  while (std::ssize(bins) < count) splitMostCrowded(bins);

  std::vector<Sheet> sheets;
  sheets.reserve(bins.size());
  for (const Bin& bin : bins) sheets.push_back(bin.sheet());
  return sheets;
}

}  // namespace qd::assets
