#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.hpp"
#include "platform/audio.hpp"

namespace kib {

/// Plays every sound: effects on a small pool of sources, and one music track with fades and muffling.
/// A new one replaces the old. Without one nothing plays, and the static volumes and flags outlive it.
class SoundSystem final : public Component {
 public:
  /// A built-in effect by its name, such as "turn". Volumes are factors of `SoundVolume`.
  static void Play(std::string_view name, float volume = 1, float pitch = 1);
  /// That effect's clip; throws when there is none.
  static ClipPtr BuiltIn(std::string_view name);

  static void PlayOneShot(const ClipPtr& clip, float volume = 1, float pitch = 1);
  /// The stretch between two times, in seconds, of a sound pack.
  static void PlayOneShotAtPosition(const ClipPtr& clip, float start, float end, float volume = 1, float pitch = 1);
  static void PlayClickSound(float pitch = 1) { Play(ClickSound, kSoftVolume, pitch); }
  static void PlayBubbleSound(float pitch = 1, float volume = kSoftVolume) { Play(BubbleSound, volume, pitch); }

  /// A fade's speed is its easing rate, not its length.
  static void PlayMusic(const ClipPtr& clip, bool looping, float fadeSpeed);
  static void StopMusic(float fadeSpeed);
  static void AssignMusicVolume(float volume);
  static void PlayNextMenuMusic();
  static void PlayMenuMusic(int index, bool looping, float fadeSpeed);
  static void PlayMatchmakingMusic();

  static inline Ref<SoundSystem> o;
  static inline float SoundVolume = 1;
  static inline float MusicVolume = 1;
  static inline bool PlayingMusic = false;
  static inline int LastMusicIndex = 0;
  /// Muffles the music.
  static inline bool BehindTheCourtainEffect = false;

 private:
  static constexpr std::string_view ClickSound = "click";
  static constexpr std::string_view BubbleSound = "bubble";
  static constexpr float kSoftVolume = 0.25f;
  static constexpr float kOpenCutoff = 10;

  void Start() override;
  void Step() override;

  static void PlayEffect(const ClipPtr& clip, float volume, const PlayOptions& options);
  AudioSource& GetFreeSource();

  std::vector<std::unique_ptr<AudioSource>> Sources;
  int LimitedIndex = 0;
  std::unique_ptr<AudioSource> MusicSource;
  /// Where the fade is heading.
  float MusicSourceVolume = 0;
  float MusicFadeSpeed = 0;
  bool WaitForMusicFinish = false;
  /// The cutoff of the music's high-pass filter, in hertz.
  float MusicFilterEffect = kOpenCutoff;
};

}  // namespace kib
