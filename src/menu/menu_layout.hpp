#pragma once

#include "base/geometry.hpp"

/// How the menu shares out the screen, in canvas units.
namespace kib::MenuLayout {

/// The band along the top edge: the player bar on the left, the title bar in the middle, the coins on the right.
inline constexpr float kTopBand = 156;
inline constexpr Vec2 kTitleBar{644, 88};
/// The strip along the bottom edge, which the win ticker has to itself.
inline constexpr float kTickerHeight = 40;

/// What the lobby browser, the own lobby and the quick match may cover: centred, between those two. Round buttons lie
/// left and right of its bottom corners.
inline constexpr Vec2 kRoom{1280, 876};

/// How much each is enlarged while "ScaleUpEnabled" is on. Its panel then measures `kRoom` over this factor in its own
/// units; with the option off the panel is as wide as that, and higher.
inline constexpr float kBrowserScale = 1.4f;
inline constexpr float kLobbyScale = 1.5f;
inline constexpr float kQuickMatchScale = 1.4f;

/// The logo block's y on the main screen and on the others, where only its title bar is left in sight.
inline constexpr float kLogoShownY = -90;
inline constexpr float kLogoAwayY = 215;
inline constexpr float kLogoScale = 1.4f;

/// A panel's lower and upper edge, from its anchors.
struct Edges {
  float bottom = 0;
  float top = 0;
};

inline constexpr Edges kEnlargedLobbyEdges{102, -250};
inline constexpr Edges kNormalLobbyEdges{32.8f, -159.8f};
inline constexpr float kEnlargedStartButtonY = 139;
inline constexpr float kNormalStartButtonY = 69;
inline constexpr Edges kEnlargedBrowserEdges{205.65f, -321.05f};

/// The y of the extra menu, a drawer at the top edge.
inline constexpr float kExtraMenuFoldedY = 90.3f;
inline constexpr float kExtraMenuOpenY = -106.7f;

/// The desktop's chat panel on the left and side panel on the right, below the top band.
inline constexpr Vec2 kSidePanel{520, 740};

}  // namespace kib::MenuLayout
