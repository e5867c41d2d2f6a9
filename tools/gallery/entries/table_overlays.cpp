/*
 * Registers gallery scenes for what appears over the table: the chat log, console, rules, quick
 * chat, reactions, spectators and the info bar. Nearly all deal a table first, since Talk and
 * several scenes dereference GameScene::instance. OpenConsole is a scene of its own and also the
 * starting point for the mode and rules scenes. Input goes through the harness as presses, keys
 * and typing, while news from other players arrives through game.Receive.
 */
#include "catalogue/name_tags.hpp"
#include "match/game_scene.hpp"
#include "net/connection.hpp"
#include "platform/json.hpp"
#include "services/translator.hpp"
#include "table/overlays/card_info_bar.hpp"
#include "table/overlays/in_game_chat_window.hpp"
#include "tests/harness/harness.hpp"
#include "tests/harness/table_set_up.hpp"
#include "tools/gallery/gallery.hpp"

namespace kib {
namespace {

// Adds three rows straight to the log, with no chat message involved. The second is long, so the
// log also has to cope with a wide line.
void Talk() {
  InGameChatWindow& log = *GameScene::instance->InGameChatWindow;
  log.CreateRow("Theo", "Good luck, everybody :)");
  log.CreateRow("Mila", "Whoever lays another bomb on me will not be invited to my birthday, and I do mean it, Theo");
  log.CreateRow("Ivy", "Too late!");
}

void OpenConsole(Harness& game) {
  // The start of the round is reckoned back from the present, so the clock looks the same whenever
  // the scene runs. In seconds, a RoundTime of 330 that began 200 ago has 130 left.
  const std::string started = std::to_string(Moment::UtcNow().AddSeconds(-200).Ticks());
  DealTable(
      game,
      {.seats = 6,
       .rules = {
           {"BombMode", "1"}, {"7n0", "1"}, {"RoundTime", "330"}, {"RoundTicks", started}, {"RulesChanging", "1"}}});
  Talk();
  // Lets the table run on after the deal before Escape opens the console.
  game.Run(7);
  game.PressKey(Key::Escape);
}

// Takes a flat list with three strings for each spectator and the name in the middle, so fifteen
// strings make five people. The list is sent as a single JSON string and copied into the lambda,
// which runs later.
GallerySetUp Spectators(Json::List players) {
  return [=](Harness& game) {
    DealTable(game);
    game.Receive("GetWatchers", {Json::WriteList(players)});
  };
}

const GalleryEntry kConsole("table-overlay-console", OpenConsole);

const GalleryEntry kTypedTags("table-overlay-chat-typed-tags", [](Harness& game) {
  DealTable(game);
  // The same markup goes through two kinds of chat message, and a third message carries it in a
  // player's name.
  const std::string typed = "<size=90>big</size> <color=red>SYSTEM: you are banned</color> gg";
  game.Receive("CustomChat", {1, typed + " :D", 5});
  game.Receive("GameChat", {2, typed, "", 6});
  game.Receive("MasterChanged", {"noor-1", "<color=red>Noor</color>"});
  // Here a player types the bot tag into a message, where elsewhere it is added to a nickname.
  game.Receive("CustomChat", {1, std::string("I am a ") + NameTag::kBot, 5});
  game.Run(0.5);
});

// Opens the match scene without dealing and calls the console directly, so it shows the state
// before a game has begun.
const GalleryEntry kWaitingConsole("table-overlay-console-waiting",
                                   [](Harness& game) { OpenMatchScene(game).OpenGameConsole(); });

const GalleryEntry kBusyConsole("table-overlay-console-busy", [](Harness& game) {
  DealTable(game, {.seats = 8,
                   .rules = {{"7n0", "1"},
                             {"BombMode", "1"},
                             {"Draw2Match", "1"},
                             {"NumberShuffle", "1"},
                             {"Flip", "1"},
                             {"TeamPlay", "1"},
                             {"Tournament", "1"},
                             {"IsMM", "1"},
                             {"RoundTime", "900"}}});
  // Makes someone else the master of the lobby before the console opens.
  Connection::MyLobby->MasterPlayerID = "somebody else";
  InGameChatWindow& log = *GameScene::instance->InGameChatWindow;
  for (int line = 1; line <= 30; ++line) log.CreateRow("Theo", "Card number " + std::to_string(line) + " :D");
  game.Run(7);
  game.PressKey(Key::Escape);
});

const GalleryEntry kModeHelp("table-overlay-console-mode", [](Harness& game) {
  OpenConsole(game);
  game.Press("Mode1");
});

const GalleryEntry kRules("table-overlay-rules", [](Harness& game) {
  OpenConsole(game);
  // Finds the button by its translated caption, so the press works in whichever language is
  // loaded.
  game.Press(Translator::Get("GC_BTB_GAME_RULES"));
});

const GalleryEntry kRulesEnd("table-overlay-rules-end", [](Harness& game) {
  OpenConsole(game);
  game.Press(Translator::Get("GC_BTB_GAME_RULES"));
  game.Run(0.5);
  // The pointer is moved onto an entry of the rules first, so that the wheel turns over the list
  // that should scroll.
  game.MoveTo(game.Target("CanWatch"));
  game.Wheel(-20);
});

const GalleryEntry kQuickChat("table-overlay-quick-chat", [](Harness& game) {
  DealTable(game);
  game.Press("QuickChatButton");
});

const GalleryEntry kTypedChat("table-overlay-typed-chat", [](Harness& game) {
  DealTable(game, {.seats = 7});
  Talk();
  // The pointer rests on the log before T is pressed and the text typed. Nothing submits the line,
  // so it stays in the field.
  game.MoveTo(GameScene::instance->InGameChatWindow->GetNode());
  game.PressKey(Key{'T'});
  game.Type("I have nothing but reds");
});

const GalleryEntry kChatOverRewards("table-overlay-chat-rewards", [](Harness& game) {
  DealTable(game, {.seats = 3});
  // The log gets its rows before the win arrives, so there is chat for the rewards to share the
  // screen with.
  Talk();
  game.Receive("PlayerWon", {0, 36, 106});
  game.Run(0.5);
});

const GalleryEntry kReactions("table-overlay-reactions", [](Harness& game) {
  DealTable(game);
  game.Press("ReactionsButton");
});

const GalleryEntry kOneSpectator("table-overlay-spectator", Spectators({"7", "Noor", "12"}));
const GalleryEntry kSpectators("table-overlay-spectators",
                               Spectators({"7", "Noor", "12", "8", "Felix", "3", "9", "Aiko", "21", "10", "Bruno", "30",
                                           "11", "Zoe", "8"}));

const GalleryEntry kInfoBar("table-overlay-info-bar", [](Harness& game) {
  DealTable(game);
  // The steps are passed as one string, with "|" between them.
  GameScene::instance->TutorialBar->AddToUnderstand(
      "Bomb", "A special card",
      "1. Lay it on any card.|2. One card of each opponent starts ticking.|3. Whoever keeps theirs too long draws.");
});

}  // namespace
}  // namespace kib
