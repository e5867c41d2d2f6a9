#pragma once

#include "base/random.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/local_hosts.hpp"

namespace kib {

/// 1, unless the environment variable KIB_FAULT_SEED asks for another run.
std::uint64_t FaultSeed();

/// The client against the stand-in, on long frames and with a seeded source of mischief.
class FaultTest : public ClientTest {
 protected:
  static constexpr char kEveryEffect[] =
      "7n0 BombMode NumberShuffle FastPick WildNumberShuffle WildWatcher WildBomb WildSteal WildDisarm WildUnited "
      "WildBlackHole WildSight WildFastPick";

  FaultTest() { frameSeconds = 0.1f; }
  /// A socket that fails is logged as an error; nothing else may be.
  void TearDown() override;

  /// Registers Ann and waits for the idle menu.
  void Register();
  /// `rules` are those to switch on, with spaces between them. One winner ends a round.
  void OpenLobby(std::string_view rules, int bots, int cards = 5);

  static bool IsLoggedIn();
  static void CloseMessageBoxes();

  Random random{FaultSeed()};
  LocalHosts hosts{*this, FaultSeed()};
};

}  // namespace kib
