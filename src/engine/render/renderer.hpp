#pragma once

#include <memory>
#include <vector>

#include "engine/render/frame_builder.hpp"

struct SDL_Texture;

namespace kib {

class Stage;
class Window;

/// Draws a stage into a window, which must outlive it. Follow `Draw` with the window's `Present` or `Screenshot`.
class Renderer {
 public:
  explicit Renderer(Window& window) : window_(window) {}

  void Draw(Stage& stage) { Submit(List(stage)); }

  /// The two halves of `Draw`. Every list must be submitted, and may be submitted again.
  const DrawList& List(Stage& stage);
  void Submit(const DrawList& list);

 private:
  struct Page {
    std::shared_ptr<SDL_Texture> texture;
    Vec2 size;
  };

  void UpdatePages(const DrawList& list);

  Window& window_;
  FrameBuilder builder_;
  std::vector<Page> pages_;
  std::vector<int> indices_;
};

}  // namespace kib
