#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/damage.hpp"
#include "engine/render/frame_builder.hpp"
#include "platform/bitmap.hpp"

struct SDL_Rect;
struct SDL_Texture;

namespace kib {

class Stage;
class Window;

/// Draws a stage into a window, which must outlive it. Follow `Draw` with the window's `Present` or `Screenshot`.
/// Where the window keeps its frames, only what changed is drawn again. What lies beneath everything that moves, and
/// has stayed so for a while, is then kept as a picture, so that a changed part is drawn from it and what lies above.
class Renderer {
 public:
  explicit Renderer(Window& window);

  void Draw(Stage& stage) { Submit(List(stage)); }

  /// The two halves of `Draw`. Every list must be submitted, and may be submitted again.
  const DrawList& List(Stage& stage);
  void Submit(const DrawList& list);

  /// Has the next submit draw the whole view, as after a change of size.
  void DrawWholeNext() { damage_.Forget(); }
  /// Draws the last list that `Draw` built again, whole: the frame that was last shown, where the stage may have
  /// moved on since. Every quad is drawn, hidden or not, as where frames are not kept, so that the frame is a true
  /// measure of what the display shows.
  void DrawLastWhole() {
    damage_.Forget();
    everyQuad_ = true;
    Submit(builder_.Built());
  }

  /// What the last submitted list changed, in window pixels from the top left; none when it changed nothing.
  const std::vector<Rect>& Changed() const { return changed_; }

 private:
  struct Page {
    std::shared_ptr<SDL_Texture> texture;
    Vec2 size;
  };
  /// The background and the first quads of the list, drawn over the whole view.
  struct Kept {
    std::shared_ptr<SDL_Texture> texture;
    Vec2 size;
    /// None while no picture is kept.
    int quads = 0;
    /// Whether its rows are kept from the bottom up.
    bool upsideDown = false;
    std::vector<Pixel> pixels;
    /// Where opaque quads above the picture hid what it holds, so that it was left undrawn there. The picture is good
    /// only while quads above it still hide all of these.
    std::vector<Rect> hidden;
    /// Whether the opaque quads above the picture move, so that the next picture leaves out only what its own quads
    /// hide: the one before was dropped only as those quads stopped hiding what it left undrawn. Cleared when a
    /// picture is dropped for a change among its own quads or a new background in a frame drawn in parts; a frame
    /// drawn whole leaves it as it was.
    bool coversAboveMove = false;

    void NoteHidden(const Rect& area);
  };

  /// Cells of the view that tell the top layer drawn into each, to find the layer that a quad must go into.
  class Cells {
   public:
    /// Turns the kind of each quad, 0 for those drawn with the page and 1 for those without, into its layer, the first
    /// of its kind's parity above every layer of a quad before it in a cell that it reaches into. Gives the layers.
    int Layer(const Quad* first, int quads, Vec2 viewSize, std::vector<int>& layers);

   private:
    static constexpr float kSize = 32;
    /// A cell that more quads reach into takes any quad that reaches into it to overlap the top one.
    static constexpr std::size_t kMostListed = 32;
    struct Cell {
      /// A cell not marked with the current mark has no quads yet.
      std::uint64_t mark = 0;
      int top = -1;
      bool full = false;
      std::vector<std::pair<Rect, int>> quads;
    };
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Cell> cells_;
    std::uint64_t mark_ = 0;
  };

  /// Looks up how to follow what a software driver has drawn.
  void LookUpSync();
  void HandOverRun();
  void UpdatePages(const DrawList& list);
  /// Keeps a picture of the background and the first quads on the way, unless none are to be kept.
  void SubmitWhole(const DrawList& list, int keptQuads = 0);
  /// Draws the parts under a new background, and keeps a picture of the first quads on the way.
  void SubmitKeeping(const DrawList& list, const std::vector<Rect>& parts, int keptQuads);
  void LayUnder(const DrawList& list, const std::vector<Rect>& parts);
  void SubmitParts(const DrawList& list, const std::vector<Rect>& parts, int firstQuad, int endQuad, bool keeping);
  template <typename Reach, typename Hidden>
  bool DrawnPartByPart(const DrawList& list, const DrawList::Batch& batch, const Rect& clip,
                       const std::vector<Rect>& pieces, int firstQuad, int endQuad, const Reach& reach,
                       const Hidden& hidden);
  template <typename Hidden>
  void DrawClipped(const DrawList& list, const DrawList::Batch& batch, const std::vector<int>& quads, const Rect& area,
                   const Hidden& hidden);
  void KeepPicture(int quads);
  bool CopiedIntoPicture(const SDL_Rect& view);
  /// Cuts the parts into pieces along the covers that hide much of what lies from `firstQuad` on; gives whether any
  /// was cut.
  bool SplitParts(const std::vector<Rect>& parts, int firstQuad);
  /// As the damage's parts, for the pieces.
  Damage::Within PiecesOf(const Rect& bounds, std::vector<int>& reached) const;
  void DrawBatches(const DrawList& list, int firstQuad, int endQuad);
  /// Leaves out what an opaque quad drawn later, and before `hidingEnd`, hides within the view, and notes where the
  /// kept picture relies on it.
  void DrawUnhidden(const DrawList& list, int firstQuad, int endQuad, int keptQuads, int hidingEnd);
  /// Whether quads above the kept picture still hide all that it left undrawn.
  bool KeptStillHidden(const DrawList& list) const;
  void DrawQuads(const DrawList& list, const DrawList::Batch& batch, const Quad* first, int quads, const Rect& clip);
  void DrawQuads(SDL_Texture* texture, const Vertex* first, int quads);
  void EnsureIndices(int quads);
  /// Whether the quads that stayed are steady and cover enough of the view to be kept as a picture.
  bool WorthKeeping(Vec2 viewSize) const;
  /// Compares the list with the one before, and keeps this one for the next.
  void FollowSteadyQuads(const DrawList& list);

  Window& window_;
  FrameBuilder builder_;
  Damage damage_;
  Vec2 windowSize_;
  std::vector<Page> pages_;
  std::vector<int> indices_;
  std::vector<Quad> picked_;
  std::vector<int> reaching_;
  std::vector<int> touched_;
  std::vector<int> reached_;
  /// The quads of a batch that reach into each piece, in order, and the run of the batch that each piece was last
  /// counted in.
  std::vector<std::vector<int>> partQuads_;
  std::vector<int> partCounted_;
  Cells cells_;
  std::vector<int> layers_;
  std::vector<int> layerStart_;
  std::vector<Quad> layered_;
  std::vector<Rect> changed_;
  std::vector<DrawList::Cover> hiding_;
  std::vector<Rect> pieces_;
  Kept kept_;
  std::vector<Quad> lastQuads_;
  std::vector<DrawList::Batch> lastBatches_;
  /// How many of the first quads are as they were in the list before, and for how many frames that has held.
  int steadyQuads_ = 0;
  int steadyFrames_ = 0;
  /// Has the next frame drawn whole leave out nothing that opaque quads hide.
  bool everyQuad_ = false;
  /// Where the driver draws in software, how to tell when what was handed to it is drawn; the run handed over last,
  /// while it may still be drawn; whether this frame is handed over in runs, and how many calls have been made since
  /// the last run was.
  struct Sync {
    void* (*fence)(unsigned condition, unsigned flags) = nullptr;
    unsigned (*wait)(void* sync, unsigned flags, std::uint64_t nanoseconds) = nullptr;
    void (*remove)(void* sync) = nullptr;
    void (*flush)() = nullptr;
  };
  Sync sync_;
  void* drawing_ = nullptr;
  bool inRuns_ = false;
  int callsInRun_ = 0;
};

}  // namespace kib
