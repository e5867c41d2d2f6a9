#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace kib {

class Label;

/// Warns, in every scene, that the server is about to restart.
class ServerRestartCanvas final : public Component {
 public:
  /// Fills the notice on screen, or a new one.
  static void Show(const std::string& title, const std::string& description);
  static void Hide();

  void SetText(const std::string& title, const std::string& description);

  Ref<Label> StatusText;
  Ref<Label> DescriptionText;

 private:
  void Start() override { GetNode().KeepAcrossScenes(); }
};

}  // namespace kib
