/*
 * Turns a frame's pointer state into calls on components: first changes of hover, then the wheel,
 * then each button. Events for a press, the wheel or the start of a drag begin at one node and
 * climb through its parents until a node takes them. Each button has its own Press, filled by
 * Down, and the drag, release and click that follow go by it wherever the pointer is by then.
 */
#include "engine/scene/pointer.hpp"

#include <algorithm>

#include "engine/scene/input.hpp"
#include "engine/scene/stage.hpp"

namespace kib {
namespace {

// In canvas units, as the positions are, so the resolution of the screen does not matter.
constexpr float kDragThreshold = 14;

Node* Above(const Node* node) { return node->HasParent() ? &node->Parent() : nullptr; }

}  // namespace

void Pointer::Dispatch() {
  PointerEvent event{.position = Input::PointerCanvasPosition(), .wheel = Input::Wheel()};
  const PlacedGraphic* hit = Input::Current().pointerPresent_ ? Stage::HitTest(event.position) : nullptr;
  // A graphic that is hit but not interactable still hides those behind it: the event then has no
  // target.
  if (hit && hit->interactable) event.target = &hit->graphic->GetNode();

  UpdateHover(event);
  if (event.wheel != 0) Climb(event.target, &Component::OnWheel, event);

  for (std::size_t index = 0; index < presses_.size(); ++index) {
    Press& press = presses_[index];
    event.button = static_cast<PointerButton>(index);
    // Down has not run yet in the frame of the press, so press.start would still be an old one.
    event.pressPosition = Input::WasPressed(event.button) ? event.position : press.start;
    if (Input::WasPressed(event.button)) {
      Down(press, event);
    } else if (Input::IsHeld(event.button)) {
      Drag(press, event);
    } else if (Input::WasReleased(event.button)) {
      // The way covered in the last frame counts too: pressed at 0 and released at 20 in the next
      // frame, a drag still begins, moves and ends.
      Drag(press, event);
      Up(press, event);
    }
  }
}

bool Pointer::Send(Node& node, Handler handler, const PointerEvent& event) {
  bool taken = false;
  // Each running component of the node is told, even after one took the event; those added by a
  // handler are left out.
  for (std::size_t index = 0, count = node.components_.size(); index < count; ++index) {
    Component& component = *node.components_[index];
    if (!component.IsRunning()) continue;
    // The event is shared along the climb, so an earlier Pass must not count for the next
    // component.
    event.passed = false;
    Guard([&] { (component.*handler)(event); });
    taken |= !event.passed;
  }
  return taken;
}

Node* Pointer::Climb(Node* from, Handler handler, const PointerEvent& event) {
  while (from && !Send(*from, handler, event)) from = Above(from);
  return from;
}

void Pointer::UpdateHover(const PointerEvent& event) {
  std::vector<Ref<Node>> hovered;
  for (Node* node = event.target; node; node = Above(node)) hovered.emplace_back(node);
  std::swap(hovered, hovered_);

  // After the swap, hovered holds the last frame's chain. Nodes in both chains hear nothing, so
  // moving between two children of a panel does not leave the panel.
  for (const Ref<Node>& node : hovered) {
    if (node && std::ranges::count(hovered_, node) == 0) Send(*node, &Component::OnPointerExit, event);
  }
  for (const Ref<Node>& node : hovered_) {
    if (std::ranges::count(hovered, node) == 0) Send(*node, &Component::OnPointerEnter, event);
  }
}

void Pointer::Down(Press& press, const PointerEvent& event) {
  const Component* selected = Input::Selected();
  if (selected && !(event.target && event.target->IsWithin(selected->GetNode()))) Input::Select(nullptr);

  press = {.hit = event.target, .start = event.position, .last = event.position};
  press.taker = Climb(event.target, &Component::OnPointerDown, event);
}

void Pointer::Drag(Press& press, PointerEvent event) {
  event.delta = event.position - press.last;
  if (!press.dragOffered) {
    // Returns without touching press.last, so the first delta covers the whole way: moves to 10
    // and then to 20 give 20.
    if (Distance(event.position, press.start) < kDragThreshold) return;
    // Set whether or not a node takes the drag, so it is offered once per press.
    press.dragOffered = true;
    press.dragged = Climb(press.hit.Get(), &Component::OnDragBegin, event);
    // When another node takes the drag, the taker is released now, and clearing hit and taker
    // keeps Up from sending a second release or a click. A taker that drags itself keeps both.
    if (press.dragged && press.dragged != press.taker) {
      if (press.taker) Send(*press.taker, &Component::OnPointerUp, event);
      press.hit = press.taker = nullptr;
    }
  }
  press.last = event.position;
  if (press.dragged && event.delta != Vec2()) Send(*press.dragged, &Component::OnDrag, event);
}

void Pointer::Up(Press& press, const PointerEvent& event) {
  // The record is cleared before the handlers run, ready for the next press.
  const Press ended = std::exchange(press, {});
  if (ended.taker) Send(*ended.taker, &Component::OnPointerUp, event);

  // A click needs the press and the release inside one node, and climbs no further than the press did.
  for (Node* node = ended.hit.Get(); node && event.target; node = Above(node)) {
    // Pressed on a button's label and released on its icon: the label does not contain the icon,
    // but the button does and gets the click.
    if (event.target->IsWithin(*node) && Send(*node, &Component::OnPointerClick, event)) break;
    if (ended.taker == node) break;
  }
  if (ended.dragged) Send(*ended.dragged, &Component::OnDragEnd, event);
}

}  // namespace kib
