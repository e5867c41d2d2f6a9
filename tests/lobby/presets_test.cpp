/*
 * Checks the window of saved rule presets against a server played by the test. The list is
 * answered as an encoded map of numbered properties, and replies may come late, twice or after a
 * preset has been saved. Painting, deleting and renaming are then checked by the labels and the
 * messages sent.
 */
#include "engine/scene/stage.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/text_input.hpp"
#include "lobby/create_lobby_content.hpp"
#include "lobby/preset_row.hpp"
#include "lobby/presets_window.hpp"
#include "menu/vok_game.hpp"
#include "model/value_packs.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/sample_lobby.hpp"
#include "tests/harness/set_up.hpp"

namespace kib {
namespace {

using testing::ElementsAre;

// Encodes twice: the inner text is the name alone, the outer one holds it on a first line above
// the rules.
std::string Named(std::string_view name) { return Extensions::ToBase64(Extensions::ToBase64(name) + "\nrules"); }

using PresetsTest = ClientTest;

TEST_F(PresetsTest, ALateListWithBadValuesIsShownAndTheLabelsFollowIt) {
  StartAtMenu(*this);
  CreateLobbyContent& screen = EnterLobby(*this, SampleLobby(2));
  screen.LoadPresetClicked();
  RunUntilShown("No presets yet");
  PressKey(Key::Escape);
  Run(1);
  ASSERT_FALSE(screen.PresetsTuneWindow->IsActive());

  const PropertyMap pack{{"Preset_1", Named("Bare")}, {"PresetColor_1", "99"},      {"Preset_2", Named("Whole")},
                         {"PresetUsed_2", "3"},       {"PresetCreated_2", "today"}, {"PresetColor_2", "7"}};
  Receive("LoadAllPresets", {2, Extensions::ToBase64(pack)});
  screen.LoadPresetClicked();
  Run(1);
  EXPECT_EQ(Sent("LoadAllPresets").size(), 1u);
  EXPECT_TRUE(Shows("2 presets") && Shows("BARE") && Shows("today, 3x USED"));

  for (const char* remaining : {"1 preset", "No presets yet"}) {
    Press("Color");
    Press("Delete");
    Press("Yes");
    RunUntilShown(remaining);
  }
  // Colour 7 is the last, so painting preset 2 wraps to 0. The 99 of preset 1 is out of range and
  // counts as 0, which makes its next colour 1.
  EXPECT_THAT(Sent("PaintPreset"), ElementsAre(Lines{"2", "0"}, Lines{"1", "1"}));
  EXPECT_THAT(Sent("DeletePreset"), ElementsAre(Lines{"2"}, Lines{"1"}));
}

TEST_F(PresetsTest, TheUseCountAndTheRenameKeepTheGamesOwnWordsInAnyLanguage) {
  StartAtMenu(*this);
  CreateLobbyContent& screen = EnterLobby(*this, SampleLobby(2));
  SpeakAnotherLanguage();
  Receive("LoadAllPresets", {1, Extensions::ToBase64(PropertyMap{{"Preset_1", Named("Bare")}, {"PresetUsed_1", "3"}})});
  screen.LoadPresetClicked();
  Run(1);
  EXPECT_TRUE(Shows("3x USED"));
  Press("Rename");
  Press("Yes");
  RunUntilShown("RENAME.");
  EXPECT_TRUE(Shows("ENTER PRESET NAME"));
}

TEST_F(PresetsTest, APresetSavedBeforeTheListCameStaysOnceAndNamesEndAtEitherLineEnd) {
  StartAtMenu(*this);
  CreateLobbyContent& screen = EnterLobby(*this, SampleLobby(2));
  screen.LoadPresetClicked();
  RunUntilShown("No presets yet");
  VokGame::instance->PasswordInputText->SetText("Early");
  Receive("SavePreset", {true, "3"});

  const std::string windows = Extensions::ToBase64(Extensions::ToBase64("Windows") + "\r\nrules");
  const PropertyMap pack{{"Preset_4", windows}, {"PresetUsed_4", "1"}, {"PresetCreated_4", "today"}};
  // The repeated reply must not list Windows twice, nor may either one push out Early, saved
  // before any list came. The carriage return before the newline must not stay on the name.
  for (int reply = 0; reply < 2; ++reply) Receive("LoadAllPresets", {1, Extensions::ToBase64(pack)});
  Run(1);
  std::vector<std::string> names;
  for (const PresetRow* row : Stage::FindAll<PresetRow>()) names.push_back(row->NameText->Text());
  EXPECT_THAT(names, ElementsAre("EARLY", "WINDOWS"));
}

}  // namespace
}  // namespace kib
