#pragma once

#include "engine/scene/component.hpp"
#include "theme/element.hpp"

namespace kib {

class Label;
class Picture;

/// A ring that shows how far the shop's media have come. It goes away when the check has ended.
class ExternalDownloaderIndicator final : public Component {
 public:
  static constexpr float kRestScale = 0.6f;

  /// A quick pulse, for a player who wants into the shop too early.
  void ShowUpAnimation() { StartRoutine(ShowUp()); }

  Ref<Picture> FillSprite;
  Ref<Label> PercentageText;

 private:
  void Start() override { Step(); }
  void Step() override;
  Routine ShowUp();
};

/// The ring with its indicator, at its resting scale.
kit::Element DownloadBadge();

}  // namespace kib
