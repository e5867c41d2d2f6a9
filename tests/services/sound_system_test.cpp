/*
 * Checks the sound system by reading what the fake audio device was asked to play: source, name,
 * volume, pitch and order. SoundTest starts the services, while the MenuMusic test starts at the
 * menu, because there one track follows another by itself. Simulated time has to run before fades
 * and track changes can be seen.
 */
#include "services/sound_system.hpp"

#include "tests/harness/client_test.hpp"
#include "tests/harness/set_up.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

class SoundTest : public ClientTest {
 protected:
  SoundTest() { StartServices(*this); }

  std::vector<FakeAudio::Sound>& played = platform.fakeAudio.played;
  const ClipPtr tone = AudioClip::Decode(MakeWav(10));
};

using MenuMusic = ClientTest;

TEST_F(SoundTest, ABusyPoolIsTakenOverFromItsSecondSource) {
  // No frame runs between the plays, so earlier sounds still hold their sources. From the seventh
  // sound on, sources are reused in the order 1, 2, 3, 4, 0 and then 1 again, a ring of five.
  for (int count = 0; count < 12; ++count) SoundSystem::PlayOneShot(tone);
  int next = 6;
  for (const int source : {1, 2, 3, 4, 0, 1}) EXPECT_EQ(played.at(next++).source, played.at(source).source);
  EXPECT_NE(played[5].source, played[4].source);
}

TEST_F(SoundTest, AButtonClicksAtThePlayersVolume) {
  SoundSystem::SoundVolume = 0.5f;
  kit::Add(MainCanvas(), kit::MainButton("Go").ClickSound(1.5f));
  Press("Go");
  ASSERT_EQ(played.size(), 1u);
  EXPECT_THAT(played[0].name, testing::HasSubstr("click"));
  EXPECT_EQ(played[0].volume, 0.125f);
  EXPECT_EQ(played[0].options.pitch, 1.5f);
}

TEST_F(SoundTest, MusicFadesAndIsMuffled) {
  SoundSystem::PlayMusic(tone, true, 1);
  const AudioSource& music = *played.back().source;
  SoundSystem::AssignMusicVolume(0.5f);
  SoundSystem::BehindTheCourtainEffect = true;
  Run(2);
  EXPECT_NEAR(music.Volume(), 0.2, 0.001);
  EXPECT_NEAR(music.HighPass().value_or(0), 1000, 1);

  // The volume is down to zero after two seconds, so the 5 is not a fade length in seconds.
  SoundSystem::StopMusic(5);
  SoundSystem::BehindTheCourtainEffect = false;
  Run(2);
  EXPECT_NEAR(music.Volume(), 0, 0.001);
  EXPECT_FALSE(music.HighPass());
}

TEST_F(SoundTest, OutsideTheMenuNoTrackFollows) {
  platform.fakeFiles.contents = {{"Audio/Music/Menu1.mp3", MakeWav(1)}, {"Audio/Music/Menu2.mp3", MakeWav(1)}};
  // The turn carries over from one call to the next. The track of one second ends well within the
  // three seconds, and nothing may follow it.
  for (const char* track : {"Music/Menu2.mp3", "Music/Menu1.mp3"}) {
    played.clear();
    SoundSystem::PlayNextMenuMusic();
    Run(3);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].name, track);
  }
}

TEST_F(MenuMusic, TheTwoTracksTakeTurns) {
  platform.fakeFiles.contents = {{"Audio/Music/Menu1.mp3", MakeWav(1)}, {"Audio/Music/Menu2.mp3", MakeWav(1)}};
  StartAtMenu(*this);
  Run(3);
  std::vector<std::string> tracks;
  for (const FakeAudio::Sound& sound : platform.fakeAudio.played) {
    if (sound.name.starts_with("Music/")) tracks.push_back(sound.name);
  }
  ASSERT_GE(tracks.size(), 3u);
  // The run may fit in more than three tracks, and ElementsAre compares the length too.
  tracks.resize(3);
  EXPECT_THAT(tracks, testing::ElementsAre("Music/Menu2.mp3", "Music/Menu1.mp3", "Music/Menu2.mp3"));
}

TEST_F(SoundTest, ANewSystemReplacesTheOldAndWithoutOneNothingPlays) {
  const Ref<SoundSystem> old = SoundSystem::o;
  Node& node = Stage::Root().AddChild();
  node.Add<SoundSystem>();
  RunFrames(1);
  EXPECT_FALSE(old);

  // With the replacement gone no system is left, and each call below must return without playing
  // anything.
  node.Destroy();
  RunFrames(1);
  SoundSystem::Play("turn");
  SoundSystem::PlayMusic(tone, false, 1);
  SoundSystem::PlayMatchmakingMusic();
  SoundSystem::AssignMusicVolume(0.3f);
  EXPECT_THAT(played, testing::IsEmpty());
}

}  // namespace
}  // namespace kib
