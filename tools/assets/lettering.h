// Turns words into outlines of the largest size that fits a box.
#pragma once

#include <string>
#include <vector>

#include "assets/frame.h"
#include "assets/path.h"

namespace qd::assets {

struct Typeface {
  const char* font = "PT Serif Bold";  // As Pango describes fonts.
  double tracking = 0;                 // Between letters, in type sizes.
  double leading = 1.1;                // From one baseline to the next, in type sizes.
};

enum class Align { Left, Centre };

struct Setting {
  Typeface typeface;
  double maxSize = 1000;
  Align align = Align::Centre;
};

struct Lettering {
  struct Line {
    Path outline;
    // From the top of the capitals to the baseline, as wide as the ink.
    Rect capitals;
  };

  Path outline;
  std::vector<Line> lines;
  double size = 0;
};

// Lines are divided by '\n'. The capitals are centred in the box as far as accents and descenders allow.
// Throws when the words fit only at a size too small to read.
Lettering fitLettering(const std::string& words, Rect box, const Setting& setting);

// The frame's own words, no larger than those of any frame in its group would be within the same margins.
Lettering fitLettering(const Frame& frame, Rect box, Setting setting);

}  // namespace qd::assets
