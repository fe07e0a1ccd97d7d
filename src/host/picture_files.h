// Reads picture files. None of this needs a display.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <stop_token>
#include <string_view>
#include <vector>

#include "engine/ports.h"
#include "host/sdl.h"

namespace qd {

// Null for a file that is missing, damaged, absurdly large, or neither PNG nor JPEG.
Surface decodePicture(const std::filesystem::path& file);

// Finds where a PNG or JPEG file ends while its bytes come in, so that what follows need not be read: a PNG ends with
// its last chunk, a JPEG with the marker after its last scan. A JPEG of far more scans than any real picture has, each
// of which costs the decoder a pass over all its pixels, never ends.
class PictureEnd {
 public:
  // The picture's length once `bytes`, all that has come so far, hold its end; nothing until then, and nothing ever
  // for what is neither of the two.
  std::optional<std::size_t> find(std::string_view bytes);

 private:
  enum class Part { Start, PngChunks, JpegSegments, JpegScan, Ending, Unknown };

  Part part_ = Part::Start;
  std::size_t at_ = 0;  // where the next chunk, segment or byte to look at starts, or for the ending, the end
  int scans_ = 0;
};

// Pixels that the worker decoded, for the textures to take.
class DecodedSurface final : public DecodedPicture {
 public:
  explicit DecodedSurface(Surface surface) : surface_(std::move(surface)) {}

  Surface copy() const { return Surface(SDL_DuplicateSurface(surface_.get())); }

 private:
  Surface surface_;
};

// Pictures from outside are decoded on a thread of their own, one at a time, so that a large one holds up no frame.
// What is queued or being decoded when the app ends is let go at once.
class PictureFiles : public Pictures {
 public:
  PictureFiles();
  ~PictureFiles() override;

  std::optional<Size> sizeFromHeader(const std::filesystem::path& file) override;
  void keep(std::string content, const std::filesystem::path& file, const PictureLimits& limits,
            PictureKept onKept) override;
  void decode(const std::filesystem::path& file, const PictureLimits& limits, PictureKept onDecoded) override;

  // Decodes the whole file.
  static std::optional<Size> decodedSize(const std::filesystem::path& file);

  bool isBusy() const;
  // Calls back for the pictures that are done.
  void poll();
  // Waits for every picture, and calls back for each, in the order in which they came.
  void finish();

 private:
  struct Job {
    std::optional<std::string> content;  // nothing for a file that was kept before
    std::filesystem::path file;
    PictureLimits limits;
    PictureKept onDone;
    std::optional<KeptPicture> done;
  };

  void queue(Job job);
  void work(const std::stop_token& stop);

  mutable std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<Job> waiting_;
  std::vector<Job> done_;
  std::size_t unfinished_ = 0;
  std::stop_source stopping_;
  // Made for the first picture. A thread of SDL's, as the decoders leave SDL's error text in memory of the thread's
  // own, which SDL lets go only at the end of a thread that it started.
  SDL_Thread* worker_ = nullptr;
};

}  // namespace qd
