/*
 * Opens what lies beside the play flow: the full leaderboard and achievements, the leaderboard's
 * platform filter, the invite link, the rating prompt and external pages. The two boards replace
 * the menu, which hides itself and the main bar; BeginTransition closes them again when a screen
 * change starts. The rating prompt is steered by two saved settings, Rated, which ends it for
 * good, and RateAsk, the win count at which CheckForStoreRate next shows it.
 */
#include "base/text.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/label.hpp"
#include "lobby/create_lobby_content.hpp"
#include "menu/boards/achievements_content.hpp"
#include "menu/boards/full_tops.hpp"
#include "menu/boards/top_menu.hpp"
#include "menu/main_menu.hpp"
#include "menu/main_player_bar.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "net/exception_reporter.hpp"
#include "platform/platform.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"
#include "widgets/qx_drop_down.hpp"

namespace kib {
namespace {

constexpr int kCoinsPerInvite = 2;
constexpr int kFirstRateAsk = 5;
/// From this many wins on, the prompt congratulates.
constexpr int kWinnerWins = 3;

// Without an account this gives 0, which never matches the starting RateAsk of 5.
int MyWins() { return Connection::MyAccount ? Connection::MyAccount->Wins : 0; }

// Moves the next prompt on by one win. With 5 wins and nothing saved, RateAsk reads as 5 and is
// stored as 6, so CheckForStoreRate asks again at 6 wins. Below 5 wins nothing is stored and no
// message appears.
void AskToRateLater() {
  if (MyWins() < kFirstRateAsk) return;
  Settings().SetInt("RateAsk", Settings().GetInt("RateAsk", kFirstRateAsk) + 1);
  MessageBox::Show(Translator::Get("TITLE_OKAY"), Translator::Get("BTN_RATE_LATER_MESSAGE") + " :)",
                   Translator::Get("BTN_WHATEVER"));
}

void NeverAskToRate() { Settings().SetInt("Rated", 1); }

void Rate() {
  if (RunsOn(PlatformKind::Android)) {
    Connection::RequestPhoneRate(false);
  } else {
    Connection::OpenPopUp(Config().storePage);
  }
  // Opening the rating page counts as having rated; whether the player really did is not checked.
  NeverAskToRate();
}

struct RateAnswer {
  const char* key;
  const char* color;
  void (*act)();
};

// The order here is the order in which ShowRateMessage appends the buttons.
constexpr RateAnswer kRateAnswers[] = {
    {"BTN_RATE_ASKLATER", "#CCCCCC", AskToRateLater},
    {"BTN_RATE", "#f0d45d", Rate},
    {"BTN_RATE_NO", "#ff6969", NeverAskToRate},
};

// Runs with the label picked in LeaderboardPlatformClicked, so both must use the same translation
// keys. The friends choice is saved as 1 or 0 and ends after the mode switch. A platform choice is
// also sent to the server, and the panel is emptied and set to loading meanwhile.
void ChoosePlatform(const std::string& label) {
  const bool friends = label == Translator::Get("TITLE_FRIEND_LIST");
  Settings().SetInt("TopToFriends", friends);
  TopMenu& panel = *VokGame::instance->topMenu;
  panel.ToggleFriendMode(friends);
  if (friends) return;
  Connection::Send("TopPlatformChanged", label);
  panel.ToggleLoading(true);
  panel.Clear();
  panel.SortingPlatformText->SetText(ToUpper(label));
}

}  // namespace

void MainMenu::ShowFullTops() {
  ExceptionReporter::Guarded("ShowFullTops()", [this] {
    // A repeated click stops here, so the board is not loaded a second time.
    if (FullTop->IsActive()) return;
    FullTop->SetActive(true);
    FullTop->Get<FullTops>().Load();
    VokGame::instance->mainBar->SetActive(false);
    SetActive(false);
  });
}

void MainMenu::ShowAchievements() {
  ExceptionReporter::Guarded("ShowAchievements()", [this] {
    if (FullAchievements->IsActive()) return;
    FullAchievements->SetActive(true);
    FullAchievements->Get<AchievementsContent>().Reset();
    VokGame::instance->mainBar->SetActive(false);
    SetActive(false);
    Connection::Send("AchLoad");
    Connection::ScreenChanged("Achievements");
    // Unlike ShowFullTops, this stores its own content id; OnShown therefore treats kAchievements
    // like the main screen when the menu returns.
    SaveMenuContentId(kAchievements);
  });
}

void MainMenu::LeaderboardPlatformClicked() {
  QXDropDown::Show(Stage::Get("Canvas"), WhileAlive(ChoosePlatform),
                   {Translator::Get("TITLE_ANDROID"), Translator::Get("TITLE_COMPUTER"),
                    Translator::Get("TITLE_EVERYONE"), Translator::Get("TITLE_FRIEND_LIST")});
}

void MainMenu::FreeCoinsForInviteClicked() {
  const std::string link = Config().webHost + "/invite/0&i=" + CreateLobbyContent::GetMyRefData();
  MessageBox::ShowSimpleQuestion(Translator::Get("TITLE_FREE_COINS"),
                                 Translator::Get("FREECOINS_DESCRIPTION", kCoinsPerInvite),
                                 Translator::Get("BTN_COPYLINK"), Translator::Get("BTN_WHATEVER"), [link](bool copy) {
                                   if (copy) VokGame::CopyToClipboard(link);
                                 });
}

void MainMenu::CheckForStoreRate() {
  // The match is exact: with RateAsk at 6, a player is asked at 6 wins but not at 7. A test for
  // "at least" would bring the prompt back on every check until it was answered.
  if (Settings().GetInt("Rated") == 0 && Settings().GetInt("RateAsk", kFirstRateAsk) == MyWins()) ShowRateMessage();
}

void MainMenu::ShowRateMessage() {
  // Three wins give the thank-you text and two the newcomer text. CheckForStoreRate starts at 5
  // wins, so prompts from there use the winner's wording.
  const bool winner = MyWins() >= kWinnerWins;
  MessageBox& box =
      MessageBox::Show(Translator::Get(winner ? "BTN_RATE_THANKYOU" : "BTN_RATE"),
                       Translator::Get(winner ? "GAME_RATE_WINNER" : "GAME_RATE_NEWBIE", MyWins()), std::nullopt);
  for (const RateAnswer& answer : kRateAnswers) {
    box.AppendButton(Translator::Get(answer.key), answer.color).OnClick.Add(box, [&box, act = answer.act] {
      // The prompt goes first, since AskToRateLater may open a message box of its own.
      box.Destroy();
      act();
    });
  }
}

void MainMenu::AndroidDownloadClicked() { Connection::OpenPopUp(Config().storePage); }

void MainMenu::ChangelogClicked() { Connection::OpenPopUp(Config().changeLogPage); }

void MainMenu::DiscordClicked() { Connection::OpenPopUp(Config().CommunityChatInviteLink); }

void MainMenu::SteamClicked() { Connection::OpenPopUp(Config().communityProfile); }

}  // namespace kib
