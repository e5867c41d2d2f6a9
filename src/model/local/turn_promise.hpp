#pragma once

#include <string>

#include "base/ref.hpp"

namespace kib {

class QXCard;

/// A play that waits for the server's answer.
struct TurnPromise {
  Ref<QXCard> Card;
  int PromiseType = 0;
  std::string RequestID;
  int PileIndex = 0;
  std::string Description;
  std::string TurnUID;
  /// The text of the turn state before the play.
  std::string ProgressBackup;
};

}  // namespace kib
