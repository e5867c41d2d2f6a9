/*
 * Runs the results screen from its opening to the way out. Start picks its texts by whether the
 * whole match is finished, subscribes to the server's messages and shows the winners. Step then
 * either counts down or says that something starts soon, and reads Escape and T; the switch
 * between the two is StartTicking, called when the server announces the next start. Leaving goes
 * from CloseClicked through a question to Leave, which tells the server and starts a timer that
 * ends in MatchExit::LeaveRoom.
 */
#include "match/results/winners_scene.hpp"

#include "engine/scene/input.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "engine/ui/text_input.hpp"
#include "match/game_scene.hpp"
#include "match/match_exit.hpp"
#include "match/results/closing_phrases.hpp"
#include "menu/options/sound_settings_window.hpp"
#include "net/exception_reporter.hpp"
#include "services/extensions.hpp"
#include "services/sound_system.hpp"
#include "services/texture_downloader.hpp"
#include "services/translator.hpp"
#include "services/windows/esc_menu.hpp"
#include "services/windows/message_box.hpp"
#include "social/qx_friend_list.hpp"
#include "table/overlays/playerbarchat.hpp"
#include "widgets/qx_drop_down.hpp"

namespace kib {
namespace {

constexpr float kFirstKeepAlive = 1;
constexpr float kKeepAliveInterval = 1.5f;
constexpr float kMusicFadeInSpeed = 1;
constexpr float kMusicFadeOutSpeed = 0.3f;
constexpr int kSecondsLeftWhenMusicFades = 5;
constexpr float kLeaveDelay = 5;

// Sends the lobby's UID, a "1" or "0" for whether a password follows, and the password, each in
// Base64. Without a lobby nothing is sent.
void JoinQueue(bool hasPassword, std::string_view password) {
  if (!Connection::MyLobby) return;
  Connection::Send("JoinQueue", Extensions::ToBase64(Connection::MyLobby->UID),
                   Extensions::ToBase64(hasPassword ? "1" : "0"), Extensions::ToBase64(password));
}

// The player's own avatar is kept. Without an account only the card content is cleared.
void ReleaseTablePictures() {
  if (Connection::MyAccount) TextureDownloader::ClearAllExceptAvatar(Connection::MyAccount->Avatar);
  TextureDownloader::ClearDownloadedCardContent();
}

}  // namespace

void WinnersScene::Start() {
  ExceptionReporter::Info("WinnersScene Start");
  // Read once for the texts: if MyWinSession is replaced later by a restored connection, the
  // strings chosen here stay.
  const bool finished = Connection::MyWinSession.Finished;
  CaptionText->SetText(Translator::Get("WINNERS_CAPTION"));
  NewSomethingStartsString =
      Translator::Get(finished ? "WINNERS_A_NEW_MATCH_WILL_START" : "WINNERS_A_NEW_ROUND_WILL_START");
  NewSomethingStartsSoonString =
      Translator::Get(finished ? "WINNERS_A_NEW_MATCH_WILL_START_SOON" : "WINNERS_A_NEW_ROUND_WILL_START_SOON");
  HaveWinnerString = Translator::Get(finished ? "WINNERS_WE_HAVE_A_WINNER" : "WINNERS_WE_DONT_HAVE_A_WINNER_YET");

  if (Connection::instance) {
    Connection::instance->OnMessage.Add(*this, [this](const Connection::MessageArgs& received) {
      ExceptionReporter::Report();
      // Handlers consume a message field by field, so this scene reads from its own clone and
      // leaves the received one alone.
      RJMMessage message = received.Message.Clone();
      Guard([&] { ParseMessage(message); });
    });
  }
  // Comes before ShowWinners, which paints avatars; the other way round, pictures just fetched for
  // the panel could be cleared again.
  Guard([] { ReleaseTablePictures(); });
  ExceptionReporter::Guarded("WinnersScene ShowWinners", [&] { ShowWinners(); });
  TextureDownloader::GetRemoteAudio(
      *this, "Music/Score.mp3", [](const ClipPtr& music) { SoundSystem::PlayMusic(music, false, kMusicFadeInSpeed); });
  // Only a watcher keeps the button for joining as a player.
  if (!GameScene::IsWatching) {
    Connection::DidYouKnowMessage("WinnerMessage", Translator::Get("DUK_ByeMessage_Title"),
                                  Translator::Get("DUK_ByeMessage_Message"));
    JoinAsPlayerButton->SetActive(false);
  }
  Every(kFirstKeepAlive, kKeepAliveInterval, [] { Connection::Send("Hi"); });
}

void WinnersScene::Step() {
  // False until StartTicking, so the "soon" text stands until the server gives a countdown.
  if (Ticking) {
    CountDown();
  } else {
    TimeleftDescription->SetText(NewSomethingStartsSoonString);
  }
  TimeleftCaption->SetText(HaveWinnerString);
  // Escape is the only way out of a box without a button, and that box takes it.
  if (Input::WasPressed(Key::Escape) && !QXDropDown::TakesEscape() && !MessageBox::FrontOffersNoButton()) {
    HandleEscape();
  }
  // Without the typing check, a T in the password field would open the chat.
  if (Input::WasPressed(Key{'T'}) && !Input::IsTyping()) ChatClicked();
}

// The fill is the clock: SecondsLeft is computed from it, so it has to start full. TickingSpeed
// must be set before the call. Calling again restarts the countdown.
void WinnersScene::StartTicking() {
  TimeleftProgressFill->SetFillAmount(1);
  CloseFill->SetFillAmount(1);
  Ticking = true;
}

void WinnersScene::CountDown() {
  TimeleftDescription->SetText(
      Translator::Fill(NewSomethingStartsString, {fmt::format("<color=orange><b>{}</b></color>", SecondsLeft())}));
  // The share lost per frame is the frame's time over the whole length. With 7 seconds and a frame
  // of 0.02, that is about 0.003, so a full bar empties in 7 seconds.
  const float left = TimeleftProgressFill->FillAmount() - Time::Delta() / TickingSpeed;
  TimeleftProgressFill->SetFillAmount(left);
  CloseFill->SetFillAmount(left);
  // Because of rounding this holds from about 5.5 down to 4.5 seconds left, not at one exact
  // moment.
  if (SecondsLeft() == kSecondsLeftWhenMusicFades) FadeOutMusic();
}

// A fill of 0.62 with a length of 15 gives 9.3, shown as 9.
int WinnersScene::SecondsLeft() const { return RoundToInt(TimeleftProgressFill->FillAmount() * TickingSpeed); }

void WinnersScene::FadeOutMusic() { SoundSystem::StopMusic(kMusicFadeOutSpeed); }

// One press closes at most one window, tried in this order. The escape menu is asked for only when
// none of them is open and the player is not already leaving.
void WinnersScene::HandleEscape() {
  if (auto* friends = Stage::Find<QXFriendList>()) return friends->Close();
  if (auto* options = Stage::Find<SoundSettingsWindow>()) return options->Close();
  if (auto* menu = Stage::Find<ESCMenu>()) return menu->Hide();
  if (!IsLeaving) Connection::ShowEscapeMenu();
}

void WinnersScene::ChatClicked() {
  ExceptionReporter::Info("WinnersScene ChatClicked");
  // One chat at a time: while the last one still exists, the button and the T key do nothing.
  if (Extensions::IsOkay(actualFastChat)) return;
  actualFastChat = FastChatTemplate.Instantiate(*MainCanvas);
  actualFastChat->Get<Playerbarchat>().ChatMessages.assign(std::begin(ClosingPhrases::kAll),
                                                           std::end(ClosingPhrases::kAll));
}

void WinnersScene::JoinAsAPlayerClicked() {
  ExceptionReporter::Info("WinnersScene JoinAsPlayer");
  MessageBox::ShowSimpleQuestion(Translator::Get("WINNERS_JOIN_AS_PLAYER"),
                                 Translator::Get("WINNERS_JOIN_AS_PLAYER_MESSAGE"), Translator::Get("BTN_YES"),
                                 Translator::Get("BTN_WATCH"), WhileAlive([this](bool join) {
                                   // The answer comes later than the click, so the lobby is
                                   // checked here. An open lobby is joined at once; for one with a
                                   // password the panel opens with an emptied field, and
                                   // JoinAsAPlayerPasswordConfirm goes on from there.
                                   if (!join || !Connection::MyLobby) return;
                                   if (!Connection::MyLobby->Passworded) return JoinQueue(false, "0");
                                   PasswordMakerInput->SetText({});
                                   PasswordMakerObject->SetActive(true);
                                 }));
}

void WinnersScene::JoinAsAPlayerPasswordConfirm() {
  ExceptionReporter::Info("WinnersScene JoinAsPlayerPassConfirm");
  PasswordMakerObject->SetActive(false);
  JoinQueue(true, PasswordMakerInput->Text());
}

void WinnersScene::CloseClicked() {
  ExceptionReporter::Info("WinnersScene CloseClicked");
  // Keeps a second question from stacking on an open box, and a second departure from starting.
  if (MessageBox::Exists() || IsLeaving) return;
  const bool costsNothing = Connection::MyWinSession.Finished || GameScene::IsWatching;
  MessageBox::ShowSimpleQuestion(Translator::Get("TITLE_MAINMENU"),
                                 Translator::Get(costsNothing ? "ABANDON_GAME_QUESTION_OK" : "ABANDON_GAME_QUESTION"),
                                 Translator::Get("BTN_YES"), Translator::Get("BTN_NO"), WhileAlive([this](bool leave) {
                                   if (leave) Leave();
                                 }));
}

void WinnersScene::Leave() {
  // Set first, as it blocks CloseClicked and the escape menu during the delay.
  IsLeaving = true;
  MatchExit::ShowLeavingWindow();
  if (GameScene::IsWatching) {
    Connection::Send("LeaveGameWatch");
  } else {
    Connection::Send("LeaveGame", "0");
  }
  StartRoutine(ForcedLeave());
}

// Leaves after five seconds whether or not the server has answered. A LeaveRequest message takes
// the quicker way, through OnLeaveRequest.
Routine WinnersScene::ForcedLeave() {
  co_await Seconds(kLeaveDelay);
  ExceptionReporter::Info("WinnersScene Leave");
  MatchExit::LeaveRoom();
}

}  // namespace kib
