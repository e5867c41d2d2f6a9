/*
 * Receives the server's messages for the shop and turns them into account, lobby and window state.
 * Instance_OnMessage picks the handler by command name, and each handler reads the fields one
 * after another, so the order of the reads is the message format. OnLoadShopItems unlocks the
 * tabs, and the purchase and selection answers end in UseStoreItem, which moves the check mark.
 */
#include "base/log.hpp"
#include "base/text.hpp"
#include "match/game_scene.hpp"
#include "menu/vok_game.hpp"
#include "net/command_table.hpp"
#include "net/connection.hpp"
#include "net/scene_index.hpp"
#include "services/courtains.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"
#include "shop/appearance_window.hpp"

namespace kib {
namespace {

void TellIfUnknownItem(std::string_view reason) {
  if (reason != "NotExist") return;
  MessageBox::Show(Translator::Get("TITLE_ERROR"), Translator::Get("APPR_ITEM_DOESNTEXIST"),
                   Translator::Get("TITLE_OKAY"));
}

}  // namespace

void AppearanceWindow::Instance_OnMessage(const RJMMessage& raised) {
  static const CommandTable<AppearanceWindow> kHandlers{
      {"UseStoreItem", &AppearanceWindow::OnUseStoreItem},
      {"Login", &AppearanceWindow::OnLogin},
      {"BuyItemRequest", &AppearanceWindow::OnBuyItemRequest},
      {"LoadShopItems", &AppearanceWindow::OnLoadShopItems},
      {"JoinRoom", &AppearanceWindow::OnJoinRoom},
  };
  // Reading takes fields off a message one by one, so the handlers work on a copy and the raised
  // message stays as it was for other listeners.
  RJMMessage message = raised.Clone();
  kHandlers.Dispatch(*this, message);
}

void AppearanceWindow::OnLogin(RJMMessage& message) {
  Connection::HideLoading();
  if (message.GetAnotherInt() != 1) return VokGame::AccountDoesntExist();
  const std::string accountText = message.GetAnotherString();
  // Values that are not needed are still read, because skipping one would shift every field after
  // it.
  [[maybe_unused]] const std::string statistics = message.GetAnotherString();
  const bool administrator = message.GetAnotherInt() == 1;
  [[maybe_unused]] const std::string runningGame = message.GetAnotherString();
  const bool adverts = message.GetAnotherBool();
  [[maybe_unused]] const std::string event = message.GetAnotherString();
  const int seats = message.GetAnotherInt();
  [[maybe_unused]] const std::string clock = message.GetAnotherString();
  const std::string restart = message.GetAnotherString();

  VokGame::AdoptAccount(accountText);
  Connection::AdsEnabled = adverts;
  VokGame::SetQuickMatchSeats(seats);
  VokGame::ShowRestartNotice(restart);
  Connection::IsAdmin = administrator;
  Connection::instance->LoggedIn = true;
  // Lowers a higher count to 1 and leaves smaller ones alone: 3 becomes 1, 0 stays 0.
  VokGame::LoadCount = std::min(VokGame::LoadCount, 1);
  // The request or its answer went with the old socket.
  if (LoadingObject->IsActive()) Connection::Send("LoadShopItems");
}

void AppearanceWindow::OnLoadShopItems(RJMMessage& message) {
  // The answer is the full list, and it can come again after a new login, so it replaces the old
  // entries instead of adding to them.
  BoughtItems.clear();
  for (const std::string& line : Split(message.GetAnotherString(), '\n')) {
    const std::vector<std::string> parts = Split(line, ',');
    // Each line is a category and an index, as in "x,3". Empty lines, lines without a comma and
    // those with an unreadable index are skipped.
    if (parts.size() < 2) continue;
    if (const std::optional<int> index = TryParseInt(parts[1])) BoughtItems.emplace_back(parts[0], *index);
  }
  ToggleLoading(false);
  // Filled only now because event items are listed by ownership, which needs BoughtItems. On a
  // repeated answer the rows already exist and only the check mark is set again.
  FillTab(kCardsTab);
}

void AppearanceWindow::OnJoinRoom(RJMMessage& message) {
  // Any answer ends the wait in the queue, even a refusal, so this comes before the result is
  // read.
  VokGame::OngoingQueueData.reset();
  if (message.GetAnotherString() != "1") return;
  [[maybe_unused]] const std::string reason = message.GetAnotherString();
  const std::string lobbyText = message.GetAnotherString();

  if (!Connection::MyLobby) Connection::MyLobby = std::make_shared<LobbyGameStamp>();
  Connection::MyLobby->UpdateData(lobbyText);
  const std::string& state = Connection::MyLobby->State;
  // Other states keep the updated lobby data but leave the player in the shop.
  if (state != "Playing" && state != "Ended" && state != "ReserveSlots") return;
  // Set before the scene change so that the match scene can already see it when it starts.
  GameScene::Rejoining = true;
  Courtains::ChangeScene(SceneIndex::kMatch);
}

void AppearanceWindow::OnUseStoreItem(RJMMessage& message) {
  const bool done = message.GetAnotherBool();
  const std::string categoryOrReason = message.GetAnotherString();
  // The second field is the category on success and the reason on failure; an index follows only
  // on success.
  if (done) return UseStoreItem(categoryOrReason, message.GetAnotherInt());
  Log::Debug("UseStoreItem Failed: {}", categoryOrReason);
  TellIfUnknownItem(categoryOrReason);
}

void AppearanceWindow::OnBuyItemRequest(RJMMessage& message) {
  [[maybe_unused]] const bool done = message.GetAnotherBool();
  const std::string outcome = message.GetAnotherString();
  Log::Debug("Desc: {}", outcome);
  if (outcome != "Bought" && outcome != "AlreadyBought") return TellIfUnknownItem(outcome);
  const std::string category = message.GetAnotherString();
  const int index = message.GetAnotherInt();

  // Stored before the check mark moves, since HighlightSelection reads this property whenever the
  // tab is shown again.
  Connection::MyAccount->SetProperty(SelectionProperty(category), std::to_string(index));
  // "AlreadyBought" can name an item that is in the list, so duplicates are kept out.
  if (!IsItemBought(category, index)) BoughtItems.emplace_back(category, index);
  UseStoreItem(category, index);
  // The new coin balance is read only after a real purchase.
  if (outcome != "Bought") return;
  Connection::MyAccount->SetProperty("Coins", std::to_string(message.GetAnotherInt()));
  RefreshCoinValue();
}

}  // namespace kib
