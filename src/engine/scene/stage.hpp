#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/graphic_list.hpp"
#include "engine/scene/lookup_index.hpp"
#include "engine/scene/node.hpp"
#include "platform/input_event.hpp"

namespace kib {

class Input;
class Pointer;
class Scheduler;

inline constexpr Vec2 kReferenceCanvasSize{1920, 1080};

/// The scene tree and its frame. One stage exists at a time, and the static operations are those of that one.
class Stage {
 public:
  Stage();
  ~Stage();

  static Stage& Current();

  /// The parent of the top-level nodes; as large as the canvas.
  static Node& Root();
  /// A top-level node that covers the screen.
  static Node& AddCanvas(std::string name, int order = 0);

  /// Lookups see only active nodes that are not about to be destroyed, depth first. They cost what they find, not
  /// the size of the tree.
  static Node* Find(std::string_view name);
  /// Throws when there is none.
  static Node& Get(std::string_view name);
  template <class T>
  static T* Find() {
    const std::vector<Node*> found = InTreeOrder(Current().lookups_.NodesWith<T>(), 1);
    return found.empty() ? nullptr : found.front()->TryGet<T>();
  }
  /// The first component of each node that has one.
  template <class T>
  static std::vector<T*> FindAll() {
    std::vector<T*> all;
    for (Node* node : InTreeOrder(Current().lookups_.NodesWith<T>())) all.push_back(node->TryGet<T>());
    return all;
  }

  /// Runs `build`; the components it adds are shown only when it is done, with their fields filled.
  static void Build(FunctionRef<void()> build);

  /// At the frame's end, replaces every top-level node that is not kept with the registered scene.
  static void LoadScene(int index);
  /// -1 before the first.
  static int LoadedScene();

  /// In pixels, of the area that the game is drawn in.
  static Vec2 ScreenSize();
  static Vec2 CanvasSize() { return Root().Size(); }
  static Vec2 ScreenToCanvas(Vec2 pixel);
  static Vec2 CanvasToScreen(Vec2 point);

  /// Everything to draw, back to front; holds until the next call or the frame's end.
  static const std::vector<PlacedGraphic>& Graphics();
  /// The frontmost graphic that catches the pointer at a canvas point; holds as long.
  static const PlacedGraphic* HitTest(Vec2 point);

  void SetScreenSize(Vec2 pixels);
  void Feed(InputEvent event);
  /// `draw` is called once the frame's layout is done.
  void RunFrame(float seconds, FunctionRef<void()> draw = [] {});

  double PlayTime() const { return playTime_; }
  float FrameTime() const { return frameTime_; }
  std::int64_t FrameCount() const { return frameCount_; }

  /// What is seen where nothing is drawn.
  Color Background{0, 0, 0};
  /// What the background will be in the next frame, where it moves on by itself and that is known; else none. It only
  /// tells the renderer that what it would keep of this frame's background will not last, and is told anew for each
  /// frame: it is forgotten once the frame is drawn.
  std::optional<Color> NextBackground;

 private:
  friend class Component;
  friend class Input;
  friend class Node;

  void RunDueStarts();
  void RunOnAll(const std::vector<Component*>& components, void (Component::*step)());
  void DestroyDoomed();
  void Finish(const std::vector<Component*>& components);
  void LoadRequestedScene();
  /// Those of `nodes` that lookups see, each once, depth first, and no more than `most`.
  static std::vector<Node*> InTreeOrder(std::vector<Node*> nodes, std::size_t most = SIZE_MAX);

  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Pointer> pointer_;
  // Before the root, which leaves it as it goes.
  LookupIndex lookups_;
  std::uint64_t lookupRound_ = 0;
  std::unique_ptr<Node> root_;
  GraphicList graphics_;

  // Started components in the order they started. One leaves a list once it is found to have nothing to do in it.
  std::vector<Component*> steppers_;
  std::vector<Component*> animators_;
  bool idleFound_ = false;
  std::vector<Component*> stepping_;
  std::vector<Ref<Component>> dueStarts_;
  std::vector<Ref<Component>> awaitingBuild_;
  std::vector<Ref<Component>> doomedComponents_;
  std::vector<Ref<Node>> doomedNodes_;
  int buildDepth_ = 0;

  int loadedScene_ = -1;
  std::optional<int> requestedScene_;
  Vec2 screenSize_ = kReferenceCanvasSize;
  double playTime_ = 0;
  float frameTime_ = 0;
  std::int64_t frameCount_ = 0;
};

/// Define one beside a scene's builder, which adds the scene's top-level nodes to `root`.
struct RegisteredScene {
  RegisteredScene(int index, std::function<void(Node& root)> builder);
};

}  // namespace kib
