#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/color.hpp"
#include "base/random.hpp"
#include "model/value_packs.hpp"
#include "services/routine_helpers.hpp"
#include "services/routine_owner.hpp"

namespace kib {

class Button;
class Label;
class Picture;

/// Small operations on nodes and texts that every screen uses.
namespace Extensions {

/// On the node itself; null when it has none.
Picture* GetUIImage(const Node& node);
Label* GetUIText(const Node& node);
Button* GetUIButton(const Node& node);
/// Does nothing for a node without a label.
void SetText(const Node& node, std::string text);
/// Breadth first, from `parent` itself; inactive nodes count.
Node* FindDeepChild(Node& parent, std::string_view name);
/// Whether the node exists and is active in the scene.
inline bool IsOkay(const Ref<Node>& node) { return node && node->IsActiveInScene(); }

/// Without the last `length` characters.
std::string CutEnd(std::string_view input, int length);
std::string ToStringEx(std::span<const std::string> texts, std::string_view separator);
/// White for a text that names no colour.
Color ToColor(std::string_view hex);

inline Random& rng() { return Random::Shared(); }
template <class List>
void Shuffle(List& list) {
  rng().Shuffle(list);
}

/// The node's scaled size in world units, centred on its pivot.
Rect WorldRect(const Node& node);
/// With `allowInverse`, a mirrored node counts like any other.
bool Overlaps(const Node& a, const Node& b, bool allowInverse = false);
/// How many of the node's four corners are on screen.
int CountCornersVisibleFrom(const Node& node);

/// Makes the picture white under an opaque gradient.
void TurnIntoHorizontalGradient(Picture& picture, Color left, Color right);

/// An error in the task is dropped.
void RunWithDelay(RoutineOwner owner, float waitSeconds, Action delayedTask);
void GetRequest(RoutineOwner owner, std::string requestUrl, TextCallback onFinish);
void DownloadSprite(RoutineOwner owner, std::string requestUrl, SpriteCallback onFinish);

/// Activates the node, and fades and grows it a little past `finalScale` and back. Speeds are in scale a second.
void ShowUpAnimated(Node& node, float speed, float finalScale = 1);
/// The reverse. The node stays active, unless `onFinish` sees to that.
void HideAnimated(Node& node, float speed, Action onFinish = {});

}  // namespace Extensions
}  // namespace kib
