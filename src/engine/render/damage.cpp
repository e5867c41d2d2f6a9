#include "engine/render/damage.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kib {
namespace {

/// Widens the box from `min` to `max` to take in `rect`.
void TakeIn(Vec2& min, Vec2& max, const Rect& rect) {
  min = {std::min(min.x, rect.x), std::min(min.y, rect.y)};
  max = {std::max(max.x, rect.Max().x), std::max(max.y, rect.Max().y)};
}

/// A changed tile that is drawn again whole, not narrowed to what differs within it.
constexpr std::uint8_t kWholeTile = 2;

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
  whole_ = list.freshAtlas || columns != columns_ || rows != rows_ || viewSize != size_;
  newBackground_ = !whole_ && list.background != background_;
  background_ = list.background;
  columns_ = columns;
  rows_ = rows;
  size_ = viewSize;
  previous_.swap(hashes_);
  previousReaches_.swap(reaches_);
  previousBounds_.swap(bounds_);
  Hash(list, viewSize);

  rects_.clear();
  tileStart_.clear();
  coversLeft_.clear();
  if (whole_) {
    rects_.push_back(Rect::Between({}, viewSize));
    return rects_;
  }
  changed_.assign(hashes_.size(), 0);
  bool any = false;
  for (std::size_t tile = 0; tile < hashes_.size(); ++tile) {
    // The background shows through all that is drawn into a tile, unless the tile starts again from an opaque quad.
    if (newBackground_ && restart_[tile] < 0) {
      changed_[tile] = kWholeTile;
      any = true;
      continue;
    }
    any |= changed_[tile] = hashes_[tile] != previous_[tile];
    if (newBackground_) coversLeft_.push_back(restart_[tile]);
  }
  std::ranges::sort(coversLeft_);
  coversLeft_.erase(std::ranges::unique(coversLeft_).begin(), coversLeft_.end());
  if (any) Narrow();
  if (!any || std::ranges::none_of(changed_, [](std::uint8_t changed) { return changed != 0; })) return rects_;
  for (int scale = 1; scale == 1 || std::ssize(rects_) > kMostRects; scale *= 2) Gather(scale);
  Shrink();
  Join();
  MapParts();
  return rects_;
}

void Damage::Narrow() {
  narrowed_.assign(hashes_.size(), {});
  const Rect view = Rect::Between({}, size_);
  for (std::size_t tile = 0; tile < hashes_.size(); ++tile) {
    if (!changed_[tile]) continue;
    const int column = static_cast<int>(tile) % columns_;
    const int row = static_cast<int>(tile) / columns_;
    const Rect area =
        Rect{static_cast<float>(column * kTile), static_cast<float>(row * kTile), kTile, kTile}.Intersection(view);
    if (changed_[tile] == kWholeTile) {
      narrowed_[tile] = area;
      continue;
    }
    const std::vector<Reach>& before = previousReaches_[tile];
    const std::vector<Reach>& after = reaches_[tile];
    // What both lists draw first, and last, into the tile is the same, and gives the same pixels.
    const std::size_t most = std::min(before.size(), after.size());
    std::size_t first = 0;
    while (first < most && before[first].hash == after[first].hash) ++first;
    std::size_t last = 0;
    while (last < most - first && before[before.size() - 1 - last].hash == after[after.size() - 1 - last].hash) ++last;
    Vec2 min{area.Max()};
    Vec2 max{area.Min()};
    const auto take = [&](const Rect& bounds) {
      const Rect within = bounds.Intersection(area);
      if (within.IsEmpty()) return;
      TakeIn(min, max, within);
    };
    for (std::size_t i = first; i < before.size() - last; ++i) take(previousBounds_[before[i].quad]);
    for (std::size_t i = first; i < after.size() - last; ++i) take(bounds_[after[i].quad]);
    // A pixel is drawn where its centre lies within a quad, so whole pixels around the bounds hold all that changed.
    const Rect pixels = Rect::Between({std::floor(min.x), std::floor(min.y)}, {std::ceil(max.x), std::ceil(max.y)});
    narrowed_[tile] = pixels.Intersection(area);
    if (narrowed_[tile].IsEmpty()) changed_[tile] = 0;
  }
}

void Damage::Shrink() {
  std::size_t kept = 0;
  for (const Rect& rect : rects_) {
    const Tiles tiles = PixelTilesOf(rect);
    Vec2 min{rect.Max()};
    Vec2 max{rect.Min()};
    for (int row = tiles.top; row <= tiles.bottom; ++row) {
      for (int column = tiles.left; column <= tiles.right; ++column) {
        const std::size_t tile = static_cast<std::size_t>(row) * columns_ + column;
        if (!changed_[tile]) continue;
        TakeIn(min, max, narrowed_[tile]);
      }
    }
    if (max.x > min.x && max.y > min.y) rects_[kept++] = Rect::Between(min, max);
  }
  rects_.resize(kept);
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
    Vec2 min = a.Min();
    Vec2 max = a.Max();
    TakeIn(min, max, b);
    return Rect::Between(min, max);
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

Damage::Tiles Damage::PixelTilesOf(const Rect& pixels) const {
  return {static_cast<int>(pixels.x) / kTile, std::min(columns_ - 1, (static_cast<int>(pixels.Max().x) - 1) / kTile),
          static_cast<int>(pixels.y) / kTile, std::min(rows_ - 1, (static_cast<int>(pixels.Max().y) - 1) / kTile)};
}

void Damage::MapParts() {
  tileStart_.assign(hashes_.size() + 1, 0);
  const auto eachTile = [&](const Rect& rect, auto&& use) {
    const Tiles tiles = PixelTilesOf(rect);
    for (int row = tiles.top; row <= tiles.bottom; ++row) {
      for (int column = tiles.left; column <= tiles.right; ++column) {
        use(static_cast<std::size_t>(row) * columns_ + column);
      }
    }
  };
  for (const Rect& rect : rects_) eachTile(rect, [&](std::size_t tile) { ++tileStart_[tile + 1]; });
  for (std::size_t tile = 1; tile < tileStart_.size(); ++tile) tileStart_[tile] += tileStart_[tile - 1];
  tileParts_.resize(tileStart_.back());
  std::vector<int> next(tileStart_.begin(), tileStart_.end() - 1);
  for (int part = 0; part < std::ssize(rects_); ++part) {
    eachTile(rects_[part], [&](std::size_t tile) { tileParts_[next[tile]++] = part; });
  }
}

Damage::Within Damage::PartsOf(const Rect& bounds, std::vector<int>& parts) const {
  if (bounds.IsEmpty() || tileStart_.size() != hashes_.size() + 1) return Within::None;
  // The whole pixels that the bounds reach into; the parts are made of whole pixels and never overlap.
  const Rect pixels = Rect::Between({std::floor(bounds.x), std::floor(bounds.y)},
                                    {std::ceil(bounds.Max().x), std::ceil(bounds.Max().y)});
  const Tiles tiles = TilesOf(bounds);
  float covered = 0;
  for (int row = tiles.top; row <= tiles.bottom; ++row) {
    for (int column = tiles.left; column <= tiles.right; ++column) {
      const std::size_t tile = static_cast<std::size_t>(row) * columns_ + column;
      for (int at = tileStart_[tile]; at < tileStart_[tile + 1]; ++at) {
        const int part = tileParts_[at];
        // A part is counted at the first tile that it shares with the bounds.
        const Tiles spans = PixelTilesOf(rects_[part]);
        if (row != std::max(tiles.top, spans.top) || column != std::max(tiles.left, spans.left)) continue;
        const Rect shared = rects_[part].Intersection(pixels);
        if (shared.IsEmpty()) continue;
        covered += shared.width * shared.height;
        if (std::ranges::find(parts, part) == parts.end()) parts.push_back(part);
      }
    }
  }
  return covered == 0 ? Within::None : covered >= pixels.width * pixels.height ? Within::Wholly : Within::Partly;
}

void Damage::Hash(const DrawList& list, Vec2 viewSize) {
  const Rect view = Rect::Between({}, viewSize);
  hashes_.assign(static_cast<std::size_t>(columns_) * rows_, kSeed);
  reaches_.resize(hashes_.size());
  for (std::vector<Reach>& reach : reaches_) reach.clear();
  restart_.assign(hashes_.size(), -1);
  bounds_.assign(list.QuadCount(), {});
  auto cover = list.covers.begin();
  for (const DrawList::Batch& batch : list.batches) {
    const Rect clip = batch.Scissor().Intersection(view);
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
          const std::size_t index = static_cast<std::size_t>(row) * columns_ + column;
          std::uint64_t& tile = hashes_[index];
          std::vector<Reach>& reach = reaches_[index];
          // What lies under an opaque quad over the whole tile cannot be seen, so the tile starts again from it.
          const Rect area = Rect{static_cast<float>(column * kTile), static_cast<float>(row * kTile), kTile, kTile};
          if (hides && hides->Hides(area.Intersection(view))) {
            tile = kSeed;
            reach.clear();
            restart_[index] = quad;
          }
          tile = Mix(tile, hash);
          reach.push_back({hash, quad});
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
