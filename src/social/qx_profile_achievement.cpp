/*
 * Shows a small notice with an achievement's name, description and number of owners for the icon
 * in a profile.
 */
#include "social/qx_profile_achievement.hpp"

#include "base/text.hpp"
#include "catalogue/props.hpp"
#include "services/translator.hpp"
#include "widgets/little_notify_window.hpp"

namespace kib {

void QXProfileAchievement::Explain() const {
  // The counts may have arrived since the icon was made.
  const int count = Props::Achievements.at(AchievementInfo.Index).PlayersUnlocked;
  // Formatted beforehand because the number goes into the translated sentence as one argument,
  // tags included, wherever the translation places it.
  const std::string players = fmt::format("<color=#ffffff><size=40>{}</size></color>", count);
  LittleNotifyWindow::Show(ToUpper(AchievementInfo.Caption),
                           fmt::format("{}\n<color=#BABABA>{}</color>", ToUpper(AchievementInfo.Description),
                                       Translator::Get("ACH_UNLOCKED_BY", players)),
                           AchievementSprite);
}

}  // namespace kib
