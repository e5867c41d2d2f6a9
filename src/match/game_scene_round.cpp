/*
 * Sets the table for a round. StartRoundRemotely runs StartRound as a single restartable routine,
 * which seats the players, fills their hands, lays the start card and shows the pile. A new round
 * deals card by card with pauses, while a reconnecting player gets the hands at once and the timed
 * pauses are skipped. The order matters: MapSeats numbers the seats that SeatPlayers places, and
 * SeatPlayers makes the holders that the cards go into. Steps are guarded one by one under
 * numbered labels, which tell in a report how far the set-up got.
 */
#include <algorithm>

#include "base/text.hpp"
#include "catalogue/props.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/picture.hpp"
#include "match/game_actor.hpp"
#include "match/game_scene.hpp"
#include "match/seat_layout.hpp"
#include "match/seating/choose_spot_scene.hpp"
#include "match/seating/waiting_for_players_panel.hpp"
#include "net/exception_reporter.hpp"
#include "services/resource_cache.hpp"
#include "services/sound_system.hpp"
#include "services/texture_downloader.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"
#include "table/bars/qx_player_bar.hpp"
#include "table/overlays/game_console_window.hpp"
#include "table/qx_card.hpp"
#include "table/qx_card_holder.hpp"
#include "table/qx_card_pile.hpp"

namespace kib {
namespace {

constexpr float kSetUpPause = 1;
constexpr float kSeatPause = 0.1f;
constexpr float kDealPause = 0.025f;
constexpr float kSeatVolume = 0.025f;
constexpr float kSeatPitchStep = 0.3f;
constexpr float kDealVolume = 0.2f;
constexpr float kCrowdedBarScale = 0.7f;
constexpr float kMusicFadeSpeed = 0.3f;
/// The angle of a hand's cards, by `TableSide`.
constexpr std::array<float, 4> kHandRotations{0, -90, -180, 90};

/// A seat whose slot the table does not have is left out.
std::vector<SeatPtr> SeatsBySlot() {
  std::vector<SeatPtr> seats;
  // Slots are walked upwards and gaps are closed, so seats in slots 0, 2 and 5 give a list of
  // three in that order.
  for (int slot = 0; slot < kMaxSeats; ++slot) {
    if (SeatPtr seat = GameScene::SeatAt(slot)) seats.push_back(std::move(seat));
  }
  return seats;
}

/// Finds the local seat, and numbers the seats round the table from it.
void MapSeats(std::vector<SeatPtr> seats) {
  const auto mine = std::ranges::find_if(
      seats, [](const SeatPtr& seat) { return !GameScene::IsWatching && GameScene::IsMyAccount(*seat); });
  // A watcher matches no seat and gets slot -1, which IsMySlot and the holder lookups then work
  // with.
  Connection::MySessionSlot = mine == seats.end() ? -1 : (*mine)->Slot;
  // With slots 0 to 3 and the local player in slot 2, the order becomes 2, 3, 0, 1, and these
  // seats get the places 0 to 3. Without a local seat the rotation changes nothing. The list is a
  // copy, so the caller's stays in slot order; the seats themselves are shared and keep their new
  // MappedSlot.
  std::ranges::rotate(seats, mine);
  for (int place = 0; const SeatPtr& seat : seats) seat->MappedSlot = place++;
}

int PileCardSkin() {
  SeatPtr owner;
  for (const auto& [slot, seat] : Connection::PlayerSessions) {
    // Skin 0 does not compete, however high the XP. With XP 50 and skin 0, XP 30 and skin 4, XP 20
    // and skin 7, the pile gets skin 4. On equal XP the seat found first stays.
    if (seat->CardSkin != 0 && (!owner || seat->XP > owner->XP)) owner = seat;
  }
  return owner ? owner->CardSkin : 0;
}

void TakePose(Node& node, const Node& position) {
  // The scale is not copied, since ShowUp gives the bar its own.
  node.SetAnchors(position.AnchorMin(), position.AnchorMax());
  node.SetAnchoredPosition(position.AnchoredPosition());
  node.SetRotation(position.Rotation());
}

}  // namespace

void GameScene::StartRoundRemotely(CardPtr startcard, bool isreconnecting, int actualplayer, int timeleft,
                                   int watchers) {
  // Going through one handle means that a second call replaces a set-up still under way, so two of
  // them do not work on the same seats.
  RestartRoutine(roundSetUp_, StartRound(std::move(startcard), isreconnecting, actualplayer, timeleft, watchers));
}

Routine GameScene::StartRound(CardPtr startcard, bool isreconnecting, int actualplayer, int timeleft, int watchers) {
  DestroyAllCards();
  ExceptionReporter::Info("StartRound 1");
  if (IsWaitingPanelShown()) {
    WaitingPanel->LateChecked = true;
    WaitingPanel->HideTexts();
  }
  if (isreconnecting) DismissWaitingPanel();
  if (!isreconnecting) co_await Seconds(kSetUpPause);

  co_await SeatPlayers(isreconnecting);
  co_await EndOfFrame();
  // The pointer is emptied before Close is called, so IsSeatChooserShown is false from here on.
  if (IsSeatChooserShown()) std::exchange(ChooseSpotWindow, nullptr)->Close();
  if (!isreconnecting) co_await Seconds(kSetUpPause);
  // With an actor in charge the routine ends once the seats are ready: no cards are dealt, no
  // start card is laid and the pile is not shown from here.
  if (IsActing()) {
    ActualGameActor->RoundPrepared();
    co_return;
  }

  if (isreconnecting) {
    RestoreHands();
  } else {
    co_await Deal();
  }
  ExceptionReporter::Guarded("StartRound 9", [&] { PlaceStartCard(startcard); });
  Guard([&] { ShowPile(watchers); });
  if (isreconnecting) {
    MatchInitialized = true;
    // Resumes the clock of the seat on turn with the seconds it has left. A new round passes zeros
    // for both values and does not come this way.
    if (const auto bar = BarAt(actualplayer)) bar->StartTicking(timeleft);
    RefreshDirectionArrow();
  }
  SendMyScreen("GamePlaying");
  if (IsWatching && !IsTournament && !IsMatchmaking) {
    // Leaving ends the routine before the question is asked and before the console window is told
    // that the round has started.
    if (LeaveIfWatchingAnotherGame()) co_return;
    OfferToUncoverCards();
  }
  GameConsoleWindow::PreparedAndStarted = true;
  SoundSystem::StopMusic(kMusicFadeSpeed);
}

Routine GameScene::SeatPlayers(bool isreconnecting) {
  const std::vector<SeatPtr> seats = SeatsBySlot();
  const std::span<const SeatPlace> layout = SeatLayout(static_cast<int>(seats.size()));
  if (!ExceptionReporter::Guarded("StartRound 2", [&] { MapSeats(seats); })) {
    MessageBox::Show(Translator::Get("TITLE_ERROR"), Translator::Get("GAME_ERROR_PREPARING"),
                     Translator::Get("BTN_WHATEVER"));
  }

  float pitch = 1;
  for (const SeatPtr& seat : seats) {
    // The layout is indexed by place, not by slot. With only slots 0 and 5 taken and a watcher
    // looking on, the seat in slot 5 has place 1.
    const SeatPlace place = layout[seat->MappedSlot];
    ExceptionReporter::Guarded("StartRound 3", [&] {
      // A bar that the seat already has is kept and repainted, whereas the holder further down is
      // destroyed and made anew.
      if (!seat->Bar) seat->Bar = CreatePlayerBar(seat->PlayerBarSkin);
      if (place.IsInTopRow()) seat->Bar->LowerDown();
      seat->Bar->Paint(seat);
      TakePose(seat->Bar->GetNode(), *BarPositions.at(place.bar));
      if (IsActing()) return;
      seat->Bar->SetActive(true);
      // The exchange plays the current pitch and raises it for the next seat: 1, then 1.3, then
      // 1.6.
      if (!isreconnecting) PlayPlupSound(kSeatVolume, std::exchange(pitch, pitch + kSeatPitchStep));
    });
    // The waits stand between the guarded blocks because a co_await inside one of the lambdas
    // would suspend that lambda, not this routine.
    co_await EndOfFrame();
    ExceptionReporter::Guarded("StartRound 4", [&] {
      if (!IsActing()) seat->Bar->ShowUp(seats.size() == kMaxSeats ? kCrowdedBarScale : 1);
      if (seat->Disconnected) seat->Bar->ToggleDisconnected(true);
      seat->Bar->ToggleChatButton(IsMySlot(seat->Slot));
    });
    if (!isreconnecting) co_await Seconds(kSeatPause);
    ExceptionReporter::Guarded("StartRound 5", [&] {
      if (seat->Holder) seat->Holder->GetNode().Destroy();
      seat->Holder = CreateCardHolder(place.hand.Slot, place.hand.Full, place.hand.Scale, seat->CardSkin);
      seat->Holder->IsMine = IsMySlot(seat->Slot);
      // The player's own hand is sorted in any case, the others only under the SortCards rule.
      seat->Holder->IsSorting = seat->Holder->IsMine || IsRuleOn("SortCards");
      seat->Holder->MySession = seat;
      seat->Holder->RefreshCoveringProperties(TurnProgress.FlipSide, true);
    });
  }
}

Routine GameScene::Deal() {
  const std::vector<SeatPtr> seats = SeatsBySlot();
  int longestHand = 0;
  for (const SeatPtr& seat : seats) {
    longestHand = std::max(longestHand, static_cast<int>(seat->Cards.size()));
    if (seat->Holder) seat->Holder->RefreshCoveringProperties(TurnProgress.FlipSide, true);
  }
  const std::string cardcount = Connection::MyLobby ? Connection::MyLobby->Properties.GetOr("CardCount") : "";
  // The smaller number wins: a CardCount of 7 with a longest hand of 5 gives 5 rounds. Without a
  // lobby or a readable count it is 0, and nothing is dealt.
  const int rounds = std::min(TryParseInt(cardcount).value_or(0), longestHand);
  for (int round = 0; round < rounds; ++round) {
    for (const SeatPtr& seat : seats) {
      // Hands may differ in size, so a seat that has run out sits out the round. The test comes
      // right before the draw, which keeps the index in range even if the seat's cards changed
      // during a pause.
      if (std::ssize(seat->Cards) <= round) continue;
      ExceptionReporter::Guarded("StartRound 6", [&] {
        SoundSystem::PlayOneShot(DrawSounds.at(0), kDealVolume);
        if (seat->Holder) seat->Holder->Draw(seat->Cards[round]);
      });
      co_await Seconds(kDealPause);
    }
  }
}

void GameScene::RestoreHands() {
  ExceptionReporter::Info("StartRound 7");
  for (const SeatPtr& seat : SeatsBySlot()) {
    // The whole hand is set in one call, with the same flag that OnCardsSwitched passes for its
    // rebuilding pass.
    ExceptionReporter::Guarded("StartRound 8",
                               [&] { seat->Holder->SetFromIfNessessary(seat->Cards, true, TurnProgress.FlipSide); });
  }
}

void GameScene::PlaceStartCard(const CardPtr& startcard) {
  const std::vector<SeatPtr> seats = SeatsBySlot();
  if (seats.empty()) return;
  Ref<QXCardHolder> hand = HolderAt(Connection::MySessionSlot);
  // A watcher has no hand, so the first seat lends its own. The card passes through a hand because
  // Draw is what returns its view; it is then laid on the table.
  if (!hand) hand = seats.front()->Holder;
  const Ref<QXCard> card = hand->Draw(startcard);
  ExceptionReporter::Info("StartRound 10");
  LayFaceUp(*card);
  // Whoever arrives in mid-round has missed the choice of its colour.
  const QXCardData& face = card->GetActualCardData();
  if (GoesOnAnyColor(face.Type)) card->ChangeColor(face.Color, false, true, false);
}

void GameScene::ShowPile(int watchers) {
  CardPileObject->SetActive(true);
  CardPileObject->Show();
  CardPileObject->UpdateStatusPanel(watchers);
  CardPileObject->SkinImage->SetSprite(TextureDownloader::CardBack(PileCardSkin()));
}

void GameScene::OfferToUncoverCards() {
  // A round that is set up again while the question is still open does not ask it twice.
  if (uncoverQuestion_ && !uncoverQuestion_->IsClosing()) return;
  uncoverQuestion_ = MessageBox::ShowSimpleQuestion(
      Translator::Get("TITLE_WATCHING_MODE"), Translator::Get("DO_U_WANNA_UNCOVER_CARDS"), Translator::Get("BTN_YES"),
      Translator::Get("BTN_NO"), WhileAlive([this](bool yes) {
        if (yes) StartWatching();
      }));
}

QXPlayerBar* GameScene::CreatePlayerBar(int skin) {
  QXPlayerBar* bar = nullptr;
  Guard([&] {
    const ShopItem* item = Props::FindItem(ShopCategory::kPlayerBar, skin);
    const bool isCustom = item && !item->Data.empty();
    // A skin without a shop item falls back to bar 0. An item with data uses the shared custom
    // bar, and the first field of that data becomes the background ID: "12;x" gives 12, and an
    // unreadable field gives 0.
    const std::string path = isCustom ? "Bars/BarCustom" : fmt::format("Bars/Bar{}", item ? skin : 0);
    const Template& look = ResourceCache::Get("PlayerBar", Template::Find(path) ? path : "Bars/Bar0").Object;
    bar = &look.Instantiate<QXPlayerBar>(*BarsTransform);
    if (isCustom) bar->CustomBackgroundID = TryParseInt(Split(item->Data, ';').front()).value_or(0);
    // The bar stays hidden until SeatPlayers has painted it and put it in its place.
    bar->SetActive(false);
  });
  return bar;
}

QXCardHolder* GameScene::CreateCardHolder(int slot, bool full, float scale, int skin) {
  QXCardHolder* made = nullptr;
  Guard([&] {
    const auto [side, blocker] = HandAnchorAt(slot, full);
    auto& hand = CardHolderTemplate.Instantiate<QXCardHolder>(*(full ? FullHolderPositions : HolderPositions).at(slot));
    hand.GetNode().Stretch();
    hand.qxGame = this;
    hand.Rotation = kHandRotations[static_cast<int>(side)];
    hand.IsLeft = side == TableSide::Left;
    hand.IsUp = side == TableSide::Top;
    hand.IsRight = side == TableSide::Right;
    hand.IsVertical = hand.IsLeft || hand.IsRight;
    hand.FlipRotation = hand.IsLeft || hand.IsUp;
    hand.SetProperties(Blockers.at(blocker), static_cast<int>(side), scale, skin);
    // Assigned last, so a failure during the set-up above gives the caller null and not a
    // half-prepared hand.
    made = &hand;
  });
  return made;
}

void GameScene::DestroyAllBars() {
  for (const auto& [slot, seat] : Connection::PlayerSessions) {
    // The session lets go of the bar before its node is destroyed, so the bar cannot be reached
    // through the seat afterwards.
    if (const auto bar = std::exchange(seat->Bar, nullptr)) bar->GetNode().Destroy();
  }
}

void GameScene::ClearGameSessionObjects() {
  for (QXCardHolder* hand : Stage::FindAll<QXCardHolder>()) {
    if (!hand->IsImportant) hand->GetNode().Destroy();
  }
  for (QXCard* card : Stage::FindAll<QXCard>()) card->GetNode().Destroy();
  for (QXPlayerBar* bar : Stage::FindAll<QXPlayerBar>()) bar->GetNode().Destroy();
  // The sessions outlive the views, so their bar references have to be emptied too. SeatPlayers
  // makes a bar only where none is set.
  DestroyAllBars();
  ActualPlayerGlowing->SetActive(false);
}

}  // namespace kib
