#pragma once

#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"
#include "theme/element.hpp"

namespace kib {

class Label;
class PlayerSession;

/// The window in which the players pick their seats before the first round. The server decides who sits where.
class ChooseSpotScene final : public Component {
 public:
  void CreateSpot();
  /// Null frees the seat. A seat that does not exist is ignored.
  void UseSpot(int index, const PlayerSession* player);
  void SpotClicked(int index);
  /// Fades the window out, then destroys it.
  void Close();

  static inline Ref<ChooseSpotScene> instance;

  Template SpotItemTemplate;
  Ref<Label> TimeLeftText;
  Ref<Label> ChooseSpotCaptionText;
  /// Its first child is the table; the seats follow in their order.
  Ref<Node> SpotItemsContainer;
  float timeleft = 20;

 private:
  void Start() override;
  void Step() override;
  void ShowTimeLeft();
  void ScheduleHostCheck();
  Routine Open();
  Routine FadeAway();
  Routine EaseTo(float target, float scaleRate);

  /// When the server is next asked to seat the bots.
  float hostcheckTime = 0;
  std::string roundWillStartInText = "ROUND WILL START IN %1 S";
  RoutineHandle opening_;
};

/// The hidden window, with no seats yet.
kit::Element SeatChooserView();

}  // namespace kib
