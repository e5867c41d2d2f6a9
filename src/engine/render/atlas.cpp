/*
 * Packs pictures onto pages in rows called shelves, and remembers by key where each one went. Get
 * draws a picture only when its key is new, places it with a margin, queues its pixels for upload
 * and notes where it is opaque or round, which IsOpaque and ClearBeyond later answer from.
 * BeginFrame may empty everything, so it comes before the frame's calls of Get, and EndFrame comes
 * after them to hand over the queued pixels and measure how well the packing still serves.
 */
#include "engine/render/atlas.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/plain_texels.hpp"

namespace kib {
namespace {

// QuadAt shows one of these texels on each side, and filtering at its edge reaches into the second
// instead of the next picture.
constexpr int kMargin = 2;
constexpr int kShelfStep = 8;
constexpr float kTallestViewOnSmallPages = 1500;
/// Pages may grow to this many times what one frame needed.
constexpr float kSlack = 2;
constexpr int kTooManyPageChanges = 32;
constexpr int kFramesBetweenRepacks = 180;
/// How far, in texels, the point that filtering samples may stray from where the corners' coordinates put it, through
/// rounding on the way.
constexpr float kSampleStray = 1 / 16.0f;
/// Smaller pictures reach into too few tiles for what lies beyond their circle to matter.
constexpr int kLeastRoundSide = 128;
/// A picture whose circle reaches this share of the way to its corners leaves too little beyond it.
constexpr float kRoundestShare = 0.9f;

/// Filtering mixes the colour of clear pixels into an edge, so they take the colour of a neighbour.
Bitmap WithMargin(const Bitmap& bitmap) {
  Bitmap padded(bitmap.Width() + 2 * kMargin, bitmap.Height() + 2 * kMargin, {255, 255, 255, 0});
  for (int y = 0; y < bitmap.Height(); ++y) {
    std::copy_n(bitmap.Data() + y * bitmap.Width(), bitmap.Width(), &padded.At(kMargin, y + kMargin));
  }
  const int width = padded.Width();
  // The last neighbour that is not clear wins, so those at the sides come after the diagonal ones.
  const int neighbours[] = {-width - 1, -width + 1, width - 1, width + 1, -width, width, -1, 1};
  Pixel* const end = padded.Data() + width * (padded.Height() - 1) - 1;
  for (Pixel* pixel = padded.Data() + width + 1; pixel < end; ++pixel) {
    if (pixel->a != 0) continue;
    for (const int offset : neighbours) {
      // Alpha stays 0, so a pixel filled here is no source for the next ones, and colour spreads
      // by one pixel only.
      if (const Pixel other = pixel[offset]; other.a != 0) *pixel = {other.r, other.g, other.b, 0};
    }
  }
  return padded;
}

}  // namespace

Quad AtlasRegion::QuadAt(const Rect& rect, Color color) const {
  // A picture 10 texels wide grows by 1.2 to 12, one more on each side. The rectangle grows by the
  // same share, so the picture itself still fills `rect`.
  const Vec2 growth{1 + 2 / size.x, 1 + 2 / size.y};
  return MakeQuad(Rect::Around(rect.Center(), rect.Size() * growth), Rect::Around(uv.Center(), uv.Size() * growth),
                  color);
}

std::size_t Atlas::KeyHash::operator()(const AtlasKey& key) const {
  constexpr std::size_t kPrime = 1000003;
  std::size_t hash = key.id * kPrime + static_cast<std::size_t>(key.kind);
  for (const int part : key.variant) hash = hash * kPrime + part;
  return hash;
}

void Atlas::BeginFrame(float viewHeight) {
  const bool resized = std::exchange(viewHeight_, viewHeight) != viewHeight;
  // Without growth, the pages hold no more than the first frame put there, and packing again would
  // gain nothing.
  const bool grown = Area() > firstFrameArea_;
  if (resized || Area() > firstFrameArea_ * kSlack || (grown && scattered_ && age_ >= kFramesBetweenRepacks)) {
    Reset(viewHeight > kTallestViewOnSmallPages ? 2 * kSmallPage : kSmallPage);
  }
}

void Atlas::EndFrame(DrawList& list) {
  // Reset sets the age to 0, so this measures what a single frame needs, and must run before the
  // age goes up.
  if (age_ == 0) firstFrameArea_ = Area();
  age_ = std::min(age_ + 1, kFramesBetweenRepacks);
  int pageChanges = 0;
  for (std::size_t i = 1; i < list.batches.size(); ++i) pageChanges += list.batches[i].page != list.batches[i - 1].page;
  scattered_ = pageChanges > kTooManyPageChanges;

  list.pageSizes = pageSizes_;
  list.uploads = std::exchange(uploads_, {});
  list.freshAtlas = std::exchange(startedAfresh_, false);
  list.plain = plain_;
}

void Atlas::Reset(int pageSide) {
  // Shared by all atlases, so that no two of them ever have the same generation.
  static std::uint32_t generations = 0;
  generation_ = ++generations;
  startedAfresh_ = true;
  pageSide_ = pageSide;
  age_ = 0;
  regions_.clear();
  shelves_.clear();
  uploads_.clear();
  pageSizes_.clear();
  opaqueRuns_.clear();
  rounds_.clear();
  // Lists given out before keep theirs.
  plain_ = std::make_shared<PlainTexels>();
  // This shelf has height 0, so no picture fits on it, but Place can count on a last shelf to put
  // the next one below.
  shelves_.push_back({.page = AddPage(pageSide, pageSide)});
}

float Atlas::Area() const {
  float area = 0;
  for (const Vec2 size : pageSizes_) area += size.x * size.y;
  return area;
}

// The lists indexed by page must all grow together here.
int Atlas::AddPage(int width, int height) {
  pageSizes_.push_back({static_cast<float>(width), static_cast<float>(height)});
  opaqueRuns_.emplace_back(height);
  rounds_.emplace_back();
  plain_->AddPage(width, height);
  return static_cast<int>(pageSizes_.size()) - 1;
}

DrawList::Upload Atlas::Place(Bitmap bitmap) {
  const int width = bitmap.Width();
  const int height = bitmap.Height();
  // A picture this large gets a page of just its size and no shelf, so shelves go on filling the
  // page they were on.
  if (std::max(width, height) > pageSide_ / 2) return {AddPage(width, height), 0, 0, std::move(bitmap)};

  // A height of 21 becomes 24, and shelves from 24 to 36 high will do. The upper limit keeps low
  // pictures from wasting high shelves.
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& shelf) {
    return shelf.height >= height && shelf.height <= shelfHeight * 3 / 2 && shelf.used + width <= pageSide_;
  });
  if (shelf == shelves_.end()) {
    Shelf next{shelves_.back().page, shelves_.back().y + shelves_.back().height, shelfHeight};
    if (next.y + shelfHeight > pageSide_) next = {AddPage(pageSide_, pageSide_), 0, shelfHeight};
    shelf = shelves_.insert(shelves_.end(), next);
  }
  return {shelf->page, std::exchange(shelf->used, shelf->used + width), shelf->y, std::move(bitmap)};
}

const AtlasRegion& Atlas::Get(const AtlasKey& key, FunctionRef<PlacedBitmap()> draw) {
  // The reference stays valid while other pictures are added, since the map never moves its
  // elements, but not beyond a Reset.
  if (const auto known = regions_.find(key); known != regions_.end()) return known->second;

  auto [bitmap, corner] = draw();
  if (bitmap.IsEmpty()) bitmap = Bitmap(1, 1);
  const DrawList::Upload& upload = uploads_.emplace_back(Place(WithMargin(bitmap)));
  NoteOpaqueRuns(upload);
  NoteRound(upload);
  // Only shapes are drawn from a point of their picture.
  if (key.kind == AtlasKey::Kind::Solid || key.kind == AtlasKey::Kind::Corner) {
    plain_->Note(upload.page, upload.x, upload.y, upload.bitmap);
  }
  // This can only be read after Place, which may have added the page.
  const Vec2 page = pageSizes_[upload.page];
  const Vec2 size{static_cast<float>(bitmap.Width()), static_cast<float>(bitmap.Height())};
  const Rect uv{(upload.x + kMargin) / page.x, (upload.y + kMargin) / page.y, size.x / page.x, size.y / page.y};
  return regions_[key] = {upload.page, uv, size, corner};
}

void Atlas::NoteOpaqueRuns(const DrawList::Upload& upload) {
  std::vector<std::vector<Run>>& rows = opaqueRuns_[upload.page];
  const Bitmap& bitmap = upload.bitmap;
  for (int y = 0; y < bitmap.Height(); ++y) {
    const Pixel* pixels = bitmap.Data() + static_cast<std::ptrdiff_t>(y) * bitmap.Width();
    std::vector<Run>& runs = rows[upload.y + y];
    for (int x = 0; x < bitmap.Width();) {
      if (pixels[x].a != 255) {
        ++x;
        continue;
      }
      const int begin = x;
      while (x < bitmap.Width() && pixels[x].a == 255) ++x;
      if (x - begin < 2) continue;
      const Run run{static_cast<std::uint16_t>(upload.x + begin), static_cast<std::uint16_t>(upload.x + x)};
      // IsOpaque searches the runs by where they begin, so they must stay sorted. The clear
      // margins keep runs of different pictures from touching, so none need merging.
      runs.insert(std::ranges::upper_bound(runs, run.begin, {}, &Run::begin), run);
    }
  }
}

void Atlas::NoteRound(const DrawList::Upload& upload) {
  const Bitmap& bitmap = upload.bitmap;
  if (std::min(bitmap.Width(), bitmap.Height()) < kLeastRoundSide) return;
  const Vec2 middle{bitmap.Width() / 2.0f, bitmap.Height() / 2.0f};
  // Along a row, the texels that are not clear and lie farthest from the middle are its first and its last.
  float farthest = 0;
  for (int y = 0; y < bitmap.Height(); ++y) {
    const Pixel* pixels = bitmap.Data() + static_cast<std::ptrdiff_t>(y) * bitmap.Width();
    int first = 0;
    while (first < bitmap.Width() && pixels[first].a == 0) ++first;
    // A wholly clear row has no last texel, and the search for it below would run off the row.
    if (first == bitmap.Width()) continue;
    int last = bitmap.Width() - 1;
    while (pixels[last].a == 0) --last;
    const float down = y + 0.5f - middle.y;
    for (const int x : {first, last}) {
      const float across = x + 0.5f - middle.x;
      farthest = std::max(farthest, across * across + down * down);
    }
  }
  const float corner = middle.x * middle.x + middle.y * middle.y;
  // Both sides are squares, which saves a root. A disc that touches all four sides of a square
  // reaches about 0.71 of the way and is noted, while a filled square is not.
  if (farthest >= kRoundestShare * kRoundestShare * corner) return;
  const Vec2 at{static_cast<float>(upload.x), static_cast<float>(upload.y)};
  rounds_[upload.page].push_back(
      {Rect{at.x, at.y, static_cast<float>(bitmap.Width()), static_cast<float>(bitmap.Height())}, at + middle,
       std::sqrt(farthest)});
}

std::optional<Atlas::Clearing> Atlas::ClearBeyond(int page, const Rect& uv) const {
  if (page < 0 || page >= std::ssize(rounds_)) return std::nullopt;
  const Vec2 size = pageSizes_[page];
  const Rect texels{uv.x * size.x, uv.y * size.y, uv.width * size.x, uv.height * size.y};
  for (const Round& round : rounds_[page]) {
    // The noted texels include the margin, so the part that QuadAt shows also lies within them.
    if (texels.x >= round.texels.x && texels.y >= round.texels.y && texels.Max().x <= round.texels.Max().x &&
        texels.Max().y <= round.texels.Max().y) {
      return Clearing{{round.center.x / size.x, round.center.y / size.y}, round.radius, size};
    }
  }
  return std::nullopt;
}

bool Atlas::IsOpaque(int page, const Rect& uv) const {
  // One infinite or undefined number spoils the whole sum, so a single test covers all four before
  // they are turned into integers.
  if (page < 0 || page >= std::ssize(pageSizes_) || !std::isfinite(uv.x + uv.y + uv.width + uv.height)) return false;
  const Vec2 size = pageSizes_[page];
  // Filtering mixes the two texels whose centres lie nearest to a point along each side; beyond the page it takes
  // the edge's.
  const auto span = [](float from, float to, float side) {
    // From 10.5 to 12.5 texels, for example, this gives 9 to 13: 9.94 rounds down to 9, and 12.06
    // to 12, plus the one after it.
    const float last = side - 1;
    return std::pair{static_cast<int>(std::clamp(std::floor(from * side - 0.5f - kSampleStray), 0.0f, last)),
                     static_cast<int>(std::clamp(std::floor(to * side - 0.5f + kSampleStray) + 1, 0.0f, last))};
  };
  const auto [left, right] = span(uv.x, uv.Max().x, size.x);
  const auto [top, bottom] = span(uv.y, uv.Max().y, size.y);
  const std::vector<std::vector<Run>>& rows = opaqueRuns_[page];
  for (int y = top; y <= bottom; ++y) {
    const std::vector<Run>& runs = rows[y];
    // The last run that begins at or before `left` must reach past `right`; no other run could
    // cover the whole span.
    const auto after = std::ranges::upper_bound(runs, left, {}, &Run::begin);
    if (after == runs.begin() || std::prev(after)->end <= right) return false;
  }
  return true;
}

AtlasRegion Atlas::Solid() {
  // Three texels a side are just what IsOpaque asks for around the middle point: 1.5 gives texels
  // 0 to 2.
  AtlasRegion region = Get({}, [] { return PlacedBitmap{Bitmap(3, 3, Pixel::From({}))}; });
  region.uv = Rect::Around(region.uv.Center(), {});
  return region;
}

}  // namespace kib
