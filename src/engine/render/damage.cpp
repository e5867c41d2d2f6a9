#include "engine/render/damage.hpp"

#include <algorithm>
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

}  // namespace

const std::vector<Rect>& Damage::Update(const DrawList& list, Vec2 viewSize) {
  const int columns = static_cast<int>(std::ceil(viewSize.x / kTile));
  const int rows = static_cast<int>(std::ceil(viewSize.y / kTile));
  whole_ =
      list.freshAtlas || columns != columns_ || rows != rows_ || viewSize != size_ || list.background != background_;
  background_ = list.background;
  columns_ = columns;
  rows_ = rows;
  size_ = viewSize;
  previous_.swap(hashes_);
  Hash(list, viewSize);

  rects_.clear();
  partOf_.clear();
  if (whole_) {
    rects_.push_back(Rect::Between({}, viewSize));
    return rects_;
  }
  changed_.assign(hashes_.size(), 0);
  bool any = false;
  for (std::size_t tile = 0; tile < hashes_.size(); ++tile) any |= changed_[tile] = hashes_[tile] != previous_[tile];
  if (!any) return rects_;
  for (int scale = 1; scale == 1 || std::ssize(rects_) > kMostRects; scale *= 2) Gather(scale);
  Join();
  MapParts();
  return rects_;
}

void Damage::Join() {
  struct Joined {
    Rect rect;
    /// The pixels of the parts it was joined from, and how many they were.
    float area = 0;
    int parts = 1;
  };
  std::vector<Joined> joined;
  joined.reserve(rects_.size());
  for (const Rect& rect : rects_) joined.push_back({rect, rect.width * rect.height});
  const auto bounding = [](const Rect& a, const Rect& b) {
    return Rect::Between({std::min(a.x, b.x), std::min(a.y, b.y)},
                         {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)});
  };
  // Parts never overlap, so what a join's rectangle reaches into is taken into it too.
  std::vector<std::size_t> taken;
  for (bool any = true; any;) {
    any = false;
    for (std::size_t first = 0; first < joined.size(); ++first) {
      for (std::size_t second = first + 1; second < joined.size(); ++second) {
        Joined into{bounding(joined[first].rect, joined[second].rect), joined[first].area + joined[second].area,
                    joined[first].parts + joined[second].parts};
        const auto worth = [&] {
          return into.rect.width * into.rect.height - into.area <= (into.parts - 1) * kPixelsPerPart;
        };
        if (!worth()) continue;
        taken.assign({first, second});
        for (bool grew = true; grew && worth();) {
          grew = false;
          for (std::size_t other = 0; other < joined.size(); ++other) {
            if (std::ranges::find(taken, other) != taken.end() || !joined[other].rect.Overlaps(into.rect)) continue;
            into = {bounding(into.rect, joined[other].rect), into.area + joined[other].area,
                    into.parts + joined[other].parts};
            taken.push_back(other);
            grew = true;
          }
        }
        if (!worth()) continue;
        std::ranges::sort(taken, std::greater{});
        first = taken.back();
        joined[first] = into;
        for (const std::size_t index : taken) {
          if (index != first) joined.erase(joined.begin() + static_cast<std::ptrdiff_t>(index));
        }
        second = first;
        any = true;
      }
    }
  }
  rects_.clear();
  for (const Joined& each : joined) rects_.push_back(each.rect);
}

Damage::Tiles Damage::TilesOf(const Rect& bounds) const {
  return {static_cast<int>(bounds.x) / kTile,
          std::min(columns_ - 1, static_cast<int>(std::ceil(bounds.Max().x)) / kTile),
          static_cast<int>(bounds.y) / kTile, std::min(rows_ - 1, static_cast<int>(std::ceil(bounds.Max().y)) / kTile)};
}

void Damage::MapParts() {
  partOf_.assign(hashes_.size(), -1);
  for (int part = 0; part < std::ssize(rects_); ++part) {
    const Rect& rect = rects_[part];
    // The parts lie on the tiles, save where the view ends within a tile.
    const Tiles tiles = TilesOf({rect.x, rect.y, rect.width - 1, rect.height - 1});
    for (int row = tiles.top; row <= tiles.bottom; ++row) {
      std::fill_n(partOf_.begin() + static_cast<std::ptrdiff_t>(row) * columns_ + tiles.left,
                  tiles.right - tiles.left + 1, part);
    }
  }
}

Damage::Within Damage::PartsOf(const Rect& bounds, std::vector<int>& parts) const {
  if (bounds.IsEmpty() || partOf_.size() != hashes_.size()) return Within::None;
  const Tiles tiles = TilesOf(bounds);
  bool inside = false;
  bool outside = false;
  for (int row = tiles.top; row <= tiles.bottom; ++row) {
    int last = -1;
    for (int column = tiles.left; column <= tiles.right; ++column) {
      const int part = partOf_[static_cast<std::size_t>(row) * columns_ + column];
      if (part < 0) {
        outside = true;
      } else {
        inside = true;
        if (part != last && std::ranges::find(parts, part) == parts.end()) parts.push_back(part);
      }
      last = part;
    }
  }
  return !inside ? Within::None : outside ? Within::Partly : Within::Wholly;
}

void Damage::Hash(const DrawList& list, Vec2 viewSize) {
  const Rect view = Rect::Between({}, viewSize);
  hashes_.assign(static_cast<std::size_t>(columns_) * rows_, kSeed);
  bounds_.assign(list.QuadCount(), {});
  auto cover = list.covers.begin();
  for (const DrawList::Batch& batch : list.batches) {
    const Rect clip = batch.clip.Intersection(view);
    if (clip.IsEmpty()) continue;
    const std::uint64_t state = Mix(Mix(HashOf(&clip, sizeof clip), batch.page), batch.additive);
    for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quads; ++quad) {
      const Rect bounds = BoundsOf(list.quads[quad]).Intersection(clip);
      if (bounds.IsEmpty()) continue;
      bounds_[quad] = bounds;
      const std::uint64_t hash = Mix(state, HashOf(&list.quads[quad], sizeof(Quad)));
      while (cover != list.covers.end() && cover->quad < quad) ++cover;
      const DrawList::Cover* hides = cover != list.covers.end() && cover->quad == quad ? &*cover : nullptr;
      const Tiles tiles = TilesOf(bounds);
      for (int row = tiles.top; row <= tiles.bottom; ++row) {
        for (int column = tiles.left; column <= tiles.right; ++column) {
          std::uint64_t& tile = hashes_[static_cast<std::size_t>(row) * columns_ + column];
          // What lies under an opaque quad over the whole tile cannot be seen, so the tile starts again from it.
          const Rect area = Rect{static_cast<float>(column * kTile), static_cast<float>(row * kTile), kTile, kTile};
          tile = Mix(hides && hides->Hides(area.Intersection(view)) ? kSeed : tile, hash);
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
