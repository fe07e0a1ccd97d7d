/*
 * Keeps bitmaps under weak pointers to their sources, so a cached bitmap keeps no picture or text
 * alive. New pixels, from a decoded copy, a file or the font rasteriser, pass through upload,
 * which brings them to RGBA32 and to the target's form of alpha. The references handed out point
 * into the caches: count on them only until the entry is erased or replaced.
 */
#include "host/textures.h"

#include <span>

#include "host/picture_files.h"

namespace qd {
namespace {

// A text whose scale has changed by less than this share is not rasterised again.
constexpr double kScaleSlack = 1e-4;

void premultiply(SDL_Surface& rgba) {
  const std::span pixels(static_cast<SDL_Color*>(rgba.pixels), rgba.pitch / sizeof(SDL_Color) * rgba.h);
  for (SDL_Color& pixel : pixels) {
    if (pixel.a == SDL_ALPHA_OPAQUE) continue;
    // Rounds to the nearest: 201 at alpha 128 becomes 101, where plain division would give 100.
    for (Uint8* const channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  }
}

}  // namespace

const Bitmap& Textures::picture(const std::shared_ptr<const Picture>& picture) {
  auto entry = pictures_.find(picture);
  if (entry == pictures_.end()) {
    entry = pictures_.emplace(picture, PictureEntry{picture->file, load(*picture)}).first;
  }
  return *entry->second.bitmap;
}

const LineBitmap& Textures::line(const std::shared_ptr<const TextBlock>& block, std::size_t index,
                                 double pixelsPerUnit) {
  TextEntry& entry = texts_[block];
  // A new entry has scale 0, which differs by a share of 1, so its list is always sized here.
  // Going from 2 to 2.0001 keeps the lines; a larger change drops them all.
  if (std::abs(entry.pixelsPerUnit / pixelsPerUnit - 1) > kScaleSlack) {
    entry = {pixelsPerUnit, std::vector<std::optional<LineBitmap>>(block->lines.size())};
  }
  std::optional<LineBitmap>& line = entry.lines[index];
  if (!line) {
    RasterLine raster = fonts_.rasterise(block->font, block->lines[index], pixelsPerUnit);
    line = {upload(std::move(raster.pixels)), raster.baseline};
  }
  return *line;
}

void Textures::dropUnused() {
  const auto isUnused = [](const auto& entry) { return entry.first.expired(); };
  std::erase_if(pictures_, isUnused);
  std::erase_if(texts_, isUnused);
}

// A picture from outside comes decoded, so that the event thread never decodes what a server sent.
std::shared_ptr<const Bitmap> Textures::load(const Picture& picture) {
  if (const auto* decoded = dynamic_cast<const DecodedSurface*>(picture.decoded.get())) {
    return std::make_shared<const Bitmap>(upload(decoded->copy()));
  }
  // A screen that is built again asks for its pictures anew.
  for (const auto& [source, entry] : pictures_) {
    // An entry whose picture is gone still serves here until dropUnused erases it.
    if (entry.file == picture.file) return entry.bitmap;
  }
  return std::make_shared<const Bitmap>(upload(decodePicture(picture.file)));
}

Bitmap Textures::upload(Surface surface) {
  if (!surface) return {};
  const SDL_PixelFormat& format = *surface->format;
  // Settled before the conversion, which gives every surface an alpha mask and frees the one that
  // format refers to.
  const bool isOpaque = format.Amask == 0 && !format.palette && !SDL_HasColorKey(surface.get());
  if (format.format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return {};
  }
  if (target_.isPremultiplied() && !isOpaque) premultiply(*surface);
  return target_.upload(std::move(surface), isOpaque);
}

}  // namespace qd
