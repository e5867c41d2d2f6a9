#include "engine/render/renderer.hpp"

#include <stdexcept>

#include <SDL.h>
#include <fmt/format.h>

#include "platform/window.hpp"

namespace kib {
namespace {

constexpr std::array kQuadIndices = {0, 1, 2, 0, 2, 3};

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

void Renderer::Submit(const DrawList& list) {
  UpdatePages(list);
  for (int quad = indices_.size() / kQuadIndices.size(); quad < list.QuadCount(); ++quad) {
    for (const int corner : kQuadIndices) indices_.push_back(4 * quad + corner);
  }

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

  const std::vector<Rect>& parts = damage_.Update(list, view.Size());
  if (damage_.IsWhole()) {
    SubmitWhole(list);
    changed_.push_back(Rect::Between({}, size));
    return;
  }
  SDL_Renderer* renderer = window_.NativeRenderer();
  const SDL_Rect viewport = ToSdl(view);
  SDL_RenderSetViewport(renderer, &viewport);
  for (const Rect& part : parts) {
    SubmitPart(list, part);
    changed_.push_back({part.x + view.x, part.y + view.y, part.width, part.height});
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderSetViewport(renderer, nullptr);
}

void Renderer::SubmitWhole(const DrawList& list) {
  SDL_Renderer* renderer = window_.NativeRenderer();
  const SDL_Rect view = ToSdl(window_.View());
  SDL_SetRenderDrawColor(renderer, list.background.r, list.background.g, list.background.b, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  PaintLetterbox(renderer, window_);
  SDL_RenderSetViewport(renderer, &view);
  for (const DrawList::Batch& batch : list.batches) {
    const SDL_Rect clip = ToSdl(batch.clip);
    SDL_RenderSetClipRect(renderer, &clip);
    DrawQuads(batch, &list.quads[batch.firstQuad][0], batch.quads);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderSetViewport(renderer, nullptr);
}

/// The quads that reach into the part, each clipped to it, over the background.
void Renderer::SubmitPart(const DrawList& list, const Rect& part) {
  SDL_Renderer* renderer = window_.NativeRenderer();
  const SDL_Rect area = ToSdl(part);
  SDL_RenderSetClipRect(renderer, &area);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, list.background.r, list.background.g, list.background.b, SDL_ALPHA_OPAQUE);
  SDL_RenderFillRect(renderer, &area);
  const std::vector<Rect>& bounds = damage_.QuadBounds();
  for (const DrawList::Batch& batch : list.batches) {
    const Rect clip = batch.clip.Intersection(part);
    if (clip.IsEmpty()) continue;
    picked_.clear();
    for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quads; ++quad) {
      if (bounds[quad].Overlaps(part)) picked_.push_back(list.quads[quad]);
    }
    if (picked_.empty()) continue;
    const SDL_Rect sdlClip = ToSdl(clip);
    SDL_RenderSetClipRect(renderer, &sdlClip);
    DrawQuads(batch, &picked_[0][0], std::ssize(picked_));
  }
}

void Renderer::DrawQuads(const DrawList::Batch& batch, const Vertex* first, int quads) {
  SDL_Texture* texture = pages_[batch.page].texture.get();
  SDL_SetTextureBlendMode(texture, batch.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_RenderGeometryRaw(window_.NativeRenderer(), texture, &first->position.x, sizeof(Vertex),
                        reinterpret_cast<const SDL_Color*>(&first->color), sizeof(Vertex), &first->uv.x, sizeof(Vertex),
                        4 * quads, indices_.data(), kQuadIndices.size() * quads, sizeof(int));
}

}  // namespace kib
