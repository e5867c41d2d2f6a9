/*
 * Looks up sprites by number through a replaceable function and remembers those it finds.
 */
#include "engine/text/inline_sprites.hpp"

#include <unordered_map>

namespace kib {
namespace {

struct Registry {
  std::function<Sprite(int)> table;
  std::unordered_map<int, Sprite> known;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

// Replacing the whole registry also forgets the sprites found through the former table.
void SetInlineSprites(std::function<Sprite(int index)> table) { TheRegistry() = {std::move(table)}; }

Sprite InlineSprite(int index) {
  auto& [table, known] = TheRegistry();
  if (const auto found = known.find(index); found != known.end()) return found->second;
  Sprite sprite = table ? table(index) : Sprite();
  // Empty answers are not remembered, so the table is asked again.
  if (sprite) known[index] = sprite;
  return sprite;
}

}  // namespace kib
