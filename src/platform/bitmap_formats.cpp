/*
 * Turns PNG, JPEG and SVG data into bitmaps with SDL_image, and bitmaps into PNG. `Decode` tells
 * the format by the first bytes and checks the size stated in the data before the library decodes
 * it, so an oversized picture is refused before its pixels take up memory. The loaded surfaces all
 * go through `Adopt`, which copies them into the bitmap's own pixel layout.
 */
#include <charconv>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/bitmap.hpp"

namespace kib {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The length is given because the text holds zero bytes, at which the view would otherwise end.
// The picture's width follows directly, at 16.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16};
constexpr std::string_view kJpegStart = "\xff\xd8";
constexpr std::string_view kSpaces = " \t\r\n";

// Borrows the bytes. The callers' temporary stream lives until the loader has returned, and then
// closes itself.
Stream Open(std::string_view bytes) {
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

std::optional<Bitmap> Adopt(SDL_Surface* loaded) {
  // Takes ownership at once, so the surface is freed on every way out; null means that loading
  // failed.
  const Surface surface(loaded, SDL_FreeSurface);
  if (!surface || surface->w > Bitmap::kMaxSide || surface->h > Bitmap::kMaxSide) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba || rgba->w < 1 || rgba->h < 1) return std::nullopt;
  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    // Row by row, because a surface's pitch may be larger than the width of its pixels.
    std::memcpy(&bitmap.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch, rgba->w * sizeof(Pixel));
  }
  return bitmap;
}

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  // Zero stands for missing data: `IsAllowed` refuses it as a size, and it ends the walk over the
  // JPEG markers.
  if (at + length > bytes.size()) return 0;
  std::uint32_t value = 0;
  // Without the cast a byte from 0x80 up could be sign-extended and spoil the higher bits. 0x01
  // 0x2c gives 300.
  for (const char byte : bytes.substr(at, length)) value = value << 8 | static_cast<unsigned char>(byte);
  return value;
}

bool IsAllowed(double width, double height) {
  // Written so that NaN fails.
  return width >= 1 && height >= 1 && width <= Bitmap::kMaxSide && height <= Bitmap::kMaxSide;
}

bool HasAllowedJpegFrame(std::string_view bytes) {
  // Walks from marker to marker up to the frame header, which holds the height 5 bytes after its
  // start and the width 7 bytes after. Data that ends or leaves this pattern earlier is refused.
  for (std::size_t at = kJpegStart.size(); BigEndian(bytes, at, 1) == 0xff;) {
    const auto marker = BigEndian(bytes, at + 1, 1);
    if (marker >= 0xc0 && marker <= 0xc2) return IsAllowed(BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2));
    // A marker without a length would let the decoder find a frame that this walk steps over.
    const bool hasLength = marker == 0xc4 || marker == 0xdb || marker == 0xdd || marker >= 0xe0;
    if (!hasLength) return false;
    // A segment's length counts its own two bytes but not the marker: one at 2 with length 16
    // leads to 20. A second 0xff is padding, so the walk moves on by one byte.
    at += marker == 0xff ? 1 : 2 + BigEndian(bytes, at + 2, 2);
  }
  return false;
}

/// The numbers that an attribute's value starts with.
std::vector<float> Numbers(std::string_view tag, std::string_view attribute) {
  // The name must follow a space, or "width" would also be found inside "stroke-width". `SvgSize`
  // passes a tag starting with "<svg", so there is a character before each match.
  const std::string start = fmt::format("{}=", attribute);
  std::size_t at = tag.find(start);
  while (at != tag.npos && kSpaces.find(tag[at - 1]) == kSpaces.npos) at = tag.find(start, at + 1);
  if (at == tag.npos) return {};

  std::vector<float> numbers;
  // Steps over the opening quote as well.
  at += start.size() + 1;
  while ((at = tag.find_first_not_of(", ", at)) != tag.npos) {
    float number = 0;
    const auto [end, error] = std::from_chars(tag.data() + at, tag.data() + tag.size(), number);
    at = end - tag.data();
    // A percentage is not a size, so "100%" gives no number. "24px" gives 24 and stops at the
    // letters.
    if (error != std::errc() || tag.substr(at).starts_with('%')) break;
    numbers.push_back(number);
  }
  return numbers;
}

// The surface borrows the bitmap's pixels, so the bitmap must outlive it.
Surface Wrap(const Bitmap& bitmap) {
  return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Data()), bitmap.Width(), bitmap.Height(), 32,
                                             bitmap.Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
          SDL_FreeSurface};
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  if (bytes.starts_with(kPngStart)) {
    if (!IsAllowed(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4))) return std::nullopt;
    return Adopt(IMG_LoadPNG_RW(Open(bytes).get()));
  }
  if (bytes.starts_with(kJpegStart)) {
    return HasAllowedJpegFrame(bytes) ? Adopt(IMG_LoadJPG_RW(Open(bytes).get())) : std::nullopt;
  }
  const auto size = SvgSize(bytes);
  // Rounding keeps the size within the allowed range, as both bounds are whole numbers.
  return size ? FromSvg(bytes, std::lround(size->x), std::lround(size->y)) : std::nullopt;
}

std::optional<Vec2> Bitmap::SvgSize(std::string_view bytes) {
  const std::size_t first = bytes.find_first_not_of(kSpaces);
  const std::size_t start = bytes.find("<svg");
  // Once "<svg" is found there is a character other than a space, so `first` is valid; the order
  // of the tests matters.
  if (start == bytes.npos || bytes[first] != '<') return std::nullopt;
  // With no '>' the count becomes huge, and `substr` cuts it to the rest of the data.
  const std::string_view tag = bytes.substr(start, bytes.find('>', start) - start);

  const auto width = Numbers(tag, "width");
  const auto height = Numbers(tag, "height");
  const auto box = Numbers(tag, "viewBox");
  Vec2 size;
  if (box.size() == 4) size = {box[2], box[3]};
  // Width and height count only as a pair, and then win over the view box. A width of "100%" with
  // the box "0 0 24 24" gives 24 by 24.
  if (!width.empty() && !height.empty()) size = {width[0], height[0]};
  return IsAllowed(size.x, size.y) ? std::optional(size) : std::nullopt;
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view svg, int width, int height) {
  if (svg.empty() || !IsAllowed(width, height)) return std::nullopt;
  return Adopt(IMG_LoadSizedSVG_RW(Open(svg).get(), width, height));
}

std::string Bitmap::EncodePng() const {
  std::string png;
  // A stream with nothing but `write`, so it is freed rather than closed, and the 0 given to
  // `IMG_SavePNG_RW` keeps the library from closing it.
  const std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)> sink(SDL_AllocRW(), SDL_FreeRW);
  sink->hidden.unknown.data1 = &png;
  sink->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of objects written, not of bytes.
    return count;
  };
  const Surface surface = Wrap(*this);
  if (!surface || IMG_SavePNG_RW(surface.get(), sink.get(), 0) != 0) {
    throw std::runtime_error(fmt::format("Cannot encode a picture: {}", SDL_GetError()));
  }
  return png;
}

void Bitmap::SavePng(const std::string& path) const {
  std::ofstream file(path, std::ios::binary);
  // Flushed before the test, so that a full disk is noticed here and not lost in the destructor.
  if (!(file << EncodePng() << std::flush)) throw std::runtime_error(fmt::format("Cannot write {}", path));
}

}  // namespace kib
