/*
 * Checks how language tables are parsed, chosen, fetched and applied to what is on screen. Choose
 * stores the setting, starts a reload and waits for its end, so a test sets up the fake web answer
 * first and looks at texts or requests afterwards. How much is rewritten depends on the place: the
 * menu takes new captions, while a running match leaves nearly everything as it was.
 */
#include "services/translator.hpp"

#include "catalogue/props.hpp"
#include "net/connection.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/set_up.hpp"
#include "tests/harness/table_set_up.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

class TranslatorTest : public ClientTest {
 protected:
  void Choose(const std::string& language) {
    Settings().SetString("PrefferedLanguage", language);
    // The flag is down again once the reload has ended, and the wait looks for that. The limit of
    // 60 leaves room for the repeated requests of a stalled language.
    Translator::ForceReload = true;
    Translator::ReloadLanguage();
    RunUntil([] { return !Translator::ForceReload; }, 60);
  }
};

TEST_F(TranslatorTest, ReadsATableAsItStands) {
  EXPECT_EQ(Translator::Get("BTN_YES"), "???");
  // The first = splits a line, so A gets b=c. A line without = is skipped, a key keeps its blanks
  // and case, a value turns to upper case, and the later of two equal keys wins.
  Translator::ParseLanguage("A=b=c\r\nremark\nEMPTY=\n PAD = x\nTWICE=1\nTWICE=ñu\nCONNECTING=hola");
  EXPECT_EQ(Translator::Texts,
            (Translator::Table{{"A", "B=C"}, {"EMPTY", ""}, {" PAD ", " X"}, {"TWICE", "ÑU"}, {"CONNECTING", "HOLA"}}));
  EXPECT_EQ(Translator::Get("a"), "???");
  EXPECT_EQ(Settings().GetString("TranslatedConnecting"), "HOLA");
}

TEST_F(TranslatorTest, FillsPlaceholdersButNotThoseInsideValues) {
  // Filling happens in one pass: the %2 that arrives inside the first value is not replaced by 7.
  // Signs without a matching argument, such as %3, stay.
  Translator::ParseLanguage("K=%2 for %1, %1: 5% %3%");
  EXPECT_EQ(Translator::Get("K", "Ann %2", 7), "7 FOR Ann %2, Ann %2: 5% %3%");
}

TEST_F(TranslatorTest, TheSettingChoosesTheLanguageAheadOfTheSystem) {
  StartServices(*this);
  // Setting, system language, result. An unlisted system language gives EN, and a set but
  // unrecognised de gives EN as well, without trying the system's fr.
  const char* cases[][3] = {
      {"", "cs", "SK"}, {"", "pt", "PT"}, {"", "it", "EN"}, {"de", "fr", "EN"}, {"SK", "fr", "SK"}};
  for (const auto& [setting, system, chosen] : cases) {
    platform.fakeDevice.language = system;
    Choose(setting);
    EXPECT_EQ(Translator::Language, chosen);
    EXPECT_THAT(platform.fakeWeb.requested.back(), testing::EndsWith(std::string("?language=") + chosen));
  }
}

TEST_F(TranslatorTest, TheBuiltInTableStandsInForAnEmptyOrMissingAnswer) {
  StartServices(*this);
  platform.fakeWeb.Serve("language=DE", "<html>Maintenance</html>");
  platform.fakeWeb.Stall("language=FR");
  for (const char* language : {"DE", "FR"}) {
    // Otherwise the YES of the previous round could hide a failed fallback.
    Translator::Texts.clear();
    Choose(language);
    EXPECT_EQ(Translator::Get("BTN_YES"), "YES") << language;
  }
  EXPECT_EQ(platform.fakeWeb.CountRequests("language=FR"), 5);
}

TEST_F(TranslatorTest, AChangeInTheMenuRewritesTheCaptionAndAsksForTheCounters) {
  StartAtMenu(*this);
  platform.fakeWeb.Serve("language=ES", Translator::FallbackLanguageFile() + "ORRIMEL=Bienvenido");
  Choose("ES");
  Run(1);
  EXPECT_TRUE(Shows("BIENVENIDO"));
  EXPECT_THAT(Sent("GetGlobalStats"), testing::Not(testing::IsEmpty()));
}

TEST_F(TranslatorTest, AChangeDuringAMatchTranslatesOnlyAnOpenOptionsWindow) {
  DealTable(*this);
  kit::Add(MainCanvas(), kit::Text(Tr("BTN_YES")));
  Connection::ShowOptionsMenu();
  Run(0.5);
  ClearSent();
  // The added lines override those of the fallback, because the last of equal keys wins. New texts
  // for the label and the achievement make it visible if either is rewritten during the match.
  platform.fakeWeb.Serve("language=ES",
                         Translator::FallbackLanguageFile() + "BTN_YES=Sí\nACH0_Title=Primera\nTITLE_OPTIONS=Opciones");
  const std::string caption = Props::Achievements.at(0).Caption;
  Choose("ES");
  EXPECT_TRUE(Shows("OPCIONES"));
  EXPECT_TRUE(Shows("YES"));
  EXPECT_FALSE(Shows("SÍ"));
  EXPECT_EQ(Props::Achievements.at(0).Caption, caption);
  EXPECT_THAT(Sent("GetGlobalStats"), testing::IsEmpty());
}

TEST_F(TranslatorTest, AChangeInTheMenuLeavesScreensThatItDoesNotNameAsTheyWere) {
  StartAtMenu(*this);
  kit::Add(MainCanvas(), kit::Text(Tr("BTN_YES")));
  platform.fakeWeb.Serve("language=ES", Translator::FallbackLanguageFile() + "BTN_YES=Sí\nACH0_Title=Primera");
  Choose("ES");
  EXPECT_TRUE(Shows("YES"));
  EXPECT_FALSE(Shows("SÍ"));
  EXPECT_EQ(Props::Achievements.at(0).Caption, "PRIMERA");
}

}  // namespace
}  // namespace kib
