/*
 * Gives tests short access to the seats and cards of a dealt table, and checks the cards shown
 * against the sessions and turn progress that the client keeps. The accessors follow pointers
 * unchecked, so the game scene must be loaded and the slot or card must exist.
 */
#pragma once

#include <algorithm>

#include "match/game_scene.hpp"
#include "table/bars/qx_player_bar.hpp"
#include "table/qx_card.hpp"
#include "table/qx_card_holder.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/table_set_up.hpp"

namespace kib {

/// The fixture for tests at a dealt table.
class TableTest : public ClientTest {
 protected:
  static GameScene& Scene() { return *GameScene::instance; }
  static QXCardHolder& Hand(int slot) { return *GameScene::HolderAt(slot); }
  static QXPlayerBar& Bar(int slot) { return *GameScene::BarAt(slot); }
  static QXCard& Card(std::string_view uid) { return *Ref(Scene().GetCard(uid)); }
  // Takes the last child as it is, even one that is being destroyed, and needs at least one card
  // on the pile.
  static QXCard& TopCard() { return Scene().PlacedCardsTransform->Children().back()->Get<QXCard>(); }
  static bool IsCovered(const QXCard& card) { return card.cardCover->IsActive(); }

  static void ExpectTableAsTheHostSays() {
    for (const auto& [slot, seat] : Connection::PlayerSessions) {
      EXPECT_EQ(Uids(Hand(slot).GetCardList()), Uids(seat->Cards)) << "slot " << slot;
    }
    // Cards that were discarded with the top card are still fading above it.
    std::vector<Node*> laid = Scene().PlacedCardsTransform->Children();
    std::erase_if(laid, [](Node* node) { return node->Get<QXCard>().IsDestroying; });
    ASSERT_FALSE(laid.empty());
    // Only the type is compared here, not the colour or number.
    EXPECT_EQ(laid.back()->Get<QXCard>().GetActualCardData().Type, Scene().TurnProgress.LastTableCard->Type);
  }

 private:
  // Sorted, so that two hands with the same cards in another order are equal.
  static std::vector<std::string> Uids(const std::vector<CardPtr>& cards) {
    std::vector<std::string> uids;
    for (const CardPtr& card : cards) uids.push_back(card->UID);
    std::ranges::sort(uids);
    return uids;
  }
};

}  // namespace kib
