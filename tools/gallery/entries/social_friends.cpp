/*
 * Registers gallery scenes for the friend list, friend search, requests, invitations, profiles and
 * the admin windows, filled with sample people. SamplePresences yields five people with their
 * whereabouts, and SampleAccount yields a full account that a scene may alter before showing it. A
 * scene signs in or starts at the menu first, then either opens a view directly or hands it a
 * message like one from the server. Scenes that begin with SignInWithFlags also have a flag
 * picture ready before their view opens.
 */
#include "catalogue/props.hpp"
#include "engine/scene/stage.hpp"
#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "services/resource_cache.hpp"
#include "social/manage_player_window.hpp"
#include "social/qx_find_friend.hpp"
#include "social/qx_friend_list.hpp"
#include "social/qx_player_profile.hpp"
#include "tests/harness/set_up.hpp"
#include "tools/gallery/gallery.hpp"

namespace kib {
namespace {

// One SVG written as two raw string literals, which the language joins into one. Raw literals let
// the quotes in the markup stand without escapes.
constexpr char kFlag[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="136" height="128"><path d="M8 24h120v80H8z" fill="#c62f3c"/>)"
    R"(<path d="M8 44h120v40H8z" fill="#ffc93c"/></svg>)";

std::vector<AccountPresence> SamplePresences() {
  struct Sample {
    const char *name, *screen, *game, *state;
  };
  std::vector<AccountPresence> presences;
  // The first element spells out Sample so that the type of the list can be deduced; the others
  // can then be bare braces.
  for (const Sample& sample : {Sample{"Mila", "Lobby", "12", "InLobby"},
                               {"Oskar", "GamePlaying", "7", "Playing"},
                               {"Juniper", "Menu", "0", ""},
                               {"Theo", "Void", "0", ""},
                               {"Priya", "Watching", "7", "Playing"}}) {
    AccountPresence& presence = presences.emplace_back();
    presence.Id = presence.Name = sample.name;
    // The new presence is already counted in size(), so Mila gets avatar 2, Oskar 4 and Priya 10.
    presence.Avatar = static_cast<int>(presences.size()) * 2;
    presence.Screen = sample.screen;
    // Online follows from the screen: Theo, whose screen is "Void", is the one person offline.
    presence.Online = presence.Screen != "Void";
    presence.GameUID = sample.game;
    presence.GameState = sample.state;
    presence.ConTime = Props::ServerClock().AddHours(-26);
  }
  return presences;
}

// Name, avatar and registration time follow from the arguments; the ID, score and other properties
// are the same for each account made here.
VokAccount SampleAccount(const std::string& name = "Mila", int avatar = 2) {
  VokAccount account;
  account.Id = 2048;
  account.PlayerID = "7f3a9c51e2b84d06";
  account.NickName = name;
  account.Avatar = avatar;
  account.IP = "203.0.113.24";
  account.Wins = 184;
  account.Losses = 97;
  account.LastOnlineTime = Moment::Now();
  // Property values are text, numbers included. The registration time depends on the avatar:
  // avatar 2 gives -400 + 2, so 398 days ago, and avatar 10 gives 390.
  account.Properties = {{"XP", "12640"},
                        {"Likes", "1500"},
                        {"Country", "Spain"},
                        {"CustomRole", "Moderator"},
                        {"Registered", std::to_string(Moment::Now().AddDays(-400 + avatar).Ticks())}};
  return account;
}

void SignInWithFlags(Harness& game) {
  SignIn(game);
  game.platform.fakeWeb.Serve("flag.php", kFlag);
}

const GalleryEntry kFriendList("social-friend-list", [](Harness& game) {
  StartAtMenu(game);
  // The menu content and all presences are set before the list is shown, so it opens already
  // filled.
  VokGame::instance->mainMenu->content = MainMenu::kOwnLobby;
  for (const AccountPresence& presence : SamplePresences()) QXFriendList::UpdateFriendData(presence);
  Connection::ShowFriendList();
});

const GalleryEntry kNoFriends("social-friend-list-empty", [](Harness& game) {
  SignIn(game);
  Connection::ShowFriendList();
});

const GalleryEntry kFindFriend("social-friend-search", [](Harness& game) {
  SignIn(game);
  Connection::ShowFriendSearch();
});

const GalleryEntry kFound("social-friend-search-results", [](Harness& game) {
  SignIn(game);
  Connection::ShowFriendSearch();
  // The reply starts with the number of people, followed by one serialized presence for each. The
  // count must match what is appended after it.
  RJMMessage reply;
  reply.Append(SamplePresences().size());
  for (const AccountPresence& presence : SamplePresences()) reply.Append(presence.Serialize());
  // Calls the handler on the window itself, without going through game.Receive. The result of Find
  // is dereferenced, so ShowFriendSearch has to come first.
  Stage::Find<QXFindFriend>()->SearchResultsReceived(reply);
});

const GalleryEntry kRequest("social-friend-request", [](Harness& game) {
  SignInWithFlags(game);
  game.Receive("FriendRequestReceived", {"mila", "Mila", "Spain", 2, 12640});
  game.Receive("FriendRequestReceived", {"theo", "Theo", "Unknown", 8, 300});
});

const GalleryEntry kInvitations("social-invitations", [](Harness& game) {
  StartAtMenu(game);
  game.Receive("GotInvited", {"AB12CD", "Mila"});
  game.Receive("GotInvited", {"EF34GH", "Oskar"});
  game.Run(2);
});

const GalleryEntry kProfile("social-profile", [](Harness& game) {
  SignInWithFlags(game);
  VokAccount account = SampleAccount();
  // Completes every second achievement: 0, 2, 4 and so on reach their ProgressMax, while the odd
  // ones are left alone. This shows finished and unfinished ones side by side.
  for (int index = 0; index < kAchievementCount; index += 2) {
    account.Achievements.GetOrAdd(index).Progress = Props::Achievements[index].ProgressMax;
  }
  QXPlayerProfile::Open(account, false);
});

const GalleryEntry kProfileRequestSent("social-profile-request-sent", [](Harness& game) {
  SignInWithFlags(game);
  auto& profile = QXPlayerProfile::Open(SampleAccount(), false);
  // Lets the opened profile go through one frame before its button handler is called.
  game.RunFrames(1);
  profile.AddFriendClicked();
});

const GalleryEntry kOwnProfile("social-profile-own", [](Harness& game) {
  SignIn(game);
  QXPlayerProfile::Open(*Connection::MyAccount, false);
});

const GalleryEntry kPrivateProfile("social-profile-private", [](Harness& game) {
  SignInWithFlags(game);
  VokAccount account = SampleAccount();
  // These calls change the sample after it is built, so the 1500 likes from SampleAccount become
  // 7. This is also the one profile scene that passes true to Open.
  account.SetProperty("PrivateProfile", "1");
  account.SetProperty("Likes", "7");
  QXPlayerProfile::Open(account, true);
});

const GalleryEntry kAdminPlayers("social-admin-players", [](Harness& game) {
  SignIn(game);
  ResourceCache::Create("ManageAllWindow", game.MainCanvas());
  // The window exists and has had two frames before the reply is delivered below.
  game.RunFrames(2);
  RJMMessage reply = RJMMessage::Create("ManageSearch", {SamplePresences().size()});
  // Each account borrows the name and avatar of a presence, so the five rows differ. As in the
  // friend search, the count goes in first.
  for (const AccountPresence& each : SamplePresences())
    reply.Append(SampleAccount(each.Name, each.Avatar).Serialize(true));
  game.Receive(reply);
});

// Passes the account straight to LoadProfile on the new window, so no reply message is involved.
const GalleryEntry kManagePlayer("social-admin-player", [](Harness& game) {
  SignIn(game);
  ResourceCache::Create<ManagePlayerWindow>("ManagePlayerWindow", game.MainCanvas())
      .LoadProfile(SampleAccount(), false);
});

}  // namespace
}  // namespace kib
