// A contact sheet of a few frames, for looking at a drawing without building everything.
#pragma once

#include <filesystem>
#include <string>

#include "assets/sources.h"

namespace qd::assets {

struct PreviewOptions {
  std::string pattern;  // A regular expression, searched for in the names.
  std::filesystem::path file = "preview.png";
  bool english = false;
  double scale = 2;
  int width = 1600;
  std::string background = "2a1a12";
};

void writePreview(const Sources& sources, const PreviewOptions& options, unsigned threads);

}  // namespace qd::assets
