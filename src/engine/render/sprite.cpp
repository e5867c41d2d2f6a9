/*
 * Makes sprites that share a source: a native size and a function that draws the pixels at a
 * requested size. The ways to make one differ mainly in that function, which runs when the sprite
 * is rasterized. Assets, emoji and icons stay in static maps from which nothing is removed.
 * Neither the maps nor the id counter are locked, so sprites must be made on one thread at a time.
 */
#include "engine/render/sprite.hpp"

#include <functional>
#include <map>

#include "base/function_ref.hpp"
#include "base/log.hpp"
#include "base/math.hpp"
#include "engine/text/glyph_pictures.hpp"
#include "platform/bitmap.hpp"
#include "platform/files.hpp"

namespace kib {
namespace {

constexpr Vec2 kSquare{128, 128};

using SpritesByName = std::map<std::string, Sprite, std::less<>>;

// Keeps an empty result too, so an asset that was not found is not looked for on disk again.
// Copies share one source, and so compare equal and have the same id.
Sprite Cached(SpritesByName& sprites, std::string_view name, FunctionRef<Sprite()> make) {
  const auto known = sprites.find(name);
  return known != sprites.end() ? known->second : sprites.emplace(name, make()).first->second;
}

Bitmap DrawDisc(int width, int height) {
  Bitmap bitmap(width, height);
  const float radius = width / 2.0f;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float depth = radius - Distance({x + 0.5f, y + 0.5f}, {radius, radius});
      bitmap.At(x, y) = Pixel::From(Color{}.WithAlpha(depth + 0.5f));
    }
  }
  return bitmap;
}

Bitmap DrawLayers(const std::vector<SpriteLayer>& layers, int width, int height) {
  Bitmap bitmap(width, height);
  for (const auto& [sprite, tint, scale, offset] : layers) {
    // The smaller ratio makes the layer fit: a 50 by 50 sprite at scale 0.5 in a 200 by 100 whole
    // gets min(4, 2) * 0.5 = 1, and stays 50 by 50. An empty sprite would divide by zero here, so
    // `Compose` drops those.
    const Vec2 size = sprite.Size() * (scale * std::min(width / sprite.Size().x, height / sprite.Size().y));
    const Bitmap layer = sprite.Rasterize(std::max(1, RoundToInt(size.x)), std::max(1, RoundToInt(size.y)));
    // Centres by the size that the layer really got, which may be a pixel off. The y offset is
    // subtracted because bitmap rows go down.
    bitmap.Blend(layer, RoundToInt((width - layer.Width()) / 2.0f + offset.x * width),
                 RoundToInt((height - layer.Height()) / 2.0f - offset.y * height), tint);
  }
  return bitmap;
}

}  // namespace

struct Sprite::Source {
  Vec2 size;
  std::function<Bitmap(int width, int height)> draw;
  std::string name;
  bool scalable = true;
  std::uint64_t id = 0;
};

Sprite::Sprite(Source source) : source_(std::make_shared<Source>(std::move(source))) {
  static std::uint64_t sprites = 0;
  // Counts from 1, since `Id` gives 0 for no sprite.
  source_->id = ++sprites;
}

Sprite Sprite::Asset(std::string_view path) {
  Sprite sprite = FindAsset(path);
  // Logged at each call, even when the failed lookup was remembered.
  if (!sprite) Log::Error("The picture {} is missing or damaged", path);
  return sprite;
}

Sprite Sprite::FindAsset(std::string_view path) {
  static SpritesByName assets;
  return Cached(assets, path, [&] {
    const std::string file = DataPath(path);
    Sprite sprite = FromBytes(FileExists(file) ? ReadFile(file) : "");
    if (sprite) sprite.source_->name = path;
    return sprite;
  });
}

Sprite Sprite::Emoji(std::string_view emoji) {
  static SpritesByName emojis;
  return Cached(emojis, emoji, [&] {
    const std::string name(emoji);
    // The drawing function holds its own copy of the name, as it runs long after the caller's view
    // may have ended.
    return Sprite({kSquare, [name](int side, int) { return DrawEmoji(name, side); }, name});
  });
}

Sprite Sprite::Icon(std::string_view name) {
  static SpritesByName icons;
  return Cached(icons, name, [&] {
    const std::string icon(name);
    return Sprite({kSquare, [icon](int side, int) { return DrawIcon(icon, side); }, icon});
  });
}

Sprite Sprite::Disc() {
  static const Sprite disc({kSquare, DrawDisc});
  return disc;
}

Sprite Sprite::Lettering(std::string_view text) {
  return Sprite({{kSquare.x * LetteringAspect(text), kSquare.y},
                 [text = std::string(text)](int width, int height) { return DrawLettering(text, width, height); }});
}

Sprite Sprite::FromBytes(std::string_view bytes) {
  // SVG comes first because it is drawn afresh at each size. Other pictures are decoded once, and
  // each size is made from those full pixels, so repeated resizing loses nothing further.
  if (Bitmap::SvgSize(bytes)) return FromSvg(std::string(bytes));
  auto bitmap = Bitmap::Decode(bytes);
  if (!bitmap) return {};
  const Vec2 size{static_cast<float>(bitmap->Width()), static_cast<float>(bitmap->Height())};
  return Sprite({.size = size,
                 .draw = [pixels = std::move(*bitmap)](int width, int height) { return pixels.Resized(width, height); },
                 .scalable = false});
}

Sprite Sprite::FromSvg(std::string svg) {
  const auto size = Bitmap::SvgSize(svg);
  if (!size) return {};
  return Sprite({*size, [svg = std::move(svg)](int width, int height) {
                   return Bitmap::FromSvg(svg, width, height).value_or(Bitmap());
                 }});
}

Sprite Sprite::Compose(std::vector<SpriteLayer> layers) {
  // Done before the first layer is read, so the lowest layer that has a picture gives the size.
  std::erase_if(layers, [](const SpriteLayer& layer) { return !layer.sprite; });
  if (layers.empty()) return {};
  const Vec2 size = layers.front().sprite.Size();
  return Sprite({size, std::bind_front(DrawLayers, std::move(layers))});
}

Vec2 Sprite::Size() const { return source_ ? source_->size : Vec2{}; }

std::string_view Sprite::Name() const { return source_ ? source_->name : std::string_view(); }

std::uint64_t Sprite::Id() const { return source_ ? source_->id : 0; }

bool Sprite::IsScalable() const { return source_ && source_->scalable; }

Bitmap Sprite::Rasterize(int width, int height) const { return source_ ? source_->draw(width, height) : Bitmap(); }

}  // namespace kib
