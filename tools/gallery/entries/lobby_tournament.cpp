/*
 * Registers gallery pictures of the lobby's tournament bracket, each a name with a function that
 * brings a harness to the wanted state. The set-ups build on one another: the menu starts, a
 * sample bracket opens, its places are reported, and some entries then send further messages or
 * press a button. The places refer to the stages of the bracket, so the bracket has to be open
 * before they are reported.
 */
#include "model/tournament_hierarchy.hpp"
#include "services/translator.hpp"
#include "tests/harness/sample_tournament.hpp"
#include "tests/harness/set_up.hpp"
#include "tools/gallery/gallery.hpp"

namespace kib {
namespace {

using enum TournamentGroupRecordType;

void OpenForEight(Harness& game) {
  StartAtMenu(game);
  OpenBracket(game, SampleBracket({{2, 2, 2, 2}, {2, 2}, {2}}));
}

void ShowFirstStage(Harness& game) {
  OpenForEight(game);
  // A key gives the stage and the place within it, so an opening stage of four pairs takes 0x0 to
  // 0x7. The winner of pair n, counted from zero, moves to 1xn: player 2 wins pair 1 and stands at
  // 1x1, player 5 wins pair 2 and stands at 1x2. Pairs without a winner yet leave TBA there.
  ReportPlaces(game,
               {SamplePlace("0x0", 0, Playing, 15), SamplePlace("0x1", 1, Playing, 5), SamplePlace("0x2", 2, Won, 120),
                SamplePlace("0x3", 3, Lost, 20), SamplePlace("0x4", 4, Disconnected), SamplePlace("0x5", 5, Won),
                SamplePlace("0x6", 6, Created, 10), SamplePlace("0x7", 7, Created), SamplePlace("1x0", 0, TBA),
                SamplePlace("1x1", 2, WaitingForOP, 120), SamplePlace("1x2", 5, WaitingForOP),
                SamplePlace("1x3", 0, TBA), SamplePlace("2x0", 0, TBA), SamplePlace("2x1", 0, TBA)},
               0, false, true);
}

const GalleryEntry kLoading("lobby-tournament-loading", OpenForEight, 2.2);
const GalleryEntry kBracket("lobby-tournament", ShowFirstStage);

const GalleryEntry kBetting(
    "lobby-tournament-betting",
    [](Harness& game) {
      ShowFirstStage(game);
      game.Receive("TournamentBettingStart");
      game.Receive("TournamentBetAccepted", {25});
    },
    4);

const GalleryEntry kNotice(
    "lobby-tournament-notice",
    [](Harness& game) {
      ShowFirstStage(game);
      game.Receive("TournamentGameStarted", {1});
    },
    5);

const GalleryEntry kWinner("lobby-tournament-winner", [](Harness& game) {
  StartAtMenu(game);
  OpenBracket(game, SampleBracket({{2, 2}, {2}}));
  ReportPlaces(game,
               {SamplePlace("0x0", 0, Won, 15), SamplePlace("0x1", 1, Lost, 5), SamplePlace("0x2", 2, Won, 10),
                SamplePlace("0x3", 3, Lost), SamplePlace("1x0", 0, Winner, 15), SamplePlace("1x1", 2, Lost, 10)},
               1, true);
});

// Six play three pairs, and their winners a final of three.
const GalleryEntry kSix("lobby-tournament-six", [](Harness& game) {
  StartAtMenu(game);
  // The sample is parsed so that its last stage can get three slots per room, then serialized
  // again, as that is the form handed to OpenBracket.
  TournamentHierarchy bracket(SampleBracket({{2, 2, 2}, {3}}));
  bracket.Stages.back().PlayerSlotsPerRoom = 3;
  OpenBracket(game, bracket.Serialize());
  ReportPlaces(
      game,
      {SamplePlace("0x0", 0, Won, 15), SamplePlace("0x1", 1, Lost, 5), SamplePlace("0x2", 2, Won),
       SamplePlace("0x3", 3, Lost, 10), SamplePlace("0x4", 4, Playing), SamplePlace("0x5", 5, Playing, 20),
       SamplePlace("1x0", 0, WaitingForOP, 15), SamplePlace("1x1", 2, WaitingForOP), SamplePlace("1x2", 0, TBA)},
      0, false, false);
});

const GalleryEntry kMenu("lobby-tournament-menu", [](Harness& game) {
  ShowFirstStage(game);
  game.Press(Translator::Get("TOUR_MENU"));
});

}  // namespace
}  // namespace kib
