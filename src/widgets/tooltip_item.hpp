#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace kib {

class Label;

/// The one tooltip of a scene, which follows the pointer. A scene adds it with `kit::Tooltip`.
class TooltipItem final : public Component {
 public:
  static void Show(const std::string& caption, const std::string& message);
  static void Hide();

  static inline Ref<TooltipItem> Instance;
  Ref<Label> Caption;
  Ref<Label> Message;

 private:
  void Start() override;
  void Step() override;

  Routine FadeTo(float target);

  RoutineHandle fade_;
};

}  // namespace kib
