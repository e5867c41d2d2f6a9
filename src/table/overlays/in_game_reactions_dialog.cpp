/*
 * Builds one button for each reaction sprite of the match; a tap sends the button's index to the
 * game scene and shrinks the strip away. Step holds the scroll at its start for a moment after
 * each showing.
 */
#include "table/overlays/in_game_reactions_dialog.hpp"

#include "engine/scene/time.hpp"
#include "engine/ui/picture.hpp"
#include "engine/ui/scroll_view.hpp"
#include "match/game_scene.hpp"
#include "services/extensions.hpp"
#include "widgets/qx_button.hpp"

namespace kib {
namespace {

constexpr float kScrollLockSeconds = 0.4f;

}  // namespace

void InGameReactionsDialog::ReactionClicked(int reaction) {
  GameScene::instance->TriggerMyReaction(reaction);
  Extensions::HideAnimated(GetNode(), kSpeed, Bind(*this, &Component::SetActive, false));
}

void InGameReactionsDialog::Start() {
  ListContent->SetAnchoredPosition({ListContent->AnchoredPosition().x, 0});
  // The order matters: without a scene the exchange is not reached, so isBuilt stays false and a
  // later Start can still build the buttons.
  if (!GameScene::instance || std::exchange(isBuilt, true)) return;

  int reaction = 0;
  for (const Sprite& sprite : GameScene::instance->BarReactionSprites) {
    auto& button = IconTemplate.Instantiate<QXButton>(*ListContent);
    button.GetNode().SetName("Reaction" + std::to_string(reaction));
    Extensions::FindDeepChild(button.GetNode(), "Picture")->Get<Picture>().SetSprite(sprite);
    // Counts up only here, after the name has used the same number.
    button.OnClick.Add(Bind(*this, &InGameReactionsDialog::ReactionClicked, reaction++));
  }
}

void InGameReactionsDialog::Step() {
  // OnShown sets the count back to zero, so the hold lasts 0.4 seconds for each showing.
  if (scrollLocked >= kScrollLockSeconds) return;
  scrollLocked += Time::Delta();
  IconsRect->SetHorizontalPosition(0);
}

}  // namespace kib
