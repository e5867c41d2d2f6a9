#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"

namespace kib {

class ScrollView;

/// The strip of reactions. A tap sends one and hides the strip.
class InGameReactionsDialog final : public Component {
 public:
  /// Of showing and hiding it, in scale a second.
  static constexpr float kSpeed = 7;

  void ReactionClicked(int reaction);

  /// A `QXButton` with a node "Picture" below it.
  Template IconTemplate;
  Ref<Node> ListContent;
  Ref<ScrollView> IconsRect;

 private:
  void OnShown() override { scrollLocked = 0; }
  void Start() override;
  void Step() override;

  bool isBuilt = false;
  float scrollLocked = 0;
};

}  // namespace kib
