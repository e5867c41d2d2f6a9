#include "lobby/lobby_row.hpp"

#include <algorithm>

#include "catalogue/props.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "menu/vok_game.hpp"
#include "model/value_packs.hpp"
#include "net/connection.hpp"
#include "services/avatars.hpp"
#include "services/player_text.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"
#include "theme/caption.hpp"
#include "theme/palette.hpp"

namespace kib {
namespace {

constexpr Color kPasswordTint = Color::Hex(0xFFC746);
constexpr Color kWatchTint = Color::Hex(0x7157E0);
constexpr int kAnswerSeconds = 5;

constexpr float kGlidePerFrame = 0.3f;
constexpr float kScrollSpeed = 150;
constexpr float kPauseBeforeScroll = 0.2f;
constexpr float kPauseUntilRewind = 1;

std::string NamesLine(const LobbyGameStamp& lobby) {
  const auto name = [](const AccountPtr& player) {
    return NameAsTyped(Props::GetCleanName(player->PlayerID, player->NickName));
  };
  const char* firstColor = lobby.IsFriendly ? "#FFFFFF" : "#646464";
  const char* otherColor = lobby.IsFriendly ? "#FFFFFF" : "#939393";

  const std::string first =
      lobby.Players.empty() ? "" : fmt::format("<color={}>{}</color>", firstColor, name(lobby.Players.front()));
  std::string others = lobby.Players.empty() ? "???" : "";
  for (std::size_t i = 1; i < lobby.Players.size(); ++i) others += ", " + name(lobby.Players[i]);
  return fmt::format("{}<size=40><color={}>{}</color></size>", first, otherColor, others);
}

std::string QuotedUid(const LobbyGameStamp& lobby) { return "'" + lobby.UID + "'"; }

void AwaitAnswer(const std::string& caption, const LobbyGameStamp& lobby) {
  Connection::ShowLoading(caption, true, kAnswerSeconds, [uid = QuotedUid(lobby)] {
    MessageBox::Show(Translator::Get("TITLE_TIMEOUT"), Translator::Get("JOINING_COULDNT_IN_TIME", uid),
                     Translator::Get("BTN_WHATEVER"));
  });
}

void Choose(const LobbyGameStamp& lobby) {
  Connection::instance->aboutJoinID = lobby.UID;
  Connection::instance->aboutJoinName = lobby.Players.empty() ? "" : lobby.Players.front()->NickName;
}

void Join(const LobbyGameStamp& lobby) {
  Choose(lobby);
  if (lobby.Passworded) {
    return VokGame::instance->RequestLobbyPassword(VokGame::kJoinPassword, Translator::Get("BTN_JOIN"));
  }
  AwaitAnswer(Translator::Get("JOINING_INPROGRESS", QuotedUid(lobby)), lobby);
  const std::string none = Extensions::ToBase64("0");
  Connection::Send("JoinRoom", Extensions::ToBase64(lobby.UID), none, none);
}

void Watch(const LobbyGameStamp& lobby) {
  AwaitAnswer(Translator::Get("WATCH_REQUEST_SENDING"), lobby);
  Connection::Send("WatchRequest", lobby.UID);
}

void Queue(const LobbyGameStamp& lobby) {
  Choose(lobby);
  if (!lobby.Passworded) return VokGame::QueueWithoutPassword(lobby.UID);
  VokGame::instance->RequestLobbyPassword(VokGame::kQueuePassword, Translator::Get("TITLE_JOIN_GAME"));
}

void OfferWatching(const LobbyPtr& lobby) {
  MessageBox& box = MessageBox::ShowSimpleQuestion(
      Translator::Get("TITLE_ROUND_ALREADY_STARTED"), Translator::Get("ROUND_STARTED_WANNA_WATCH"),
      Translator::Get("BTN_WATCH"), Translator::Get("BTN_CANCEL"), [lobby](bool yes) {
        if (yes) Watch(*lobby);
      });
  box.AppendButton(Translator::Get("BTN_JOINQUEUE"), "#e0bb57").OnClick.Add(box, [&box, lobby] {
    box.Destroy();
    Queue(*lobby);
  });
  Node& face = box.YesButton->GetNode().Child(0);
  face.Get<Picture>().SetColor(kWatchTint);
  face.FindBelow<Label>()->SetColor(Palette::InkOn(kWatchTint));
}

}  // namespace

const std::array<LobbyRow::Mode, 8> LobbyRow::kModes = {{
    {&LobbyRow::Tag_Teams, "TeamPlay", "TEAMPLAY_CAPT", "TEAMPLAY_DESC"},
    {&LobbyRow::Tag_Kib, "Flip", "FLIP_TITLE", "FLIP_DESC"},
    {&LobbyRow::Tag_70, "7n0", "7_0_TITLE", "7_0_DESC"},
    {&LobbyRow::Tag_Tour, "Tournament", "TOUR_CAPT", "TOUR_DESC"},
    {&LobbyRow::Tag_Draw2Match, "Draw2Match", "DRAW_2_MATCH_TITLE", "DRAW_2_MATCH_DESC"},
    {&LobbyRow::Tag_NShuffle, "NumberShuffle", "NSHUFFLE_TITLE", "NSHUFFLE_DESC"},
    {&LobbyRow::Tag_Bomb, "BombMode", "BOMB_GAMEMODE_TITLE", "BOMB_GAMEMODE_DESC"},
    {&LobbyRow::Tag_Halloween, "Halloween", "HALL_MODE_CAPTION", "HALL_MODE_DESC"},
}};

void LobbyRow::Make(LobbyPtr lobby, float anchoredy) {
  MyStamp = lobby;
  anchoredPositionOriginal = anchoredPosition = anchoredy;
  PlayerNames->SetText(NamesLine(*lobby));
  if (!lobby->Players.empty()) PaintMiniAvatar(*Avatar, lobby->Players.front()->Avatar);
  PlayerCountText->SetText(std::to_string(lobby->Players.size()));

  const bool isTournament = lobby->IsOn("Tournament");
  for (const Mode& mode : kModes) {
    (this->*mode.tag)->SetActive(isTournament ? mode.tag == &LobbyRow::Tag_Tour : lobby->IsOn(mode.property));
  }

  LockMark->SetActive(lobby->Passworded);
  if (lobby->Passworded) {
    FrameImage->SetColor(kPasswordTint);
  } else if (lobby->IsFriendly) {
    MiniCaption->SetColor(Palette::White);
    MiniCaption->SetActive(true);
    kit::SetCaption(*MiniCaption, Tr("LOBBY_ISLOOKING"));
    ContentImage->SetColor(JoinButton->GetColor());
  }

  Button& join = *JoinButton->GetNode().FindAbove<Button>();
  join.OnClick.Add([lobby] { Join(*lobby); });
  if (lobby->State == "Playing") {
    join.SetActive(false);
    WatchButton->SetActive(true);
    WatchButton->OnClick.Add([lobby] { OfferWatching(lobby); });
  }
}

void LobbyRow::GameModeIconClicked(int icon) {
  const bool known = icon >= 0 && icon < std::ssize(kModes);
  MessageBox::Show(known ? Translator::Get(kModes[icon].captionKey) : "Unknown GameMode",
                   known ? Translator::Get(kModes[icon].textKey) : "Couldn't find any info about this game mode",
                   Translator::Get("BTN_WHATEVER"));
}

void LobbyRow::Step() {
  itemRect->SetAnchoredPosition(Lerp(itemRect->AnchoredPosition(), Vec2{kX, anchoredPosition}, kGlidePerFrame));
  if (PlayerNamesTransform) ScrollNames();
}

void LobbyRow::ScrollNames() {
  scrollsize = magicnumber + std::max(0.0f, PlayerNamesTransform->Size().x) - kUsualNamesWidth;
  if (scrollsize <= 0 || !mouseover) {
    actualscrollpos = scrollsleep = 0;
  } else if (actualscrollpos >= scrollsize) {
    scrollsleep += Time::Delta();
    if (scrollsleep > kPauseUntilRewind) actualscrollpos = scrollsleep = 0;
  } else if (scrollsleep < kPauseBeforeScroll) {
    scrollsleep += Time::Delta();
  } else {
    actualscrollpos += kScrollSpeed * Time::Delta();
  }
  PlayerNamesTransform->SetAnchoredPosition({-actualscrollpos, PlayerNamesTransform->AnchoredPosition().y});
}

}  // namespace kib
