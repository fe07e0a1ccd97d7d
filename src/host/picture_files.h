// Reads picture files. None of this needs a display.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/ports.h"
#include "host/sdl.h"

namespace qd {

// Null for a file that is missing, damaged, absurdly large, or neither PNG nor JPEG.
Surface decodePicture(const std::filesystem::path& file);

// Pictures from outside are decoded on a thread of their own, one at a time, so that a large one holds up no frame.
class PictureFiles : public Pictures {
 public:
  PictureFiles();
  ~PictureFiles() override;

  std::optional<Size> sizeFromHeader(const std::filesystem::path& file) override;
  void keep(std::string content, const std::filesystem::path& file, const PictureLimits& limits,
            std::function<void(std::optional<Size>)> onKept) override;

  // Decodes the whole file.
  static std::optional<Size> decodedSize(const std::filesystem::path& file);

  bool isBusy() const;
  // Calls back for the pictures that are done.
  void poll();
  // Waits for every picture, and calls back for each, in the order in which they came.
  void finish();

 private:
  struct Job {
    std::string content;
    std::filesystem::path file;
    PictureLimits limits;
    std::function<void(std::optional<Size>)> onKept;
    std::optional<Size> kept;
  };

  void work(const std::stop_token& stop);

  mutable std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<Job> waiting_;
  std::vector<Job> done_;
  std::size_t unfinished_ = 0;
  std::jthread worker_;  // made for the first picture; last, so that it stops before the rest goes
};

}  // namespace qd
