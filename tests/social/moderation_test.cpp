/*
 * Checks the administrator's player search and the window that manages one player, with the test
 * giving the server's replies. Both windows take the password from the settings and add it to the
 * messages they send. One account, filled in by the fixture, serves as search result and as loaded
 * profile.
 */
#include "engine/ui/label.hpp"
#include "engine/ui/text_input.hpp"
#include "services/resource_cache.hpp"
#include "social/admin_players_window.hpp"
#include "social/manage_player_window.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/set_up.hpp"

namespace kib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Moderation : public ClientTest {
 protected:
  Moderation() {
    SignIn(*this);
    Settings().SetString("AdminPass", "sesame");
    // The account is filled in by hand with a token and an address that can be recognised in sent
    // messages. Its registration date is unreadable on purpose, so the windows must cope with that
    // too.
    bo.PlayerID = "id-bo";
    bo.NickName = "Bo";
    bo.Token = "token-of-bo";
    bo.IP = "203.0.113.9";
    bo.SetProperty("Registered", "not a date");
  }

  VokAccount bo;
};

TEST_F(Moderation, TheSearchListsPlayersAndAsksForTheirRecord) {
  ResourceCache::Create("ManageAllWindow", MainCanvas());
  Run(0.5);
  // The window asks for the players online by itself, before anything is pressed.
  EXPECT_THAT(Sent("ManageSearchOnline"), ElementsAre(Lines{"sesame"}));
  Receive("ManageSearch", {1, bo.Serialize(true)});
  Press("BO");
  EXPECT_THAT(Sent("ManagePlayer"), ElementsAre(Lines{"id-bo", "sesame"}));

  Press("Search");
  EXPECT_THAT(Sent("ManageSearch"), ElementsAre(Lines{"", "sesame"}));
  // A count of zero is followed by the searched text, which the message quotes. The rows of the
  // previous result must go as well.
  Receive("ManageSearch", {0, "zed"});
  RunUntilShown("No results for zed", 1);
  EXPECT_TRUE(Shows("Okay."));
  EXPECT_THAT(Texts(), testing::Not(testing::Contains("BO")));
}

TEST_F(Moderation, TheWindowsWriteTheirOwnWordsInAnyLanguage) {
  // With another language active, these windows must still show their English wording.
  SpeakAnotherLanguage();
  auto& search = ResourceCache::Create<AdminPlayersWindow>("ManageAllWindow", MainCanvas());
  Run(0.5);
  Receive("ManageSearch", {1, bo.Serialize(true)});
  EXPECT_EQ(search.CaptionText->Text(), "1 PLAYERS");
  Receive("ManageSearch", {0, "zed"});
  RunUntilShown("No results for zed", 1);
  EXPECT_TRUE(Shows("Not found") && Shows("Okay."));
  EXPECT_EQ(search.CaptionText->Text(), "0 PLAYERS");

  // Set before LoadProfile, which computes the level shown; 2500 XP gives level 2.
  bo.SetProperty("XP", "2500");
  auto& window = ResourceCache::Create<ManagePlayerWindow>("ManagePlayerWindow", MainCanvas());
  window.LoadProfile(bo, false);
  EXPECT_EQ(window.ProgressText->Text(), "LEVEL <b>2</b>");
}

TEST_F(Moderation, CommandsTakeTheFieldAndKeepTheSecrets) {
  auto& window = ResourceCache::Create<ManagePlayerWindow>("ManagePlayerWindow", MainCanvas());
  window.LoadProfile(bo, false);
  window.NickInput->SetText("24");
  // Without an equals sign there is no property name, so nothing is sent; a ban answered with NO.
  // sends nothing either.
  Press("SET PROPERTY");
  Press("BAN");
  Press("NO.");
  EXPECT_THAT(SentCommands(), IsEmpty());

  // CHAT BAN and BAN use the same command and differ in the third field, "0" or "1". IP BAN has no
  // YES. after it because it sends at once.
  for (const char* button : {"CHAT BAN", "YES.", "BAN", "YES.", "RENAME", "YES.", "IP BAN"}) {
    Press(button);
    // Checked after every press, so the confirmation questions are covered too.
    EXPECT_FALSE(Shows("sesame") || Shows("token-of-bo"));
  }
  EXPECT_THAT(Sent("Ban"), ElementsAre(Lines{"sesame", bo.Token, "0", "24"}, Lines{"sesame", bo.Token, "1", "24"}));
  EXPECT_THAT(Sent("RenamePlayer"), ElementsAre(Lines{bo.Token, "24", "sesame"}));
  EXPECT_THAT(Sent("IPBan"), ElementsAre(Lines{bo.IP, "24", "sesame"}));

  window.NickInput->SetText("Mood=a=b");
  // Only the first equals sign separates name and value: "Mood=a=b" becomes "Mood" and "a=b".
  Press("SET PROPERTY");
  EXPECT_THAT(Sent("ManagePlayerProperty"), ElementsAre(Lines{bo.Token, "Mood", "a=b", "sesame"}));
}

}  // namespace
}  // namespace kib
