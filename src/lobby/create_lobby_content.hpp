#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"
#include "lobby/lobby_captions.hpp"

namespace kib {

class CardPileTuneWindow;
class CreateAvatarItem;
class Label;
class LobbyGameStamp;
class Picture;
class PresetsWindow;
class ScrollView;
class SpecialCardsContent;
class UIRadioButton;
class UISlider;

/// The screen of the lobby that the player is in. It decides nothing: each change goes to the server, and the screen
/// repaints from the lobby record that the menu polls.
class CreateLobbyContent final : public Component {
 public:
  static constexpr int kSlotCount = 8;
  static constexpr int kSlotsPerRow = 4;
  /// The rule of each of `ToggleButtons`; three places are unused.
  static constexpr auto kToggleKeys = std::to_array<std::string_view>({"AnyTime",
                                                                       "Vok",
                                                                       "7n0",
                                                                       "TeamPlay",
                                                                       "",
                                                                       "",
                                                                       "",
                                                                       "Flip",
                                                                       "CanWatch",
                                                                       "StrictMode",
                                                                       "AntiAFK",
                                                                       "Draw2Match",
                                                                       "SortCards",
                                                                       "Tournament",
                                                                       "NumberShuffle",
                                                                       "WildNumberShuffle",
                                                                       "WildWatcher",
                                                                       "OneWinner",
                                                                       "BombMode",
                                                                       "FastPick"});
  /// The places in `Sliders`.
  enum SliderIndex { kTurnTime, kCardCount, kWinScore, kRoundTime };
  static constexpr auto kSliderKeys =
      std::to_array<std::string_view>({"TurnTime", "CardCount", "WinScore", "RoundTime"});

  // Painting: create_lobby_content.cpp
  void ReloadMyLobbyLayout();
  /// Makes the next repaint draw the players and the rules even when they have not changed.
  void ClearRoomStateCache();
  void ResetLayout();
  /// Writes the captions, the sliders' units and the team buttons in the current language.
  void TranslateLayout();
  void ToggleStartButton(bool enabled, const std::string& title);
  void ReloadProperties();
  void RefreshSpecialCardsCounter();
  /// Takes an empty text for a lobby without a password.
  void UpdatePasswordButtonLayout(const std::string& password);
  void UpdateFriendlyButton(int state);
  /// Makes room for one row of slots or for two.
  void LayOutFor(int playerCount);

  // The controls: create_lobby_content_controls.cpp
  void ToggleClicked(UIRadioButton& button);
  void SliderChanged(const UISlider& slider);
  /// `isEnabled` is the card's state before the click.
  void SpecialCardToggleClicked(const std::string& cardType, bool isEnabled);
  void OpenSpecialCards();
  void CloseSpecialCards();
  void OpenCardPileClicked();
  void CardPileChangedAlertClicked();
  void PresetsClicked();
  void SavePresetClicked();
  void LoadPresetClicked();
  void CopyPrevLobbyClicked();
  void StartClicked();
  void NewCodeClicked();
  void CopyLinkClicked();
  void CopyAreaEnter();
  void CopyAreaLeave();
  /// Names the player as the inviter at the end of an invite link.
  static std::string GetMyRefData();

  // The slots: create_lobby_content_slots.cpp
  /// Opens the slot's menu: quick chat for the player's own, kicking for a bot's, the profile for anyone else's.
  void PlayerKickClicked(int slot);
  void SwitchTeamClicked(int slot);
  void ReloadTeamPlay();
  void AddBotClicked();
  void OnGameChat(const std::string& playerid, const std::string& message);
  void OnGameWave(const std::string& playerid);
  /// Lets a newcomer say hello, once in each visit of the screen.
  void Introduce(const std::string& playerid);

  static inline Ref<CreateLobbyContent> o;

  std::vector<Ref<CreateAvatarItem>> PlayerBars;
  std::array<Ref<UIRadioButton>, kToggleKeys.size()> ToggleButtons;
  std::array<Ref<UISlider>, kSliderKeys.size()> Sliders;
  /// The labels of `kLobbyCaptions`, by the same places.
  std::array<Ref<Label>, kLobbyCaptions.size()> TextsForTranslation;
  /// The lobby's lines that were painted last.
  std::string lastplayers;
  std::string lastproperties;

  Ref<ScrollView> Scroll;
  Ref<Node> contentTransform;
  Ref<Node> propsTransform;
  Ref<Node> FullScrollContent;
  Ref<Node> FullCreateGameContent;
  Ref<Label> PlayerCountText;
  Ref<Label> LobbyInviteLinkText;
  Ref<Label> JoinDirectlyText;
  Ref<Picture> JoinDirectlyButtonIcon;
  Ref<Label> SelectedSpecials;
  Ref<Node> CardPileChangedAlert;
  Ref<Picture> StartButtonContent;
  Ref<Node> ChangePassButton;
  Ref<Label> PasswordCaption;
  Ref<Label> PasswordText;
  Ref<Node> FriendlyButton;
  Ref<Picture> FriendlyIcon;
  Ref<Node> PresetsButton;
  Ref<Node> PresetsDropDown;

  Ref<SpecialCardsContent> SpecialCardsContent_;
  Ref<CardPileTuneWindow> CardTuneWindow;
  Ref<PresetsWindow> PresetsTuneWindow;

  /// For the menu button of the player's own slot, and of any other.
  std::array<Sprite, 2> KickButtonSprites;
  Template WaveHandPrefab;
  /// From the middle of an avatar to its waving hand.
  Vec2 waveoffset;
  std::string NotifySound = "lobby_notify";

 private:
  void Start() override { o = this; }
  void OnShown() override;
  void OnHidden() override;

  void Repaint(const LobbyGameStamp& lobby);
  void ReloadPlayers(const LobbyGameStamp& lobby);
  void ReloadCardPile(const LobbyGameStamp& lobby);
  void RefreshFriendlyState();
  void ToggleMainContent(bool shown);
  Routine SpinCodeIcon();
  static bool IsMe(const std::string& playerId);
  void CheckHelperBot(const LobbyGameStamp& lobby);
  Routine AddHelperBotRoutine();

  float LobbyEnterTime = 0;
  std::vector<std::string> introduceHistory;
  RoutineHandle BotHelperThread;
  bool BotHelperChedked = false;
  RoutineHandle spin_;
};

}  // namespace kib
