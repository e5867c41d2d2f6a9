#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.hpp"

namespace kib {

class Fade;
class Label;
class Picture;

/// The one-line ticker that announces other players' wins, one at a time.
class PhoneActivity final : public Component {
 public:
  /// Beyond this many waiting announcements, the oldest is dropped.
  static constexpr std::size_t kMaxMessages = 20;

  /// Dropped while there is no ticker.
  static void AppendMessage(const std::string& message);
  void NextMessage();

  static inline Ref<PhoneActivity> instance;
  /// Those not shown yet; they wait for the ticker of a later menu.
  static inline std::deque<std::string> Messages;

  Ref<Picture> BulletIndicator;
  Ref<Label> MessageText;
  Ref<Fade> Group;

 private:
  void Start() override { instance = this; }
  void Step() override;
  Routine FadeInOut(float newAlpha, Action afterAction);
  void ShowLine(bool shown);

  float ActualMessageElapsed = 0;
  RoutineHandle fade_;
};

/// Makes `root`, a low strip, the ticker.
void BuildPhoneActivity(Node& root);

}  // namespace kib
