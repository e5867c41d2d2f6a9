#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/function_ref.hpp"
#include "engine/render/draw_list.hpp"

namespace kib {

struct AtlasKey {
  enum class Kind { Solid, Corner, Sprite, Glyph };

  Kind kind = Kind::Solid;
  std::uint64_t id = 0;
  std::array<int, 4> variant{};

  bool operator==(const AtlasKey&) const = default;
};

/// Pixels, and where their top left corner lies from the point that they are drawn at (y is up).
struct PlacedBitmap {
  Bitmap bitmap;
  Vec2 corner;
};

/// A picture in the atlas. It has a clear margin, which gives it smooth edges at any angle.
struct AtlasRegion {
  int page = 0;
  Rect uv;
  Vec2 size;
  Vec2 corner;

  /// What has no pixels, such as a space, takes a single clear one.
  bool IsBlank() const { return size == Vec2{1, 1}; }
  /// The quad that shows the picture in `rect`, and one texel of margin around it.
  Quad QuadAt(const Rect& rect, Color color = {}) const;
};

/// Packs glyphs, shapes and sprites into a few large pages, so that they can be drawn together. It keeps no pixels,
/// and makes room by starting afresh.
class Atlas {
 public:
  Atlas() { Reset(kSmallPage); }

  /// Starts afresh when the view has changed, or when the pages hold mostly what is no longer drawn.
  void BeginFrame(float viewHeight);
  /// Hands the new pixels over to the finished list.
  void EndFrame(DrawList& list);

  /// Changes whenever the regions given out so far stop being valid.
  std::uint32_t Generation() const { return generation_; }
  const AtlasRegion& Get(const AtlasKey& key, FunctionRef<PlacedBitmap()> draw);
  /// A white point.
  AtlasRegion Solid();
  /// Whether every texel of `page` that filtering can mix into what is drawn from the part `uv` is opaque.
  bool IsOpaque(int page, const Rect& uv) const;
  /// A large picture that is clear beyond a circle around its middle: the middle on its page, and the circle's radius
  /// and the page's size in texels.
  struct Clearing {
    Vec2 center;
    float radius = 0;
    Vec2 pageSize;
  };
  /// Where the picture that the part `uv` of `page` lies within is one such; none for most pictures.
  std::optional<Clearing> ClearBeyond(int page, const Rect& uv) const;

 private:
  static constexpr int kSmallPage = 2048;

  struct Shelf {
    int page = 0;
    int y = 0;
    int height = 0;
    int used = 0;
  };
  /// Texels from `begin` to before `end` along a row of a page, all opaque.
  struct Run {
    std::uint16_t begin = 0;
    std::uint16_t end = 0;
  };
  /// A picture's texels on its page, and the circle beyond which they are all clear, in texels.
  struct Round {
    Rect texels;
    Vec2 center;
    float radius = 0;
  };
  struct KeyHash {
    std::size_t operator()(const AtlasKey& key) const;
  };

  void Reset(int pageSide);
  int AddPage(int width, int height);
  DrawList::Upload Place(Bitmap bitmap);
  void NoteOpaqueRuns(const DrawList::Upload& upload);
  void NoteRound(const DrawList::Upload& upload);
  float Area() const;

  std::unordered_map<AtlasKey, AtlasRegion, KeyHash> regions_;
  std::vector<Vec2> pageSizes_;
  /// For each page, each row's runs of at least two opaque texels, from left to right: a point that filtering
  /// samples mixes two texels along each side.
  std::vector<std::vector<std::vector<Run>>> opaqueRuns_;
  /// For each page, its large pictures that are clear beyond a circle.
  std::vector<std::vector<Round>> rounds_;
  std::shared_ptr<PlainTexels> plain_;
  std::vector<Shelf> shelves_;
  std::vector<DrawList::Upload> uploads_;
  std::uint32_t generation_ = 0;
  int pageSide_ = 0;
  float viewHeight_ = 0;
  int age_ = 0;
  /// Since the last list was handed over.
  bool startedAfresh_ = true;
  float firstFrameArea_ = 0;
  bool scattered_ = false;
};

}  // namespace kib
