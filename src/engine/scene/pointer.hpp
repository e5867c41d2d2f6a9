#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.hpp"

namespace kib {

/// Turns each frame's input into the pointer events of the components.
class Pointer {
 public:
  void Dispatch();

 private:
  using Handler = void (Component::*)(const PointerEvent&);

  struct Press {
    Ref<Node> hit;
    Ref<Node> taker;
    Ref<Node> dragged;
    Vec2 start;
    Vec2 last;
    bool dragOffered = false;
  };

  /// Whether a component of the node took the event.
  static bool Send(Node& node, Handler handler, const PointerEvent& event);
  static Node* Climb(Node* from, Handler handler, const PointerEvent& event);

  void UpdateHover(const PointerEvent& event);
  static void Down(Press& press, const PointerEvent& event);
  static void Drag(Press& press, PointerEvent event);
  static void Up(Press& press, const PointerEvent& event);

  std::vector<Ref<Node>> hovered_;
  std::array<Press, 3> presses_;
};

}  // namespace kib
