#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace kib {

/// A colour window whose buttons answer the server themselves. Closed, it stays in the scene, inactive.
class QXColorChooser final : public Component {
 public:
  static constexpr char kShowClip[] = "WindowShow";
  static constexpr char kCloseClip[] = "WindowClose";

  void Open();
  void Close();
  /// Called at the end of the close clip.
  void OnClose();
  void ColorChosen(const std::string& color);

 private:
  bool isclosing = false;
};

}  // namespace kib
