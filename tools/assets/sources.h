// The folder of sources: which lists it holds and where its drawings are.
#pragma once

#include <filesystem>
#include <vector>

#include "assets/frame_list.h"

namespace qd::assets {

// Loose pictures are listed at their size in this resolution, frames at their base size.
constexpr double kReferenceScale = 2;

struct Sources {
  std::filesystem::path folder;

  std::filesystem::path art() const { return folder / "art"; }
  std::filesystem::path data() const { return folder / "data"; }
  std::vector<Frame> general(Language language) const { return readFrameList(folder / "frames/general.txt", language); }
  std::vector<Frame> cards(Language language) const { return readFrameList(folder / "frames/cards.txt", language); }
  std::vector<Frame> pictures(Language language) const {
    return readFrameList(folder / "frames/pictures.txt", language);
  }
};

}  // namespace qd::assets
