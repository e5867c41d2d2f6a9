#pragma once

#include <optional>
#include <string_view>

#include "theme/element.hpp"
#include "theme/popup.hpp"

namespace kib::kit {

inline constexpr std::string_view kWindowShowClip = "CardPileTuneWindowShow";
inline constexpr std::string_view kWindowHideClip = "CardPileTuneWindowHide";

struct WindowOptions {
  float width = 900;
  /// 0 takes the height of the content.
  float height = 0;
  /// What stands left of the close button: a `Title`, or a row with one.
  std::optional<Element> title;
  /// What the close button does; by default the `Close` of the root's `Popup`. With neither there is no button.
  Action onClose;
  /// Called at the end of the hide clip; by default that popup's `AnimationOnClose`.
  Action onHidden;
  bool closeButton = true;
  /// Whether a click beside the panel closes it too.
  bool closeOnDimmer = false;
  /// Whether the show clip plays by itself at every activation.
  bool autoShow = true;
};

/// Makes `root` a window over all of its parent: the dimmer's picture, a `Fade` and an `Animator` on the root, and
/// as its first child the "Panel", which is returned. The content gets the panel's room below the title.
Node& Window(Node& root, const WindowOptions& options, const Element& content);

/// The same without the clips, for a window that works its root's `Fade` itself.
Node& StillWindow(Node& root, const WindowOptions& options, const Element& content);
/// For such a window as it closes: it takes no more presses or keys, and the pointer reaches what lies behind.
void StopTakingInput(Node& root);

/// Gives a window of another shape the two shared clips, which fade `root` and zoom `panel` (they may be one node).
/// From the start of the hide clip until the next show, nothing in the window takes a press or a key.
void AddWindowClips(Node& root, Node& panel, Action onHidden = {}, bool autoShow = true);

void PlayShow(Node& root);
void PlayHide(Node& root);

/// Enlarges the node, or a window root's panel, by `factor` when the player has "ScaleUpEnabled" on; by less when it
/// would leave the screen, now or after its size changes.
void ScaleUp(Node& node, float factor);
bool IsScaleUpEnabled();

}  // namespace kib::kit
