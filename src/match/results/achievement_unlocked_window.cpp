#include "match/results/achievement_unlocked_window.hpp"

#include <algorithm>
#include <tuple>

#include "base/text.hpp"
#include "catalogue/props.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "match/results/slide.hpp"
#include "match/results/xp_changed_window.hpp"
#include "services/resource_cache.hpp"
#include "services/sound_system.hpp"
#include "theme/metrics.hpp"

namespace kib {
namespace {

constexpr float kVolume = 0.25f;
constexpr float kRestSeconds = 2;
constexpr float kPlaceStep = 4;

/// What a label shows, rather than the room that its layout gives it.
std::vector<Rect> TextBounds(const Node& node, const Label& label) {
  std::vector<Rect> lines = label.SelectionRects(0, label.CharacterCount());
  for (Rect& line : lines) line = node.ToCanvas().Bounds(line);
  return lines;
}

/// Something in the strip along the top edge where the panel rests. Hiding a part of it hides it.
struct Shown {
  Rect area;
  /// Hiding a control, or the other notice, is worse than hiding a text.
  float weight = 1;
};
constexpr float kControlWeight = 4;
/// Less than a text: nothing is hidden there yet.
constexpr float kFreeCornerWeight = 0.5f;
/// Icons, emoji and avatars count; pictures as large as a card are the scene's ground.
constexpr float kLargestIcon = 128;

/// The texts, controls and icons of the scene in that strip.
std::vector<Shown> WhatTheStripShows(Node& notice, const Rect& strip) {
  std::vector<Shown> shown;
  const auto add = [&](const Rect& area, float weight) {
    const Rect inStrip = area.Intersection(strip);
    if (!inStrip.IsEmpty()) shown.push_back({inStrip, weight});
  };
  Stage::Root().Find([&](Node& node) {
    if (node.IsWithin(notice)) return false;
    if (const Label* label = node.TryGet<Label>()) {
      for (const Rect& line : TextBounds(node, *label)) add(line, 1);
    }
    if (node.TryGet<Control>()) add(node.CanvasBounds(), kControlWeight);
    if (const Picture* picture = node.TryGet<Picture>(); picture && picture->GetSprite()) {
      const Rect bounds = node.CanvasBounds();
      if (bounds.width <= kLargestIcon && bounds.height <= kLargestIcon) add(bounds, 1);
    }
    return false;
  });
  // The experience notice rests in the top left corner, as wide as this one. A match's end often brings both, and
  // that one may come second, so its corner is kept free where there is room, even before it comes.
  const float left = strip.x + Metrics::ScreenMargin;
  const float weight = Stage::Find<XPChangedWindow>() ? kControlWeight : kFreeCornerWeight;
  add(Rect::Between({left, strip.y}, {left + notice.Child(0).Size().x, strip.Max().y}), weight);
  return shown;
}

/// The panel's right edge, from the screen's right edge, where it hides the fewest of the scene's texts, controls and
/// icons: in the middle of the widest stretch of such places, so that it keeps clear of what lies to either side.
float LeastHidingPlace(Node& notice, Vec2 size) {
  Stage::Root().UpdateLayout();
  const Vec2 canvas = Stage::CanvasSize();
  const Rect strip = Rect::Between({-canvas.x / 2, canvas.y / 2 - size.y}, canvas / 2);
  const std::vector<Shown> shown = WhatTheStripShows(notice, strip);
  const auto hidden = [&](float right) {
    const Rect panel = Rect::Between({canvas.x / 2 + right - size.x, strip.y}, {canvas.x / 2 + right, strip.Max().y});
    float cost = 0;
    for (const auto& [area, weight] : shown) {
      if (area.Overlaps(panel)) cost += weight;
    }
    return cost;
  };
  std::vector<std::pair<float, float>> places;
  for (float right = -Metrics::ScreenMargin; right - size.x >= Metrics::ScreenMargin - canvas.x; right -= kPlaceStep) {
    places.emplace_back(right, hidden(right));
  }
  if (places.empty()) return -Metrics::ScreenMargin;
  const float least = std::ranges::min(places, {}, &std::pair<float, float>::second).second;
  std::size_t runStart = 0;
  std::size_t bestStart = 0;
  std::size_t bestLength = 0;
  for (std::size_t index = 0; index <= places.size(); ++index) {
    if (index < places.size() && places[index].second == least) continue;
    if (index - runStart > bestLength) std::tie(bestStart, bestLength) = std::pair{runStart, index - runStart};
    runStart = index + 1;
  }
  return places[bestStart + (bestLength - 1) / 2].first;
}

}  // namespace

void AchievementUnlockedWindow::Show(int index) {
  WhatToShow.push_back(index);
  if (Stage::Find<AchievementUnlockedWindow>()) return;
  ResourceCache::Create<AchievementUnlockedWindow>("AchUnlocked", Stage::Root()).ShowNextOrDestroy();
}

void AchievementUnlockedWindow::ShowNextOrDestroy() {
  if (WhatToShow.empty()) return GetNode().Destroy();
  const int index = WhatToShow.front();
  WhatToShow.pop_front();
  if (index < 0 || index >= std::min(std::ssize(AchievementSprites), std::ssize(Props::Achievements))) {
    return GetNode().Destroy();
  }
  AchievementImage->SetSprite(AchievementSprites[index]);
  AchievementDescription->SetText(ToUpper(Props::Achievements[index].Caption) + ".");
  SoundSystem::PlayOneShot(NotifySound, kVolume);
  Node& panel = GetNode().Child(0);
  panel.SetAnchoredPosition({LeastHidingPlace(GetNode(), panel.Size()), panel.AnchoredPosition().y});
  StartRoutine(Slide());
}

Routine AchievementUnlockedWindow::Slide() {
  co_await NoticeSlide::In(GetNode().Child(0));
  co_await Seconds(kRestSeconds);
  co_await NoticeSlide::Out(GetNode().Child(0));
  ShowNextOrDestroy();
}

}  // namespace kib
