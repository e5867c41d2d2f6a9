#include "engine/render/renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/render/plain_texels.hpp"
#include "platform/window.hpp"

namespace kib {
namespace {

constexpr std::array kQuadIndices = {0, 1, 2, 0, 2, 3};
/// The first quads are kept as a picture once they have stayed as they were for this many frames, and when they cover
/// the view at least this many times over: less costs more to keep than to draw again.
constexpr int kSteadyFrames = 8;
constexpr float kViewsWorthKeeping = 1;
/// Cells that tile the view once have edges that fall between pixels, and the areas of their bounds, added even in
/// double precision, may come to a hair less than the view's.
constexpr double kRoundingPixels = 1;
/// A run of quads that sample only plain white is drawn without the page where it fills at least this many pixels, as
/// veils, washes and large panels do. Each switch between the two takes the driver a record of its state, a block of
/// 64 KiB held until the next frame, and a smaller run, such as a card's face between the pips of the cards around it,
/// spares fewer texels than it costs; a larger bound would have the menu's panels at 1920 x 1080 fetch their texels
/// again, which costs more than the blocks spare.
constexpr float kPlainRunPixels = 128 * 128;
/// A part is split along a cover only where the cover hides this many of its pixels, and into at most so many pieces
/// in all: each piece costs a draw call for every run of quads that reach out of it.
constexpr float kLeastSplitPixels = 48 * 48;
constexpr int kMostPieces = 64;
/// What a split must spare, in pixels of the quads under the cover: each of its new pieces costs draw calls, and a
/// draw call costs about as much as filling a few thousand pixels.
constexpr float kSplitWorthPixels = 8 * 64 * 64;
/// The software driver takes a record of its state, most of a block of 64 KiB, for each draw call after a change of
/// clip, texture or blending, and gives a frame's blocks back only once that frame is drawn. A frame drawn in parts
/// without a kept picture makes such a call for each batch in each part it reaches, as a screen's first frames do.
/// Once such a frame has made the first number of calls, it is handed over in runs of the second, and each run's
/// blocks are taken again by the run after the next. A run costs the driver a pass of its own over the parts, so a
/// frame of fewer calls, or one drawn over a kept picture, is handed over at once.
constexpr int kCallsBeforeRuns = 48;
constexpr int kCallsPerRun = 16;

bool SameState(const DrawList::Batch& a, const DrawList::Batch& b) {
  return a.page == b.page && a.additive == b.additive && a.clip == b.clip && a.firstQuad == b.firstQuad;
}

/// How many of the list's first quads are those given, in batches of the same state.
int CommonQuads(const DrawList& list, const std::vector<Quad>& quads, const std::vector<DrawList::Batch>& batches) {
  int common = 0;
  for (std::size_t i = 0; i < std::min(list.batches.size(), batches.size()); ++i) {
    const DrawList::Batch& batch = list.batches[i];
    if (!SameState(batch, batches[i])) break;
    const int most = std::min(batch.quads, batches[i].quads);
    int same = 0;
    while (same < most &&
           std::memcmp(&list.quads[batch.firstQuad + same], &quads[batch.firstQuad + same], sizeof(Quad)) == 0) {
      ++same;
    }
    common = batch.firstQuad + same;
    if (same < batch.quads || same < batches[i].quads) break;
  }
  return common;
}

/// The first of the covers, which are in the order of their quads, that is drawn after the quad and hides the area.
std::vector<DrawList::Cover>::const_iterator LaterCover(const std::vector<DrawList::Cover>& covers, int quad,
                                                        const Rect& area) {
  return std::find_if(std::ranges::upper_bound(covers, quad, {}, &DrawList::Cover::quad), covers.end(),
                      [&](const DrawList::Cover& cover) { return cover.Hides(area); });
}

SDL_Rect ToSdl(const Rect& rect) {
  return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
          static_cast<int>(rect.height)};
}

/// The stage's background is meant to be seen through a veil, and would glare in the bars above and below the view.
void PaintLetterbox(SDL_Renderer* renderer, const Window& window) {
  const Rect view = window.View();
  const Vec2 size = window.PixelSize();
  if (view.height == size.y) return;
  const SDL_Rect bars[] = {ToSdl({0, 0, size.x, view.y}), ToSdl({0, view.Max().y, size.x, size.y - view.Max().y})};
  // Plain quads leave their blending set for what is filled next.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderFillRects(renderer, bars, std::size(bars));
}

}  // namespace

const DrawList& Renderer::List(Stage& stage) { return builder_.Build(stage, window_.View().Size()); }

void Renderer::UpdatePages(const DrawList& list) {
  pages_.resize(list.pageSizes.size());
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    const Vec2 size = list.pageSizes[i];
    if (pages_[i].size == size) continue;
    SDL_Texture* texture = SDL_CreateTexture(window_.NativeRenderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             static_cast<int>(size.x), static_cast<int>(size.y));
    if (!texture) throw std::runtime_error(fmt::format("Cannot make a texture: {}", SDL_GetError()));
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    pages_[i] = {{texture, SDL_DestroyTexture}, size};
    damage_.Forget();
  }
  for (const auto& [page, x, y, bitmap] : list.uploads) {
    const SDL_Rect place{x, y, bitmap.Width(), bitmap.Height()};
    SDL_UpdateTexture(pages_[page].texture.get(), &place, bitmap.Data(), bitmap.Width() * sizeof(Pixel));
  }
}

Renderer::Renderer(Window& window) : window_(window) { LookUpSync(); }

void Renderer::Submit(const DrawList& list) {
  callsInRun_ = 0;
  inRuns_ = false;
  // Every run of the last frame was drawn before it was shown.
  if (drawing_) sync_.remove(std::exchange(drawing_, nullptr));
  UpdatePages(list);
  EnsureIndices(list.QuadCount());

  const Vec2 size = window_.PixelSize();
  const Rect view = window_.View();
  changed_.clear();
  if (size != windowSize_ || window_.LostKeptFrame()) damage_.Forget();
  windowSize_ = size;
  if (!window_.KeepsFrames()) {
    SubmitWhole(list);
    changed_.push_back(Rect::Between({}, size));
    return;
  }

  // The picture kept so far is mostly kept on, so what lies above it is what the parts will draw.
  const std::vector<Rect>& parts = damage_.Update(list, view.Size(), kept_.quads);
  FollowSteadyQuads(list);
  // An atlas that started afresh, a new background or a new size may show through what was kept, and so may what the
  // picture left undrawn once the quads above it no longer hide it.
  const bool stale =
      damage_.IsWhole() || damage_.NewBackground() || steadyQuads_ < kept_.quads || kept_.size != view.Size();
  if (stale || (kept_.quads > 0 && !KeptStillHidden(list))) {
    // Only what hid the picture's undrawn places moved on, as cards do over a table's cloth. A picture kept anew with
    // the places that they hide now left undrawn would soon be dropped again, each time with a frame drawn whole. An
    // atlas that starts afresh, a new page or a new size tells nothing of how those quads move.
    if (!damage_.IsWhole()) kept_.coversAboveMove = !stale;
    kept_.quads = 0;
  }
  // A frame that is drawn whole anyway keeps the picture on the way; else it is kept once the quads have stayed. A
  // background that moves on in the next frame would drop it at once, as the drifting colour's steps come in runs.
  const bool lasts = !list.nextBackground || *list.nextBackground == list.background;
  const bool keep = (damage_.IsWhole() || (!kept_.quads && !parts.empty())) && lasts && WorthKeeping(view.Size());
  // Under a new background the picture can be kept from the parts alone where all that lies outside them is hidden
  // by opaque quads above it, which every part drawn from it draws again.
  const bool keepFromParts = keep && damage_.NewBackground() &&
                             std::ranges::all_of(damage_.CoversLeft(), [&](int quad) { return quad >= steadyQuads_; });
  if ((keep && !keepFromParts) || damage_.IsWhole()) {
    SubmitWhole(list, keep ? steadyQuads_ : 0);
    changed_.push_back(Rect::Between({}, size));
    return;
  }
  // A frame that changed nothing leaves what is shown as it is.
  if (parts.empty()) return;
  SDL_Renderer* renderer = window_.NativeRenderer();
  const SDL_Rect viewport = ToSdl(view);
  SDL_RenderSetViewport(renderer, &viewport);
  inRuns_ = sync_.fence && !keepFromParts && kept_.quads == 0;
  if (keepFromParts) {
    SubmitKeeping(list, parts, steadyQuads_);
  } else {
    LayUnder(list, parts);
    SubmitParts(list, parts, kept_.quads, list.QuadCount(), false);
  }
  for (const Rect& part : parts) changed_.push_back({part.x + view.x, part.y + view.y, part.width, part.height});
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderSetViewport(renderer, nullptr);
}

/// Draws the parts over the background, keeps the picture of the first quads from what they then hold, and draws the
/// rest over it. Outside the parts the view holds what opaque quads above the picture drew there, which the picture
/// notes as left undrawn.
void Renderer::SubmitKeeping(const DrawList& list, const std::vector<Rect>& parts, int keptQuads) {
  kept_.hidden.clear();
  LayUnder(list, parts);
  SubmitParts(list, parts, 0, keptQuads, true);
  KeepPicture(keptQuads);
  for (const int quad : damage_.CoversLeft()) {
    const auto cover = std::ranges::lower_bound(list.covers, quad, {}, &DrawList::Cover::quad);
    kept_.NoteHidden(cover->rect);
  }
  SubmitParts(list, parts, keptQuads, list.QuadCount(), false);
}

/// What the parts are drawn over: the kept picture, or else the background.
void Renderer::LayUnder(const DrawList& list, const std::vector<Rect>& parts) {
  SDL_Renderer* renderer = window_.NativeRenderer();
  EnsureIndices(std::ssize(parts));
  SDL_RenderSetClipRect(renderer, nullptr);
  if (kept_.quads > 0) {
    picked_.clear();
    const Rect picture = Rect::Between({}, kept_.size);
    for (const Rect& part : parts) {
      const Vec2 min = part.Min();
      const Vec2 max = part.Max();
      const auto row = [&](float y) { return kept_.upsideDown ? 1 - y / picture.height : y / picture.height; };
      const Vec2 uvMin{min.x / picture.width, row(min.y)};
      const Vec2 uvMax{max.x / picture.width, row(max.y)};
      picked_.push_back(
          {{{min, uvMin}, {{max.x, min.y}, {uvMax.x, uvMin.y}}, {max, uvMax}, {{min.x, max.y}, {uvMin.x, uvMax.y}}}});
    }
    DrawQuads(kept_.texture.get(), &picked_[0][0], std::ssize(picked_));
  } else {
    std::vector<SDL_Rect> areas;
    for (const Rect& part : parts) areas.push_back(ToSdl(part));
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, list.background.r, list.background.g, list.background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRects(renderer, areas.data(), static_cast<int>(areas.size()));
  }
}

bool Renderer::WorthKeeping(Vec2 viewSize) const {
  if (steadyFrames_ < kSteadyFrames) return false;
  const std::vector<Rect>& bounds = damage_.QuadBounds();
  // Added in single precision, the areas of hundreds of cells lose pixels to the rounding of the sum itself.
  double area = 0;
  for (int quad = 0; quad < steadyQuads_; ++quad) area += static_cast<double>(bounds[quad].width) * bounds[quad].height;
  return area + kRoundingPixels >= kViewsWorthKeeping * viewSize.x * viewSize.y;
}

void Renderer::FollowSteadyQuads(const DrawList& list) {
  const int common = CommonQuads(list, lastQuads_, lastBatches_);
  steadyFrames_ = common == steadyQuads_ ? steadyFrames_ + 1 : 0;
  steadyQuads_ = common;
  lastQuads_.assign(list.quads.begin(), list.quads.begin() + list.QuadCount());
  lastBatches_ = list.batches;
}

void Renderer::SubmitWhole(const DrawList& list, int keptQuads) {
  SDL_Renderer* renderer = window_.NativeRenderer();
  const SDL_Rect view = ToSdl(window_.View());
  SDL_SetRenderDrawColor(renderer, list.background.r, list.background.g, list.background.b, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  PaintLetterbox(renderer, window_);
  SDL_RenderSetViewport(renderer, &view);
  // Where frames are kept the damage knows every quad's bounds, and what is hidden need not be drawn.
  const bool leaveOutHidden = window_.KeepsFrames() && !std::exchange(everyQuad_, false);
  const auto draw = [&](int firstQuad, int endQuad) {
    if (leaveOutHidden) {
      DrawUnhidden(list, firstQuad, endQuad, keptQuads, list.QuadCount());
    } else {
      DrawBatches(list, firstQuad, endQuad);
    }
  };
  kept_.hidden.clear();
  if (keptQuads > 0) {
    if (leaveOutHidden && kept_.coversAboveMove) {
      // Only what the picture's own quads hide is left out of it.
      DrawUnhidden(list, 0, keptQuads, keptQuads, keptQuads);
    } else {
      draw(0, keptQuads);
    }
    KeepPicture(keptQuads);
  }
  draw(keptQuads, list.QuadCount());
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderSetViewport(renderer, nullptr);
}

/// Reads back what has been drawn, so that drawing from the picture gives the very same pixels.
void Renderer::KeepPicture(int quads) {
  SDL_Renderer* renderer = window_.NativeRenderer();
  const SDL_Rect view = ToSdl(window_.View());
  const Vec2 size{static_cast<float>(view.w), static_cast<float>(view.h)};
  if (kept_.size != size) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, view.w, view.h);
    if (!texture) throw std::runtime_error(fmt::format("Cannot make a texture: {}", SDL_GetError()));
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    kept_.texture = {texture, SDL_DestroyTexture};
    kept_.size = size;
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  kept_.upsideDown = CopiedIntoPicture(view);
  if (kept_.upsideDown) {
    kept_.quads = quads;
    kept_.pixels = {};
    return;
  }
  // Kept from picture to picture: the background can change every few frames, and fresh memory costs its faults.
  std::vector<Pixel>& pixels = kept_.pixels;
  pixels.resize(static_cast<std::size_t>(view.w) * view.h);
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), view.w * sizeof(Pixel)) == 0 &&
      SDL_UpdateTexture(kept_.texture.get(), nullptr, pixels.data(), view.w * sizeof(Pixel)) == 0) {
    kept_.quads = quads;
  }
}

/// Where the driver is OpenGL, the picture is copied from what was drawn within the driver, which takes no copy of it
/// in memory nor any conversion on the way. OpenGL's rows go upwards, so the picture's rows are then upside down.
bool Renderer::CopiedIntoPicture(const SDL_Rect& view) {
  using CopyIntoTexture =
      void (*)(unsigned target, int level, int x, int y, int fromX, int fromY, int width, int height);
  constexpr unsigned kTexture2d = 0x0DE1;
  SDL_Renderer* renderer = window_.NativeRenderer();
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name != std::string_view("opengl")) return false;
  const auto copy = reinterpret_cast<CopyIntoTexture>(SDL_GL_GetProcAddress("glCopyTexSubImage2D"));
  if (!copy) return false;
  SDL_RenderFlush(renderer);
  float width = 0;
  float height = 0;
  if (SDL_GL_BindTexture(kept_.texture.get(), &width, &height) != 0) return false;
  // A texture of another kind than a plain two-dimensional one is measured in texels.
  const bool plain = width == 1 && height == 1;
  if (plain)
    copy(kTexture2d, 0, 0, 0, view.x, static_cast<int>(window_.PixelSize().y) - view.y - view.h, view.w, view.h);
  SDL_GL_UnbindTexture(kept_.texture.get());
  return plain;
}

void Renderer::DrawBatches(const DrawList& list, int firstQuad, int endQuad) {
  SDL_Renderer* renderer = window_.NativeRenderer();
  for (const DrawList::Batch& batch : list.batches) {
    const int first = std::max(firstQuad, batch.firstQuad);
    const int end = std::min(endQuad, batch.firstQuad + batch.quads);
    if (first >= end) continue;
    const SDL_Rect clip = ToSdl(batch.clip);
    SDL_RenderSetClipRect(renderer, &clip);
    DrawQuads(list, batch, &list.quads[first], end - first, batch.clip);
  }
}

void Renderer::Kept::NoteHidden(const Rect& area) {
  if (std::ranges::find(hidden, area) == hidden.end()) hidden.push_back(area);
}

bool Renderer::KeptStillHidden(const DrawList& list) const {
  return std::ranges::all_of(kept_.hidden, [&](const Rect& area) {
    return LaterCover(list.covers, kept_.quads - 1, area) != list.covers.end();
  });
}

/// A quad that an opaque one drawn later hides wholly leaves the pixels as they would be. Where that opaque quad lies
/// above the kept picture, the picture is left undrawn there, and the cover's place is noted.
void Renderer::DrawUnhidden(const DrawList& list, int firstQuad, int endQuad, int keptQuads, int hidingEnd) {
  SDL_Renderer* renderer = window_.NativeRenderer();
  const auto coversEnd = std::ranges::lower_bound(list.covers, hidingEnd, {}, &DrawList::Cover::quad);
  const Rect view = Rect::Between({}, window_.View().Size());
  const std::vector<Rect>& bounds = damage_.QuadBounds();
  for (const DrawList::Batch& batch : list.batches) {
    const int first = std::max(firstQuad, batch.firstQuad);
    const int end = std::min(endQuad, batch.firstQuad + batch.quads);
    if (first >= end) continue;
    const Rect clip = batch.Scissor().Intersection(view);
    if (clip.IsEmpty()) continue;
    const SDL_Rect sdlClip = ToSdl(batch.clip);
    SDL_RenderSetClipRect(renderer, &sdlClip);
    int run = first;
    for (int quad = first; quad < end; ++quad) {
      // A quad beside the clip draws nothing, and one that a later quad hides changes nothing.
      const Rect area = bounds[quad].Intersection(clip);
      auto cover = area.IsEmpty() ? list.covers.end() : LaterCover(list.covers, quad, area);
      if (cover >= coversEnd) cover = list.covers.end();
      const bool drawn = !area.IsEmpty() && cover == list.covers.end();
      if (drawn) continue;
      if (quad > run) DrawQuads(list, batch, &list.quads[run], quad - run, batch.clip);
      run = quad + 1;
      if (quad < keptQuads && cover != list.covers.end() && cover->quad >= keptQuads) kept_.NoteHidden(cover->rect);
    }
    if (end > run) DrawQuads(list, batch, &list.quads[run], end - run, batch.clip);
  }
}

/// The quads from `firstQuad` up to `endQuad` that reach into the parts, over what was laid under them. The parts do
/// not overlap, so a quad that lies wholly within them is drawn once, unclipped, with the others of its batch; only one
/// that reaches out of them is drawn for each part that it reaches into, clipped to it. A batch that this would split
/// into many calls is drawn part by part instead, and parts cut into pieces along covers are drawn as pieces either
/// way. Each pixel still gets its quads in the list's order, save those that an opaque quad drawn later hides; where
/// `keeping`, those quads go into the kept picture, and the places that quads from `endQuad` on hide are noted.
void Renderer::SubmitParts(const DrawList& list, const std::vector<Rect>& parts, int firstQuad, int endQuad,
                           bool keeping) {
  SDL_Renderer* renderer = window_.NativeRenderer();
  const Rect view = Rect::Between({}, window_.View().Size());
  const std::vector<Rect>& bounds = damage_.QuadBounds();
  // The opaque quads drawn into the parts. A quad that one drawn later hides wherever it reaches into a part need not
  // be drawn there.
  hiding_.clear();
  for (const DrawList::Cover& cover : list.covers) {
    reached_.clear();
    if (cover.quad >= firstQuad && damage_.PartsOf(cover.rect, reached_) != Damage::Within::None) {
      hiding_.push_back(cover);
    }
  }
  const auto hidden = [&](int quad, const Rect& area) {
    const auto cover = LaterCover(hiding_, quad, area);
    if (cover == hiding_.end()) return false;
    if (keeping && cover->quad >= endQuad) kept_.NoteHidden(cover->rect);
    return true;
  };
  // Where a cover hides much of a part, the part is drawn as pieces, so that what lies under the cover is left out
  // of the piece within it.
  const bool split = SplitParts(parts, firstQuad);
  const std::vector<Rect>& pieces = split ? pieces_ : parts;
  // Where the quad lies as to the pieces. One within the pieces that a cover hides in some of them, but not all, is
  // drawn as one reaching out, clipped to each, so that the piece within the cover leaves it out.
  const auto reach = [&](int quad, std::vector<int>& reached) {
    const Damage::Within within = split ? PiecesOf(bounds[quad], reached) : damage_.PartsOf(bounds[quad], reached);
    if (within == Damage::Within::Wholly && split && !hidden(quad, bounds[quad]) &&
        std::ranges::any_of(reached,
                            [&](int piece) { return hidden(quad, bounds[quad].Intersection(pieces[piece])); })) {
      return Damage::Within::Partly;
    }
    return within;
  };
  for (const DrawList::Batch& batch : list.batches) {
    if (batch.firstQuad + batch.quads <= firstQuad) continue;
    if (batch.firstQuad >= endQuad) break;
    const Rect clip = batch.Scissor().Intersection(view);
    if (clip.IsEmpty()) continue;
    const int batchEnd = std::min(endQuad, batch.firstQuad + batch.quads);
    if (DrawnPartByPart(list, batch, clip, pieces, firstQuad, batchEnd, reach, hidden)) continue;
    // Runs of quads in order, each either wholly within the pieces or reaching out of them.
    picked_.clear();
    reaching_.clear();
    touched_.clear();
    const auto flushWithin = [&] {
      if (picked_.empty()) return;
      const SDL_Rect sdlClip = ToSdl(clip);
      SDL_RenderSetClipRect(renderer, &sdlClip);
      DrawQuads(list, batch, picked_.data(), std::ssize(picked_), clip);
      picked_.clear();
    };
    const auto flushReaching = [&] {
      if (reaching_.empty()) return;
      std::ranges::sort(touched_);
      const auto [end, last] = std::ranges::unique(touched_);
      touched_.erase(end, last);
      for (const int part : touched_) {
        const Rect area = clip.Intersection(pieces[part]);
        if (!area.IsEmpty()) DrawClipped(list, batch, reaching_, area, hidden);
      }
      picked_.clear();
      reaching_.clear();
      touched_.clear();
    };
    for (int quad = std::max(firstQuad, batch.firstQuad); quad < batchEnd; ++quad) {
      reached_.clear();
      switch (reach(quad, reached_)) {
        case Damage::Within::None:
          break;
        case Damage::Within::Wholly:
          if (hidden(quad, bounds[quad])) break;
          flushReaching();
          picked_.push_back(list.quads[quad]);
          break;
        case Damage::Within::Partly:
          flushWithin();
          reaching_.push_back(quad);
          touched_.insert(touched_.end(), reached_.begin(), reached_.end());
          break;
      }
    }
    flushWithin();
    flushReaching();
  }
}

/// Draws the batch's quads one piece after the other, all those that reach into a piece in one call clipped to it,
/// where that takes fewer calls than runs of quads drawn within the pieces and reaching out of them do. Each call sets
/// a new clip, and the driver keeps a large record of its state for every call that changes it, until the next frame:
/// a frame of hundreds of clipped calls would hold tens of megabytes. The pieces never overlap, so each pixel still
/// gets its quads in the list's order. `reach` tells where a quad lies as to the pieces, as the runs take it. Says
/// whether it drew the batch.
template <typename Reach, typename Hidden>
bool Renderer::DrawnPartByPart(const DrawList& list, const DrawList::Batch& batch, const Rect& clip,
                               const std::vector<Rect>& pieces, int firstQuad, int endQuad, const Reach& reach,
                               const Hidden& hidden) {
  partQuads_.resize(std::max(partQuads_.size(), pieces.size()));
  partCounted_.assign(pieces.size(), -1);
  for (std::size_t piece = 0; piece < pieces.size(); ++piece) partQuads_[piece].clear();
  // The calls of runs: one for each run within the pieces, and one for each piece that a run reaching out touches.
  int runCalls = 0;
  int run = 0;
  bool within = false;
  bool started = false;
  for (int quad = std::max(firstQuad, batch.firstQuad); quad < endQuad; ++quad) {
    reached_.clear();
    const Damage::Within where = reach(quad, reached_);
    if (where == Damage::Within::None) continue;
    const bool wholly = where == Damage::Within::Wholly;
    if (!started || wholly != within) {
      ++run;
      if (wholly) ++runCalls;
    }
    started = true;
    within = wholly;
    for (const int piece : reached_) {
      partQuads_[piece].push_back(quad);
      if (!wholly && partCounted_[piece] != run) {
        partCounted_[piece] = run;
        ++runCalls;
      }
    }
  }
  int pieceCalls = 0;
  for (std::size_t piece = 0; piece < pieces.size(); ++piece) pieceCalls += partQuads_[piece].empty() ? 0 : 1;
  if (pieceCalls >= runCalls) return false;
  for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
    const Rect area = clip.Intersection(pieces[piece]);
    if (!partQuads_[piece].empty() && !area.IsEmpty()) DrawClipped(list, batch, partQuads_[piece], area, hidden);
  }
  picked_.clear();
  return true;
}

/// Draws those of the quads that reach into `area`, and that no quad drawn later hides there, clipped to it.
template <typename Hidden>
void Renderer::DrawClipped(const DrawList& list, const DrawList::Batch& batch, const std::vector<int>& quads,
                           const Rect& area, const Hidden& hidden) {
  const std::vector<Rect>& bounds = damage_.QuadBounds();
  picked_.clear();
  for (const int quad : quads) {
    if (bounds[quad].Overlaps(area) && !hidden(quad, bounds[quad].Intersection(area))) {
      picked_.push_back(list.quads[quad]);
    }
  }
  if (picked_.empty()) return;
  const SDL_Rect sdlClip = ToSdl(area);
  SDL_RenderSetClipRect(window_.NativeRenderer(), &sdlClip);
  DrawQuads(list, batch, picked_.data(), std::ssize(picked_), area);
}

bool Renderer::SplitParts(const std::vector<Rect>& parts, int firstQuad) {
  const std::vector<Rect>& bounds = damage_.QuadBounds();
  pieces_.assign(parts.begin(), parts.end());
  bool split = false;
  for (const DrawList::Cover& cover : hiding_) {
    for (std::size_t piece = 0; piece < pieces_.size() && std::ssize(pieces_) + 4 <= kMostPieces; ++piece) {
      const Rect whole = pieces_[piece];
      const Rect within = whole.Intersection(cover.rect);
      // A piece wholly within the cover needs no split, and one is split only where that spares more pixels of
      // what lies under the cover than its new pieces cost.
      if (within.IsEmpty() || within == whole || within.width * within.height < kLeastSplitPixels) continue;
      float spared = 0;
      for (int quad = firstQuad; quad < cover.quad && spared < kSplitWorthPixels; ++quad) {
        const Rect under = bounds[quad].Intersection(within);
        if (!under.IsEmpty()) spared += under.width * under.height;
      }
      if (spared < kSplitWorthPixels) continue;
      split = true;
      pieces_[piece] = within;
      const auto add = [&](Vec2 min, Vec2 max) {
        if (max.x > min.x && max.y > min.y) pieces_.push_back(Rect::Between(min, max));
      };
      add(whole.Min(), {whole.Max().x, within.y});
      add({whole.x, within.Max().y}, whole.Max());
      add({whole.x, within.y}, {within.x, within.Max().y});
      add({within.Max().x, within.y}, {whole.Max().x, within.Max().y});
    }
  }
  return split;
}

Damage::Within Renderer::PiecesOf(const Rect& bounds, std::vector<int>& reached) const {
  if (bounds.IsEmpty()) return Damage::Within::None;
  // The whole pixels that the bounds reach into; the pieces are made of whole pixels and never overlap.
  const Rect pixels = Rect::Between({std::floor(bounds.x), std::floor(bounds.y)},
                                    {std::ceil(bounds.Max().x), std::ceil(bounds.Max().y)});
  float covered = 0;
  for (int piece = 0; piece < std::ssize(pieces_); ++piece) {
    const Rect shared = pieces_[piece].Intersection(pixels);
    if (shared.width <= 0 || shared.height <= 0) continue;
    covered += shared.width * shared.height;
    reached.push_back(piece);
  }
  return covered == 0                              ? Damage::Within::None
         : covered >= pixels.width * pixels.height ? Damage::Within::Wholly
                                                   : Damage::Within::Partly;
}

void Renderer::EnsureIndices(int quads) {
  for (int quad = indices_.size() / kQuadIndices.size(); quad < quads; ++quad) {
    for (const int corner : kQuadIndices) indices_.push_back(4 * quad + corner);
  }
}

/// Runs of the quads that sample only plain white, and fill enough pixels within `clip`, are drawn without the page:
/// the driver then fetches no texels for them, and the pixels are the same, since white texels leave the vertices'
/// colour as it is. Switching between the two costs the driver a large record of its state, kept until the next frame,
/// so the quads are drawn in layers, each of one kind in one call: a quad goes into the first layer of its kind that
/// lies over every quad before it that may overlap it, so each pixel still gets its quads in the list's order.
void Renderer::DrawQuads(const DrawList& list, const DrawList::Batch& batch, const Quad* first, int quads,
                         const Rect& clip) {
  SDL_Renderer* renderer = window_.NativeRenderer();
  const SDL_BlendMode blending = batch.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  SDL_Texture* texture = pages_[batch.page].texture.get();
  SDL_SetTextureBlendMode(texture, blending);
  const auto plain = [&](int quad) {
    return list.plain && list.plain->Covers(batch.page, BoundsOf(first[quad], &Vertex::uv));
  };
  // Even layers are drawn with the page, odd ones without it.
  layers_.resize(quads);
  bool anyPlain = false;
  for (int quad = 0; quad < quads;) {
    const int start = quad;
    float pixels = 0;
    for (; quad < quads && plain(quad); ++quad) {
      const Rect filled = BoundsOf(first[quad]).Intersection(clip);
      if (!filled.IsEmpty()) pixels += filled.width * filled.height;
    }
    if (quad == start) ++quad;
    anyPlain = anyPlain || pixels >= kPlainRunPixels;
    std::fill(layers_.begin() + start, layers_.begin() + quad, pixels < kPlainRunPixels ? 0 : 1);
  }
  const int layers = anyPlain ? cells_.Layer(first, quads, window_.View().Size(), layers_) : 1;
  if (layers == 1) {
    DrawQuads(texture, &first[0][0], quads);
    return;
  }
  // The quads of each layer in order, one layer after the other.
  layerStart_.assign(layers + 1, 0);
  for (int quad = 0; quad < quads; ++quad) ++layerStart_[layers_[quad] + 1];
  for (int layer = 0; layer < layers; ++layer) layerStart_[layer + 1] += layerStart_[layer];
  layered_.resize(quads);
  for (int quad = 0; quad < quads; ++quad) layered_[layerStart_[layers_[quad]]++] = first[quad];
  int begin = 0;
  for (int layer = 0; layer < layers; ++layer) {
    const int end = layerStart_[layer];
    if (end == begin) continue;
    if (layer % 2 == 1) SDL_SetRenderDrawBlendMode(renderer, blending);
    DrawQuads(layer % 2 == 1 ? nullptr : texture, &layered_[begin][0], end - begin);
    begin = end;
  }
}

int Renderer::Cells::Layer(const Quad* first, int quads, Vec2 viewSize, std::vector<int>& layers) {
  columns_ = std::max(1, static_cast<int>(std::ceil(viewSize.x / kSize)));
  rows_ = std::max(1, static_cast<int>(std::ceil(viewSize.y / kSize)));
  cells_.resize(static_cast<std::size_t>(columns_) * rows_);
  ++mark_;
  int most = 0;
  for (int quad = 0; quad < quads; ++quad) {
    // Quads reaching out of the view are taken into its edge cells. Quads whose bounds only touch share no pixel: the
    // driver gives a pixel whose centre lies on the line between them to one side of it alone (a shape's left and
    // bottom edges are its own, its right and top ones not).
    const Rect bounds = BoundsOf(first[quad]);
    const auto cell = [](float at, int cells) {
      return std::clamp(static_cast<int>(std::floor(at / kSize)), 0, cells - 1);
    };
    const int left = cell(bounds.x, columns_);
    const int right = cell(bounds.Max().x, columns_);
    const int top = cell(bounds.y, rows_);
    const int bottom = cell(bounds.Max().y, rows_);
    int below = -1;
    for (int row = top; row <= bottom; ++row) {
      for (int column = left; column <= right; ++column) {
        const Cell& at = cells_[static_cast<std::size_t>(row) * columns_ + column];
        if (at.mark != mark_ || at.top <= below) continue;
        if (at.full) {
          below = at.top;
          continue;
        }
        for (const auto& [rect, layer] : at.quads) {
          if (layer > below && rect.Overlaps(bounds)) below = layer;
        }
      }
    }
    const int kind = layers[quad];
    const int layer = below < 0 ? kind : below % 2 == kind ? below : below + 1;
    for (int row = top; row <= bottom; ++row) {
      for (int column = left; column <= right; ++column) {
        Cell& at = cells_[static_cast<std::size_t>(row) * columns_ + column];
        if (at.mark != mark_) {
          at.mark = mark_;
          at.top = -1;
          at.full = false;
          at.quads.clear();
        }
        at.top = std::max(at.top, layer);
        if (at.quads.size() < kMostListed) {
          at.quads.emplace_back(bounds, layer);
        } else {
          at.full = true;
        }
      }
    }
    layers[quad] = layer;
    most = std::max(most, layer);
  }
  return most + 1;
}

void Renderer::DrawQuads(SDL_Texture* texture, const Vertex* first, int quads) {
  SDL_RenderGeometryRaw(window_.NativeRenderer(), texture, &first->position.x, sizeof(Vertex),
                        reinterpret_cast<const SDL_Color*>(&first->color), sizeof(Vertex), &first->uv.x, sizeof(Vertex),
                        4 * quads, indices_.data(), kQuadIndices.size() * quads, sizeof(int));
  if (inRuns_ && ++callsInRun_ == (drawing_ ? kCallsPerRun : kCallsBeforeRuns)) HandOverRun();
}

/// Hands the run over to be drawn while the next is made, once the run before it has been drawn: the driver then
/// takes that run's memory again for the next, and holds the records of two runs at most.
void Renderer::HandOverRun() {
  constexpr unsigned kCommandsComplete = 0x9117;
  // The wait only lets the driver take the last run's memory again, and the runs are drawn in order whether or not
  // the game waits, so a driver that stalls costs a frame no more than this.
  constexpr std::uint64_t kLongestWaitNanoseconds = 100'000'000;
  SDL_RenderFlush(window_.NativeRenderer());
  if (drawing_) {
    sync_.wait(drawing_, 0, kLongestWaitNanoseconds);
    sync_.remove(drawing_);
  }
  drawing_ = sync_.fence(kCommandsComplete, 0);
  sync_.flush();
  callsInRun_ = 0;
}

void Renderer::LookUpSync() {
  SDL_RendererInfo info{};
  // Only a driver that draws in software keeps its records in memory for the frame.
  if (!window_.KeepsFrames() || SDL_GetRendererInfo(window_.NativeRenderer(), &info) != 0 ||
      info.name != std::string_view("opengl")) {
    return;
  }
  const Sync sync{reinterpret_cast<decltype(Sync::fence)>(SDL_GL_GetProcAddress("glFenceSync")),
                  reinterpret_cast<decltype(Sync::wait)>(SDL_GL_GetProcAddress("glClientWaitSync")),
                  reinterpret_cast<decltype(Sync::remove)>(SDL_GL_GetProcAddress("glDeleteSync")),
                  reinterpret_cast<decltype(Sync::flush)>(SDL_GL_GetProcAddress("glFlush"))};
  if (sync.fence && sync.wait && sync.remove && sync.flush) sync_ = sync;
}

}  // namespace kib
