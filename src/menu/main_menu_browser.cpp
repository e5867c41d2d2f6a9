/*
 * Downloads the list of lobbies for the browser screen and turns it into rows. RefreshLobbies
 * clears the old rows and lists, sends the request and waits for roomsDownloaded; CollectLobbies
 * then gathers usable lobbies, and FillLobbies sorts them and adds one row at a time. Compact
 * records pass through GetStampFromMini, which turns a parsing error into null so that one broken
 * record does not end the fill. The waits are coroutine pauses, so the player can sort, search or
 * leave meanwhile.
 */
#include <algorithm>

#include "base/log.hpp"
#include "base/text.hpp"
#include "engine/scene/time.hpp"
#include "lobby/lobbies_content.hpp"
#include "lobby/lobby_order.hpp"
#include "lobby/lobby_row.hpp"
#include "menu/main_menu.hpp"
#include "model/value_packs.hpp"
#include "net/connection.hpp"
#include "net/exception_reporter.hpp"
#include "services/translator.hpp"
#include "services/windows/main_menu_alert.hpp"
#include "services/windows/message_box.hpp"

namespace kib {
namespace {

constexpr float kDownloadSeconds = 10;
constexpr std::size_t kMostLobbies = 500;
constexpr std::size_t kMostPlayers = 64;
constexpr int kShortestRecord = 15;

constexpr float kCodeRowStartY = -600;
constexpr Vec2 kRowStart{LobbyRow::kX, -884};
constexpr float kListMargins = 440;

constexpr std::size_t kFewLobbies = 4;
constexpr std::size_t kRowsBeforeHurry = 10;
constexpr float kLeisurelyPause = 0.2f;
constexpr float kUsualPause = 0.05f;
constexpr float kHurriedPause = 0.02f;

// Positions in a comma-separated record. Everything up to kTags is required; the two fields after
// it may be missing.
enum RecordField { kUid, kPlayers, kHumanConnected, kPassworded, kState, kTags, kFriendly, kHighestLevel };

// The tag looked for in the record, then the property it sets.
constexpr std::pair<std::string_view, std::string_view> kModeTags[] = {
    {"[7n0]", "7n0"},           {"[Flip]", "Flip"},           {"[TeamPlay]", "TeamPlay"},
    {"[Tour]", "Tournament"},   {"[D2M]", "Draw2Match"},      {"[NSHUFF]", "NumberShuffle"},
    {"[BombMode]", "BombMode"}, {"[Halloween]", "Halloween"},
};

LobbyPtr ReadCompactRecord(std::string_view data) {
  const std::vector<std::string> fields = Split(data, ',');
  if (fields.size() <= kTags) throw std::invalid_argument("A lobby record has too few fields");

  auto lobby = std::make_shared<LobbyGameStamp>();
  lobby->UID = fields[kUid];
  // The player list is encoded as a whole, which keeps its own commas from splitting the outer
  // record. Decoded, each item is an encoded name, a backslash and an avatar number.
  for (const std::string& item : Split(Extensions::FromBase64(fields[kPlayers]), ',')) {
    // Players beyond the 64th are dropped without an error.
    if (lobby->Players.size() == kMostPlayers) break;
    const std::vector<std::string> parts = Split(item, '\\');
    if (parts.size() < 2) throw std::invalid_argument("A player of a lobby record has no avatar");
    VokAccount& player = *lobby->Players.emplace_back(std::make_shared<VokAccount>());
    player.NickName = Extensions::FromBase64(parts[0]);
    player.Avatar = ParseInt(parts[1]);
  }
  lobby->HumanConnected = fields[kHumanConnected] == "1";
  lobby->Passworded = fields[kPassworded] == "1";
  lobby->State = fields[kState];
  // Every property gets a value: with the tags "[Flip][Tour]", Flip and Tournament become "1" and
  // the other six "0".
  for (const auto& [tag, key] : kModeTags) lobby->Properties.Set(key, Contains(fields[kTags], tag) ? "1" : "0");
  lobby->Properties.Set("Friendly", fields.size() > kFriendly ? fields[kFriendly] : "0");
  if (fields.size() > kHighestLevel) lobby->HighestLevel = TryParseInt(fields[kHighestLevel]).value_or(0);
  return lobby;
}

std::vector<LobbyPtr> CollectLobbies() {
  std::vector<LobbyPtr> lobbies = Connection::LobbyList;
  // The compact list is read only when there are no full records, so the two are not mixed.
  if (lobbies.empty()) {
    for (const std::string& entry : Connection::LobbyListMini) {
      const std::string record = Extensions::FromBase64(entry);
      if (Length(record) >= kShortestRecord) lobbies.push_back(MainMenu::GetStampFromMini(record));
    }
  }
  // Nulls from broken records go first, since the code below dereferences every entry. Doing this
  // before the limit also keeps them from using up its places.
  std::erase_if(lobbies, [](const LobbyPtr& lobby) { return !lobby || lobby->Players.empty(); });
  if (lobbies.size() > kMostLobbies) lobbies.resize(kMostLobbies);
  for (const LobbyPtr& lobby : lobbies) {
    // The vector is a copy but the records are shared, so the flag also shows on those in
    // Connection::LobbyList.
    lobby->IsFriendly = !lobby->Passworded && lobby->State != "Playing" && lobby->IsOn("Friendly");
  }
  return lobbies;
}

void TellOfTimeout() {
  MessageBox& box = MessageBox::Create();
  box.ShowMessage(":(", Translator::Get("LOBBIES_DOWNLOAD_ERR"), std::nullopt, Translator::Get("BTN_CLOSE"));
  // The default listeners are removed before the box gets its own close handler; in the other
  // order the new one would go as well.
  box.RemoveListeners();
  box.NoButton->OnClick.Add(Bind(box, &MessageBox::Destroy));
  box.AppendButton("DISCORD.", "#6b34eb").OnClick.Add(MainMenu::DiscordClicked);
}

}  // namespace

LobbiesContent& MainMenu::Browser() const { return lobbiesContent->Get<LobbiesContent>(); }

std::size_t MainMenu::ReceivedLobbyCount() {
  return Connection::LobbyList.empty() ? Connection::LobbyListMini.size() : Connection::LobbyList.size();
}

// As the transition, so that only one fill runs at a time and leaving the screen stops it.
void MainMenu::RefreshRoomRequest() {
  if (content == kLobbyBrowser) RestartRoutine(actualTransition, RefreshLobbies());
}

Routine MainMenu::RefreshLobbies() {
  lobbyAppendOffset = LobbyOrder::kFirstRowY;
  for (LobbyRow* row : Browser().Rows()) row->GetNode().Destroy();
  const Ref<Node> codeRow = Browser().JoinWithCodeRow;
  // The row for joining by code goes back to its starting place and stays hidden until the list
  // has arrived.
  codeRow->SetAnchoredPosition({codeRow->AnchoredPosition().x, kCodeRowStartY});
  codeRow->SetActive(false);
  // Reset before the request is sent, or the wait below would end at once on the value of the last
  // download.
  roomsDownloaded = false;
  Connection::LobbyList.clear();
  Connection::LobbyListMini.clear();
  Connection::Send("GetRoomListMini");

  // Adds up frame times and gives up after about ten seconds; a list that arrives later is not
  // shown by this run.
  for (float waited = 0; !roomsDownloaded && waited <= kDownloadSeconds; waited += Time::Delta()) co_await NextFrame();
  if (!roomsDownloaded) {
    SetTitle(Translator::Get("TITLE_TIMEOUT"), true);
    TellOfTimeout();
    co_return;
  }

  TitleCloseBtn->SetActive(true);
  DestroySearch();
  TranslateTitle();
  const std::size_t count = ReceivedLobbyCount();
  // An empty list is not a failure: the alert is shown, and the search button and the code row
  // still appear.
  if (count == 0) ShowAlert(MainMenuAlert::kBadNews, Translator::Get("LOBBIES_NOBODYSPLAYING") + " :)");
  SearchButton->SetActive(true);
  codeRow->SetActive(true);
  co_await FillLobbies(CollectLobbies(), count <= kFewLobbies ? kLeisurelyPause : kUsualPause);
}

Routine MainMenu::FillLobbies(std::vector<LobbyPtr> lobbies, float rowPause) {
  co_await Seconds(rowPause);
  // The full height is set before any row exists, so the scroll range does not grow with each row.
  // With no lobbies only the margins of 440 remain.
  const float height = LobbyOrder::kRowStep * static_cast<float>(lobbies.size()) + kListMargins;
  lobbiesContentRect->SetSize({lobbiesContentRect->Size().x, height});

  const int order = LobbyOrder::Stored();
  if (!LobbyOrder::IsKnown(order)) co_return;
  // Stable, so lobbies that the order treats as equal stay as they were received.
  std::ranges::stable_sort(lobbies, [order](const LobbyPtr& left, const LobbyPtr& right) {
    return LobbyOrder::Precedes(*left, *right, order);
  });

  for (std::size_t made = 1; made <= lobbies.size(); ++made) {
    CreateLobbyItem(lobbies[made - 1]);
    // Offsets fall downwards, so subtracting a step puts the next row below this one.
    lobbyAppendOffset -= LobbyOrder::kRowStep;
    // The player can sort and search while the rows are still coming.
    if (LobbyOrder::Stored() != order) Browser().RepositionLobbiesFromSortings(LobbyOrder::Stored());
    ReapplySearch();
    // The first nine rows use the given pause and later ones the short one. Thirty lobbies take
    // 0.05 before the first row, 9 x 0.05 and 21 x 0.02, about 0.92 seconds in pauses.
    co_await Seconds(made < kRowsBeforeHurry ? rowPause : kHurriedPause);
  }
}

// Callers must expect null: the error is logged and reported here and does not travel further.
LobbyPtr MainMenu::GetStampFromMini(std::string_view data) {
  ExceptionReporter::Info("GetStampFromMini");
  try {
    return ReadCompactRecord(data);
  } catch (const std::exception& error) {
    Log::Debug("GetStampFromMini Exception: {}", error.what());
    Log::Debug("{}", data);
    ExceptionReporter::Exception(error);
    return nullptr;
  }
}

// An error in one row is caught here, so FillLobbies goes on with the next lobby.
void MainMenu::CreateLobbyItem(const LobbyPtr& lobby) {
  try {
    auto& row = lobbyItem.Instantiate<LobbyRow>(*lobbiesContentRect);
    // The row begins at a common starting place, and Make is given the offset that belongs to it
    // in the list.
    row.itemRect->SetAnchoredPosition(kRowStart);
    row.Make(lobby, lobbyAppendOffset);
  } catch (const std::exception& error) {
    Log::Debug("CreateLobbyItem Exception: {}", error.what());
    ExceptionReporter::Exception(error);
  }
}

}  // namespace kib
