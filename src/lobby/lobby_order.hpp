#pragma once

namespace kib {

class LobbyGameStamp;

/// The orders in which the browser lists lobbies, and the places of its rows.
namespace LobbyOrder {

inline constexpr int kByState = 0;
inline constexpr int kByLevel = 1;

inline constexpr float kFirstRowY = -199.3f;
inline constexpr float kRowStep = 120;

/// The player's choice, which need not be a known one.
int Stored();
void Store(int order);
constexpr bool IsKnown(int order) { return order == kByState || order == kByLevel; }

/// For a stable sort in a known order.
bool Precedes(const LobbyGameStamp& left, const LobbyGameStamp& right, int order);

}  // namespace LobbyOrder
}  // namespace kib
