#pragma once

namespace kib {

/// Joins the kit, the catalogue and rich text to the translations, the sounds and the inline sprites. Once a run.
void InstallServiceHooks();

/// Adds the `Translator`, the `SoundSystem` and the `RemoteAvatarHelper` as top-level nodes, for the menu scene.
void AddSharedServices();

}  // namespace kib
