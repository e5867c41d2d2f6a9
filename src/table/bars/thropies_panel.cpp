/*
 * Shows trophies one after another: a routine instantiates the template, colours the medal by its
 * place in the row, pops it and plays a sound that rises in pitch.
 */
#include "table/bars/thropies_panel.hpp"

#include <array>

#include "engine/animation/pop_scale.hpp"
#include "engine/ui/picture.hpp"
#include "services/sound_system.hpp"

namespace kib {
namespace {

constexpr std::array<std::uint32_t, 8> kTrophyColors{0xffcc2f, 0xffa000, 0xff6b00, 0xc35200,
                                                     0x823700, 0x612b04, 0x331600, 0x160a07};
constexpr PopShape kPop{.from = 0, .peak = 1.1f, .rest = 1, .growth = 5, .shrinkage = 1.5f};
constexpr float kPlupVolume = 0.05f;
constexpr float kPitchStep = 0.3f;

}  // namespace

void ThropiesPanel::ShowThropies(int count) {
  // This component goes with its node, so the row cannot be filled again afterwards.
  if (count == 0) {
    GetNode().Destroy();
    return;
  }
  for (int index = 1; index < GetNode().ChildCount(); ++index) GetNode().Child(index).Destroy();
  // Going through the handle ends a sequence still running, which would otherwise add to the new
  // row. The cap of eight keeps the colour index in range.
  RestartRoutine(popping_, PopTrophiesIn(std::min<int>(count, kTrophyColors.size())));
}

Routine ThropiesPanel::PopTrophiesIn(int count) {
  co_await Seconds(0.3);
  for (int index = 0; index < count; ++index) {
    Node& image = ThrophyTemplate.Instantiate(GetNode()).Child(0);
    image.Get<Picture>().SetColor(Color::Hex(kTrophyColors[index]));
    StartRoutine(PopScale(image, kPop));
    // Pitch climbs from 1 for the first trophy to 1 + 0.3 * 7 = 3.1 for the eighth.
    SoundSystem::Play("plup", kPlupVolume, 1 + kPitchStep * index);
    co_await Seconds(0.15);
  }
}

}  // namespace kib
