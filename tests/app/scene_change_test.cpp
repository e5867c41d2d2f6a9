/*
 * Checks that scene changes do not overlap and that a reset rebuilds the client without leftovers.
 * Two empty scenes stand for real ones where only the change matters; the reset test starts the
 * full client.
 */
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "net/scene_index.hpp"
#include "services/courtains.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/set_up.hpp"

namespace kib {
namespace {

using SceneChange = ClientTest;

const RegisteredScene kFirstScene(101, [](Node&) {});
const RegisteredScene kSecondScene(102, [](Node&) {});

TEST_F(SceneChange, OnlyAForcedChangeReplacesOneUnderWay) {
  Courtains::ChangeScene(101);
  Courtains::ChangeScene(102);
  Run(1);
  EXPECT_EQ(Stage::LoadedScene(), 101);
  EXPECT_FALSE(Courtains::o->IsActive());

  Courtains::ChangeScene(101);
  // A few frames leave the change unfinished, so the forced one really interrupts it.
  RunFrames(5);
  Courtains::ForceChangeScene(102);
  Run(1);
  EXPECT_EQ(Stage::LoadedScene(), 102);
  EXPECT_FALSE(Courtains::ChangingScene);
}

TEST_F(SceneChange, ResetsLeaveNothingBehind) {
  StoreProfile();
  StartClient(*this);
  const auto reset = [this] {
    Courtains::ChangeScene(SceneIndex::kReset);
    RunUntilScene(SceneIndex::kReset);
    RunUntilShown("Edit profile");
    Run(1);
    return Stage::Root().ChildCount();
  };
  // The baseline is taken after a first reset, so that equal states are compared.
  const int objects = reset();
  // This reference does not keep the connection alive: it turns empty once the reset destroys the
  // object.
  const Ref<Connection> connection = Connection::instance;
  Connection::ShowRestartCanvas("5", "Back soon");
  // The curtain is then open, and inactive, before the reset destroys anything.
  Courtains::o->WhiteSpeed = 100;

  EXPECT_EQ(reset(), objects);
  EXPECT_FALSE(connection);
  EXPECT_TRUE(Connection::instance);
  EXPECT_FALSE(Shows("Back soon"));

  const auto entry = platform.keyboard.Open({.text = "Hi"});
  RunFrames(3);
  Type("!");
  Press("Done");
  EXPECT_EQ(entry->text, "Hi!");
  EXPECT_EQ(entry->status, KeyboardEntry::Status::Done);
}

}  // namespace
}  // namespace kib
