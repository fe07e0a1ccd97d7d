#include "host/picture_files.h"

#include <SDL_image.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <span>

#include "engine/files.h"

namespace qd {
namespace {

using Stream = Handle<SDL_RWops, SDL_RWclose>;

// A few bytes from the network can claim to be a picture of many gigabytes.
constexpr double kMaxSide = 8192;

// A real progressive JPEG has about ten scans.
constexpr int kMostScans = 100;

// Opening never waits, as it would for a pipe.
Stream openStream(const std::filesystem::path& file) {
  File stream = openRegularFile(file);
  if (!stream) return nullptr;
  Stream opened(SDL_RWFromFP(stream.get(), SDL_TRUE));
  if (opened) static_cast<void>(stream.release());
  return opened;
}

// Bytes in memory that read as nothing more once the worker is told to stop, so that a decoder gives up within a
// moment rather than at the end of a long picture.
struct Reading {
  std::string_view bytes;
  std::stop_token stop;
  std::size_t at = 0;
};

Reading& readingOf(SDL_RWops* stream) { return *static_cast<Reading*>(stream->hidden.unknown.data1); }

// The stream reads from `reading`, which must outlive it.
Stream streamOf(Reading& reading) {
  Stream stream(SDL_AllocRW());
  if (!stream) return nullptr;
  stream->hidden.unknown.data1 = &reading;
  stream->size = [](SDL_RWops* self) { return static_cast<Sint64>(readingOf(self).bytes.size()); };
  stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
    Reading& read = readingOf(self);
    const auto size = static_cast<Sint64>(read.bytes.size());
    const Sint64 from = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(read.at) : size;
    if (from + offset < 0) return SDL_SetError("Seeking before the start");
    read.at = static_cast<std::size_t>(std::min(from + offset, size));
    return static_cast<Sint64>(read.at);
  };
  stream->read = [](SDL_RWops* self, void* data, std::size_t size, std::size_t count) -> std::size_t {
    Reading& read = readingOf(self);
    if (size == 0 || read.stop.stop_requested()) return 0;
    const std::size_t whole = std::min(count, (read.bytes.size() - read.at) / size);
    std::memcpy(data, read.bytes.data() + read.at, whole * size);
    read.at += whole * size;
    return whole;
  };
  stream->write = [](SDL_RWops* /*self*/, const void* /*data*/, std::size_t /*size*/, std::size_t /*count*/) {
    return std::size_t{0};
  };
  stream->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  return stream;
}

Size pngSize(SDL_RWops& stream) {
  constexpr int kSizeOffset = 16;
  SDL_RWseek(&stream, kSizeOffset, RW_SEEK_SET);
  const double width = SDL_ReadBE32(&stream);
  const double height = SDL_ReadBE32(&stream);
  return {width, height};
}

constexpr Uint8 kJpegMarker = 0xFF;  // before every marker, and repeated as often as an encoder likes
constexpr Uint8 kStartOfScan = 0xDA;
constexpr Uint8 kEndOfImage = 0xD9;

bool startsFrame(Uint8 marker) {
  constexpr Uint8 kHuffmanTables = 0xC4;
  constexpr Uint8 kReserved = 0xC8;
  constexpr Uint8 kArithmeticConditioning = 0xCC;
  return (marker & 0xF0U) == 0xC0 && marker != kHuffmanTables && marker != kReserved &&
         marker != kArithmeticConditioning;
}

// The markers that have no length and no content.
bool standsAlone(Uint8 marker) {
  constexpr Uint8 kTemporary = 0x01;
  constexpr Uint8 kFirstRestart = 0xD0;
  constexpr Uint8 kLastRestart = 0xD7;
  return marker == kTemporary || (marker >= kFirstRestart && marker <= kLastRestart);
}

// Walks the segments up to the one that starts the frame.
Size jpegSize(SDL_RWops& stream) {
  constexpr int kFieldBytes = 2;
  SDL_RWseek(&stream, kFieldBytes, RW_SEEK_SET);
  for (;;) {
    if (SDL_ReadU8(&stream) != kJpegMarker) return {};  // also at the end of the file, where 0 is read
    Uint8 marker = kJpegMarker;
    while (marker == kJpegMarker) marker = SDL_ReadU8(&stream);
    if (standsAlone(marker)) continue;
    const Uint16 length = SDL_ReadBE16(&stream);
    constexpr Uint8 kFirstMarker = 0xC0;
    if (marker < kFirstMarker || marker == kStartOfScan || marker == kEndOfImage || length < kFieldBytes) return {};
    if (startsFrame(marker)) break;
    SDL_RWseek(&stream, length - kFieldBytes, RW_SEEK_CUR);
  }
  SDL_ReadU8(&stream);  // the bits per sample
  const double height = SDL_ReadBE16(&stream);
  const double width = SDL_ReadBE16(&stream);
  return {width, height};
}

// Leaves the stream at its start.
std::optional<Size> claimedSize(SDL_RWops* stream) {
  if (!stream) return std::nullopt;
  const Size size = IMG_isPNG(stream) ? pngSize(*stream) : IMG_isJPG(stream) ? jpegSize(*stream) : Size{};
  SDL_RWseek(stream, 0, RW_SEEK_SET);
  const auto [shorter, longer] = std::minmax(size.width, size.height);
  return shorter > 0 && longer <= kMaxSide ? std::optional(size) : std::nullopt;
}

// The largest size of the same shape that fits into the room, or the size itself when it fits.
Size fitted(Size size, Size room) {
  const double scale = std::min({1.0, room.width / size.width, room.height / size.height});
  return {std::max(1.0, std::round(size.width * scale)), std::max(1.0, std::round(size.height * scale))};
}

// Each pixel is the mean of those that it covers, weighted by their alpha, so that clear ones lend it no colour.
Surface shrunk(SDL_Surface& picture, Size size) {
  constexpr std::size_t kChannels = 4;
  constexpr std::size_t kAlpha = 3;
  const Surface source(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_RGBA32, 0));
  Surface target(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width), static_cast<int>(size.height), 0,
                                                SDL_PIXELFORMAT_RGBA32));
  if (!source || !target) return nullptr;
  const auto rowOf = [](const SDL_Surface& surface, std::size_t y) {
    const auto pitch = static_cast<std::size_t>(surface.pitch);
    const std::span bytes(static_cast<Uint8*>(surface.pixels), pitch * static_cast<std::size_t>(surface.h));
    return bytes.subspan(y * pitch, pitch);
  };
  // The source pixels under the target pixel at `index` of `count`.
  const auto under = [](std::size_t index, std::size_t count, int sourceCount) {
    const auto whole = static_cast<std::size_t>(sourceCount);
    const std::size_t first = index * whole / count;
    return std::pair{first, std::max(first + 1, (index + 1) * whole / count)};
  };
  const auto width = static_cast<std::size_t>(target->w);
  const auto height = static_cast<std::size_t>(target->h);
  for (std::size_t y = 0; y < height; ++y) {
    const auto [top, bottom] = under(y, height, source->h);
    const std::span out = rowOf(*target, y);
    for (std::size_t x = 0; x < width; ++x) {
      const auto [left, right] = under(x, width, source->w);
      std::array<std::uint64_t, kChannels> sums{};  // of red, green and blue times alpha, and of alpha
      for (std::size_t row = top; row < bottom; ++row) {
        const std::span in = rowOf(*source, row).subspan(left * kChannels, (right - left) * kChannels);
        for (std::size_t at = 0; at < in.size(); at += kChannels) {
          for (std::size_t channel = 0; channel < kAlpha; ++channel)
            sums[channel] += in[at + channel] * in[at + kAlpha];
          sums[kAlpha] += in[at + kAlpha];
        }
      }
      const std::uint64_t count = (bottom - top) * (right - left);
      const std::span pixel = out.subspan(x * kChannels, kChannels);
      for (std::size_t channel = 0; channel < kAlpha; ++channel) {
        pixel[channel] = static_cast<Uint8>(sums[kAlpha] == 0 ? 0 : (sums[channel] + sums[kAlpha] / 2) / sums[kAlpha]);
      }
      pixel[kAlpha] = static_cast<Uint8>((sums[kAlpha] + count / 2) / count);
    }
  }
  return target;
}

std::optional<std::string> pngOf(SDL_Surface& picture) {
  std::string bytes;
  const Handle<SDL_RWops, SDL_FreeRW> sink(SDL_AllocRW());
  if (!sink) return std::nullopt;
  sink->hidden.unknown.data1 = &bytes;
  sink->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  sink->seek = [](SDL_RWops* self, Sint64 /*offset*/, int /*whence*/) {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  if (IMG_SavePNG_RW(&picture, sink.get(), 0) != 0) return std::nullopt;
  return bytes;
}

// Null unless the picture was read to its end and is as large as it claimed. A cut JPEG would decode with grey in
// place of what is missing.
Surface decodedWhole(std::string_view bytes, SDL_RWops& stream, Size claimed) {
  if (!PictureEnd().find(bytes)) return nullptr;
  Surface picture(IMG_Load_RW(&stream, SDL_FALSE));
  if (!picture || Size{static_cast<double>(picture->w), static_cast<double>(picture->h)} != claimed) return nullptr;
  return picture;
}

KeptPicture keptPicture(Surface picture, Size sent) {
  const Size pixels{static_cast<double>(picture->w), static_cast<double>(picture->h)};
  return {pixels, sent, std::make_shared<const DecodedSurface>(std::move(picture))};
}

// The file gets what came, or a smaller copy of it, and nothing that is not a whole picture.
std::optional<KeptPicture> adopt(const std::string& content, const std::filesystem::path& file,
                                 const PictureLimits& limits, const std::stop_token& stop) {
  Reading reading{content, stop};
  const Stream stream = streamOf(reading);
  const std::optional<Size> claimed = claimedSize(stream.get());
  if (!claimed || !limits.admits(*claimed)) return std::nullopt;
  Surface picture = decodedWhole(content, *stream, *claimed);
  if (!picture || stop.stop_requested()) return std::nullopt;
  const Size wanted = fitted(*claimed, limits.wanted);
  if (wanted == *claimed)
    return writeFileAtomically(file, content) ? std::optional(keptPicture(std::move(picture), *claimed)) : std::nullopt;
  picture = shrunk(*picture, wanted);
  const std::optional<std::string> encoded = picture ? pngOf(*picture) : std::nullopt;
  if (!encoded || stop.stop_requested() || !writeFileAtomically(file, *encoded)) return std::nullopt;
  return keptPicture(std::move(picture), *claimed);
}

// A file that does not hold a whole picture, as one cut short in coming did, goes, so that it is fetched again.
std::optional<KeptPicture> reopen(const std::filesystem::path& file, const PictureLimits& limits,
                                  const std::stop_token& stop) {
  std::error_code error;
  const std::uintmax_t length = std::filesystem::file_size(file, error);
  const std::optional<std::string> bytes = error || length > limits.mostBytes() ? std::nullopt : readFile(file);
  if (!bytes) return std::nullopt;
  Reading reading{*bytes, stop};
  const Stream stream = streamOf(reading);
  if (!stream) return std::nullopt;
  const std::optional<Size> claimed = claimedSize(stream.get());
  if (claimed && !limits.admits(*claimed)) return std::nullopt;
  Surface picture = claimed ? decodedWhole(*bytes, *stream, *claimed) : nullptr;
  if (stop.stop_requested()) return std::nullopt;
  if (!picture) {
    std::filesystem::remove(file, error);
    return std::nullopt;
  }
  return keptPicture(std::move(picture), *claimed);  // the size it came in is no longer known
}

}  // namespace

std::optional<std::size_t> PictureEnd::find(std::string_view bytes) {
  constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
  constexpr std::string_view kJpegStart("\xFF\xD8", 2);
  constexpr std::size_t kPngChunkHead = 8;      // its length and its type
  constexpr std::size_t kPngChunkBesides = 12;  // those and the check after the data
  constexpr std::size_t kPngMostData = 0x7FFFFFFF;
  constexpr std::size_t kMarkerBytes = 2;
  const auto byteAt = [bytes](std::size_t at) { return static_cast<Uint8>(bytes[at]); };
  const auto bigEndian = [&](std::size_t at, std::size_t count) {
    std::size_t value = 0;
    for (std::size_t index = at; index < at + count; ++index) value = value << 8U | byteAt(index);
    return value;
  };
  for (;;) {
    switch (part_) {
      case Part::Start:
        if (bytes.size() < kPngSignature.size()) return std::nullopt;
        part_ = bytes.starts_with(kPngSignature) ? Part::PngChunks
                : bytes.starts_with(kJpegStart)  ? Part::JpegSegments
                                                 : Part::Unknown;
        at_ = bytes.starts_with(kPngSignature) ? kPngSignature.size() : kJpegStart.size();
        break;
      case Part::PngChunks: {
        if (bytes.size() < at_ + kPngChunkHead) return std::nullopt;
        const std::size_t length = bigEndian(at_, 4);
        const bool isLast = bytes.substr(at_ + 4, 4) == "IEND";
        at_ += kPngChunkBesides + length;
        if (length > kPngMostData) part_ = Part::Unknown;
        if (isLast) part_ = Part::Ending;
        break;
      }
      case Part::JpegSegments: {
        if (bytes.size() < at_ + kMarkerBytes) return std::nullopt;
        const Uint8 marker = byteAt(at_ + 1);
        if (byteAt(at_) != kJpegMarker) {
          part_ = Part::Unknown;
        } else if (marker == kJpegMarker) {
          ++at_;
        } else if (marker == kEndOfImage) {
          at_ += kMarkerBytes;
          part_ = Part::Ending;
        } else if (standsAlone(marker)) {
          at_ += kMarkerBytes;
        } else {
          if (bytes.size() < at_ + 2 * kMarkerBytes) return std::nullopt;
          const std::size_t length = bigEndian(at_ + kMarkerBytes, kMarkerBytes);
          at_ += kMarkerBytes + length;
          if (length < kMarkerBytes || (marker == kStartOfScan && ++scans_ > kMostScans)) {
            part_ = Part::Unknown;
          } else if (marker == kStartOfScan) {
            part_ = Part::JpegScan;
          }
        }
        break;
      }
      case Part::JpegScan: {
        // Within a scan a marker byte is followed by a zero, or by a restart marker; anything else ends the scan.
        const std::size_t mark = bytes.find(static_cast<char>(kJpegMarker), at_);
        if (mark == std::string_view::npos || mark + 1 >= bytes.size()) {
          at_ = std::min(mark, bytes.size());
          return std::nullopt;
        }
        const Uint8 next = byteAt(mark + 1);
        at_ = next == 0 || standsAlone(next) ? mark + kMarkerBytes : mark;
        if (next != 0 && !standsAlone(next)) part_ = Part::JpegSegments;
        break;
      }
      case Part::Ending: return bytes.size() >= at_ ? std::optional(at_) : std::nullopt;
      case Part::Unknown: return std::nullopt;
    }
  }
}

Surface decodePicture(const std::filesystem::path& file) {
  const Stream stream = openStream(file);
  return Surface(claimedSize(stream.get()) ? IMG_Load_RW(stream.get(), SDL_FALSE) : nullptr);
}

// The decoders start up here, on the event thread, rather than on the worker's and the renderer's at once.
PictureFiles::PictureFiles() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

PictureFiles::~PictureFiles() {
  if (!worker_) return;
  stopping_.request_stop();
  SDL_WaitThread(worker_, nullptr);
}

std::optional<Size> PictureFiles::sizeFromHeader(const std::filesystem::path& file) {
  return claimedSize(openStream(file).get());
}

void PictureFiles::keep(std::string content, const std::filesystem::path& file, const PictureLimits& limits,
                        PictureKept onKept) {
  queue({std::move(content), file, limits, std::move(onKept), std::nullopt});
}

void PictureFiles::decode(const std::filesystem::path& file, const PictureLimits& limits, PictureKept onDecoded) {
  queue({std::nullopt, file, limits, std::move(onDecoded), std::nullopt});
}

void PictureFiles::queue(Job job) {
  const std::scoped_lock lock(mutex_);
  waiting_.push_back(std::move(job));
  ++unfinished_;
  if (!worker_) {
    const SDL_ThreadFunction run = [](void* files) {
      auto& self = *static_cast<PictureFiles*>(files);
      self.work(self.stopping_.get_token());
      return 0;
    };
    worker_ = SDL_CreateThread(run, "pictures", this);
    if (!worker_) throwSdlError("cannot start the thread that decodes pictures");
  }
  changed_.notify_all();
}

std::optional<Size> PictureFiles::decodedSize(const std::filesystem::path& file) {
  const Surface picture = decodePicture(file);
  return picture ? std::optional(Size{static_cast<double>(picture->w), static_cast<double>(picture->h)}) : std::nullopt;
}

bool PictureFiles::isBusy() const {
  const std::scoped_lock lock(mutex_);
  return unfinished_ > 0;
}

void PictureFiles::poll() {
  std::vector<Job> done;
  {
    const std::scoped_lock lock(mutex_);
    done.swap(done_);
    unfinished_ -= done.size();
  }
  for (Job& job : done) job.onDone(std::move(job.done));
}

void PictureFiles::finish() {
  while (isBusy()) {
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return !done_.empty(); });
    }
    poll();
  }
}

void PictureFiles::work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // The wait ends with pictures still queued once the app is ending, and they are let go.
  while (changed_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    job.done = job.content ? adopt(*job.content, job.file, job.limits, stop) : reopen(job.file, job.limits, stop);
    job.content.reset();
    lock.lock();
    done_.push_back(std::move(job));
    changed_.notify_all();
  }
}

}  // namespace qd
