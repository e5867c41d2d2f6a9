/*
 * Registers gallery scenes for the player bars: their skins, their states, throws at them, and
 * full tables of talking or winning seats. The first three scenes place single bars on the main
 * canvas with AddBar, which needs StartServices but no match. The seat scenes deal a table and
 * reach its bars through GameScene::BarAt. TalkingSeats and Winners return the set-up as a lambda,
 * so one function serves several seat counts.
 */
#include "catalogue/name_tags.hpp"
#include "match/game_scene.hpp"
#include "platform/files.hpp"
#include "services/resource_cache.hpp"
#include "services/texture_downloader.hpp"
#include "table/bars/bar_pictures.hpp"
#include "table/bars/bar_skins.hpp"
#include "table/bars/hand_thrower.hpp"
#include "table/bars/qx_player_bar.hpp"
#include "table/bars/thrower_skins.hpp"
#include "tests/harness/set_up.hpp"
#include "tests/harness/table_set_up.hpp"
#include "theme/kit.hpp"
#include "tools/gallery/gallery.hpp"

namespace kib {
namespace {

constexpr const char* kNames[]{"Ann",   "Theo", "Mila", "Ivy",  "Bartholomew III", "Noor",
                               "Kenji", "Lola", "Omar", "Zara", "Felix",           "Pia"};

// Creates a bar with the given skin and a seat whose values follow from the skin number: skin 3 is
// Ivy with avatar 4, 105 points and 8100 XP. The number indexes both kNames and BarSkins(), so it
// must be below 12 and below the number of skins.
QXPlayerBar& AddBar(Harness& game, int skin, Vec2 position, const std::function<void(PlayerSession&)>& edit = {}) {
  const auto seat = std::make_shared<PlayerSession>();
  seat->Nickname = kNames[skin];
  seat->Avatar = skin + 1;
  seat->Points = 35 * skin;
  seat->XP = 900 * skin * skin;
  // An empty function tests as false, so the default argument leaves the seat as it is. Edits have
  // to happen before Paint to show on the bar.
  if (edit) edit(*seat);
  auto& bar = ResourceCache::Create<QXPlayerBar>(BarSkins()[skin].path, game.MainCanvas());
  bar.GetNode().SetAnchoredPosition(position);
  bar.Paint(seat);
  return bar;
}

// Hands the picture to TextureDownloader before setting the ID, so that it is in place when the
// bar looks for that background. Number 8 is stored as "8.bytes".
void GiveBackground(QXPlayerBar& bar, int number) {
  const std::string file = fmt::format("{}.bytes", number);
  TextureDownloader::WriteBytes(ReadFile(DataPath("../kib-standin/media/PlayerBars/" + file)), "PlayerBars", file);
  bar.CustomBackgroundID = number;
}

const GalleryEntry kSkins("table-bar-skins", [](Harness& game) {
  StartServices(game);
  // Places cells four to a row. Index 5 falls in row 1, column 1, which gives x = -690 + 460 =
  // -230 and y = 420 - 170 = 250.
  const auto cell = [](int index) {
    const auto [row, column] = std::div(index, 4);
    return Vec2{-690.0f + 460 * column, 420.0f - 170 * row};
  };
  // The last skin is the one that takes custom backgrounds. The first loop stops before it; the
  // second shows it five times in the cells that follow, with backgrounds 1, 8, 15, 22 and 29.
  const int custom = static_cast<int>(BarSkins().size()) - 1;
  for (int skin = 0; skin < custom; ++skin) AddBar(game, skin, cell(skin));
  for (int index = 0; index < 5; ++index) GiveBackground(AddBar(game, custom, cell(custom + index)), 1 + 7 * index);

  kit::Elements reactions, throwers;
  for (const Sprite& sprite : BarPictures::Reactions()) reactions.push_back(kit::Image(sprite));
  for (const Sprite& sprite : ThrowerSkins::Sprites()) throwers.push_back(kit::Image(sprite).Size(96));
  kit::Add(game.MainCanvas(), kit::Row(reactions).At(Anchor::Center, {0, -270}));
  kit::Add(game.MainCanvas(), kit::Row(throwers).At(Anchor::Center, {0, -430}));
});

const GalleryEntry kStates(
    "table-bar-states",
    [](Harness& game) {
      StartServices(game);
      // Draws the same set twice, first in the lower half and then mirrored to the upper half by
      // negating y. The upper bars also get LowerDown.
      for (const bool top : {false, true}) {
        // The auto& return type is needed: without it the lambda would return the bar by value,
        // and the calls chained below would not reach the bar on the canvas.
        const auto add = [&](int skin, Vec2 place, const std::function<void(PlayerSession&)>& edit = {}) -> auto& {
          auto& bar = AddBar(game, skin, {place.x, top ? -place.y : place.y}, edit);
          if (top) bar.LowerDown();
          return bar;
        };
        auto& own = add(0, {-736, -456}, [](PlayerSession& seat) { seat.Throphies = 8; });
        own.ToggleChatButton(true);
        own.StartTicking(6);
        own.Chat("Good luck everyone, and may the best hand win this round!");
        add(3, {-240, -456}, [](PlayerSession& seat) {
          seat.Nickname += std::string(" ") + NameTag::kBot;
        }).IconNotification(Palette::Black, BarPictures::Bomb());
        add(10, {240, -456}, [](PlayerSession& seat) {
          seat.VIP = true, seat.Badge = 4, seat.Throphies = 2;
        }).ToggleWinAnimation(true);
        add(5, {736, -210}).SayCustom("This line is so long that it has to scroll through its bubble to be read");
        // Chats after being marked as disconnected, so both states show on one bar.
        auto& away = add(1, {-736, -210});
        away.ToggleDisconnected(true);
        away.Chat("Bye!");

        add(9, {-240, -210}).IconNotification(Palette::Alert, BarPictures::Skip());
        add(6, {736, -456}).IconNotification(Palette::Good, BarPictures::RevealCards());
      }
    },
    1.8);

const GalleryEntry kThrows(
    "table-bar-throws",
    [](Harness& game) {
      StartServices(game);
      for (int lane = 0; lane < 4; ++lane) {
        const float x = -690.0f + 460 * lane;
        // The aim is the world position of the avatar on the bar just added, so the bar has to
        // exist before the thrower is turned towards it.
        const Vec2 target = AddBar(game, lane, {x, 380}).Avatar->GetNode().WorldPosition();
        auto& thrower = ResourceCache::Create<HandThrower>("TomatoThrower", game.MainCanvas());
        thrower.GetNode().SetAnchoredPosition({x, -300});
        thrower.GetNode().SetScale(0.5f);
        thrower.FacePosition(target);
        thrower.Throw(lane * 4);
        // Running between lanes staggers the throws, so one picture shows four stages: by the end
        // the first has run for 4 × 0.32 = 1.28 and the last for 0.32.
        game.Run(0.32);
      }
    },
    0.02);

// Without reactions every seat speaks. With them, even slots speak and odd slots react, using the
// slot as the reaction number: at seven seats 0, 2, 4 and 6 speak while 1, 3 and 5 react. The
// lambda copies its arguments because it runs after this function has returned.
GallerySetUp TalkingSeats(int seats, bool reactions) {
  return [=](Harness& game) {
    DealTable(game, {.seats = seats, .rules = {{"TeamPlay", "1"}}, .firstSlot = 3});
    for (int slot = 0; slot < seats; ++slot) {
      if (!reactions || slot % 2 == 0) GameScene::BarAt(slot)->Chat("Good luck, everyone!");
      if (reactions && slot % 2 == 1) GameScene::BarAt(slot)->ShowReaction(slot);
    }
  };
}

const GalleryEntry kSeats("table-bar-seats", TalkingSeats(7, true));
const GalleryEntry kFiveTalking("table-bar-talk-5", TalkingSeats(5, false));
const GalleryEntry kEightTalking("table-bar-talk-8", TalkingSeats(8, false));

// Gives each seat its slot plus two trophies, so five seats carry 2 to 6. The table is edited
// before it is dealt, and the win animation starts on all bars after the game has run for a while.
GallerySetUp Winners(int seats) {
  return [=](Harness& game) {
    TestTable table({.seats = seats});
    for (PlayerSession& seat : table.seats) seat.Throphies = seat.Slot + 2;
    DealTable(game, table);
    game.Run(2);
    for (int slot = 0; slot < seats; ++slot) GameScene::BarAt(slot)->ToggleWinAnimation(true);
  };
}

const GalleryEntry kFiveWinners("table-bar-winners-5", Winners(5));
const GalleryEntry kSixWinners("table-bar-winners-6", Winners(6));
const GalleryEntry kEightWinners("table-bar-winners-8", Winners(8));

}  // namespace
}  // namespace kib
