// Telling a picture file's size and its end from its bytes.
#include "host/picture_files.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/files.h"
#include "support/pictures.h"
#include "support/temp_folder.h"

namespace qd {
namespace {

// Where the first marker of this kind starts.
std::size_t markerAt(const std::string& jpeg, char marker) { return jpeg.find(std::string{'\xFF', marker}); }

std::string cut(const std::string& picture) { return picture.substr(0, picture.size() * 6 / 10); }

// What the worker hands back.
std::optional<KeptPicture> kept(PictureFiles& pictures, std::optional<std::string> content,
                                const std::filesystem::path& file, const PictureLimits& limits) {
  std::optional<std::optional<KeptPicture>> done;
  const auto onDone = [&done](std::optional<KeptPicture> picture) { done = std::move(picture); };
  content ? pictures.keep(std::move(*content), file, limits, onDone) : pictures.decode(file, limits, onDone);
  pictures.finish();
  return done.value();
}

TEST(PictureFiles, ReadAJpegsSizeAfterEveryKindOfFrameAndFillBytes) {
  const TempFolder folder;
  std::string jpeg = encodedPicture(24, 16, PictureFormat::Jpeg);
  // Fill bytes before the first segment and before the frame, where any marker may have them.
  jpeg.insert(markerAt(jpeg, '\xC0'), "\xFF\xFF\xFF");
  jpeg.insert(2, "\xFF\xFF");
  const std::filesystem::path file = folder.write("picture.jpg", jpeg);
  EXPECT_EQ(PictureFiles::decodedSize(file), (Size{24, 16}));

  const std::size_t frame = markerAt(jpeg, '\xC0') + 1;
  for (int marker = 0xC0; marker <= 0xCF; ++marker) {
    jpeg[frame] = static_cast<char>(marker);
    const bool startsFrame = marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    EXPECT_EQ(PictureFiles().sizeFromHeader(folder.write("picture.jpg", jpeg)),
              startsFrame ? std::optional(Size{24, 16}) : std::nullopt)
        << std::hex << marker;
  }
}

// Each picture is followed by what a server might send after it.
TEST(PictureEnd, IsFoundAtThePicturesLastByteHoweverItsBytesCome) {
  std::string jpeg = encodedPicture(40, 40, PictureFormat::Jpeg);
  ASSERT_NE(jpeg.find('\xFF', markerAt(jpeg, '\xDA') + 2), markerAt(jpeg, '\xD9'));  // the scan holds marker bytes
  // A segment that holds the ending marker, and fill bytes before the ending.
  jpeg.insert(2, std::string("\xFF\xEF\0\x06\xFF\xD9\xFF\xD9", 8));
  jpeg.insert(jpeg.size() - 2, "\xFF\xFF");
  for (const std::string& picture : {encodedPicture(40, 40), jpeg}) {
    const std::string padded = picture + std::string("\0\xFF\xD9\x89PNG", 7) + std::string(5000, '\0');
    EXPECT_EQ(PictureEnd().find(padded), picture.size());
    PictureEnd end;
    for (std::size_t length = 1; length < picture.size(); ++length) {
      ASSERT_FALSE(end.find(std::string_view(padded).substr(0, length))) << length;
    }
    EXPECT_EQ(end.find(padded), picture.size());
  }
  for (const std::string& unending : {std::string(20000, '\0'), std::string("<html>") + std::string(20000, 'x'),
                                      encodedPicture(40, 40).substr(0, 500)}) {
    EXPECT_FALSE(PictureEnd().find(unending));
  }
}

// A real progressive JPEG has about ten scans, and each costs a pass over all the pixels, empty or not.
TEST(PictureEnd, IsNeverFoundInAJpegOfFarMoreScansThanARealOneHas) {
  const std::string progressive = encodedPicture(64, 64, PictureFormat::ProgressiveJpeg);
  for (const auto& [picture, isWhole] : {std::pair{progressive, true},
                                         {withEmptyScans(progressive, 20), true},
                                         {withEmptyScans(progressive, 1000), false}}) {
    EXPECT_EQ(PictureEnd().find(picture), isWhole ? std::optional(picture.size()) : std::nullopt);
  }
}

TEST(PictureFiles, KeepNothingButWholePicturesAndHandThemBackDecoded) {
  const TempFolder folder;
  const PictureLimits limits{.largest = {1000, 1000}, .wanted = {100, 100}};
  const std::string png = encodedPicture(60, 40);
  const std::string progressive = encodedPicture(60, 40, PictureFormat::ProgressiveJpeg);
  const std::string large = encodedPicture(300, 200, PictureFormat::Jpeg);
  PictureFiles pictures;
  for (const auto& [content, size] : {std::pair{png, std::optional(Size{60, 40})},
                                      {progressive, Size{60, 40}},
                                      {large, Size{100, 67}},
                                      {cut(png), std::nullopt},
                                      {cut(progressive), std::nullopt},
                                      {cut(large), std::nullopt},
                                      {withEmptyScans(progressive, 1000), std::nullopt}}) {
    const std::filesystem::path file = folder.write("picture", "as it was");
    const std::optional<KeptPicture> picture = kept(pictures, content, file, limits);
    EXPECT_EQ(picture ? std::optional(picture->pixels) : std::nullopt, size) << content.size();
    EXPECT_EQ(PictureFiles::decodedSize(file), size);
    if (picture) {
      EXPECT_EQ(dynamic_cast<const DecodedSurface&>(*picture->decoded).copy()->h, picture->pixels.height);
    }
  }
}

// A picture that was cut short before it was kept goes, so that it is fetched again; one that is too large for the
// screen it is now on may suit another.
TEST(PictureFiles, RemoveAKeptFileThatHoldsNoWholePicture) {
  const TempFolder folder;
  const PictureLimits limits{.largest = {100, 100}, .wanted = {100, 100}};
  const std::string jpeg = encodedPicture(60, 40, PictureFormat::Jpeg);
  PictureFiles pictures;
  for (const auto& [content, size, stays] : {std::tuple{jpeg, std::optional(Size{60, 40}), true},
                                             {encodedPicture(200, 20), std::nullopt, true},
                                             {cut(jpeg), std::nullopt, false},
                                             {std::string("<html>"), std::nullopt, false}}) {
    const std::filesystem::path file = folder.write("picture.jpg", content);
    const std::optional<KeptPicture> picture = kept(pictures, std::nullopt, file, limits);
    EXPECT_EQ(picture ? std::optional(picture->pixels) : std::nullopt, size) << content.size();
    EXPECT_EQ(exists(file), stays) << content.size();
  }
  EXPECT_EQ(kept(pictures, std::nullopt, folder.path() / "missing.jpg", limits), std::nullopt);
}

// Nothing queued is decoded once the app ends, and the picture in hand stops being read.
TEST(PictureFiles, LetGoOfAllThatIsQueuedWhenTheAppEnds) {
  const TempFolder folder;
  const std::string large = encodedPicture(1500, 1500);
  {
    PictureFiles pictures;
    for (int index = 0; index < 20; ++index) {
      pictures.keep(large, folder.path() / fmt::format("{}.png", index), {.largest = {1500, 1500}, .wanted = {50, 50}},
                    [](const std::optional<KeptPicture>&) {});
    }
  }
  const auto written = std::distance(std::filesystem::directory_iterator(folder.path()), {});
  EXPECT_LE(written, 1);
}

}  // namespace
}  // namespace qd
