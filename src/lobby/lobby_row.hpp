#pragma once

#include <array>

#include "engine/scene/component.hpp"
#include "model/lobby_game_stamp.hpp"

namespace kib {

class Button;
class Label;
class Picture;

/// One row of the lobby browser: who is in a lobby, its modes, and the ways into it. It glides to its place by itself.
/// The join-with-code row is one too, without a lobby or any of the parts.
class LobbyRow final : public Component {
 public:
  struct Mode {
    Ref<Node> LobbyRow::* tag;
    const char* property;
    const char* captionKey;
    const char* textKey;
  };
  /// In the order of the indices that `GameModeIconClicked` takes.
  static const std::array<Mode, 8> kModes;

  static constexpr float kX = 4;
  static constexpr float kCodeRowY = -77;
  /// The names' room, as long as `magicnumber` is 0.
  static constexpr float kUsualNamesWidth = 745.1928f;

  void Make(LobbyPtr lobby, float anchoredy);
  void UpdateAnchoredPosition(float newPosition) { anchoredPosition = newPosition; }
  void ResetToOriginalPosition() { anchoredPosition = anchoredPositionOriginal; }
  /// Explains a mode.
  static void GameModeIconClicked(int icon);

  /// The y at which the row rests, and the one it is heading for.
  float anchoredPositionOriginal = kCodeRowY;
  float anchoredPosition = kCodeRowY;
  LobbyPtr MyStamp;

  Ref<Node> itemRect;
  Ref<Label> PlayerNames;
  Ref<Label> MiniCaption;
  Ref<Node> PlayerNamesTransform;
  Ref<Picture> Avatar;
  Ref<Picture> JoinButton;
  Ref<Button> WatchButton;
  Ref<Picture> FrameImage;
  Ref<Picture> ContentImage;
  Ref<Node> LockMark;
  Ref<Label> PlayerCountText;
  Ref<Node> Tag_Tour, Tag_70, Tag_Kib, Tag_Teams, Tag_NShuffle, Tag_Draw2Match, Tag_Bomb, Tag_Halloween;
  /// How much less room than usual the view has for the names.
  float magicnumber = 0;

 private:
  void Step() override;
  void OnHidden() override { mouseover = false; }
  void OnPointerEnter(const PointerEvent&) override { mouseover = true; }
  void OnPointerExit(const PointerEvent&) override { mouseover = false; }
  void ScrollNames();

  float scrollsize = 0;
  float actualscrollpos = 0;
  float scrollsleep = 0;
  bool mouseover = false;
};

}  // namespace kib
