// Telling a picture file's size and its end from its bytes.
#include "host/picture_files.h"

#include <gtest/gtest.h>

#include "engine/files.h"
#include "support/pictures.h"
#include "support/temp_folder.h"

namespace qd {
namespace {

// Where the first marker of this kind starts.
std::size_t markerAt(const std::string& jpeg, char marker) { return jpeg.find(std::string{'\xFF', marker}); }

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

}  // namespace
}  // namespace qd
