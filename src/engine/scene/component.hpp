#pragma once

#include <optional>

#include "base/event.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/pointer_event.hpp"
#include "engine/scene/routine.hpp"

namespace kib {

class Graphic;
struct Layering;

/// A piece of behaviour or looks on a node, made with `Node::Add`. The constructor cannot reach the node yet.
/// An error in any of the steps below is recorded, and the frame goes on.
class Component : public Tracked {
 public:
  virtual ~Component();

  Node& GetNode() const { return *node_; }
  void SetActive(bool active) { node_->SetActive(active); }
  bool IsActive() const { return node_->IsActive(); }

  /// A disabled component takes no steps and no pointer events and draws nothing; its routines go on.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on a node that is active in the scene.
  bool IsRunning() const { return enabled_ && node_->IsActiveInScene(); }
  /// Destroys this component alone, at the frame's end.
  void Remove();

  /// Runs the routine to its first wait. It ends early when the node is destroyed or becomes inactive.
  RoutineHandle StartRoutine(Routine routine);
  /// Stops the routine that `handle` holds, and starts this one in its place.
  void RestartRoutine(RoutineHandle& handle, Routine routine);
  void StopRoutines();

  /// Timers go on while the node is inactive, and end with the component. The action may capture `this`.
  void After(float seconds, Action action);
  void Every(float firstAfter, float interval, Action action);
  void CancelTimers();

  /// The size this component would like its node to have.
  virtual std::optional<float> MeasureWidth() const { return std::nullopt; }
  virtual std::optional<float> MeasureHeight(float /*width*/) const { return std::nullopt; }
  /// Whether typed keys belong to this component while it is the selected one.
  virtual bool TakesText() const { return false; }

 protected:
  Component();

  /// At every activation, also through a parent. While a template or scene is built, it waits for the end of that.
  virtual void OnShown() {}
  virtual void OnHidden() {}
  /// Once, after the first activation and never inside the call that made or activated the node.
  virtual void Start() {}
  /// Every frame while shown. A component that does not override this one, or `Animate`, leaves that walk of the
  /// frame after its first call to it, so an override must never call the base one.
  virtual void Step();
  /// Every frame after the routines; for animations and particles.
  virtual void Animate();
  /// Also at a scene change and at quit; not for a component that was never shown.
  virtual void OnDestroyed() {}

  /// Sizes this node or places its children; runs before drawing whenever the layout is out of date.
  virtual void Arrange() {}

  /// Enter and exit reach every node from the graphic under the pointer upwards.
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  /// These four climb from that graphic to the first node with a component that overrides them and does not pass.
  virtual void OnPointerDown(const PointerEvent& event) { event.Pass(); }
  virtual void OnPointerClick(const PointerEvent& event) { event.Pass(); }
  virtual void OnDragBegin(const PointerEvent& event) { event.Pass(); }
  virtual void OnWheel(const PointerEvent& event) { event.Pass(); }
  /// Goes to the node that took the down; at once, and with no click, when another node takes the drag.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// Go to the node that took the drag.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}

  virtual void OnSelected() {}
  virtual void OnDeselected() {}

  /// Changes how this node and all below it are drawn and hit.
  virtual void Adjust(Layering&) const {}
  virtual Graphic* AsGraphic() { return nullptr; }

 private:
  friend class GraphicList;
  friend class Input;
  friend class LookupIndex;
  friend class Node;
  friend class Pointer;
  friend class Stage;

  void RefreshShown();

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool shown_ = false;
  bool everShown_ = false;
  bool started_ = false;
  bool finished_ = false;
  bool stepsNothing_ = false;
  bool animatesNothing_ = false;
  bool ownsRoutines_ = false;
  // Where the stage's lookups keep it.
  int type_ = -1;
  int typeSlot_ = -1;
};

}  // namespace kib
