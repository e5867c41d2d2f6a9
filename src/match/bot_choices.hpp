#pragma once

#include <optional>
#include <vector>

#include "model/bot_turn_result.hpp"
#include "model/qx_turn_progress.hpp"

/// What a bot decides, from its hand and the state of the turn alone.
namespace kib::BotChoices {

/// That of the most valuable coloured card; `Undefined` for a hand without one.
QXCardColor ChooseColor(const std::vector<CardPtr>& hand, int side);

/// The longest chain of cards, the earliest in the hand among equals; nothing when the bot has to draw.
std::optional<BotTurnResult> ChooseTurn(const std::vector<CardPtr>& hand, const QXTurnProgress& turn);

}  // namespace kib::BotChoices
