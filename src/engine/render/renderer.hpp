#pragma once

#include <memory>
#include <vector>

#include "engine/render/damage.hpp"
#include "engine/render/frame_builder.hpp"

struct SDL_Texture;

namespace kib {

class Stage;
class Window;

/// Draws a stage into a window, which must outlive it. Follow `Draw` with the window's `Present` or `Screenshot`.
/// Where the window keeps its frames, only what changed is drawn again.
class Renderer {
 public:
  explicit Renderer(Window& window) : window_(window) {}

  void Draw(Stage& stage) { Submit(List(stage)); }

  /// The two halves of `Draw`. Every list must be submitted, and may be submitted again.
  const DrawList& List(Stage& stage);
  void Submit(const DrawList& list);

  /// Has the next submit draw the whole view, as after a change of size.
  void DrawWholeNext() { damage_.Forget(); }
  /// Draws the last list that `Draw` built again, whole: the frame that was last shown, where the stage may have
  /// moved on since.
  void DrawLastWhole() {
    damage_.Forget();
    Submit(builder_.Built());
  }

  /// What the last submitted list changed, in window pixels from the top left; none when it changed nothing.
  const std::vector<Rect>& Changed() const { return changed_; }

 private:
  struct Page {
    std::shared_ptr<SDL_Texture> texture;
    Vec2 size;
  };

  void UpdatePages(const DrawList& list);
  void SubmitWhole(const DrawList& list);
  void SubmitPart(const DrawList& list, const Rect& part);
  void DrawQuads(const DrawList::Batch& batch, const Vertex* first, int quads);

  Window& window_;
  FrameBuilder builder_;
  Damage damage_;
  Vec2 windowSize_;
  std::vector<Page> pages_;
  std::vector<int> indices_;
  std::vector<Quad> picked_;
  std::vector<Rect> changed_;
};

}  // namespace kib
