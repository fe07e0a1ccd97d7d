/*
 * Turns a Cairo drawing into straight-alpha pixels, copies such bitmaps into larger ones and
 * writes them out as PNG or JPEG. The conversion ends by lending colour to blank pixels near the
 * drawing, and placing copies them unchanged, so that colour reaches the sheet. Both writers hand
 * the rows to their library straight from the pixel buffer, which ties the order of the fields in
 * a pixel to the formats declared there.
 */
#include "assets/bitmap.h"

#include <png.h>

#include <cstdio>
#include <stdexcept>

// Needs <cstdio> before it.
#include <jpeglib.h>

#include "engine/handle.h"

namespace qd::assets {
namespace {

// The sheets are read from the local disk: a quick build matters more than their last few percent.
constexpr int kPngCompression = 1;
constexpr int kJpegQuality = 92;

}  // namespace

// The vector starts every pixel as transparent black, which is what bleed takes for blank.
// Widening before the multiplication keeps a large product from overflowing int.
Bitmap::Bitmap(Size size) : size_(size), pixels_(static_cast<size_t>(size.width) * size.height) {}

// The surface must be ARGB32: it is read as one unbroken run of 32-bit words, without regard to a
// stride.
Bitmap::Bitmap(cairo_surface_t* drawing)
    : Bitmap(Size{cairo_image_surface_get_width(drawing), cairo_image_surface_get_height(drawing)}) {
  // Cairo may still hold back drawing, so it is flushed before its memory is read.
  cairo_surface_flush(drawing);
  const auto* premultiplied = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(drawing));
  std::transform(premultiplied, premultiplied + pixels_.size(), pixels_.begin(), [](std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    const auto channel = [&](int shift) {
      const std::uint32_t value = argb >> shift & 0xff;
      // Adding half of alpha rounds to the nearest value: 64 at alpha 128 gives (16320 + 64) / 128
      // = 128. Alpha 0 would divide by zero, and 255 changes nothing.
      return static_cast<std::uint8_t>(alpha == 0 || alpha == 255 ? value : (value * 255 + alpha / 2) / alpha);
    };
    return Pixel{channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
  });
  bleed();
}

void Bitmap::bleed() {
  const auto isBlank = [](Pixel pixel) { return (pixel.red | pixel.green | pixel.blue | pixel.alpha) == 0; };
  // Each direction comes twice, so colour reaches up to two pixels out each way. A filled pixel
  // keeps alpha 0 but is no longer blank, so later passes leave it alone.
  for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
    // Walking towards the neighbour that is read, a colour travels one pixel a pass.
    for (int i = 0; i < size_.height - std::abs(dy); ++i) {
      const int y = dy < 0 ? size_.height - 1 - i : i;
      Pixel* const pixels = row(y);
      const Pixel* const neighbours = row(y + dy);
      for (int k = 0; k < size_.width - std::abs(dx); ++k) {
        const int x = dx < 0 ? size_.width - 1 - k : k;
        if (!isBlank(pixels[x])) continue;
        pixels[x] = neighbours[x + dx];
        pixels[x].alpha = 0;
      }
    }
  }
}

// The target needs room for the margin on all four sides, and the source at least one pixel, as
// nothing is checked here. With height 10 and margin 2, rows -2 and -1 repeat row 0, and rows 10
// and 11 repeat row 9.
void Bitmap::place(const Bitmap& source, int left, int top, int margin) {
  const auto [width, height] = source.size_;
  for (int y = -margin; y < height + margin; ++y) {
    const Pixel* from = source.row(std::clamp(y, 0, height - 1));
    Pixel* to = row(top + y) + left;
    std::fill_n(to - margin, margin, from[0]);
    std::copy_n(from, width, to);
    std::fill_n(to + width, margin, from[width - 1]);
  }
}

void Bitmap::write(const std::filesystem::path& file) const {
  const Handle<std::FILE, std::fclose> out(std::fopen(file.c_str(), "wb"));
  if (!out) throw std::runtime_error("cannot write " + file.string());
  if (file.extension() == ".jpg") writeJpeg(out.get());
  else writePng(out.get());
  // Output is buffered, so a full disk may show only here; the closing of the file reports to
  // nobody.
  if (std::fflush(out.get()) != 0) throw std::runtime_error("cannot write " + file.string());
}

// On an error both libraries say what is wrong and end the program, which is what a step of the build should do.
void Bitmap::writePng(std::FILE* file) const {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, file);
  png_set_compression_level(png, kPngCompression);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_IHDR(png, info, size_.width, size_.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < size_.height; ++y) png_write_row(png, &row(y)->red);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
}

void Bitmap::writeJpeg(std::FILE* file) const {
  jpeg_error_mgr errors{};
  jpeg_compress_struct jpeg{};
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  jpeg_stdio_dest(&jpeg, file);
  jpeg.image_width = size_.width;
  jpeg.image_height = size_.height;
  jpeg.input_components = sizeof(Pixel);
  // The fourth byte is skipped, as JPEG has no alpha. The colour space must be set before
  // jpeg_set_defaults, which chooses its settings by it.
  jpeg.in_color_space = JCS_EXT_RGBX;
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
  // Colour at full resolution keeps thin brass lines crisp.
  jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;
  jpeg_start_compress(&jpeg, TRUE);
  for (int y = 0; y < size_.height; ++y) {
    // libjpeg asks for a pointer to mutable samples, though it only reads them when compressing.
    auto* line = const_cast<JSAMPLE*>(&row(y)->red);
    jpeg_write_scanlines(&jpeg, &line, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
}

}  // namespace qd::assets
