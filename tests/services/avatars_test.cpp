/*
 * Checks the built-in avatars and the queue that downloads remote ones. Show paints a picture with
 * avatar 3 as the stand-by and a remote address, and the tests then run time forward and compare
 * the picture's sprite with the count of requests at the fake web. PhoneForm has to be turned off
 * before Show for a download to happen.
 */
#include "services/avatars.hpp"

#include <set>

#include "platform/bitmap.hpp"
#include "services/phone_form.hpp"
#include "services/remote_avatar_helper.hpp"
#include "services/text_sprites.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/set_up.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

class AvatarsTest : public ClientTest {
 protected:
  AvatarsTest() { StartServices(*this); }

  Picture& Show(const std::string& file) {
    auto& picture = kit::Add(MainCanvas(), kit::Avatar()).Get<Picture>();
    PaintAvatar(picture, 3, "https://pictures.example/" + file);
    return picture;
  }

  FakeWeb& web = platform.fakeWeb;
};

TEST_F(AvatarsTest, AllAvatarsAndInlineSpritesDiffer) {
  std::set<std::string> seen;
  const auto isNew = [&](const Sprite& sprite) {
    // An empty sprite fails as well as a repeated one. Drawing each at 24 by 24 compares what is
    // seen, whatever the sprite's own size.
    return sprite && seen.insert(sprite.Rasterize(24, 24).EncodePng()).second;
  };
  for (int number = 0; number < kAvatarCount; ++number) {
    EXPECT_TRUE(isNew(AvatarSprite(number)) && isNew(RemoteAvatarHelper::GetMiniAvatar(number))) << number;
  }
  for (int index = 0; index < kTextSpriteCount; ++index) EXPECT_TRUE(isNew(TextSprite(index))) << index;
  EXPECT_FALSE(RemoteAvatarHelper::GetMiniAvatar(kAvatarCount) || TextSprite(kTextSpriteCount) || TextSprite(-1));
}

TEST_F(AvatarsTest, ThePhoneFormDownloadsNothing) {
  EXPECT_EQ(Show("ann").GetSprite(), AvatarSprite(3));
  Run(0.1);
  EXPECT_EQ(web.CountRequests("pictures"), 0);
}

TEST_F(AvatarsTest, EachAddressIsTriedOnceAndInTurn) {
  PhoneForm = false;
  web.Stall("/dead");
  web.Serve("/ann", Bitmap(32, 32).EncodePng());
  // One pixel narrower than the accepted 32 by 32, so the download counts but the stand-by stays.
  web.Serve("/tiny", Bitmap(31, 32).EncodePng());
  const Picture& dead = Show("dead");
  // The first picture is gone before its turn comes, yet its address is fetched once for the
  // second.
  Show("ann").GetNode().Destroy();
  const Picture& ann = Show("ann");
  const Picture& tiny = Show("tiny");
  // At 1.4 seconds the stalled address still holds up the queue. By 1.9 it has been given up and
  // the other two are done: three requests for four pictures.
  Run(1.4);
  EXPECT_TRUE(ann.GetNode().FindChild("Spinner"));
  EXPECT_EQ(web.CountRequests("pictures"), 1);

  Run(0.5);
  EXPECT_EQ(ann.GetSprite().Size(), (Vec2{32, 32}));
  EXPECT_EQ(ann.Alpha(), 1);
  EXPECT_FALSE(ann.GetNode().FindChild("Spinner"));
  EXPECT_EQ(dead.GetSprite(), AvatarSprite(3));
  EXPECT_EQ(tiny.GetSprite(), AvatarSprite(3));
  EXPECT_EQ(web.CountRequests("pictures"), 3);
}

TEST_F(AvatarsTest, AResetDuringADownloadDoesNotBlockLaterOnes) {
  PhoneForm = false;
  web.Stall("/ann");
  Show("ann");
  Run(0.5);
  RemoteAvatarHelper::instance->GetNode().Destroy();
  RunFrames(1);
  Stage::Root().AddChild().Add<RemoteAvatarHelper>();
  RunFrames(1);
  web.Serve("/ann", Bitmap(40, 40).EncodePng());
  const Picture& ann = Show("ann");
  // Shorter than the wait for a stalled address, so the new helper cannot have waited for the old
  // download.
  Run(0.2);
  EXPECT_EQ(ann.GetSprite().Size(), (Vec2{40, 40}));
}

}  // namespace
}  // namespace kib
