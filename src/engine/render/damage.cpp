#include "engine/render/damage.hpp"

#include <cstring>

namespace kib {
namespace {

constexpr std::uint64_t kPrime = 0x100000001b3;
constexpr std::uint64_t kSeed = 0xcbf29ce484222325;

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
  hash ^= value + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2);
  return hash * kPrime;
}

std::uint64_t HashOf(const void* data, std::size_t size) {
  std::uint64_t hash = kSeed;
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i + sizeof(std::uint64_t) <= size; i += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes + i, sizeof word);
    hash = Mix(hash, word);
  }
  for (std::size_t i = size / sizeof(std::uint64_t) * sizeof(std::uint64_t); i < size; ++i) hash = Mix(hash, bytes[i]);
  return hash;
}

Rect BoundsOf(const Quad& quad) {
  Vec2 min = quad[0].position;
  Vec2 max = min;
  for (const Vertex& vertex : quad) {
    min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
    max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
  }
  return Rect::Between(min, max);
}

}  // namespace

const std::vector<Rect>& Damage::Update(const DrawList& list, Vec2 viewSize) {
  const int columns = static_cast<int>(std::ceil(viewSize.x / kTile));
  const int rows = static_cast<int>(std::ceil(viewSize.y / kTile));
  whole_ = !list.uploads.empty() || columns != columns_ || rows != rows_ || viewSize != size_ ||
           list.background != background_;
  background_ = list.background;
  columns_ = columns;
  rows_ = rows;
  size_ = viewSize;
  previous_.swap(hashes_);
  Hash(list, viewSize);

  rects_.clear();
  if (whole_) {
    rects_.push_back(Rect::Between({}, viewSize));
    return rects_;
  }
  changed_.assign(hashes_.size(), 0);
  bool any = false;
  for (std::size_t tile = 0; tile < hashes_.size(); ++tile) any |= changed_[tile] = hashes_[tile] != previous_[tile];
  if (!any) return rects_;
  for (int scale = 1; scale == 1 || std::ssize(rects_) > kMostRects; scale *= 2) Gather(scale);
  return rects_;
}

void Damage::Hash(const DrawList& list, Vec2 viewSize) {
  const Rect view = Rect::Between({}, viewSize);
  hashes_.assign(static_cast<std::size_t>(columns_) * rows_, kSeed);
  bounds_.assign(list.QuadCount(), {});
  for (const DrawList::Batch& batch : list.batches) {
    const Rect clip = batch.clip.Intersection(view);
    if (clip.IsEmpty()) continue;
    const std::uint64_t state = Mix(Mix(HashOf(&clip, sizeof clip), batch.page), batch.additive);
    for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quads; ++quad) {
      const Rect bounds = BoundsOf(list.quads[quad]).Intersection(clip);
      if (bounds.IsEmpty()) continue;
      bounds_[quad] = bounds;
      const std::uint64_t hash = Mix(state, HashOf(&list.quads[quad], sizeof(Quad)));
      const int left = static_cast<int>(bounds.x) / kTile;
      const int right = std::min(columns_ - 1, static_cast<int>(std::ceil(bounds.Max().x)) / kTile);
      const int top = static_cast<int>(bounds.y) / kTile;
      const int bottom = std::min(rows_ - 1, static_cast<int>(std::ceil(bounds.Max().y)) / kTile);
      for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
          std::uint64_t& tile = hashes_[static_cast<std::size_t>(row) * columns_ + column];
          tile = Mix(tile, hash);
        }
      }
    }
  }
}

void Damage::Gather(int scale) {
  rects_.clear();
  const int side = kTile * scale;
  const int columns = (columns_ + scale - 1) / scale;
  const int rows = (rows_ + scale - 1) / scale;
  const auto changed = [&](int column, int row) {
    for (int y = row * scale; y < std::min(rows_, (row + 1) * scale); ++y) {
      for (int x = column * scale; x < std::min(columns_, (column + 1) * scale); ++x) {
        if (changed_[static_cast<std::size_t>(y) * columns_ + x]) return true;
      }
    }
    return false;
  };
  // Runs of changed tiles along each row, each joined to the one above it when that has the same ends.
  std::vector<int> open;
  for (int row = 0; row < rows; ++row) {
    std::vector<int> kept;
    for (int column = 0; column < columns;) {
      if (!changed(column, row)) {
        ++column;
        continue;
      }
      const int start = column;
      while (column < columns && changed(column, row)) ++column;
      const Rect run = Rect::Between({static_cast<float>(start * side), static_cast<float>(row * side)},
                                     {static_cast<float>(column * side), static_cast<float>((row + 1) * side)});
      const auto above = std::ranges::find_if(
          open, [&](int index) { return rects_[index].x == run.x && rects_[index].width == run.width; });
      if (above != open.end()) {
        rects_[*above].height += side;
        kept.push_back(*above);
      } else {
        kept.push_back(static_cast<int>(rects_.size()));
        rects_.push_back(run);
      }
    }
    open = std::move(kept);
  }
  const Rect view = Rect::Between({}, size_);
  for (Rect& rect : rects_) rect = rect.Intersection(view);
}

}  // namespace kib
