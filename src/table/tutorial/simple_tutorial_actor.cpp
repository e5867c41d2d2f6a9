/*
 * Sets up the tutorial's round without a server. OnStart fills in the account, seats and lobby
 * that the connection holds, then starts the round through the scene's remote entry point. The
 * player's cards take their UIDs from a running counter and the bot's from its player id, so the
 * script can name them. The continue button stays disabled until RoundPrepared reports the table
 * ready.
 */
#include "table/tutorial/simple_tutorial_actor.hpp"

#include "base/log.hpp"
#include "catalogue/props.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "match/game_scene.hpp"
#include "services/translator.hpp"
#include "table/qx_card.hpp"
#include "table/qx_card_holder.hpp"
#include "table/tutorial/how_to_play_canvas.hpp"

namespace kib {
namespace {

using enum QXCardColor;

constexpr char kMyId[] = "123";
constexpr char kCardSkinProperty[] = "StoreSelected_Cards";
constexpr int kCardSkin = 10;
constexpr int kMostensAvatar = 10;
// Used for both opening hands and the lobby's CardCount, which keeps the three equal.
constexpr int kHandSize = 7;
constexpr int kSecondsLeft = 15;

// The order matters, as MakeOwnSeat numbers the cards in turn: from a counter at 0, the blue 1
// gets UID "1" and the green 3 gets "7". Reordering them changes which card a UID in the script
// means.
constexpr std::pair<QXCardColor, int> kMyHand[kHandSize]{
    {Blue, 1}, {Red, 1}, {Yellow, 1}, {Green, 4}, {Yellow, 7}, {Red, 5}, {Green, 3},
};

CardPtr MakeCard(int id, QXCardType type, QXCardColor color, int number, const std::string& uid) {
  return GameScene::WithBothFaces({id, type, color, number, uid}, uid);
}

AccountPtr MakeAccount() {
  auto account = std::make_shared<VokAccount>();
  account->PlayerID = kMyId;
  account->NickName = "Gedra";
  account->Token = "---";
  // MakeOwnSeat reads this back for the seat's CardSkin, which would fall to its default of 0
  // without it.
  account->SetProperty(kCardSkinProperty, std::to_string(kCardSkin));
  return account;
}

SeatPtr MakeSeat(int slot, std::string playerId, std::string name, int avatar, int cardSkin) {
  auto seat = std::make_shared<PlayerSession>();
  seat->Slot = slot;
  seat->PlayerID = std::move(playerId);
  seat->Nickname = std::move(name);
  seat->Avatar = avatar;
  seat->CustomAvatar = std::to_string(avatar);
  seat->CardSkin = cardSkin;
  return seat;
}

SeatPtr MakeBotSeat() {
  const SeatPtr seat = MakeSeat(Tutorial::kBotSlot, "Bot123", "Mosten", kMostensAvatar, kCardSkin);
  for (int number = 1; number <= kHandSize; ++number) {
    // Gives "Bot1231" to "Bot1237", which cannot collide with the plain numbers of the player's
    // cards.
    const std::string uid = seat->PlayerID + std::to_string(number);
    const QXCardType type = uid == Tutorial::kBotWild ? QXCardType::Wild : QXCardType::Number;
    seat->Cards.push_back(MakeCard(number, type, Red, number, uid));
  }
  return seat;
}

LobbyPtr MakeLobby() {
  auto lobby = std::make_shared<LobbyGameStamp>();
  lobby->Properties = {
      {"TurnTime", "9999"}, {"TeamPlay", "0"},
      {"SortCards", "1"},   {"CardCount", std::to_string(kHandSize)},
      {"Flip", "0"},        {"SceneBackground", "Default"},
  };
  return lobby;
}

}  // namespace

void SimpleTutorialActor::OnStart() {
  HowToCanvas->BigTitleText->SetText(Translator::Get("TUT_BIGTITLE"));
  ShowLesson();
  HowToCanvas->ContinueButton->SetInteractable(false);
  Connection::MySessionSlot = Tutorial::kMySlot;
  Props::Load();

  GameScene& game = *GameScene::instance;
  game.TurnProgress = {};
  // The same id that MakeAccount gives the player, and so the one on the player's own seat.
  game.TurnProgress.ActualPlayer = kMyId;
  // Must come before the seats, because MakeOwnSeat reads its id, name, avatar and skin from this
  // account.
  Connection::MyAccount = MakeAccount();
  Connection::PlayerSessions = {{Tutorial::kMySlot, MakeOwnSeat()}, {Tutorial::kBotSlot, MakeBotSeat()}};
  Connection::MyLobby = MakeLobby();
  // The first card's id 0 and UID "first" lie outside the counter, which hands out 1 first, so
  // this card does not shift the others' numbers.
  game.StartRoundRemotely(MakeCard(0, QXCardType::Number, Red, 0, "first"), false, Tutorial::kMySlot, kSecondsLeft, 0);
}

SeatPtr SimpleTutorialActor::MakeOwnSeat() {
  const VokAccount& me = *Connection::MyAccount;
  const SeatPtr seat =
      MakeSeat(Tutorial::kMySlot, me.PlayerID, me.NickName, me.Avatar, me.GetProperty(kCardSkinProperty, 0));
  for (const auto& [color, number] : kMyHand) {
    seat->Cards.push_back(CreateUniqueCardData(QXCardType::Number, color, number));
  }
  return seat;
}

void SimpleTutorialActor::RoundPrepared() {
  Log::Debug("RoundPrepared");
  tableReady_ = true;
  HowToCanvas->ContinueButton->SetInteractable(true);
}

CardPtr SimpleTutorialActor::CreateUniqueCardData(QXCardType type, QXCardColor color, int number) {
  ++uniqueId;
  return MakeCard(uniqueId, type, color, number, std::to_string(uniqueId));
}

// Wrapping the result in a Ref is what makes a missing card throw here instead of giving a bad
// reference.
QXCard& SimpleTutorialActor::Card(std::string_view uid) { return *Ref(GameScene::instance->GetCard(uid)); }

QXCard& SimpleTutorialActor::Draw(int slot, QXCardType type, QXCardColor color, int number) {
  // Both slots draw from the same counter, so the order of draws fixes the UIDs: straight after
  // the opening hand the next card is "8", whoever gets it.
  return GameScene::HolderAt(slot)->Draw(CreateUniqueCardData(type, color, number));
}

}  // namespace kib
