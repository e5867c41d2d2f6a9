#pragma once

#include <string_view>

#include "engine/render/sprite.hpp"
#include "engine/scene/template.hpp"
#include "theme/element.hpp"

namespace kib {

class GameScene;

/// Gives the scene its templates of the card, the faces, the hand, the bomb's marks and the two arrows.
void AssignCardTemplates(GameScene& scene);

/// The face with a name of "match/face_names.hpp", as large as a card and not painted yet. Throws for another name.
Template CardFaceTemplate(std::string_view name);
/// The picture on a special card's face; none for another name.
Sprite SpecialCardPicture(std::string_view name);

/// A `QXCardPile`, as large as a card; its countdown hangs below it and its spectators' count stands above it.
kit::Element CardPileView();
/// A `DragDropCardIndicator`, hidden, for the middle of the table.
kit::Element DropZoneView();

}  // namespace kib
