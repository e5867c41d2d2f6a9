/*
 * Registers gallery scenes for card faces and for cards on a dealt table. The face scenes pass a
 * list of names to LayOut, which makes real cards through the match scene and moves them to a
 * canvas of their own as a centred grid. The other scenes call DealTable and then act on
 * GameScene::instance, so the deal has to come first.
 */
#include "match/game_scene.hpp"
#include "table/qx_card.hpp"
#include "table/qx_card_holder.hpp"
#include "table/qx_card_pile.hpp"
#include "tests/harness/table_set_up.hpp"
#include "theme/kit.hpp"
#include "tools/gallery/gallery.hpp"

namespace kib {
namespace {

using Names = std::vector<std::string>;

/// A wild card whose name has a colour is shown with that colour chosen.
void LayOut(Harness& game, const Names& names, int perRow, float scale) {
  GameScene& scene = OpenMatchScene(game);
  Node& sheet = Stage::AddCanvas("Sheet", 1);
  kit::Add(sheet, kit::Backdrop());
  // Rounds up so that a partly filled last row counts: 16 names at six per row give (16 + 5) / 6 =
  // 3 rows. perRow must be above zero.
  const int rows = (static_cast<int>(names.size()) + perRow - 1) / perRow;
  const Vec2 cell = (QXCard::kSize + Vec2{16, 16}) * scale;
  for (int index = 0; const std::string& name : names) {
    const int row = index / perRow;
    // The index moves on here, after row has been taken from it; swapping these two lines would
    // put the last card of each row one row too low.
    const int column = index++ % perRow;
    QXCard& card = *scene.CreateNewCard(MakeCard(name), 0);
    card.ChangeColor(card.GetActualCardData().Color, false, true);
    card.GetNode().SetParent(sheet);
    card.GetNode().SetScale(scale);
    // Centres the grid on the sheet. With seven per row the columns run from -3 to 3 cells, and
    // with three rows the first lies at +1 and the last at -1. A short last row still starts at
    // the left.
    card.GetNode().SetLocalPosition(cell * Vec2{column - (perRow - 1) / 2.0f, (rows - 1) / 2.0f - row});
  }
}

const GalleryEntry kLight("table-faces-light", [](Harness& game) {
  LayOut(game,
         {"Red 0",
          "Green 1",
          "Blue 2",
          "Yellow 3",
          "Red 4",
          "Green 5",
          "Blue 6",
          "Yellow 7",
          "Red 8",
          "Green 9",
          "Blue Skip",
          "Yellow Reverse",
          "Red Draw2",
          "Green FlipLightDraw1",
          "Blue FlipLightFlipSide",
          "Wild",
          "WildDraw4",
          "FlipLightDraw2",
          "Red Wild",
          "Yellow WildDraw4",
          "Blue FlipLightDraw2"},
         7, 0.88f);
});

const GalleryEntry kDark("table-faces-dark", [](Harness& game) {
  Names names{"Red FlipDarkDraw5",      "Green FlipDarkFlipSide", "Blue FlipDarkReverse",
              "Yellow FlipDarkSkipAll", "FlipDarkDrawColor",      "Green FlipDarkDrawColor"};
  // Adds the digits 0 to 9 while the colours repeat every four, so 1, 5 and 9 share one colour.
  // The digit also ends the name, where the loop below reads it back.
  for (int number = 0; number <= 9; ++number) {
    names.push_back(fmt::format("{} FlipDarkNum#{}", ToString(static_cast<QXCardColor>(number % 4)), number));
  }
  LayOut(game, names, 6, 0.88f);
  for (QXCard* card : Stage::FindAll<QXCard>()) {
    // Taken by reference, so that setting Number changes the card's own data.
    QXCardData& face = card->GetActualCardData();
    if (!IsNumbered(face.Type)) continue;
    // Reads the digit from the last character of the UID: '7' - '0' is 7. This works for single
    // digits only, which is all the list above holds.
    face.Number = face.UID.back() - '0';
    // The card was already drawn in LayOut, so it has to be refreshed to show the new number.
    card->RefreshMyContent();
  }
});

const GalleryEntry kSpecial("table-faces-special", [](Harness& game) {
  LayOut(game,
         {"WildDouble", "WildFind0", "WildSwitch", "WildNumberShuffle", "WildWatcher", "WildBomb", "WildSteal",
          "WildDisarm", "WildUnited", "WildBlackHole", "WildSight", "WildFastPick", "Yellow WildBomb", "Red WildSteal"},
         7, 1);
});

const GalleryEntry kMarks("table-cards-marks", [](Harness& game) {
  DealTable(game, {.spectators = 3});
  GameScene& scene = *GameScene::instance;
  scene.CardPileObject->SetDrawCount(4);
  scene.CardPileObject->StartTicking(15);
  scene.SpawnDirectionArrow(0);
  scene.GetCard("Blue 5")->ShowSparklingAntena();
  scene.GetCard("Red Draw2")->Explode();
  // Takes the third card of the holder at slot 1, which relies on the deal giving that seat at
  // least three cards.
  GameScene::HolderAt(1)->Cards[2]->ShowSparklingAntena();
});

const GalleryEntry kDrag("table-cards-drag", [](Harness& game) {
  DealTable(game);
  GameScene::instance->CardPileObject->ToggleIndicator(true);
  // Converts a point 130 units from the card's origin, in the card's own space, to canvas space,
  // so the pointer meets the card wherever the hand has placed it.
  game.MoveTo(GameScene::instance->GetCard("WildBomb")->GetNode().ToCanvas().Apply({0, 130}));
  // Holds without letting go, so the scene ends in the middle of the drag.
  game.Hold();
  game.MoveTo(Vec2{170, -90});
});

}  // namespace
}  // namespace kib
