#pragma once

#include <vector>

#include "base/color.hpp"
#include "engine/scene/component.hpp"

namespace kib {

/// A seasonal bunny that pops out from behind something, ducks under the pointer, and leaves after a few seconds.
class BunbunPeeker final : public Component {
 public:
  static constexpr char kTemplatePath[] = "EasterTemp/BunbunPeeker";

  /// A place to peek from, in the space of the parent `t`.
  struct BunBunPosition {
    Ref<Node> t;
    int childIndex = 0;
    Vec2 startPosition;
    Vec2 peekPosition;
    float rotation = 0;
    float scale = 1;
    Color color;
  };

  /// The spot lasts as long as its parent.
  static void RegisterPeekData(const BunBunPosition& spot);
  /// At a free spot, if there is one.
  static void CreateRandomPeeker();
  /// False when the spot has its bunny already.
  static bool CreatePeeker(const BunBunPosition& spot);

  void ChangeColor(Color color);
  void Peek(Node& parent, int childIndex, Vec2 start, Vec2 peek, float rotation, float scale);

 private:
  void Step() override;
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;

  static void ForgetTheGone();
  void Glide();
  Vec2 Up() const;
  Routine ComeOut();
  Routine Leave();

  static inline std::vector<Ref<BunbunPeeker>> bunbunPool;
  static std::vector<BunBunPosition> peekDatas;

  /// Where it hides, ducks to and rests, and which of them it is heading for.
  Vec2 startPosition;
  Vec2 peekPosition;
  Vec2 peekOutPosition;
  Vec2 actualPosition;
  /// 0 for never.
  float destroyTime = 0;
  float notScaredTimeout = 0;
  bool isBusy = false;
};

}  // namespace kib
