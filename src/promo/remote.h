// The links and pictures that the services name. They come from outside, so each is checked before it is used.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/shapes.h"

namespace qd {

// Does nothing unless the link leads to the web or to an app store.
void openRemoteLink(const Engine& engine, const std::string& url);

struct RemotePicture {
  std::shared_ptr<const Sprite> sprite;
  Size pixels;  // in the file
  Size sent;    // as it came, before it was made smaller: the pictures that go with it are drawn to match this
};

// A picture that came from outside, and is drawn at most `drawn` content units large, may have what the finest art
// would need there, and some more. A larger one is refused, and one larger than this display needs is made smaller.
PictureLimits pictureLimits(const Engine& engine, Size drawn);

using PictureListener = std::function<void(const std::optional<RemotePicture>&)>;

// Decodes a picture that was downloaded before, away from the event thread. The listener is called later, if the owner
// lives, with nothing when the file is missing, too large for its place, or no whole picture; such a file is removed,
// so that it is downloaded again.
void loadPicture(Engine& engine, const Owner& owner, const std::filesystem::path& file, Size drawn,
                 PictureListener onLoaded);

// The file is replaced only by a whole picture that keeps within the limits. The listener is called later, also on a
// failure, if the owner lives.
void downloadPicture(Engine& engine, const Owner& owner, const std::string& url, const std::filesystem::path& file,
                     Size drawn, PictureListener onDone = {});

}  // namespace qd
