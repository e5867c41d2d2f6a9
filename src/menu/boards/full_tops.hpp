#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.hpp"

namespace kib {

class Label;
class MainMenu;
class Picture;
class SimpleScroll;

/// The full-screen leaderboard. It is fetched in chunks, once for each visit of the menu.
class FullTops final : public Component {
 public:
  void Load();
  void PersonalStatsReceived(const std::string& position, const std::string& winpercentage, const std::string& games);
  void LeaderboardChunkReceived(std::string chunk) { lastChunk = std::move(chunk); }
  void MyRankPositionClicked();
  void CloseClicked();

  bool Loaded = false;
  /// Absent while one is awaited.
  std::optional<std::string> lastChunk;

  Ref<SimpleScroll> TopScroll;
  Ref<Node> LoadingObject;
  Ref<Picture> MyAvatarImg;
  Ref<Label> MyNickName;
  Ref<Label> MyRankTxt;
  Ref<Label> MyStats;
  Ref<MainMenu> mainMenu;
  Ref<Node> LogoObject;
  Ref<Label> CaptionText;

 private:
  struct Standing {
    std::string winPercentage;
    std::string games;
  };

  void Start() override;
  void Step() override;
  Routine LoadChunks();
  void ShowMyStats();

  int myposition = 0;
  std::optional<Standing> standing_;
  RoutineHandle loading_;
};

/// Makes `root`, which covers the screen, the leaderboard of this menu.
void BuildFullTops(Node& root, MainMenu& menu);

}  // namespace kib
