#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "net/scene_index.hpp"
#include "tests/journey/running_client.hpp"
#include "tests/journey/secrets.hpp"

namespace kib {
namespace {

/// The client plays the bots, so a match goes at its pace. The hosts' speed only shortens the waits and the turn time.
constexpr double kHostsSpeed = 2;
constexpr char kMiddleOfTable[] = "700 330";
constexpr char kBoughtBack[] = "Content/8";
constexpr char kItsCheckMark[] = "Content/8/CheckMark";

std::string PointText(const nlohmann::json& point) {
  return fmt::format("{} {}", point.at(0).get<double>(), point.at(1).get<double>());
}

class Newcomer : public testing::Test {
 protected:
  /// Each move is a wait of its own, since a whole game may take longer than one.
  void PlayUntil(FunctionRef<bool()> isOver, FunctionRef<bool()> tryMove) {
    constexpr int kMostMoves = 500;
    ann.SetSpeed(RunningClient::kHurriedSpeed);
    for (int moves = 0; !isOver(); ++moves) {
      if (moves == kMostMoves) throw std::runtime_error("The game does not end");
      ann.WaitUntil("a move", [&] { return isOver() || tryMove(); });
    }
    ann.SetSpeed(RunningClient::kUsualSpeed);
  }

  bool TryAny(std::initializer_list<const char*> targets) {
    return std::ranges::any_of(targets, [&](const char* target) { return ann.TryPress(target); });
  }

  bool FollowTutorial() {
    if (TryAny({"Continue", "Colors/Green", "VokButton"})) return true;
    const nlohmann::json marked = ann.Do("hints").at("marked");
    if (marked.empty()) return false;
    ann.Do("click " + PointText(marked[0]));
    ann.Do("run 0.6");
    return true;
  }

  bool TakeTurn() {
    if (TryAny({"Colors/Red", "Random", "Understood", "Frame"})) return true;
    if (!ann.CanPress("VokButton")) return false;
    const nlohmann::json hints = ann.Do("hints");
    if (hints.at("fitting").empty()) {
      ann.TryPress("CardPile");
    } else {
      if (hints.at("hand") <= 2) ann.TryPress("VokButton");
      ann.Do("press " + PointText(hints["fitting"][0]));
      for (const char* command : {"move", "move", "release"}) ann.Do(fmt::format("{} {}", command, kMiddleOfTable));
    }
    ann.Do("run 1");
    ann.TryPress("SkipTurnButton");
    return true;
  }

  void PlayTutorial() {
    ann.Press("Quick game");
    ann.WaitFor("Would you like a short tutorial");
    ann.Press("Yes");
    ann.WaitFor("Learn the game in one short round");
    PlayUntil([&] { return ann.Shows("All set!"); }, [&] { return FollowTutorial(); });
    ann.Press("Continue");
  }

  void PlayQuickMatch() {
    ann.Press("Quick game");
    ann.WaitFor("Finding players");
    // Rounds go on until somebody reaches the winning score, and the results name the winner.
    PlayUntil([&] { return ann.Scene() == SceneIndex::kResults && ann.Shows("We have a winner!"); },
              [&] { return TakeTurn(); });
    ann.WaitFor(" lost");
    // A new match may have begun by now, and is left through the table's own menu.
    ann.WaitUntil("the way out", [&] {
      TryAny({"Understood", "Yes", "Leave the match", "LeaveButton", "MenuButton"});
      return ann.Scene() == SceneIndex::kMenu;
    });
  }

  void WaitForMenu() {
    ann.WaitUntil("the menu", [&] {
      // A winner is asked to rate the game.
      return !TryAny({"Later", "Not now"}) && ann.CanPress("Row/Shop");
    });
  }

  void BuyCardBack() {
    ann.PressUntil("Row/Shop", "Card backs");
    ann.Press(kBoughtBack);
    ann.Press("Buy");
    ann.WaitUntil("the back to be in use", [&] { return ann.CanPress(kItsCheckMark); });
    ann.Press("Close");
  }

  void ChangeOptions() {
    ann.Press("PhoneMainButtons/Options");
    ann.Press("Slider");
    ann.WaitFor("Music\n50%");
    ann.Press("Español");
    ann.WaitFor("Opciones");
    ann.Press("Close");
    ann.WaitFor("Partida rápida");
  }

  RunningHosts hosts{kHostsSpeed};
  RunningClient ann{hosts, "Ann"};
};

TEST_F(Newcomer, LearnsPlaysShopsAndFindsAllOfItAgain) {
  ann.Start();
  ann.MakeProfile();
  PlayTutorial();
  ann.LogIn();
  PlayQuickMatch();
  WaitForMenu();
  BuyCardBack();
  WaitForMenu();
  ChangeOptions();
  ann.Do("key Escape");
  ann.WaitFor("¿Quieres salir del juego?");
  ann.Do("run 1");
  ann.Do("tap Salir");
  ann.AwaitEnd();

  ann.Start();
  ann.WaitFor("Juega como\nAnn");
  ann.LogIn();
  ann.Press("PhoneMainButtons/Options");
  ann.WaitFor("Música\n50%");
  ann.Press("Close");
  ann.PressUntil("Row/Shop", "Proyectiles");
  ann.WaitUntil("the back to be in use", [&] { return ann.CanPress(kItsCheckMark); });
  ann.Quit();
  ExpectNoSecretsLeaked(hosts, ann);
}

}  // namespace
}  // namespace kib
