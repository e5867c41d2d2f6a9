#pragma once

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
  static QXCard& TopCard() { return Scene().PlacedCardsTransform->Children().back()->Get<QXCard>(); }
  static bool IsCovered(const QXCard& card) { return card.cardCover->IsActive(); }
};

}  // namespace kib
