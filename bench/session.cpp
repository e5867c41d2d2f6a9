#include <fmt/format.h>

#include "bench/bench_client.hpp"
#include "bench/figures.hpp"
#include "bench/measures.hpp"
#include "model/winners_session.hpp"
#include "net/scene_index.hpp"
#include "services/courtains.hpp"
#include "tests/harness/set_up.hpp"

namespace kib::bench {
namespace {

constexpr char kReviewPromptButton[] = "ReviewPrompt/Panel/Column/Button";

int CountNodes(const Node& node) {
  int count = 1;
  for (const Node* child : node.Children()) count += CountNodes(*child);
  return count;
}

/// Plays matches against a scripted host, and returns to the menu through a reset after each.
class Session {
 public:
  Session() {
    game_.frameSeconds = 1.0f / 20;
    StartAtMenu(game_);
  }

  void PlayMatch(int rounds) {
    Courtains::ChangeScene(SceneIndex::kMatch);
    for (int round = 0; round < rounds; ++round) {
      if (round > 0) game_.Receive("BackToGame");
      PlayRound();
    }
    Reset();
  }

  /// At the end of the latest round.
  int tableNodes = 0;

 private:
  void PlayRound() {
    game_.RunUntilScene(SceneIndex::kMatch);
    TestTable table = DealTable(game_, FullTable());
    for (int slot = 1; slot < kMaxSeats; ++slot) {
      game_.Receive(table.NextTurn(slot));
      game_.Receive(table.Place(slot, std::string(table.seats[slot].Cards.front()->UID)));
      game_.RunListedFrame();
    }
    Settle();
    tableNodes = CountNodes(Stage::Root());
    game_.Receive("RoundEnd", {WinnersSession{.WinnersOfRound = {0}}.Serialize(), table.SeatList()});
    game_.RunUntilScene(SceneIndex::kResults);
    Settle();
  }

  void Reset() {
    Settings().SetInt("ForceLogin", 1);
    Courtains::ChangeScene(SceneIndex::kReset);
    game_.RunUntilScene(SceneIndex::kMenu);
    AnswerHandshake(game_);
    game_.Receive(LoginReply());
    Settle();
  }

  /// Lets things come to rest, and drops what the fakes have noted, which would count as growth.
  void Settle() {
    game_.Run(3);
    if (game_.CanPress(kReviewPromptButton)) game_.Press(kReviewPromptButton);
    game_.Run(1);
    game_.RunListedFrame();
    game_.RequireNoErrors();
    game_.ClearSent();
    game_.platform.fakeAudio.played.clear();
    game_.platform.fakeWeb.requested.clear();
  }

  BenchClient game_;
};

}  // namespace

void MeasureLongSession(Effort effort) {
  const int rounds = effort == Effort::Full ? 100 : 3;
  const int resets = effort == Effort::Full ? 30 : 2;
  Session session;
  session.PlayMatch(1);
  const int firstTableNodes = session.tableNodes;
  const int firstMenuNodes = CountNodes(Stage::Root());
  const double firstMemory = ResidentMemory();

  // The last match is the long one, so that what piles up between resets shows at its table.
  for (int match = 2; match < resets; ++match) session.PlayMatch(1);
  session.PlayMatch(rounds - (resets - 1));
  const int menuNodes = CountNodes(Stage::Root());
  const double memory = ResidentMemory();

  PrintRow(
      fmt::format("Nodes after {} rounds and {} resets, against after the first", rounds, resets), "the same",
      fmt::format("menu {} and {}, table {} and {}", menuNodes, firstMenuNodes, session.tableNodes, firstTableNodes),
      menuNodes == firstMenuNodes && session.tableNodes == firstTableNodes);
  const double growth = 100 * (memory / firstMemory - 1);
  PrintRow("Memory then", "5%", fmt::format("{:+.1f}% ({:.1f} and {:.1f} MiB)", growth, memory, firstMemory),
           growth <= 5);
}

}  // namespace kib::bench
