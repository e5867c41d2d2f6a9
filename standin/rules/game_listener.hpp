#pragma once

#include <string>
#include <vector>

#include "standin/rules/cards.hpp"

namespace kib::standin {

enum class SwitchCause { SwitchCard, Seven };
enum class DrawCause { Turn, Penalty, MissingCall, Bomb };

/// Told what happens in a `Game`, each time after the game's state has changed. It may read the game but not move.
class GameListener {
 public:
  virtual ~GameListener() = default;

  /// Every turn but the first.
  virtual void OnTurnBegan() {}
  virtual void OnTurnStolen(int /*slot*/) {}
  virtual void OnPlaced(int /*slot*/, const Card&) {}
  /// The card left the hand without coming to lie on top.
  virtual void OnDiscarded(int /*slot*/, const Card&) {}
  virtual void OnDrew(int /*slot*/, const Cards&, DrawCause) {}
  virtual void OnColorWanted() {}
  virtual void OnColorChosen() {}
  virtual void OnSwitchWanted() {}

  virtual void OnDirectionChanged() {}
  virtual void OnSkipped(const std::vector<int>& /*slots*/) {}
  virtual void OnSkippedAll(int /*bySlot*/) {}
  virtual void OnFlipped() {}
  virtual void OnHandsSwitched(int /*bySlot*/) {}
  /// Hands differ from what the other events have told.
  virtual void OnHandsChanged() {}
  virtual void OnBlackHole() {}
  virtual void OnNumbersShuffled(const Cards&) {}
  virtual void OnDisarmed(const Cards&) {}
  virtual void OnWatcher(bool /*started*/) {}
  virtual void OnSight(int /*slot*/, bool /*started*/) {}
  virtual void OnBombsPlanted(const Cards&) {}
  virtual void OnBombExploded(int /*slot*/, const Card&) {}
  virtual void OnFastPickStarted() {}
  virtual void OnFastPicked(int /*slot*/, const Card&) {}
  virtual void OnFastPickEnded() {}

  virtual void OnWaitingForTeam(int /*slot*/) {}
  virtual void OnWon(int /*slot*/, int /*points*/, int /*firstBonus*/) {}
  virtual void OnRoundOver() {}
};

}  // namespace kib::standin
