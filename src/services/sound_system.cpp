/*
 * Plays effects on a pool of sources that grows on demand, and music on a source of its own, whose
 * volume and high-pass cutoff `Step` eases towards their targets. The static calls set the volume
 * target and speed on the current instance `o`. When a track ends in the menu scene, `Step` asks
 * for the next, which reaches `PlayMusic` through `TextureDownloader` once its clip is ready.
 */
#include "services/sound_system.hpp"

#include <array>

#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "net/scene_index.hpp"
#include "platform/platform.hpp"
#include "services/texture_downloader.hpp"

namespace kib {
namespace {

constexpr std::size_t kMaxSources = 6;
/// The last source is never cut off.
constexpr int kInterruptibleSources = 5;

constexpr std::array MusicVariants{"Music/Menu1.mp3", "Music/Menu2.mp3", "Music/Matchmaking.wav"};
constexpr int kMatchmakingTrack = 2;
constexpr float kMusicLevel = 0.4f;
constexpr float kVolumeChangeSpeed = 10;

constexpr float MusicEffectSpeed = 5;
constexpr float kMuffledCutoff = 1000;
// A little above the open cutoff of 10, so the filter goes off once easing back has come near it,
// without having to reach it.
constexpr float kLowestAudibleCutoff = 10.2f;

std::unique_ptr<AudioSource> CreateSource() { return Platform::Current().audio->CreateSource(); }

}  // namespace

void SoundSystem::Start() {
  if (o) o->GetNode().Destroy();
  o = this;
  GetNode().KeepAcrossScenes();
  MusicSource = CreateSource();
  // Starts silent, so that the first track fades in.
  MusicSource->SetVolume(0);
}

void SoundSystem::Step() {
  MusicSource->SetVolume(Approach(MusicSource->Volume(), MusicSourceVolume, MusicFadeSpeed));

  const float cutoff = BehindTheCourtainEffect ? kMuffledCutoff : kOpenCutoff;
  MusicFilterEffect = Approach(MusicFilterEffect, cutoff, MusicEffectSpeed);
  MusicSource->SetHighPass(MusicFilterEffect > kLowestAudibleCutoff ? std::optional(MusicFilterEffect) : std::nullopt);

  // `PlayMusic` sets the flag, and clearing it here makes the end of a track count once, in other
  // scenes too.
  if (WaitForMusicFinish && !MusicSource->IsPlaying()) {
    WaitForMusicFinish = false;
    if (Stage::LoadedScene() == SceneIndex::kMenu) PlayNextMenuMusic();
  }
}

ClipPtr SoundSystem::BuiltIn(std::string_view name) { return AudioClip::BuiltIn(fmt::format("sounds/{}.wav", name)); }

void SoundSystem::Play(std::string_view name, float volume, float pitch) {
  // `BuiltIn` throws for an unknown name, hence the guard.
  if (o) Guard([&] { PlayOneShot(BuiltIn(name), volume, pitch); });
}

void SoundSystem::PlayOneShot(const ClipPtr& clip, float volume, float pitch) {
  PlayEffect(clip, volume, {.pitch = pitch});
}

void SoundSystem::PlayOneShotAtPosition(const ClipPtr& clip, float start, float end, float volume, float pitch) {
  // `stopAfter` is a length, not a time in the clip: a stretch from 2.5 to 4 gives 1.5.
  PlayEffect(clip, volume, {.pitch = pitch, .start = start, .stopAfter = end - start});
}

void SoundSystem::PlayEffect(const ClipPtr& clip, float volume, const PlayOptions& options) {
  if (!o) return;
  AudioSource& source = o->GetFreeSource();
  source.SetVolume(SoundVolume * volume);
  source.Play(clip, options);
}

// Takes an idle source first, then grows the pool up to six, and cuts a sound off only when all
// six are playing.
AudioSource& SoundSystem::GetFreeSource() {
  for (const auto& source : Sources) {
    if (!source->IsPlaying()) return *source;
  }
  if (Sources.size() < kMaxSources) return *Sources.emplace_back(CreateSource());
  // From 0 the turn goes 1, 2, 3, 4 and back to 0, so the source at index 5 plays to its end.
  LimitedIndex = (LimitedIndex + 1) % kInterruptibleSources;
  return *Sources[LimitedIndex];
}

void SoundSystem::PlayMusic(const ClipPtr& clip, bool looping, float fadeSpeed) {
  if (!o) return;
  o->MusicSource->Play(clip, {.loop = looping});
  o->MusicSourceVolume = MusicVolume * kMusicLevel;
  o->MusicFadeSpeed = fadeSpeed;
  o->WaitForMusicFinish = true;
  PlayingMusic = true;
}

void SoundSystem::StopMusic(float fadeSpeed) {
  PlayingMusic = false;
  if (!o) return;
  o->MusicSourceVolume = 0;
  o->MusicFadeSpeed = fadeSpeed;
}

void SoundSystem::AssignMusicVolume(float volume) {
  MusicVolume = volume;
  if (!o) return;
  if (PlayingMusic) {
    // The source gets 0.4 of the chosen volume, so 0.5 makes the target 0.2.
    o->MusicSourceVolume = volume * kMusicLevel;
  } else {
    o->MusicSource->SetVolume(volume * kMusicLevel);
  }
  o->MusicFadeSpeed = kVolumeChangeSpeed;
}

void SoundSystem::PlayNextMenuMusic() {
  // Tracks 0 and 1 take turns; any higher index leads back to 0.
  LastMusicIndex = LastMusicIndex > 0 ? 0 : 1;
  PlayMenuMusic(LastMusicIndex, false, 1);
}

void SoundSystem::PlayMenuMusic(int index, bool looping, float fadeSpeed) {
  if (!o) return;
  TextureDownloader::GetRemoteAudio(*o, MusicVariants.at(index), [=](const ClipPtr& clip) {
    PlayMusic(clip, looping, fadeSpeed);
    // Stored again once the clip is ready, so a track that was chosen directly moves the turn as
    // well.
    LastMusicIndex = index;
  });
}

void SoundSystem::PlayMatchmakingMusic() {
  if (!o) return;
  TextureDownloader::GetRemoteAudio(*o, MusicVariants[kMatchmakingTrack],
                                    [](const ClipPtr& clip) { PlayMusic(clip, true, 1); });
}

}  // namespace kib
