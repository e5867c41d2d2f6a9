#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.hpp"

namespace kib {

class Label;

/// A log for developers, newest line first. It is drawn only while a scene has this component.
class Logger final : public Component {
 public:
  /// A log that has grown too long starts again empty.
  static void Log(std::string_view text);

  static inline std::string LoggerContent;

 private:
  void Start() override;
  void Step() override;

  Ref<Label> label_;
};

/// Makes a top-level node cover the screen, and gives it a plain label in front of everything.
Label& AddLogLabel(Node& node);

}  // namespace kib
