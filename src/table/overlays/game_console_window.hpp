#pragma once

#include <string>
#include <vector>

#include "base/ticks.hpp"
#include "table/overlays/match_chat_row.hpp"
#include "theme/popup.hpp"

namespace kib {

class LobbyGameStamp;
class ScrollView;

/// The match's pause window: its rules, modes, players and chat, and the ways to resume, leave or change the rules.
/// Its template is "GameConsole".
class GameConsoleWindow final : public Popup {
 public:
  /// The places in `TranslatedTexts`.
  enum TextIndex { kStateText, kChatText, kResumeText, kAbandonText, kRulesText, kChatButtonText, kTextCount };

  void CloseClicked() { Close(); }
  void LeaveClicked();
  void StartChatClicked();
  void ConsoleChangerClicked();
  void GameModeButtonClicked(int index);
  void RulesChangingClicked();
  void SecondTimer();
  void CreateChatRow(const std::string& message, Color color);
  void PaintMessages(const std::vector<MatchChatLine>& messages);

  /// Until the round is set up, the console only shows its spinner.
  static inline bool PreparedAndStarted = false;

  Ref<Label> LobbyCaptionText;
  Ref<Label> PlayersDescText;
  Ref<Label> ElapsedTimeText;
  Template AvatarItemTemplate;
  Ref<Node> AvatarsTransform;
  /// In the order of `kMatchSliders`.
  std::vector<Ref<Label>> StatsCaptions;
  std::vector<Ref<Label>> StatsValues;
  Ref<Node> GameModeIconsTransform;
  /// In the order of `MatchModes::All`.
  std::vector<Ref<Node>> GameModeIcons;
  Ref<Label> TranslatedTexts[kTextCount];
  Template ChatRowTemplate;
  std::vector<Ref<Node>> ChatRows;
  Ref<ScrollView> ChatScroll;
  Template ConsoleChangerTemplate;
  Ref<Node> Spinner;
  Ref<Node> LoadedContent;
  Ref<Node> RulesChangingIcon;
  Ref<Node> ChangeRulesButton;

 private:
  void Start() override { StartRoutine(FillWhenPrepared()); }
  void Step() override;

  Routine FillWhenPrepared();
  void Repaint(const LobbyGameStamp& lobby);
  void PaintRules(const LobbyGameStamp& lobby);
  void PaintModes(const LobbyGameStamp& lobby);
  void PaintPlayers();
  void MakeChangeRulesReadOnly();

  Moment roundStarted = Moment::UtcNow();
};

}  // namespace kib
