/*
 * Fills the console with the state of the lobby and answers its buttons. Start runs
 * FillWhenPrepared, which polls until the round and the connection are ready, swaps the spinner
 * for the content and calls Repaint for the rules, modes, players and chat. Repaint reaches many
 * widgets by index, so their vectors must stand in the order in which the view builds them. The
 * clock is repainted on a timer from roundStarted, and the chat lines come from the history that
 * InGameChatWindow keeps in static members.
 */
#include "table/overlays/game_console_window.hpp"

#include <algorithm>

#include "base/text.hpp"
#include "catalogue/props.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "engine/ui/scroll_view.hpp"
#include "lobby/rule_captions.hpp"
#include "match/game_scene.hpp"
#include "net/scene_index.hpp"
#include "services/avatars.hpp"
#include "services/extensions.hpp"
#include "services/translator.hpp"
#include "table/bars/qx_player_bar.hpp"
#include "table/overlays/custom_ingame_chat.hpp"
#include "table/overlays/in_game_chat_window.hpp"
#include "table/overlays/match_modes.hpp"
#include "widgets/little_notify_window.hpp"
#include "widgets/time_text.hpp"

namespace kib {
namespace {

constexpr float kPollSeconds = 0.33f;
constexpr float kScrollDelay = 0.3f;
constexpr int kElapsedDaysLimit = 100;

// The handlers check this before they go through GameScene::instance.
bool InMatchScene() { return Stage::LoadedScene() == SceneIndex::kMatch; }

// PaintRules also hands this function itself to TimeText, so its signature has to suit that call
// too.
std::string Highlighted(const std::string& text) { return "<color=#D6DF5A>" + text + "</color>"; }

std::string BoxText(const std::string& title, const std::string& description) {
  return title + ":\r\n<size=20>" + Highlighted(description) + "</size>";
}

// Without a space, find returns npos and min turns it into the length, so the whole text is
// highlighted and the rest is empty. "30 seconds" gets a highlighted "30" and a plain " seconds".
std::string HighlightFirstWord(const std::string& text) {
  const std::size_t end = std::min(text.find(' '), text.size());
  return Highlighted(text.substr(0, end)) + text.substr(end);
}

}  // namespace

void GameConsoleWindow::LeaveClicked() {
  if (InMatchScene()) GameScene::instance->LeaveClicked();
}

void GameConsoleWindow::StartChatClicked() {
  if (!InMatchScene()) return;
  GameScene::instance->CustomChat->Show();
  CloseClicked();
}

// The console stays open underneath. Players who are not the master come through here as well,
// since MakeChangeRulesReadOnly changes only the button's icon and text.
void GameConsoleWindow::ConsoleChangerClicked() { ConsoleChangerTemplate.Instantiate(Stage::Get("Canvas")); }

void GameConsoleWindow::GameModeButtonClicked(int index) {
  // The index counts both the entries of MatchModes::All and the children of the icon row, so it
  // is checked before either is read.
  if (index < 0 || index >= std::ssize(MatchModes::All())) return LittleNotifyWindow::Show("???", "???");
  const MatchMode& mode = MatchModes::All()[index];
  // The path leads from the button to its face to the emoji, as Modes nests them in the view.
  // Another layer there needs another step here.
  const auto& icon = GameModeIconsTransform->Child(index).Child(0).Child(0).Get<Picture>();
  LittleNotifyWindow::Show(Translator::Get(mode.title), Translator::Get(mode.description), icon.GetSprite());
}

void GameConsoleWindow::RulesChangingClicked() {
  LittleNotifyWindow::Show(Translator::Get("GC_RULES_CHANGING_CAPTION"), Translator::Get("GC_RULES_CHANGING_DESC"));
}

void GameConsoleWindow::SecondTimer() {
  ElapsedTimeText->SetText(Props::GetFormattedTimeAgo(Moment::UtcNow() - roundStarted, kElapsedDaysLimit));
}

void GameConsoleWindow::Step() {
  if (Input::WasPressed(Key{'T'})) CloseClicked();
}

Routine GameConsoleWindow::FillWhenPrepared() {
  // Repaint needs all three: it dereferences MyLobby and lists PlayerSessions. The wait suspends
  // this routine between checks instead of blocking the frame.
  while (!PreparedAndStarted || Connection::PlayerSessions.empty() || !Connection::MyLobby) {
    co_await Seconds(kPollSeconds);
  }
  Spinner->SetActive(false);
  LoadedContent->SetActive(true);
  ChangeRulesButton->SetActive(true);
  Every(1, 1, [this] { SecondTimer(); });
  Repaint(*Connection::MyLobby);

  // Without this property the clock counts from the creation of the window, the initial value of
  // roundStarted. The direct call to SecondTimer shows the new start without waiting for the
  // timer.
  if (const std::string* ticks = Connection::MyLobby->Properties.Find("RoundTicks")) {
    roundStarted = Moment::TryParseTicks(*ticks).value_or(Moment());
    SecondTimer();
  }
}

// Expects a console that is still empty: PaintPlayers and PaintMessages add nodes and leave the
// earlier ones, so a second call would show each avatar twice.
void GameConsoleWindow::Repaint(const LobbyGameStamp& lobby) {
  TranslatedTexts[kStateText]->SetText(BoxText(Translator::Get("GC_STATE_TITLE"), Translator::Get("GC_STATE_DESC")));
  TranslatedTexts[kChatText]->SetText(
      BoxText(Translator::Get("GC_CHAT_TITLE"), Translator::Get("GC_CHAT_DESC", InGameChatWindow::ChatMessageCount)));
  PaintRules(lobby);
  PaintModes(lobby);
  PaintPlayers();
  LobbyCaptionText->SetText(lobby.UID);
  RulesChangingIcon->SetActive(lobby.IsOn("RulesChanging"));
  PaintMessages(InGameChatWindow::chatMessages);
  if (!Connection::ImMaster()) MakeChangeRulesReadOnly();
}

void GameConsoleWindow::PaintRules(const LobbyGameStamp& lobby) {
  for (std::size_t index = 0; index < kMatchSliders.size(); ++index) {
    const RuleCaption& rule = CaptionOfRule(kMatchSliders[index]);
    const std::string caption = Translator::Get(rule.Title);
    // A rule that the lobby does not carry is shown as "0".
    const std::string value = lobby.Properties.GetOr(rule.Key, "0");
    // Some language tables word the hand size as the start of a sentence.
    const bool isSentence = rule.Key == "CardCount" && caption == "EVERYONE WILL GET";
    StatsCaptions[index]->SetText(isSentence ? "CARD COUNT" : caption);
    // RoundTime is turned into a time, with 0 for a value that is no number. The others are put
    // into their translated unit text, whose first word is then highlighted.
    StatsValues[index]->SetText(rule.Key == "RoundTime" ? TimeText(TryParseInt(value).value_or(0), Highlighted)
                                                        : HighlightFirstWord(Translator::Get(rule.Unit, value)));
  }
}

void GameConsoleWindow::PaintModes(const LobbyGameStamp& lobby) {
  bool isPlain = true;
  // Stops before the last icon, which stands for the plain game and has no property to look up.
  // With nine modes this covers 0 to 7; if Flip and TeamPlay are on, icons 4 and 5 show and icon 8
  // stays hidden.
  for (std::size_t index = 0; index + 1 < GameModeIcons.size(); ++index) {
    const bool on = lobby.IsOn(MatchModes::All()[index].property);
    GameModeIcons[index]->SetActive(on);
    isPlain = isPlain && !on;
  }
  GameModeIcons.back()->SetActive(isPlain);
}

void GameConsoleWindow::PaintPlayers() {
  std::vector<std::string> names;
  // Each avatar goes first, and the row runs from the right, so the avatars stand in the order of the names.
  for (const SeatPtr& seat : Connection::PlayerSessions.Values()) {
    auto& avatar = AvatarItemTemplate.Instantiate<Picture>(*AvatarsTransform);
    avatar.GetNode().SendToBack();
    PaintAvatar(avatar, seat->Avatar);
    names.push_back(QXPlayerBar::ShownName(*seat));
  }
  const std::string joined = Join(names, ", ");
  PlayersDescText->SetText(joined.empty() ? Translator::Get("TITLE_ALONE_IN_LOBBY") : joined);
}

void GameConsoleWindow::MakeChangeRulesReadOnly() {
  ChangeRulesButton->Child("Face").Child("Icon").Get<Picture>().SetSprite(Sprite::Icon("visibility"));
  TranslatedTexts[kRulesText]->SetText(Translator::Get("GC_RULES_SHOW_ALL"));
}

// The lines come oldest first, so the newest row ends up last, where the delayed scroll takes the
// view.
void GameConsoleWindow::PaintMessages(const std::vector<MatchChatLine>& messages) {
  for (const MatchChatLine& line : messages) CreateChatRow(line.text, line.color);
  Extensions::RunWithDelay(*this, kScrollDelay, [this] { ChatScroll->ScrollToBottom(); });
}

void GameConsoleWindow::CreateChatRow(const std::string& message, Color color) {
  // Drops the oldest row before adding one, so at most 26 stand. The node is destroyed and its
  // reference erased together, or the count would no longer match the rows on screen. The history
  // has the same limit, so filling an empty console from it drops nothing.
  if (ChatRows.size() >= InGameChatWindow::kKeptLines) {
    ChatRows.front()->Destroy();
    ChatRows.erase(ChatRows.begin());
  }
  SetActive(true);
  auto& row = ChatRowTemplate.Instantiate<MatchChatRow>(*ChatScroll->Content);
  row.Paint(message, color);
  ChatRows.emplace_back(row.GetNode());
}

}  // namespace kib
