/*
 * Tests the small helpers the services share: number and text shortening, node search and
 * geometry, picture downloads, animations, the template cache, the background and two development
 * tools. Most tests build a few nodes under the main canvas, call a helper, run time forward and
 * look at the nodes. Those that need the background, the avatars or a connection call
 * StartServices or SignIn first.
 */
#include <optional>

#include "engine/render/draw_list.hpp"
#include "engine/render/frame_builder.hpp"
#include "engine/scene/layering.hpp"
#include "net/connection.hpp"
#include "net/custom_cert_handler.hpp"
#include "platform/bitmap.hpp"
#include "services/background.hpp"
#include "services/development/delete_this.hpp"
#include "services/development/shader_fixer_tool.hpp"
#include "services/extensions.hpp"
#include "services/number_formatter.hpp"
#include "services/remote_avatar_helper.hpp"
#include "services/resource_cache.hpp"
#include "tests/harness/client_test.hpp"
#include "tests/harness/set_up.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

using HelpersTest = ClientTest;

TEST(ShortTexts, NumbersAndCuts) {
  // The unit is chosen before rounding, so 999'999 becomes 999.999K and then 1000K, not 1M. Two
  // decimals are kept at most and trailing zeros dropped. Q is the largest unit, so INT64_MAX
  // keeps four digits before the point.
  const std::pair<std::int64_t, const char*> cases[] = {{0, "0"},
                                                        {-5, "-5"},
                                                        {999, "999"},
                                                        {1000, "1K"},
                                                        {1125, "1.12K"},
                                                        {999'999, "1000K"},
                                                        {1'234'567, "1.23M"},
                                                        {2'500'000'000, "2.5B"},
                                                        {INT64_MAX, "9223.37Q"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(NumberFormatter::numberFormat(number), text);
  // Cuts characters, not bytes: the ñ takes two bytes and both go. Cutting more than there is
  // gives an empty text.
  EXPECT_EQ(Extensions::CutEnd("abñ", 1), "ab");
  EXPECT_EQ(Extensions::CutEnd("a", 2), "");
}

TEST_F(HelpersTest, TheDeepSearchFindsTheNearestNode) {
  Node& root = MainCanvas();
  // This deeper Counter comes first in the tree, so a depth-first search would return it instead
  // of the nearer one.
  root.AddChild().AddChild("Counter");
  Node& near = root.AddChild("Counter");
  EXPECT_EQ(Extensions::FindDeepChild(root, "Counter"), &near);
  EXPECT_EQ(Extensions::FindDeepChild(root, "Canvas"), &root);
  EXPECT_EQ(Extensions::FindDeepChild(root, "counter"), nullptr);
}

TEST_F(HelpersTest, RectanglesOverlapStrictlyAndCountTheirCorners) {
  Node& a = MainCanvas().AddChild();
  Node& b = MainCanvas().AddChild();
  // The nodes now share an edge, and touching is not overlapping.
  b.SetLocalPosition({100, 0});
  EXPECT_FALSE(Extensions::Overlaps(a, b));
  b.SetLocalPosition({99, 0});
  // At 99 they would overlap by one unit, but a mirrored node counts only when the third argument
  // asks for it.
  b.SetScale({-1, 1});
  EXPECT_FALSE(Extensions::Overlaps(a, b));
  EXPECT_TRUE(Extensions::Overlaps(a, b, true));
  // Centred on the canvas's edge, the node has two corners inside and two outside.
  b.SetLocalPosition({960, 0});
  EXPECT_EQ(Extensions::CountCornersVisibleFrom(b), 2);
}

TEST_F(HelpersTest, APictureRequestRetriesUntilItGetsAPicture) {
  int tries = 0;
  int checked = 0;
  platform.fakeWeb.Handle("flag", [&](WebTransfer& transfer) {
    ++tries;
    if (dynamic_cast<const CustomCertHandler*>(transfer.options.certificateHandler.get())) ++checked;
    // The first try fails by its status and the second by a body that is no picture; the third
    // gets the 8 by 4 one. Both kinds of failure must lead to another try.
    transfer.Answer(tries == 1 ? 500 : 200, tries == 3 ? Bitmap(8, 4).EncodePng() : "junk");
  });
  std::vector<Vec2> sizes;
  for (const char* address : {"https://kib.example/flag", "not an address"}) {
    Extensions::DownloadSprite(MainCanvas(), address, [&](const Sprite& sprite) { sizes.push_back(sprite.Size()); });
    Run(1);
  }
  // The callback runs once for each address. The one that cannot be fetched gives an empty sprite,
  // and so a zero size.
  EXPECT_EQ(sizes, (std::vector<Vec2>{{8, 4}, {}}));
  EXPECT_EQ(checked, 3) << "each try carries the standard certificate check";
}

TEST_F(HelpersTest, ANodeShowsUpAndHides) {
  Node& node = MainCanvas().AddChild();
  node.SetActive(false);
  Extensions::ShowUpAnimated(node, 7, 1);
  Run(0.5);
  EXPECT_NEAR(node.Scale().x, 1, 0.02);
  EXPECT_EQ(node.Get<Fade>().Alpha, 1);

  bool late = false;
  // Due after one second, but the hiding ends sooner and switches the node off, so the action must
  // be dropped although two seconds run.
  Extensions::RunWithDelay(node, 1, [&] { late = true; });
  Extensions::HideAnimated(node, 7, [&] { node.SetActive(false); });
  Run(2);
  EXPECT_FALSE(node.IsActive());
  EXPECT_EQ(node.Get<Fade>().Alpha, 0);
  EXPECT_FALSE(late);
}

TEST_F(HelpersTest, TemplatesAreCachedByPathAlone) {
  const RegisteredTemplate dot("Dot", [](Node& root) { root.Add<Picture>(); });
  // Caches the template under the default category, "UI". The next Get asks for another category
  // but finds this entry by its path.
  EXPECT_NO_THROW(ResourceCache::Create<Picture>("Dot", MainCanvas()));
  EXPECT_EQ(ResourceCache::Get("WinnerEffect", "Dot").Category, "UI");
  // With the entry gone, the next Get loads the template anew and its own category sticks.
  ResourceCache::DestroyCachedResources("UI");
  EXPECT_EQ(ResourceCache::Get("WinnerEffect", "Dot").Category, "WinnerEffect");
  // Get reports an unknown path with an empty Object, while Create throws.
  EXPECT_FALSE(ResourceCache::Get("UI", "Nowhere").Object);
  EXPECT_ANY_THROW(ResourceCache::Create("Nowhere", MainCanvas()));
}

TEST_F(HelpersTest, TheBackdropTurnsBackHalfWayAndSettlesOnRed) {
  StartServices(*this);
  Background& background = *Background::instance;
  // Stops the colour from drifting, so that the final one can be compared exactly.
  background.ToggleAutochange(false);
  background.ShowEndBackground();
  Run(1);
  EXPECT_GT(background.endBg->Alpha, 0.9);
  background.ShowMenuBackground();
  // The end background is still fading at 1.5 seconds and must be off by 2.1.
  Run(1.5);
  EXPECT_TRUE(background.endBg->IsActive());
  Run(0.6);
  EXPECT_FALSE(background.endBg->IsActive());
  EXPECT_EQ(background.menuBg->Alpha, 1);
  EXPECT_EQ(client.stage.Background.ToHtml(), "#801536");
}

/// Each frame tells the background of the next one as that frame will draw it, through the veil, save where the colour
/// may pick a new aim first.
TEST_F(HelpersTest, TheDriftingColourTellsTheNextFramesBackgroundThroughTheVeil) {
  StartServices(*this);
  FrameBuilder builder;
  std::optional<Pixel> told;
  int kept = 0;
  int moving = 0;
  int untold = 0;
  // Past two of the colour's aims. What is told holds for the frame's drawing only.
  for (int frame = 0; frame < 800; ++frame) {
    client.stage.RunFrame(frameSeconds, [&] {
      const DrawList& list = builder.Build(client.stage, {1280, 720});
      // Compares this frame's colour with what the frame before foretold. The first frame has
      // nothing to compare, so kept can reach 799 at most.
      if (told) {
        EXPECT_EQ(list.background, *told) << "frame " << frame;
        ++kept;
      }
      // Equal colours would mean that the veil was left out of the drawing.
      EXPECT_NE(list.background, Pixel::From(client.stage.Background.WithAlpha(1)));
      told = list.nextBackground;
      untold += told ? 0 : 1;
      moving += told && *told != list.background ? 1 : 0;
    });
  }
  EXPECT_FALSE(client.stage.NextBackground);
  // These bounds keep the test from passing idly: enough foretold colours must be compared, some
  // must differ from the current one, and some frames must foretell nothing.
  EXPECT_GT(kept, 700);
  EXPECT_GT(moving, 20);
  EXPECT_GT(untold, 20);
}

TEST_F(HelpersTest, TheHatToolCopiesThePlacement) {
  StartServices(*this);
  auto& tool = MainCanvas().Add<DeleteThis>();
  tool.Avatar = MainCanvas().AddChild().Add<Picture>();
  tool.Hat = MainCanvas().AddChild();
  tool.Hat->SetLocalPosition({1.5f, 40});
  // Two steps forward and one back leave avatar 1, and Space copies. The copied text starts with
  // that number and the hat's position, 1.5 and 40.
  for (const Key key : {Key{'S'}, Key{'S'}, Key{'A'}, Key::Space}) PressKey(key);
  EXPECT_EQ(tool.Avatar->GetSprite(), RemoteAvatarHelper::GetMiniAvatar(1));
  EXPECT_EQ(platform.fakeDevice.clipboard, "1;1.5;40;100;100;0");
}

TEST_F(HelpersTest, TheShadingToolReportsHiddenPicturesToo) {
  // The tool sits on the canvas, so it has to search below its own node and include inactive ones
  // to find this bar.
  kit::Add(MainCanvas(), kit::Shape(Palette::White).Shaded(Palette::Good, Palette::Alert).Named("Bar").Hidden());
  MainCanvas().Add<SHaderFixerTool>();
  RunFrames(1);
  EXPECT_THAT(TakeErrors(), testing::Contains("Shader mismatch on Bar ! Its Parent: Canvas"));
}

TEST_F(HelpersTest, ASignedInClientTalksBothWays) {
  SignIn(*this);
  Connection::Send("Reaction", 3);
  EXPECT_EQ(SentCommands(), Lines{"Reaction"});
  Lines heard;
  // Added after the sending above, so what is heard can come from Receive alone.
  Connection::instance->OnMessage.Add(*this, [&](const auto& args) { heard.push_back(args.Message.Command()); });
  Receive("Greeting");
  EXPECT_EQ(heard, Lines{"Greeting"});
}

}  // namespace
}  // namespace kib
