#pragma once

#include <string_view>

#include "engine/scene/component.hpp"

namespace kib {

/// Stands on screen while a rewarded video loads and plays, and then gives way to a box with the outcome.
class RewardedVideoWaitBox final : public Component {
 public:
  /// The `RewardType` of a video that pays for a quick match.
  static constexpr int kQuickMatch = 2;

  /// The video goes on; its outcome then finds no box.
  void CancelClicked() { DestroyBox(); }
  void DestroyBox();
  void OnSuccess();
  void OnErrorDelayed();
  void OnError();

  static inline Ref<RewardedVideoWaitBox> last_;
  static inline int RewardType = 0;

  Ref<Node> spinObject;

 private:
  void Start() override { last_ = this; }
  void Step() override;

  void Finish(std::string_view captionKey, std::string_view messageKey);
};

}  // namespace kib
