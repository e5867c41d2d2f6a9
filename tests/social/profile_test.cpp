/*
 * Opens the profile window on an account that the fixture fills in, and checks what it paints,
 * which commands its buttons send and how the host's answers change it. Tests set properties on
 * the account before Open, since the window paints from them. The friend list, the lobby, the own
 * account and the origin of the profile are static members that the window consults, so tests set
 * them directly.
 */
#include "catalogue/props.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/picture.hpp"
#include "net/connection.hpp"
#include "services/avatars.hpp"
#include "services/sound_system.hpp"
#include "social/qx_friend_list.hpp"
#include "social/qx_player_profile.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/set_up.hpp"

namespace kib {
namespace {

using testing::ElementsAre;

class Profile : public ClientTest {
 protected:
  Profile() {
    SignIn(*this);
    bo.Id = 7;
    bo.PlayerID = "id-bo";
    bo.NickName = "Bo";
    bo.Avatar = 3;
    // These 4350 points give the "Level 4" and the fill width of 231 that the first test expects.
    bo.SetProperty("XP", "4350");
    // One achievement at its maximum is what the "1/26" counts.
    bo.Achievements.GetOrAdd(1).Progress = Props::Achievements[1].ProgressMax;
  }

  QXPlayerProfile& Open(const VokAccount& account, bool myFriend = false) {
    // Removes a window left from an earlier call, so that a test can open the profile repeatedly
    // and lookups by type find the new one.
    if (auto* open = Stage::Find<QXPlayerProfile>()) open->GetNode().Destroy();
    auto& profile = QXPlayerProfile::Open(account, myFriend);
    Run(0.5);
    return profile;
  }

  void OpenOptions() {
    // The first wait lets a menu from the previous choice go away, the second lets the new one
    // appear before an entry is pressed.
    Run(0.5);
    Press("OPTIONS");
    Run(0.5);
  }

  VokAccount bo;
};

TEST_F(Profile, PaintsAnAccountDespiteABrokenDate) {
  // This date cannot be parsed; the rest of the profile must be painted all the same.
  bo.SetProperty("Registered", "yesterday");
  bo.SetProperty("Likes", "1500");
  bo.SetProperty("CustomRole", "Juggler");
  // The ampersand has to reach the flag request as %26, or the query would end the ID after "A".
  bo.SetProperty("Country", "A&B");
  auto& profile = Open(bo);
  for (const char* text : {"Level 4", "1.5K", "Juggler", "Achievements (1/26):"}) EXPECT_TRUE(Shows(text)) << text;
  EXPECT_NEAR(profile.ProgressFill->Size().x, 231, 0.01);
  EXPECT_NEAR(profile.LikeContent->Child(0).Size().x, 160.68, 0.5);
  EXPECT_EQ(platform.fakeWeb.CountRequests("flag.php?ID=A%26B"), 1);
  EXPECT_EQ(Sent("AchLoad").size(), 1u);

  Press("Achievement");
  RunUntilShown(Props::Achievements[1].Caption, 1);
  EXPECT_TRUE(SoundSystem::BehindTheCourtainEffect);
  profile.Close();
  // The effect is a static flag that outlives the window, so closing the profile has to switch it
  // off.
  EXPECT_FALSE(SoundSystem::BehindTheCourtainEffect);
}

// A bot shows level 0 in spite of its 4350 points, and no friend button. Marked private as well,
// the same account loses the level line and the window gets shorter.
TEST_F(Profile, BotsAndPrivateProfilesShowLess) {
  bo.Avatar = kBotAvatar;
  EXPECT_NEAR(Open(bo).Window->Size().y, 512.38, 0.01);
  EXPECT_TRUE(Shows("Level 0"));
  EXPECT_FALSE(Shows("Add friend"));
  EXPECT_EQ(platform.fakeWeb.CountRequests("flag.php"), 0);

  bo.SetProperty("PrivateProfile", "1");
  EXPECT_NEAR(Open(bo).Window->Size().y, 383.35, 0.01);
  EXPECT_FALSE(Shows("Level"));
}

TEST_F(Profile, UnfriendingLeavesTheTableAndBefriendingComesBack) {
  QXFriendList::friends.GetOrAdd("id-bo");
  auto& profile = Open(bo, true);
  Press("UNFRIEND");
  Press("DELETE");
  EXPECT_THAT(Sent("Unfriend"), ElementsAre(Lines{"id-bo"}));
  // The friend is gone from the table at once, without an answer from the host.
  EXPECT_FALSE(QXFriendList::friends.Contains("id-bo"));

  Press("ADD FRIEND");
  EXPECT_THAT(Sent("SendFriendRequest"), ElementsAre(Lines{"id-bo"}));
  // An answer about another player must leave this profile as it is.
  Receive("SendFriendRequest", {true, "id-cy", "Cy"});
  EXPECT_FALSE(profile.UnfriendButton->IsActive());
  Receive("SendFriendRequest", {true, "id-bo", "Bo"});
  EXPECT_TRUE(profile.UnfriendButton->IsActive());
}

// The button changes its text and locks as soon as the request is sent; a refusal from the host
// undoes both.
TEST_F(Profile, ARequestSaysItWentOutUntilTheHostRefusesIt) {
  const auto& addFriend = Open(bo).AddFriendButton->Get<Button>();
  Press("ADD FRIEND");
  EXPECT_THAT(Sent("SendFriendRequest"), ElementsAre(Lines{"id-bo"}));
  EXPECT_TRUE(Shows("Request sent"));
  EXPECT_FALSE(addFriend.IsInteractable());

  Receive("SendFriendRequest", {false, "Offline"});
  EXPECT_TRUE(Shows("Add friend"));
  EXPECT_TRUE(addFriend.IsInteractable());
}

TEST_F(Profile, OptionsMuteBlockAndReport) {
  bo.SetProperty("CustomAvatar", "https://pictures.example/bo.png");
  Open(bo);
  // Each choice changes the entry for the next opening: MUTE becomes UNMUTE, REPORT becomes
  // REPORTED. Pressing REPORTED sends nothing, hence the single report below.
  for (const char* entry : {"MUTE", "UNMUTE", "BLOCK", "REPORT", "REPORTED"}) {
    OpenOptions();
    Press(entry);
  }
  // Mute, block and report name the player by the number 7, unlike friend requests and kicks,
  // which use the PlayerID.
  EXPECT_THAT(Sent("TogglePlayerMute"), ElementsAre(Lines{"7", "1"}, Lines{"7", "0"}));
  EXPECT_THAT(Sent("TogglePlayerBlock"), ElementsAre(Lines{"7", "1"}));
  EXPECT_THAT(Sent("ReportPlayer"), ElementsAre(Lines{"7"}));
  // After the block and the report, the bot's picture takes the place of the custom one.
  EXPECT_EQ(Open(bo).Avatar->GetSprite(), AvatarSprite(kBotAvatar));
}

TEST_F(Profile, OnlyTheMasterOfALobbyCanKick) {
  // Coming from a lobby is not enough: the entry appears only once the own account is the master
  // of the current lobby.
  QXPlayerProfile::ProfileLoadOrigin = "Lobby";
  Open(bo);
  OpenOptions();
  EXPECT_FALSE(Shows("Kick"));
  // Choosing an entry closes the menu, so that it can be opened again below.
  Press("MUTE");

  Connection::MyLobby = std::make_shared<LobbyGameStamp>();
  Connection::MyLobby->MasterPlayerID = Connection::MyAccount->PlayerID;
  OpenOptions();
  Press("KICK");
  Run(0.5);
  Press("Yes");
  EXPECT_THAT(Sent("Kick"), ElementsAre(Lines{"id-bo"}));
}

TEST_F(Profile, OnlyTheOwnProfileEditsTheAvatar) {
  Open(bo);
  EXPECT_FALSE(CanPress("EditAvatar"));

  Open(*Connection::MyAccount);
  // The callback receives either an error code or the address of the picture, and only an address
  // is passed on to the host.
  Connection::UploadImageCallback("ERR_SIZE");
  Run(0.5);
  EXPECT_TRUE(Shows("too big"));
  Press("WHATEVER.");
  Connection::UploadImageCallback("https://pictures.example/ann.png");
  EXPECT_THAT(Sent("SetCustomAvatar"), ElementsAre(Lines{"https://pictures.example/ann.png"}));
  Run(0.5);
  Press("WHATEVER!");
  SpeakAnotherLanguage();
  Press("EditAvatar");
  Run(0.5);
  EXPECT_TRUE(Shows("UPLOAD AVATAR"));
  Press("REMOVE CUSTOM AVATAR");
  EXPECT_EQ(Sent("RemoveCustomAvatar").size(), 1u);
  // The own account drops the property right away, with no answer received.
  EXPECT_FALSE(Connection::MyAccount->FindProperty("CustomAvatar"));
}

}  // namespace
}  // namespace kib
