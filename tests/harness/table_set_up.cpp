/*
 * Plays the host's side of a match table for tests without a real host. Cards are made from
 * readable names, seats and the turn are kept as plain records, and the message builders serialize
 * those records as they stand at the time of the call. `DealTable` opens the scene, sends the deal
 * and then the first turn; later messages are built from the same table, so a change to its
 * records shows in the next message that carries them.
 */
#include "tests/harness/table_set_up.hpp"

#include <algorithm>
#include <array>

#include "base/base64.hpp"
#include "base/text.hpp"
#include "match/game_scene.hpp"
#include "model/lobby_game_stamp.hpp"
#include "model/lobby_rules.hpp"
#include "net/scene_index.hpp"
#include "tests/harness/harness.hpp"
#include "tests/harness/set_up.hpp"

namespace kib {
namespace {

constexpr char kMyId[] = "ann-1001";
constexpr int kMyAccountId = 1001;
constexpr int kColorCount = 4;
constexpr std::array<const char*, kMaxSeats> kNames{"Noor", "Theo", "Mila", "Ivy", "Kenji", "Rosa", "Oskar", "Lena"};

QXCardData MakeFace(std::string_view name, QXCardType numbered, const std::string& uid) {
  // The last word is the number or the type, the first the colour. "WildBomb" is both first and
  // last word; it is no colour, so the colour stays undefined. A type that cannot be parsed
  // throws.
  const auto words = Split(name, ' ');
  const std::optional<int> number = TryParseInt(words.back());
  return {0, number ? numbered : TryParseCardType(words.back()).value(),
          TryParseCardColor(words.front()).value_or(QXCardColor::Undefined), number.value_or(0), uid};
}

std::string NumberFace(int seed) {
  // Seed 5 gives colour 5 % 4 = 1 and number 5 * 3 % 10 = 5. The same seed always gives the same
  // face.
  return fmt::format("{} {}", ToString(static_cast<QXCardColor>(seed % kColorCount)), seed * 3 % 10);
}

CardPtr DeckCard(const TableOptions& options, const std::string& name, int seed) {
  CardPtr card = MakeCard(name);
  // A dark face that the name spells out is kept. The made-up one uses the next seed and shares
  // the card's uid.
  if (options.rules.GetOr("Flip") == "1" && !card->DarkSideData) {
    card->DarkSideData = MakeFace(NumberFace(seed + 1), QXCardType::FlipDarkNum, name);
  }
  return card;
}

PlayerSession MakeSeat(const TableOptions& options, int slot) {
  // With `mySlot` at -1 no slot matches, so every seat goes to another player.
  const bool mine = slot == options.mySlot;
  PlayerSession seat;
  seat.Slot = slot;
  seat.PlayerDBID = mine ? kMyAccountId : 2000 + slot;
  seat.PlayerID = mine ? kMyId : fmt::format("player-{}", slot);
  seat.Nickname = mine ? "Ann" : kNames.at(slot);
  seat.Avatar = 1 + slot * 5;
  // Keeps the points below 100: slot 2 has (75 + 74) % 100 = 49.
  seat.Points = (75 + slot * 37) % 100;
  seat.XP = 1250 + slot * 2700;
  seat.Team = slot % 2;
  for (int index = 0; const std::string& name : options.hand) {
    const int seed = slot + index;
    // Others get generated faces. Slot and index follow the "#", so equal faces in different hands
    // still have different uids.
    seat.Cards.push_back(DeckCard(options, mine ? name : fmt::format("{}#{}.{}", NumberFace(seed), slot, index), seed));
    ++index;
  }
  return seat;
}

}  // namespace

CardPtr MakeCard(std::string_view name) {
  auto card = std::make_shared<QXDoubleSidedData>();
  card->UID = name;
  // The part from "#" on is cut off before parsing but stays in the uid. "Red 7/Blue 2#b" gives
  // the faces "Red 7" and "Blue 2"; without a "/" the dark side stays empty.
  const auto faces = Split(name.substr(0, name.find('#')), '/');
  card->LightSideData = MakeFace(faces.front(), QXCardType::Number, card->UID);
  if (faces.size() > 1) card->DarkSideData = MakeFace(faces.back(), QXCardType::FlipDarkNum, card->UID);
  return card;
}

std::string PackCards(const std::vector<std::string>& names) {
  std::string lines;
  for (const std::string& name : names) lines += MakeCard(name)->Serialize() + '\n';
  return ToBase64(lines);
}

TestTable::TestTable(const TableOptions& options) : options(options), topCard(DeckCard(options, options.topCard, 0)) {
  for (int slot = 0; slot < options.seats; ++slot) seats.push_back(MakeSeat(options, slot));
  turn.FlipSide = options.flipSide;
  // `at` throws when `firstSlot` has no seat, so at least one seat is needed.
  turn.ActualPlayer = seats.at(options.firstSlot).PlayerID;
  turn.LastTableCard = topCard->Face(options.flipSide);
}

std::string TestTable::LobbyText() const {
  LobbyGameStamp lobby;
  lobby.UID = "Friday table";
  lobby.State = "Playing";
  lobby.MasterPlayerID = kMyId;
  lobby.Properties = LobbyRules::Defaults();
  lobby.Properties.Set("CardCount", std::to_string(options.hand.size()));
  // The table's own rules are set last, so they win over the defaults and even over the card count
  // taken from the hand.
  for (const auto& [key, value] : options.rules) lobby.Properties.Set(key, value);
  return lobby.Serialize();
}

RJMMessage TestTable::PreparedAndStarted() const {
  return RJMMessage::Create("PreparedAndStarted",
                            {SeatList(), topCard->Serialize(), turn.Serialize(), LobbyText(), options.spectators});
}

RJMMessage TestTable::RestoreGameConnection(int slotOnTurn, int secondsLeft) const {
  // Sends the face that lies on the table now, not the one dealt at first, so a card laid through
  // `Place` is seen after a reconnection.
  return RJMMessage::Create("RestoreGameConnection",
                            {1, LobbyText(), SeatList(), SerializeFace(turn.LastTableCard), slotOnTurn, secondsLeft,
                             "-1", turn.Serialize(), options.spectators, kMyId, false, false});
}

RJMMessage TestTable::NextTurn(int slot, bool mayTryLuck, int drawCount) {
  // Moves the turn in the record too, so later messages agree with this one.
  turn.ActualPlayer = seats.at(slot).PlayerID;
  return RJMMessage::Create("NextTurn", {0, slot, turn.Serialize(), SeatList(), mayTryLuck, drawCount});
}

RJMMessage TestTable::Place(int slot, std::string uid) {
  PlayerSession& seat = seats.at(slot);
  const auto card = std::ranges::find(seat.Cards, uid, &QXDoubleSidedData::UID);
  // The face is read before the card leaves the seat. For a uid that the seat does not hold, the
  // table's last card stays as it was, and the message is still built.
  if (card != seat.Cards.end()) turn.LastTableCard = (*card)->Face(turn.FlipSide);
  seat.RemoveCard(uid);
  return RJMMessage::Create("Place", {slot, uid, turn.FlipSide, false, turn.CardsToDraw});
}

GameScene& OpenMatchScene(Harness& game) {
  // Steps that are already done are skipped, so a second call just returns the open scene.
  if (!Connection::instance) SignIn(game);
  if (!GameScene::instance) Stage::LoadScene(SceneIndex::kMatch);
  game.RunUntil([] { return static_cast<bool>(GameScene::instance); });
  return *GameScene::instance;
}

void DealTable(Harness& game, const TestTable& table) {
  OpenMatchScene(game);
  GameScene::IsWatching = table.options.mySlot == -1;
  // Cleared before the deal, so the "ScreenChanged" awaited below is the answer to this deal and
  // not an older one.
  game.ClearSent();
  game.Receive(table.PreparedAndStarted());
  game.RunUntil([&] { return !game.Sent("ScreenChanged").empty(); });
  game.Receive("FirstTurn", {0, table.options.firstSlot, false});
  game.Run(1.5);
  game.ClearSent();
}

TestTable DealTable(Harness& game, const TableOptions& options) {
  TestTable table(options);
  DealTable(game, table);
  // Handed back so that the test can build its next messages from the state just dealt.
  return table;
}

}  // namespace kib
