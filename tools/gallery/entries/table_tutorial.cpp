/*
 * Registers one gallery scene for each of eight chosen tutorial steps, and one with the card pile
 * on the right, by playing the tutorial up to the wanted step.
 */
#include <list>

#include "platform/platform.hpp"
#include "table/tutorial/tutorial_script.hpp"
#include "tests/harness/set_up.hpp"
#include "tests/harness/tutorial_player.hpp"
#include "tools/gallery/gallery.hpp"

namespace kib {
namespace {

using namespace Tutorial;

GallerySetUp AtStep(int step, bool pileRight = false) {
  return [=](Harness& game) {
    StartAtMenu(game);
    // Written before the tutorial opens, and in both cases, so a value left in the settings cannot
    // carry over.
    Settings().SetInt("CardPileRight", pileRight ? 1 : 0);
    OpenTutorial(game);
    PlayTutorialTo(game, step);
  };
}

const std::list<GalleryEntry> kSteps = [] {
  std::list<GalleryEntry> entries;
  for (const int step : {kWelcome, kPile, kLaySecondOne, kDraw, kCall, kPoints, kLayReverse, kFarewell}) {
    // Steps are padded to two digits in the name, so step 3 would end in "03" and names sort in
    // playing order.
    entries.emplace_back(fmt::format("table-tutorial-{:02}", step), AtStep(step), 1.5);
  }
  return entries;
}();

const GalleryEntry kMirrored("table-tutorial-pile-right", [](Harness& game) {
  // AtStep returns a set-up, which is called at once here so that the scene can go on from that
  // step.
  AtStep(kLayWild, true)(game);
  game.Run(1);
  PressCard(game, kWild);
});

}  // namespace
}  // namespace kib
