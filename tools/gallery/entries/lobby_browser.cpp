/*
 * Shows the lobby browser and the presets window with made-up contents. Browse opens the menu and
 * reports six lobbies, four InLobby and two Playing, and its entries go on with the pointer and
 * keys from there. OpenPresets instead enters a lobby and returns the window that its screen
 * holds, to which rows can then be added.
 */
#include "lobby/create_lobby_content.hpp"
#include "lobby/presets_window.hpp"
#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "platform/platform.hpp"
#include "services/translator.hpp"
#include "tests/harness/sample_lobby.hpp"
#include "tests/harness/set_up.hpp"
#include "tools/gallery/gallery.hpp"

namespace kib {
namespace {

void Browse(Harness& game) {
  StartAtMenu(game);
  BrowseLobbies(game, {
                          CompactLobby("a1", {"Mila", "Theo"}, "0,InLobby,[Flip],1,40"),
                          CompactLobby("b2", {"Oscar", "Ivy", "Kai"}, "0,InLobby,[7n0][BombMode][D2M],0,31"),
                          CompactLobby("c3", {"Zoe"}, "1,InLobby,,0,22"),
                          CompactLobby("d4", {"Bartholomew", "Henrietta", "Maximilian", "Theodora", "Leo", "Sam"},
                                       "0,Playing,[TeamPlay][NSHUFF][Halloween],0,18"),
                          CompactLobby("e5", {"Nora", "Finn", "Ada", "Hugo"}, "1,Playing,[Tour],0,9"),
                          CompactLobby("f6", {"Pia", "Ben"}, "0,InLobby,,0,3"),
                      });
}

PresetsWindow& OpenPresets(Harness& game) {
  StartAtMenu(game);
  CreateLobbyContent& screen = EnterLobby(game, SampleLobby(2));
  // The click comes first because PresetsTuneWindow is dereferenced right after it.
  screen.LoadPresetClicked();
  return *screen.PresetsTuneWindow;
}

const GalleryEntry kBrowser("lobby-browser", Browse);

const GalleryEntry kSearch("lobby-browser-search", [](Harness& game) {
  Browse(game);
  game.Press("Search");
  // Apart from case, this is part of Theo in a1 and of Theodora in d4.
  game.Type("theo");
  game.Press("Sort");
});

const GalleryEntry kPull("lobby-browser-pull", [](Harness& game) {
  // Set ahead of Browse, so that it holds when the menu starts.
  Settings().SetInt("ScaleUpEnabled", 0);
  Browse(game);
  game.MoveTo(Vec2{0, 200});
  game.Hold();
  game.MoveTo(Vec2{0, 150});
  // The pointer goes down by 50 and then by 550 without a release, so the list is left pulled.
  game.MoveTo(Vec2{0, -400});
});

const GalleryEntry kWatch("lobby-browser-watch", [](Harness& game) {
  Browse(game);
  game.Press(Translator::Get("BTN_WATCH"));
});

const GalleryEntry kNoPresets("lobby-presets-empty", OpenPresets);

const GalleryEntry kPresets("lobby-presets", [](Harness& game) {
  PresetsWindow& window = OpenPresets(game);
  window.CreatePresetRow("1", "Friday night", "03/14/2030", 12, 3);
  window.CreatePresetRow("2", "Bombs and sevens", "04/02/2030", 3, 1);
  window.CreatePresetRow("3", "A long and slow game for grandma", "05/06/2030", 0, 4);
});

}  // namespace
}  // namespace kib
