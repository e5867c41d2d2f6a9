/*
 * Owns the scene tree and takes it through each frame: input, steps, timers, routines, animation,
 * layout, drawing and clearing up. Whatever would upset the tree or the component lists midway,
 * such as starts, destruction or a change of scene, is queued and carried out at set points of
 * RunFrame. Lookups take their candidates from an index and bring them into tree order. The static
 * operations go through the one stage that the constructor registers.
 */
#include "engine/scene/stage.hpp"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/input.hpp"
#include "engine/scene/pointer.hpp"
#include "engine/scene/scheduler.hpp"

namespace kib {
namespace {

Stage* current = nullptr;

// Made on first use, since a RegisteredScene with static storage may be built before anything else
// in the program.
std::map<int, std::function<void(Node&)>>& Scenes() {
  static std::map<int, std::function<void(Node&)>> scenes;
  return scenes;
}

// Height alone sets the scale: 2160 pixels over 1080 units make 2.
float PixelsPerUnit() { return Stage::ScreenSize().y / kReferenceCanvasSize.y; }

}  // namespace

Stage::Stage()
    : scheduler_(std::make_unique<Scheduler>()),
      input_(std::make_unique<Input>()),
      pointer_(std::make_unique<Pointer>()),
      root_(new Node(nullptr, "")) {
  if (current) throw std::logic_error("There is a stage already");
  current = this;
  lookups_.AddNode(*root_);
  root_->SetSize(kReferenceCanvasSize);
}

Stage::~Stage() {
  // Destroying runs code of components, which may add nodes again, so this repeats until none is
  // left.
  while (root_->ChildCount() > 0) {
    root_->DestroyChildren();
    DestroyDoomed();
  }
  // The tree and the scheduler go while current is still set, since locals of a routine may ask
  // for the stage as they are destroyed.
  root_.reset();
  scheduler_.reset();
  current = nullptr;
}

Stage& Stage::Current() {
  if (!current) throw std::logic_error("There is no stage");
  return *current;
}

Node& Stage::Root() { return *Current().root_; }

Node& Stage::AddCanvas(std::string name, int order) {
  Node& canvas = Root().AddChild(std::move(name));
  canvas.Stretch();
  canvas.Add<Canvas>(order);
  return canvas;
}

Node* Stage::Find(std::string_view name) {
  const std::vector<Node*>& named = Current().lookups_.Named(name);
  const std::vector<Node*> found = InTreeOrder({named.begin(), named.end()}, 1);
  return found.empty() ? nullptr : found.front();
}

Node& Stage::Get(std::string_view name) {
  if (Node* node = Find(name)) return *node;
  throw std::out_of_range(fmt::format("The scene has no \"{}\"", name));
}

void Stage::Build(FunctionRef<void()> build) {
  Stage& stage = Current();
  ++stage.buildDepth_;
  try {
    build();
  } catch (...) {
    // Put back on failure too, or no later build would come down to zero.
    --stage.buildDepth_;
    throw;
  }
  // Of nested builds, only the outermost shows the components.
  if (--stage.buildDepth_ > 0) return;
  for (const auto& component : std::exchange(stage.awaitingBuild_, {})) {
    if (component) component->RefreshShown();
  }
}

void Stage::LoadScene(int index) {
  if (!Scenes().contains(index)) throw std::out_of_range(fmt::format("There is no scene {}", index));
  // Only noted here, so the caller's node outlives the call; a later request in the same frame
  // replaces this one.
  Current().requestedScene_ = index;
}

int Stage::LoadedScene() { return Current().loadedScene_; }

Vec2 Stage::ScreenSize() { return Current().screenSize_; }

// On a screen of 3840 by 2160, pixel (1920, 1080) becomes (0, 0) and (3840, 2160) becomes (960,
// 540).
Vec2 Stage::ScreenToCanvas(Vec2 pixel) { return (pixel - ScreenSize() / 2) / PixelsPerUnit(); }

Vec2 Stage::CanvasToScreen(Vec2 point) { return point * PixelsPerUnit() + ScreenSize() / 2; }

const std::vector<PlacedGraphic>& Stage::Graphics() { return Current().graphics_.Collect(Root()); }

const PlacedGraphic* Stage::HitTest(Vec2 point) {
  const auto& graphics = Graphics();
  // The list runs back to front, so the search starts at its end.
  for (auto placed = graphics.rbegin(); placed != graphics.rend(); ++placed) {
    if (placed->IsHitAt(point)) return &*placed;
  }
  return nullptr;
}

void Stage::SetScreenSize(Vec2 pixels) {
  // An area without a whole pixel is ignored and the last size stays, which also keeps zero out of
  // the divisions by height.
  if (pixels.x < 1 || pixels.y < 1) return;
  screenSize_ = pixels;
  // The canvas is always 1080 high and its width follows the shape: 2000 by 1000 pixels give 2160
  // by 1080 units.
  root_->SetSize({pixels.x * kReferenceCanvasSize.y / pixels.y, kReferenceCanvasSize.y});
}

void Stage::Feed(InputEvent event) { input_->queue_.push_back(std::move(event)); }

void Stage::RunFrame(float seconds, FunctionRef<void()> draw) {
  // The clocks move first, because timers, waits and steps of this frame read them.
  frameTime_ = seconds;
  playTime_ += seconds;
  ++frameCount_;
  input_->BeginFrame();

  RunDueStarts();
  // Idle components are dropped here, where no walk over these lists is under way.
  if (std::exchange(idleFound_, false)) {
    std::erase_if(steppers_, [](const Component* component) { return component->stepsNothing_; });
    std::erase_if(animators_, [](const Component* component) { return component->animatesNothing_; });
  }
  // Fixed before the pointer events, so a component that a handler shows takes its first step in
  // the next frame.
  stepping_.clear();
  for (Component* component : steppers_) {
    if (component->shown_) stepping_.push_back(component);
  }
  pointer_->Dispatch();
  RunOnAll(stepping_, &Component::Step);
  scheduler_->FireTimers();
  scheduler_->ResumeRoutines(false);
  // Walks animators_ itself, which must not grow meanwhile; components shown on the way wait for
  // RunDueStarts below.
  RunOnAll(animators_, &Component::Animate);
  // What appeared during this frame is started before the layout, so it is drawn in its started
  // state.
  RunDueStarts();
  root_->UpdateLayout();
  Guard(draw);
  NextBackground.reset();
  scheduler_->ResumeRoutines(true);
  DestroyDoomed();
  LoadRequestedScene();
}

void Stage::RunDueStarts() {
  // A Start may make further components due, which still belong to this round.
  while (!dueStarts_.empty()) {
    for (const auto& component : std::exchange(dueStarts_, {})) {
      // The order matters: a hidden component is skipped before started_ is set, so it can still
      // start later.
      if (!component || !component->shown_ || std::exchange(component->started_, true)) continue;
      steppers_.push_back(component.Get());
      animators_.push_back(component.Get());
      Guard([&] { component->Start(); });
    }
  }
}

void Stage::RunOnAll(const std::vector<Component*>& components, void (Component::*step)()) {
  // One guard serves the whole list until a step fails; the next one takes up the rest.
  auto next = components.begin();
  while (next != components.end()) {
    Guard([&] {
      while (next != components.end()) {
        // Moves on before the call, so a component that throws is not tried again in this pass.
        Component* component = *next++;
        if (component->shown_) (component->*step)();
      }
    });
  }
}

void Stage::DestroyDoomed() {
  // Last words of a component may doom others, which are taken in another round.
  while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
    const auto nodes = std::exchange(doomedNodes_, {});
    const auto loneComponents = std::exchange(doomedComponents_, {});
    const auto unfinished = [&] {
      std::vector<Component*> components;
      for (const auto& component : loneComponents) {
        if (component) components.push_back(component.Get());
      }
      for (const auto& node : nodes) {
        if (node) node->CollectComponents(components);
      }
      std::erase_if(components, [](const Component* component) { return component->finished_; });
      return components;
    };
    // A last step may put more under a doomed node.
    for (auto components = unfinished(); !components.empty(); components = unfinished()) Finish(components);

    // These lists hold plain pointers, so finished components must leave them before they are
    // freed below.
    for (auto* started : {&steppers_, &animators_}) {
      std::erase_if(*started, [](const Component* component) { return component->finished_; });
    }
    for (const auto& component : loneComponents) {
      if (!component) continue;
      const Component* doomed = component.Get();
      Node& node = doomed->GetNode();
      std::erase_if(node.components_, [doomed](const auto& each) { return each.get() == doomed; });
      node.InvalidateLayout();
    }
    for (const auto& node : nodes) {
      // A node below another doomed one may have gone with it, hence the check.
      if (node) node->Detach();
    }
  }
}

void Stage::Finish(const std::vector<Component*>& components) {
  for (Component* component : components) {
    // Marked before any of its code runs, so it is finished only once.
    if (std::exchange(component->finished_, true)) continue;
    component->RefreshShown();
    // A component that was never shown gets no farewell.
    if (component->everShown_) Guard([&] { component->OnDestroyed(); });
    component->StopRoutines();
  }
}

void Stage::LoadRequestedScene() {
  if (!requestedScene_) return;
  // Cleared before the builder runs, so a builder can itself request a scene for the next frame's
  // end.
  const int index = *std::exchange(requestedScene_, std::nullopt);
  for (Node* node : root_->Children()) {
    if (!node->kept_) node->Destroy();
  }
  // The old nodes go before the new scene is built, so its lookups do not find them.
  DestroyDoomed();
  loadedScene_ = index;
  // Guarded inside, so that what a failing builder has made by then is still shown.
  Build([&] { Guard([&] { Scenes().at(index)(*root_); }); });
}

std::vector<Node*> Stage::InTreeOrder(std::vector<Node*> nodes, std::size_t most) {
  // What a walk of the whole tree would meet: nothing in or below a node that is inactive or doomed.
  std::erase_if(nodes, [](const Node* node) { return !node->activeInScene_ || node->IsDoomed(); });
  if (nodes.size() <= 1) return nodes;

  // Walk only the branches that lead to them: each is marked as found, and the nodes above it as on the way.
  const std::uint64_t round = ++Current().lookupRound_;
  for (Node* node : nodes) {
    node->foundRound_ = round;
    // Stops at the first ancestor marked in this round, since those above it are marked as well:
    // two siblings climb their shared way once.
    for (Node* above = node->parent_; above && above->wayRound_ != round; above = above->parent_) {
      above->wayRound_ = round;
    }
  }
  std::vector<Node*> ordered;
  const auto walk = [&](const auto& self, Node& node) -> void {
    // Going by marks also makes a node that was listed twice come out once.
    if (node.foundRound_ == round) ordered.push_back(&node);
    // Nothing wanted lies below a node that is not on the way.
    if (node.wayRound_ != round) return;
    for (const auto& child : node.children_) {
      if (ordered.size() >= most) return;
      if (child->foundRound_ == round || child->wayRound_ == round) self(self, *child);
    }
  };
  walk(walk, Root());
  if (ordered.size() > most) ordered.resize(most);
  return ordered;
}

RegisteredScene::RegisteredScene(int index, std::function<void(Node& root)> builder) {
  // A second scene under the same index replaces the first.
  Scenes()[index] = std::move(builder);
}

}  // namespace kib
