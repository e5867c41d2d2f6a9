#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.hpp"
#include "base/geometry.hpp"

namespace kib {

class Bitmap;
struct SpriteLayer;

/// A picture that can be drawn at any size, or none. Cheap to copy; it is turned into pixels only when drawn.
/// Assets, emoji and icons are kept by name. Other sprites go with their last holder, so make each only once.
class Sprite {
 public:
  Sprite() = default;

  /// A file of the game's assets, such as "art/logo.svg". Logs an error and gives none when it is missing.
  static Sprite Asset(std::string_view path);
  /// The same without the error.
  static Sprite FindAsset(std::string_view path);
  /// A colour emoji or flag, in a square.
  static Sprite Emoji(std::string_view emoji);
  /// A white Material icon, such as "settings", in a square.
  static Sprite Icon(std::string_view name);
  /// A white circle.
  static Sprite Disc();
  /// One line of heavy white letters, with the capitals centred.
  static Sprite Lettering(std::string_view text);
  /// From the content of a PNG, JPEG or SVG file; none when it is not one.
  static Sprite FromBytes(std::string_view bytes);
  static Sprite FromSvg(std::string svg);
  /// Layers from the bottom up; the first one gives the size.
  static Sprite Compose(std::vector<SpriteLayer> layers);

  explicit operator bool() const { return source_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  /// The native size, in canvas units; zero for none.
  Vec2 Size() const;
  /// The path, emoji or icon name that it was asked for by; otherwise empty.
  std::string_view Name() const;
  /// Never given to another sprite.
  std::uint64_t Id() const;
  /// Whether drawing it above its native size adds detail.
  bool IsScalable() const;
  /// Its pixels, to within one pixel of the given size, which should have the sprite's proportions.
  Bitmap Rasterize(int width, int height) const;

 private:
  struct Source;
  explicit Sprite(Source source);

  std::shared_ptr<Source> source_;
};

struct SpriteLayer {
  Sprite sprite;
  Color tint;
  /// The layer keeps its proportions and fits in this fraction of the whole.
  float scale = 1;
  /// From the centre, in fractions of the whole; y is up.
  Vec2 offset;
};

}  // namespace kib
