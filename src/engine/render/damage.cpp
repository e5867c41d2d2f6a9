#include "engine/render/damage.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <utility>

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

/// Whether every point of `area` lies beyond the circle.
bool Beyond(const DrawList::Round& round, const Rect& area) {
  const float x = std::clamp(round.center.x, area.x, area.Max().x) - round.center.x;
  const float y = std::clamp(round.center.y, area.y, area.Max().y) - round.center.y;
  return x * x + y * y > round.radius * round.radius;
}

}  // namespace

const std::vector<Rect>& Damage::Update(const DrawList& list, Vec2 viewSize, int firstDrawn) {
  const int columns = static_cast<int>(std::ceil(viewSize.x / kTile));
  const int rows = static_cast<int>(std::ceil(viewSize.y / kTile));
  whole_ = list.freshAtlas || columns != columns_ || rows != rows_ || viewSize != size_;
  newBackground_ = !whole_ && list.background != background_;
  background_ = list.background;
  columns_ = columns;
  rows_ = rows;
  size_ = viewSize;
  previous_.swap(hashes_);
  std::swap(previousReaches_, reaches_);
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
    if (newBackground_ && reaches_.from[tile] < 0) {
      changed_[tile] = kWholeTile;
      any = true;
      continue;
    }
    any |= changed_[tile] = hashes_[tile] != previous_[tile];
    if (newBackground_) coversLeft_.push_back(reaches_.from[tile]);
  }
  std::ranges::sort(coversLeft_);
  coversLeft_.erase(std::ranges::unique(coversLeft_).begin(), coversLeft_.end());
  if (any) Narrow();
  if (!any || std::ranges::none_of(changed_, [](std::uint8_t changed) { return changed != 0; })) return rects_;
  for (int scale = 1; scale == 1 || std::ssize(rects_) > kMostRects; scale *= 2) Gather(scale);
  Shrink();
  Join(firstDrawn);
  MapParts();
  return rects_;
}

void Damage::ListChanged(const Reaches& reaches, std::vector<std::vector<int>>& lists) const {
  for (std::size_t place = 0; place < reaches.count; ++place) {
    const Entry& entry = reaches.entries[place];
    const int slot = slots_[entry.tile];
    if (slot >= 0 && entry.quad >= reaches.from[entry.tile]) lists[slot].push_back(static_cast<int>(place));
  }
}

void Damage::Narrow() {
  narrowed_.assign(hashes_.size(), {});
  slots_.assign(hashes_.size(), -1);
  int slots = 0;
  // A tile that a new background shows through is taken whole, and needs no lists.
  for (std::size_t tile = 0; tile < hashes_.size(); ++tile) {
    if (changed_[tile] && changed_[tile] != kWholeTile) slots_[tile] = slots++;
  }
  for (std::vector<std::vector<int>>* lists : {&before_, &after_}) {
    lists->resize(std::max<std::size_t>(lists->size(), slots));
    for (int slot = 0; slot < slots; ++slot) (*lists)[slot].clear();
  }
  ListChanged(previousReaches_, before_);
  ListChanged(reaches_, after_);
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
    const std::vector<int>& before = before_[slots_[tile]];
    const std::vector<int>& after = after_[slots_[tile]];
    const auto hashBefore = [&](std::size_t i) { return previousReaches_.entries[before[i]].hash; };
    const auto hashAfter = [&](std::size_t i) { return reaches_.entries[after[i]].hash; };
    // What both lists draw first, and last, into the tile is the same, and gives the same pixels.
    const std::size_t most = std::min(before.size(), after.size());
    std::size_t first = 0;
    while (first < most && hashBefore(first) == hashAfter(first)) ++first;
    std::size_t last = 0;
    while (last < most - first && hashBefore(before.size() - 1 - last) == hashAfter(after.size() - 1 - last)) ++last;
    Vec2 min{area.Max()};
    Vec2 max{area.Min()};
    const auto take = [&](const Rect& bounds) {
      const Rect within = bounds.Intersection(area);
      if (within.IsEmpty()) return;
      TakeIn(min, max, within);
    };
    for (std::size_t i = first; i < before.size() - last; ++i)
      take(previousBounds_[previousReaches_.entries[before[i]].quad]);
    for (std::size_t i = first; i < after.size() - last; ++i) take(bounds_[reaches_.entries[after[i]].quad]);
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

void Damage::Weigh(int firstDrawn) {
  const int stride = columns_ + 1;
  costSums_.assign(static_cast<std::size_t>(stride) * (rows_ + 1), 0);
  // The costs of the tiles, from the quads that are drawn into the parts, which come last in the order drawn.
  std::vector<double>& costs = tileCosts_;
  costs.assign(hashes_.size(), 1);
  const std::span<const Entry> entries = std::span(reaches_.entries).first(reaches_.count);
  for (auto entry = std::ranges::lower_bound(entries, firstDrawn, {}, &Entry::quad); entry != entries.end(); ++entry) {
    if (entry->quad < reaches_.from[entry->tile]) continue;
    const int column = static_cast<int>(entry->tile) % columns_;
    const int row = static_cast<int>(entry->tile) / columns_;
    const Rect area{static_cast<float>(column * kTile), static_cast<float>(row * kTile), kTile, kTile};
    const Rect within = bounds_[entry->quad].Intersection(area);
    if (!within.IsEmpty()) costs[entry->tile] += within.width * within.height / (kTile * kTile);
  }
  for (int row = 0; row < rows_; ++row) {
    double rowSum = 0;
    for (int column = 0; column < columns_; ++column) {
      rowSum += costs[static_cast<std::size_t>(row) * columns_ + column];
      costSums_[static_cast<std::size_t>(row + 1) * stride + column + 1] =
          costSums_[static_cast<std::size_t>(row) * stride + column + 1] + rowSum;
    }
  }
}

double Damage::CostOf(const Rect& rect) const {
  const int stride = columns_ + 1;
  // The sum of the tiles' costs over the rows and columns from the first to the last given.
  const auto sum = [&](int top, int bottom, int left, int right) {
    const auto at = [&](int row, int column) { return costSums_[static_cast<std::size_t>(row) * stride + column]; };
    return at(bottom + 1, right + 1) - at(top, right + 1) - at(bottom + 1, left) + at(top, left);
  };
  const Tiles tiles = PixelTilesOf(rect);
  // How much of the first and last tile the rectangle spans, across and down; the tiles between are spanned whole.
  const float firstAcross = std::min(rect.Max().x, static_cast<float>((tiles.left + 1) * kTile)) - rect.x;
  const float lastAcross = rect.Max().x - std::max(rect.x, static_cast<float>(tiles.right * kTile));
  const float firstDown = std::min(rect.Max().y, static_cast<float>((tiles.top + 1) * kTile)) - rect.y;
  const float lastDown = rect.Max().y - std::max(rect.y, static_cast<float>(tiles.bottom * kTile));
  const auto across = [&](int top, int bottom) {
    if (tiles.left == tiles.right) return firstAcross * sum(top, bottom, tiles.left, tiles.left);
    return kTile * sum(top, bottom, tiles.left, tiles.right) +
           (firstAcross - kTile) * sum(top, bottom, tiles.left, tiles.left) +
           (lastAcross - kTile) * sum(top, bottom, tiles.right, tiles.right);
  };
  if (tiles.top == tiles.bottom) return firstDown * across(tiles.top, tiles.top);
  return kTile * across(tiles.top, tiles.bottom) + (firstDown - kTile) * across(tiles.top, tiles.top) +
         (lastDown - kTile) * across(tiles.bottom, tiles.bottom);
}

void Damage::Join(int firstDrawn) {
  if (rects_.size() < 2) return;
  Weigh(firstDrawn);
  struct Joined {
    Rect rect;
    /// The pixels of the parts it was joined from, what they cost, and how many parts they were.
    float area = 0;
    double cost = 0;
    int parts = 1;
  };
  std::vector<Joined> joined;
  joined.reserve(rects_.size());
  for (const Rect& rect : rects_) joined.push_back({rect, rect.width * rect.height, CostOf(rect)});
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
                    joined[first].cost + joined[second].cost, joined[first].parts + joined[second].parts};
        // Each pixel added costs at least its copy, so a join that adds too many pixels is refused before its cost is
        // summed: most pairs lie far apart.
        const auto worth = [&] {
          const float most = (into.parts - 1) * kPixelsPerPart;
          return into.rect.width * into.rect.height - into.area <= most && CostOf(into.rect) - into.cost <= most;
        };
        if (!worth()) continue;
        taken.assign({first, second});
        for (bool grew = true; grew && worth();) {
          grew = false;
          for (std::size_t other = 0; other < joined.size(); ++other) {
            if (std::ranges::find(taken, other) != taken.end() || !joined[other].rect.Overlaps(into.rect)) continue;
            into = {bounding(into.rect, joined[other].rect), into.area + joined[other].area,
                    into.cost + joined[other].cost, into.parts + joined[other].parts};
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
  reaches_.from.assign(hashes_.size(), -1);
  std::vector<Entry>& entries = reaches_.entries;
  std::size_t& count = reaches_.count;
  count = 0;
  bounds_.assign(list.QuadCount(), {});
  auto cover = list.covers.begin();
  auto round = list.rounds.begin();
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
      while (round != list.rounds.end() && round->quad < quad) ++round;
      const DrawList::Round* clearBeyond = round != list.rounds.end() && round->quad == quad ? &*round : nullptr;
      const Tiles tiles = TilesOf(bounds);
      // The entries are written in place, one after the other, since there are tens of thousands a frame. They grow
      // only as far as a list has needed, so that room that no list has used takes no memory.
      const std::size_t most =
          count + static_cast<std::size_t>(tiles.right - tiles.left + 1) * (tiles.bottom - tiles.top + 1);
      if (entries.size() < most) entries.resize(most);
      for (int row = tiles.top; row <= tiles.bottom; ++row) {
        for (int column = tiles.left; column <= tiles.right; ++column) {
          const std::size_t index = static_cast<std::size_t>(row) * columns_ + column;
          std::uint64_t& tile = hashes_[index];
          // What lies under an opaque quad over the whole tile cannot be seen, so the tile starts again from it.
          const Rect area = Rect{static_cast<float>(column * kTile), static_cast<float>(row * kTile), kTile, kTile};
          // A quad leaves the tiles beyond its circle as they were, and so does not reach into them.
          if (clearBeyond && Beyond(*clearBeyond, area)) continue;
          if (hides && hides->Hides(area.Intersection(view))) {
            tile = kSeed;
            reaches_.from[index] = quad;
          }
          tile = Mix(tile, hash);
          Entry& entry = entries[count++];
          entry.hash = hash;
          entry.quad = quad;
          entry.tile = static_cast<std::uint32_t>(index);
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
