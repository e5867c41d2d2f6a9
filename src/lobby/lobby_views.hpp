#pragma once

#include <string_view>

#include "theme/element.hpp"

namespace kib {

class CardPileTuneWindow;
class CreateLobbyContent;
class MainMenu;
class MatchmakingScreen;
class PresetsWindow;
class SpecialCardsContent;

/// Builds the own-lobby screen on the menu's panel for it. Its windows, which cover the screen, go under `canvas`.
CreateLobbyContent& BuildOwnLobby(Node& panel, Node& canvas);
/// Builds the quick-match screen on the menu's panel for it.
MatchmakingScreen& BuildQuickMatch(Node& panel);
/// Builds the lobby browser and its search box on the menu's panel for them.
void BuildLobbyBrowser(MainMenu& menu);

// The parts of those three.

inline constexpr Vec2 kPlayerSlotSize{288, 294};
/// An empty `CreateAvatarItem`.
kit::Element PlayerSlot(int index, bool matchmaking);
/// Gives the screen the pictures and the hand that its slots use.
void AssignSlotArt(CreateLobbyContent& screen);
/// `text` shows the translation of `key`, or is a button that does. When the screen's caption list has the key, the
/// label takes its place there.
kit::Element Listed(CreateLobbyContent& screen, const kit::Element& text, std::string_view key);
/// All that lies below the slots: invitations, cards and rules.
kit::Element LobbyRulesBlock(CreateLobbyContent& screen);
/// These start hidden.
kit::Element SpecialCardsPanel(CreateLobbyContent& screen);
CardPileTuneWindow& AddCardPileWindow(Node& canvas);
PresetsWindow& AddPresetsWindow(Node& canvas);

inline constexpr Vec2 kLobbyRowSize{1200, 108};
/// A bare `LobbyRow`, which only glides.
kit::Element GlidingRow();
void BuildLobbyRow(Node& root);

/// Covers a panel that the menu enlarges by `factor`, and shrinks by as much, so that the kit's sizes hold on screen.
kit::Element Unscaled(const kit::Element& element, float factor);

}  // namespace kib
