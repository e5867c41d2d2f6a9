#pragma once

#include <optional>

#include "engine/scene/component.hpp"

namespace kib {

class Canvas;
class Picture;

/// The curtain: it closes, loads the next scene behind it, and opens again. It is inactive between changes.
class Courtains final : public Component {
 public:
  /// Ignored while a change is under way. Scenes are numbered by `SceneIndex`.
  static void ChangeScene(int scene, float delaySeconds = 0);
  /// Takes the place of a change that is under way.
  static void ForceChangeScene(int scene);
  /// For a change that the server orders: it follows the one under way, unless that leads to the reset scene.
  static void ChangeSceneInTurn(int scene);
  static void Reset();

  static inline Ref<Courtains> o;
  static inline bool ChangingScene = false;

  Ref<Picture> BlackImage;
  Ref<Canvas> MyCanvas;
  /// In alpha a second, while it closes and while it opens.
  float BlackSpeed = 4;
  float WhiteSpeed = 3;

 private:
  void Start() override;
  Routine Change(int scene, float delaySeconds);

  static inline int destination_ = 0;
  static inline std::optional<int> next_;
};

/// Adds a curtain as a top-level node. It destroys itself when there is one already.
Courtains& AddCurtain();

}  // namespace kib
