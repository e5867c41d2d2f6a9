#include "engine/render/atlas.hpp"

#include <algorithm>
#include <utility>

namespace kib {
namespace {

constexpr int kMargin = 2;
constexpr int kShelfStep = 8;
constexpr float kTallestViewOnSmallPages = 1500;
/// Pages may grow to this many times what one frame needed.
constexpr float kSlack = 2;
constexpr int kTooManyPageChanges = 32;
constexpr int kFramesBetweenRepacks = 180;

/// Filtering mixes the colour of clear pixels into an edge, so they take the colour of a neighbour.
Bitmap WithMargin(const Bitmap& bitmap) {
  Bitmap padded(bitmap.Width() + 2 * kMargin, bitmap.Height() + 2 * kMargin, {255, 255, 255, 0});
  for (int y = 0; y < bitmap.Height(); ++y) {
    std::copy_n(bitmap.Data() + y * bitmap.Width(), bitmap.Width(), &padded.At(kMargin, y + kMargin));
  }
  const int width = padded.Width();
  const int neighbours[] = {-width - 1, -width + 1, width - 1, width + 1, -width, width, -1, 1};
  Pixel* const end = padded.Data() + width * (padded.Height() - 1) - 1;
  for (Pixel* pixel = padded.Data() + width + 1; pixel < end; ++pixel) {
    if (pixel->a != 0) continue;
    for (const int offset : neighbours) {
      if (const Pixel other = pixel[offset]; other.a != 0) *pixel = {other.r, other.g, other.b, 0};
    }
  }
  return padded;
}

}  // namespace

Quad AtlasRegion::QuadAt(const Rect& rect, Color color) const {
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
  const bool grown = Area() > firstFrameArea_;
  if (resized || Area() > firstFrameArea_ * kSlack || (grown && scattered_ && age_ >= kFramesBetweenRepacks)) {
    Reset(viewHeight > kTallestViewOnSmallPages ? 2 * kSmallPage : kSmallPage);
  }
}

void Atlas::EndFrame(DrawList& list) {
  if (age_ == 0) firstFrameArea_ = Area();
  age_ = std::min(age_ + 1, kFramesBetweenRepacks);
  int pageChanges = 0;
  for (std::size_t i = 1; i < list.batches.size(); ++i) pageChanges += list.batches[i].page != list.batches[i - 1].page;
  scattered_ = pageChanges > kTooManyPageChanges;

  list.pageSizes = pageSizes_;
  list.uploads = std::exchange(uploads_, {});
}

void Atlas::Reset(int pageSide) {
  static std::uint32_t generations = 0;
  generation_ = ++generations;
  pageSide_ = pageSide;
  age_ = 0;
  regions_.clear();
  shelves_.clear();
  uploads_.clear();
  pageSizes_.clear();
  shelves_.push_back({.page = AddPage(pageSide, pageSide)});
}

float Atlas::Area() const {
  float area = 0;
  for (const Vec2 size : pageSizes_) area += size.x * size.y;
  return area;
}

int Atlas::AddPage(int width, int height) {
  pageSizes_.push_back({static_cast<float>(width), static_cast<float>(height)});
  return static_cast<int>(pageSizes_.size()) - 1;
}

DrawList::Upload Atlas::Place(Bitmap bitmap) {
  const int width = bitmap.Width();
  const int height = bitmap.Height();
  if (std::max(width, height) > pageSide_ / 2) return {AddPage(width, height), 0, 0, std::move(bitmap)};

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
  if (const auto known = regions_.find(key); known != regions_.end()) return known->second;

  auto [bitmap, corner] = draw();
  if (bitmap.IsEmpty()) bitmap = Bitmap(1, 1);
  const DrawList::Upload& upload = uploads_.emplace_back(Place(WithMargin(bitmap)));
  const Vec2 page = pageSizes_[upload.page];
  const Vec2 size{static_cast<float>(bitmap.Width()), static_cast<float>(bitmap.Height())};
  const Rect uv{(upload.x + kMargin) / page.x, (upload.y + kMargin) / page.y, size.x / page.x, size.y / page.y};
  return regions_[key] = {upload.page, uv, size, corner};
}

AtlasRegion Atlas::Solid() {
  AtlasRegion region = Get({}, [] { return PlacedBitmap{Bitmap(3, 3, Pixel::From({}))}; });
  region.uv = Rect::Around(region.uv.Center(), {});
  return region;
}

}  // namespace kib
