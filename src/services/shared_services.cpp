/*
 * Hands the translator, the click sound and the inline sprites to their users as plain functions,
 * and creates the service nodes.
 */
#include "services/shared_services.hpp"

#include "catalogue/props.hpp"
#include "engine/scene/stage.hpp"
#include "engine/text/inline_sprites.hpp"
#include "services/remote_avatar_helper.hpp"
#include "services/sound_system.hpp"
#include "services/text_sprites.hpp"
#include "services/translator.hpp"
#include "theme/caption.hpp"
#include "theme/element.hpp"

namespace kib {

void InstallServiceHooks() {
  const auto translate = [](const std::string& key) { return Translator::Get(key); };
  Props::Translate = translate;
  kit::InstallTranslator(translate);
  kit::InstallClickSound(SoundSystem::PlayClickSound);
  SetInlineSprites(TextSprite);
}

// When this runs again, the new `RemoteAvatarHelper` destroys itself, while the new `SoundSystem`
// replaces the old.
void AddSharedServices() {
  Stage::Root().AddChild("Translator").Add<Translator>();
  Stage::Root().AddChild("SoundSystem").Add<SoundSystem>();
  Stage::Root().AddChild("RemoteAvatarHelper").Add<RemoteAvatarHelper>();
}

}  // namespace kib
