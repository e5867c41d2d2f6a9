/*
 * Creates, finds and removes the card views, keeps notes on cards, and tends the pile on the
 * table. allCards leads from uid to view; CreateNewCard does not enter the view there, so its
 * caller must follow up with RegisterCard. The pile has no list of its own: it is read from the
 * children of PlacedCardsTransform, bottom first. Notes live apart in cardNotes and are not
 * touched when a view is destroyed.
 */
#include <algorithm>

#include "base/log.hpp"
#include "base/text.hpp"
#include "engine/scene/time.hpp"
#include "match/face_names.hpp"
#include "match/game_scene.hpp"
#include "net/exception_reporter.hpp"
#include "table/qx_card.hpp"
#include "table/qx_card_holder.hpp"

namespace kib {
namespace {

constexpr int kActionCardPoints = 25;
constexpr int kCrowdedTable = 7;
constexpr int kCardsKeptOnTable = 3;
constexpr Vec2 kEmptyTableSpot{0, -542};

// The semicolons on both sides keep one note from matching inside another: ";a;" is not found in
// ";ab;". Two notes are stored as ";a;;b;", so cutting one out leaves the other whole.
std::string NoteTag(std::string_view note) { return fmt::format(";{};", note); }

/// From the bottom up. Unless asked for, without those that are fading: discarded cards do so above the card in play.
std::vector<QXCard*> CardsOn(const Node& table, bool withFading = false) {
  std::vector<QXCard*> cards;
  for (Node* child : table.Children()) {
    auto* card = child->TryGet<QXCard>();
    if (card && (withFading || !card->IsDestroying) && !child->IsDoomed()) cards.push_back(card);
  }
  return cards;
}

void LogFace(std::string_view whose, const QXCardData& face) {
  Log::Debug("{}: {}, {}, {}, {}, {}", whose, face.Number, ToString(face.Color), face.ID, ToString(face.Type),
             face.UID);
}

}  // namespace

// Gives back a complete card or null. If a step throws, the half-built node is destroyed, so
// callers need only check for null.
QXCard* GameScene::CreateNewCard(CardPtr data, int side) {
  Ref<QXCard> card;
  const bool made = ExceptionReporter::Guarded("CreateNewCard", [&] {
    card = CardTemplate.Instantiate<QXCard>(*mainCanvas);
    card->GetNode().SetName(data->UID);
    card->TimeCreated = Time::Now();
    card->UID = data->UID;
    // The move empties data, so the name and the uid have to be read before it.
    card->CardData = std::move(data);
    card->LoadCardContent(side, false);
    OnCardCreated.Raise(*card);
  });
  if (!made && card) card->GetNode().Destroy();
  return made ? card.Get() : nullptr;
}

// Without destroyifexists an older view stays on the table, but its uid now leads to the new one.
// Registering the same view twice does not destroy it.
void GameScene::RegisterCard(const std::string& uid, QXCard& card, bool destroyifexists) {
  ExceptionReporter::Guarded("RegisterCard", [&] {
    const Ref<QXCard> old = allCards.GetOr(uid);
    if (destroyifexists && old && old != &card) old->DestroyCard();
    allCards.Set(uid, card);
  });
}

void GameScene::UnregisterCard(std::string_view uid) {
  ExceptionReporter::Info("UnregisterCard");
  allCards.Remove(uid);
}

void GameScene::DestroyCard(QXCard& card) {
  ExceptionReporter::Info("DestroyCard");
  // A newer view may have taken the uid over.
  if (allCards.GetOr(card.UID) == &card) UnregisterCard(card.UID);
  // Listeners are told while the card's node has not yet been destroyed.
  OnCardAboutToDestroy.Raise(card);
  card.GetNode().Destroy();
}

// Compares the view's own UID, not the key it is stored under, and so walks the whole map in the
// worst case. Null when no view matches.
QXCard* GameScene::GetCard(std::string_view uid) const {
  ExceptionReporter::Info("GetCard");
  for (const auto& [key, card] : allCards) {
    if (card && card->UID == uid) return card.Get();
  }
  return nullptr;
}

void GameScene::DestroyAllCards() {
  // Each stage, and each view, on its own: one that fails keeps neither the others nor the emptying from happening.
  ExceptionReporter::Guarded("DestroyAllCards", [&] {
    // The holders let go of their cards first, before the nodes are destroyed below.
    for (const auto& [slot, seat] : Connection::PlayerSessions) {
      if (seat->Holder) seat->Holder->UnregisterAllCards();
    }
  });
  for (const auto& [uid, card] : allCards) {
    ExceptionReporter::Guarded(" foreach (var card in allCards.Values) 2", [&] {
      if (card) card->GetNode().Destroy();
    });
  }
  ExceptionReporter::Guarded(" foreach (var card in allCards.Values) 4", [&] { allCards.Clear(); });
}

// A name's position in its list is also the index of its template, so both must keep the same
// order, and at() throws if a template is missing. Normal names win over flip names. The pointer
// leads into the scene's own vector and is null for unknown content.
const Template* GameScene::GetTemplateFromCardContent(std::string_view content) const {
  const auto pick = [&](const auto& names, const std::vector<Template>& templates) {
    const auto name = std::ranges::find(names, content);
    return name == names.end() ? nullptr : &templates.at(name - names.begin());
  };
  const Template* normal = pick(kNormalFaceNames, NormalCardTemplates);
  return normal ? normal : pick(kFlipFaceNames, FlipCardTemplates);
}

int GameScene::GetCardPointValue(const QXDoubleSidedData& card, int side) {
  const auto& face = card.Face(side);
  if (!face) return 0;
  // The number type must fit the side. A 7 of type Number counts 7 on side 0 but 25 on side 1; a
  // missing face counts 0.
  return face->Type == (side == 0 ? QXCardType::Number : QXCardType::FlipDarkNum) ? face->Number : kActionCardPoints;
}

QXCardColor GameScene::GetCardColor(const QXDoubleSidedData& card, int side) {
  const auto& face = card.Face(side);
  return face ? face->Color : QXCardColor::Undefined;
}

// Both faces get their new number even when hidden, so a later flip shows it. CardData is shared,
// so other holders of the same pointer see the change as well. Only a numbered face in view is
// redrawn.
void GameScene::ChangeCardNumberValue(QXCard& card, int light, int dark) {
  if (auto& face = card.CardData->LightSideData) face->Number = light;
  if (auto& face = card.CardData->DarkSideData) face->Number = dark;
  const auto& shown = card.CardData->Face(card.actualContent);
  if (!shown || !IsNumbered(shown->Type)) return;
  card.StopAnimateNumbers();
  card.LoadCardContent(card.actualContent, true);
  card.AnimateNumbers();
}

void GameScene::SetCardNote(const std::string& uid, std::string_view note) {
  if (!CardNoteExists(uid, note)) cardNotes.GetOrAdd(uid) += NoteTag(note);
  Log::Debug("Saved note on card {} ({})", uid, note);
}

void GameScene::RemoveCardNote(const std::string& uid, std::string_view note) {
  const std::string rest = Replace(cardNotes.GetOr(uid), NoteTag(note), "");
  // An emptied entry is removed, so the size of cardNotes counts the cards that have a note, which
  // is what the debug overlay shows.
  if (rest.empty()) {
    cardNotes.Remove(uid);
  } else {
    cardNotes.Set(uid, rest);
  }
}

bool GameScene::CardNoteExists(std::string_view uid, std::string_view note) const {
  return Contains(cardNotes.GetOr(uid), NoteTag(note));
}

// Compares the topmost card that is not fading with the face the host reports. If they differ, a
// replacement is laid over it at the same position and angle; the old card stays beneath. On an
// empty table the replacement goes to kEmptyTableSpot.
void GameScene::RefreshLastCardWithData(const QXCardData& data) {
  ExceptionReporter::Info("RefreshLastCardWithData");
  Vec2 position = kEmptyTableSpot;
  float angle = 0;
  if (const auto cards = CardsOn(*PlacedCardsTransform); !cards.empty()) {
    const QXCard& top = *cards.back();
    const auto& shown = top.CardData->Face(top.actualContent);
    // A top card without a face on the shown side equals nothing and is therefore covered too.
    if (shown == data) return;
    Log::Debug("Last Data is different with my data");
    if (shown) LogFace("My", *shown);
    LogFace("Remote", data);
    position = top.normalPosition;
    angle = top.tableRotation;
  }

  ExceptionReporter::Info("RefreshLastCardWithData 2");
  // The uid is made from the clock, so looking up the host's uid does not find this view.
  QXCard* card = CreateNewCard(WithBothFaces(data, FormatFloat(Time::Now()) + "Replacement"), 0);
  if (!card) return;
  card->ToggleCardState(QXCardState::OnTable);
  card->ToggleCoverPicture(false);
  card->normalPosition = position;
  card->tableRotation = angle;
  // The parent comes first, because the position and angle that follow are relative to it.
  card->GetNode().SetParent(*PlacedCardsTransform);
  card->GetNode().SetLocalPosition(position);
  card->GetNode().SetAngle(angle);
  if (data.Type == QXCardType::Wild || data.Type == QXCardType::WildDraw4) {
    card->ChangeColor(data.Color, false, true, false);
  }
  RegisterCard(card->UID, *card, true);
}

// The same face goes on both sides, so the card looks alike whichever side is loaded.
CardPtr GameScene::WithBothFaces(const QXCardData& face, std::string uid) {
  auto card = std::make_shared<QXDoubleSidedData>();
  card->UID = std::move(uid);
  card->LightSideData = card->DarkSideData = face;
  return card;
}

void GameScene::FadeoutOldCards() {
  ExceptionReporter::Info("FadeoutOldCards");
  // Cards that fade already still lie on the table, and count; they take no second fade. Discarded cards fade
  // above the card in play, so the cards kept are the topmost of those that do not.
  const auto cards = CardsOn(*PlacedCardsTransform, true);
  if (cards.size() < kCrowdedTable) return;
  std::size_t kept = 0;
  std::size_t keptFrom = cards.size();
  // Take eight cards, the topmost fading: the walk down passes it, counts three more and stops at
  // index 4, so cards 0 to 3 are told to fade. With three or fewer that are not fading, it can
  // reach 0 and none is told.
  while (keptFrom > 0 && kept < kCardsKeptOnTable) {
    if (!cards[--keptFrom]->IsDestroying) ++kept;
  }
  for (std::size_t index = 0; index < keptFrom; ++index) cards[index]->FadeOutDestroy(static_cast<float>(index));
}

void GameScene::LayFaceUp(QXCard& card) {
  // Loads the side in play before the cover comes off.
  card.LoadCardContent(TurnProgress.FlipSide, false);
  card.Place();
  card.ToggleCoverPicture(false);
}

void GameScene::ReturnToHand(QXCard& card) {
  const Ref<QXCardHolder> hand = card.MyHolder;
  card.ToggleCoverPicture(hand && hand->coverCards);
  // A card without a holder is left uncovered where it is.
  if (!hand) return;
  card.LoadCardContent(hand->sideToShow, false);
  card.BackToHolder();
}

}  // namespace kib
