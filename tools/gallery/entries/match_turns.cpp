/*
 * Registers pictures of what can interrupt a turn: switching hands, fast picking, thrown tomatoes,
 * the black hole and the colour windows. Most are reached by dealing a table and sending the
 * message that a server would send. The colour chooser, the colour dialog and the switch panel are
 * instead created straight from their resources by OverTable, and the entry then opens them by
 * hand.
 */
#include "match/dialog_select_color.hpp"
#include "match/game_scene.hpp"
#include "match/qx_color_chooser.hpp"
#include "match/switch_with.hpp"
#include "services/resource_cache.hpp"
#include "tests/harness/table_set_up.hpp"
#include "tools/gallery/gallery.hpp"

namespace kib {
namespace {

// The table is dealt first, so the window is added to a canvas that already has the match behind
// it. The caller gets the window as created and still has to show it.
template <class Window>
Window& OverTable(Harness& game, std::string_view path) {
  DealTable(game);
  return ResourceCache::Create<Window>(path, game.MainCanvas());
}

GallerySetUp SwitchHands(int seats, int type) {
  return [=](Harness& game) {
    DealTable(game, {.seats = seats});
    game.Receive("SwitchWithRequest", {type});
  };
}

const GalleryEntry kSwitchFew("match-turn-switch-hands-3", SwitchHands(3, 0), 4);
const GalleryEntry kSwitchMany("match-turn-switch-hands-8", SwitchHands(8, 1), 4);

const GalleryEntry kFastPick(
    "match-turn-fast-pick",
    [](Harness& game) {
      DealTable(game, {.seats = 6});
      // Six cards are offered to six seats.
      const std::string offer = PackCards({"Red 4", "WildBlackHole", "Green Reverse", "Blue 9", "Wild", "Yellow 0"});
      game.Receive("StartFastPicking", {offer, 0});
    },
    4);

const GalleryEntry kCallReminder(
    "match-turn-call-reminder",
    [](Harness& game) {
      DealTable(game, {.hand = {"Red 2", "Blue 5"}});
      game.Receive("TomatoGiven", {1});
      // Works through the static instance, which is there only once the table has been dealt.
      GameScene::instance->StartKibHelperHand();
    },
    1.3);

const GalleryEntry kTomato(
    "match-turn-tomato",
    [](Harness& game) {
      DealTable(game);
      // Slot 0 throws at slot 2 and, in the next message, slot 2 at slot 3, so two throws are
      // under way together.
      game.Receive("ThrowTomato", {0, 2, 0, false, 1001});
      game.Receive("ThrowTomato", {2, 3, 1, false, 2002});
    },
    0.7);

const GalleryEntry kBlackHole(
    "match-turn-black-hole",
    [](Harness& game) {
      const TestTable table = DealTable(game);
      // The seat list comes from the table just dealt, so the message names the same players and
      // cards.
      game.Receive("BlackHoleTriggered", {0, table.SeatList()});
    },
    1);

const GalleryEntry kColorChooser("match-turn-color-chooser",
                                 [](Harness& game) { OverTable<QXColorChooser>(game, "QXColorChooser").Open(); });

const GalleryEntry kColorDialog("match-turn-color-dialog", [](Harness& game) {
  OverTable<DialogSelectColor>(game, "DialogSelectColor").ShowAnim();
});

const GalleryEntry kSwitchPanel("match-turn-switch-panel", [](Harness& game) {
  auto& panel = OverTable<SwitchWith>(game, "SwitchWith");
  int index = 0;
  for (const char* name : {"Theo", "Mila", "Ivy", "Kenji"}) {
    // The avatar numbers come out as 6, 11, 16 and 21, and the last flag is false only for Kenji
    // at index 3. The avatars are prepared before Show, and the pointer then rests on index 1,
    // Mila.
    panel.PrepareAvatar(index, 6 + 5 * index, name, index != 3);
    ++index;
  }
  panel.Show();
  panel.PointerEnter(1);
});

}  // namespace
}  // namespace kib
