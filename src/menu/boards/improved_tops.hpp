#pragma once

#include <memory>

#include "theme/element.hpp"
#include "widgets/simple_scroll.hpp"

namespace kib {

/// The compact leaderboard: a list of `LittleTopData` with a scroll bar that counts in rows. The menu gives it no data.
class ImprovedTops final : public Component {
 public:
  /// Fill it before the list starts.
  std::shared_ptr<SimpleScroll::Items> lastList = std::make_shared<SimpleScroll::Items>();

  Ref<SimpleScroll> List;
  Ref<Node> ContentRect;
  Ref<ScrollBar> VerticalBar;
  Template TopTemplate;

 private:
  void Start() override;
  void Step() override;
  void PinContent();
  void RepositionBar();
  void BarChanged(float value);

  bool ignoreScroll = false;
  bool isMoving = false;
  float lastScroll_ = 0;
};

/// An `ImprovedTops` of the side panel's size.
kit::Element CompactTops();

}  // namespace kib
