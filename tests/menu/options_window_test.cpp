/*
 * Opens the options window over the menu, the running services or a dealt table, and checks that
 * each control reaches its stored setting, its own display and the part of the client that uses
 * it. Open and Escape frame most steps, as some effects come only on closing. The language tests
 * also control what the web host answers and when.
 */
#include "catalogue/props.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "match/game_scene.hpp"
#include "menu/options/sound_settings_window.hpp"
#include "services/sound_system.hpp"
#include "tests/harness/local_hosts.hpp"
#include "tests/harness/set_up.hpp"
#include "tests/harness/table_set_up.hpp"
#include "tests/menu/controller_fixture.hpp"
#include "widgets/ui_radio_button.hpp"

namespace kib {
namespace {

class OptionsWindow : public ClientTest {
 protected:
  SoundSettingsWindow& Open() {
    Connection::ShowOptionsMenu();
    Run(0.5);
    return *Ref(Stage::Find<SoundSettingsWindow>());
  }

  // Waits until the window is really gone, so work done on closing is complete and a following
  // Open gets a new window.
  void Escape() {
    PressKey(Key::Escape);
    RunUntil([] { return !Stage::Find<SoundSettingsWindow>(); });
  }
};

TEST_F(OptionsWindow, VolumesAreUntouchedByOpeningAndStoredAsTheyChange) {
  StartAtMenu(*this);
  SoundSettingsWindow& window = Open();
  EXPECT_EQ(window.MusicValueText->Text(), "5%");
  // The shown 5% would be stored as 0.05, so a volume still at 0.1 proves that opening does not
  // write the slider's value back.
  EXPECT_FLOAT_EQ(SoundSystem::MusicVolume, 0.1f);

  window.MusicSlider->SetValue(100);
  EXPECT_EQ(Settings().GetString("MusicVolume"), "1");
  window.MusicSlider->SetValue(5);
  // 0.29 has no exact binary form, so a percentage cut off instead of rounded could come back as
  // 28 after reopening.
  window.SoundSlider->SetValue(29);
  EXPECT_EQ(Settings().GetString("MusicVolume"), "0.05");
  EXPECT_FLOAT_EQ(SoundSystem::SoundVolume, 0.29f);
  Escape();
  EXPECT_EQ(Open().SoundValueText->Text(), "29%");
}

TEST_F(OptionsWindow, EachSwitchFlipsItsOwnSetting) {
  StartServices(*this);
  SoundSettingsWindow& window = Open();
  Press("Game");
  const std::tuple<Ref<UIRadioButton>, const char*, bool, float> switches[] = {
      {window.DragEnabledRadio, "DragEnabled", false, 1},        {window.CardPileRightRadio, "CardPileRight", true, 1},
      {window.KeepArrowRadio, "DirectionStayOnScreen", true, 0}, {window.CleanNamesRadio, "CleanNames", true, 0},
      {window.ScaleEnabledRadio, "ScaleUpEnabled", false, 0},
  };
  for (const auto& [radio, key, on, scroll] : switches) {
    // Position 1 is the top of the list and 0 the bottom; a switch has to be scrolled into view
    // before it can be pressed.
    window.GameSettingsScroll->SetVerticalPosition(scroll);
    RunFrames(2);
    Press(radio->GetNode());
    // The default of -1 tells a key that was never written from one stored as 0.
    EXPECT_EQ(Settings().GetInt(key, -1), on) << key;
    EXPECT_EQ(radio->buttonChecked, on) << key;
  }
  EXPECT_THAT(window.DragTitle->Text(), testing::EndsWith(": <b>CLICK</b>"));
  SpeakAnotherLanguage();
  // The state words stay in English even though another language is active.
  window.DragToggle();
  EXPECT_THAT(window.DragTitle->Text(), testing::EndsWith(": <b>DRAG & DROP</b>"));
}

TEST_F(OptionsWindow, CardColoursWrapForwardsOnlyAndReachTheTableOnClosing) {
  DealTable(*this);
  // An index outside the range falls back to 0 on the first step; going forwards, 3 is followed by
  // 0.
  Settings().SetInt("CardColors", 99);
  Open();
  Press("Game");
  const std::pair<const char*, int> steps[] = {{"PreviousColors", 0}, {"NextColors", 1}, {"NextColors", 2},
                                               {"NextColors", 3},     {"NextColors", 0}, {"NextColors", 1}};
  for (const auto& [arrow, index] : steps) {
    Press(arrow);
    EXPECT_EQ(Settings().GetInt("CardColors"), index);
  }
  Escape();
  // The steps end on index 1, and the table takes that colour only after the window has closed.
  EXPECT_EQ(GameScene::instance->NormalCardColor[0], Color::Hex(0xff00aa));
}

TEST_F(OptionsWindow, ChoosingALanguageTranslatesTheOpenWindow) {
  const LocalHosts hosts(*this);
  StartClient(*this);
  Open();
  Press("Español");
  RunUntilShown("Idioma: ES");
  EXPECT_TRUE(Shows("Efectos de sonido"));
  EXPECT_TRUE(Shows("Sonido e idioma"));
  EXPECT_EQ(Settings().GetString("PrefferedLanguage"), "ES");
}

TEST_F(OptionsWindow, ALanguageWithoutAFlagWorksAndASecondChoiceWaitsForTheFirst) {
  StartAtMenu(*this);
  // An answer that is not a language list must leave the list empty, so that the next opening can
  // load it.
  platform.fakeWeb.Serve("languages.php", "<html>");
  Open();
  EXPECT_FALSE(Props::AvaiableLanguages);
  Escape();

  platform.fakeWeb.Serve("languages.php", R"([{"Name":"Deutsch","Flag":"d&e","LanguageCode":"DE"},
                                              {"Name":"Polski","Flag":"pl","LanguageCode":"PL"}])");
  // Keeps the first choice pending, so the press on Polski falls into the wait and must not
  // replace DE.
  platform.fakeWeb.Stall("fetchlanguage.php");
  Open();
  RunUntilShown("Polski");
  Press("Deutsch");
  Press("Polski");
  EXPECT_EQ(Settings().GetString("PrefferedLanguage"), "DE");
  // The ampersand in the flag's name has to be escaped, or it would end the ID parameter in the
  // query.
  EXPECT_GT(platform.fakeWeb.CountRequests("flag.php?ID=d%26e"), 0);

  ClearSent();
  platform.fakeWeb.Serve("fetchlanguage.php", Translator::FallbackLanguageFile());
  RunUntil([] { return !Translator::ForceReload; });
  // The finished language change asks for the statistics exactly once.
  EXPECT_EQ(Sent("GetGlobalStats").size(), 1u);
}

}  // namespace
}  // namespace kib
