#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <random>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/base64.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/damage.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/plain_texels.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "platform/window.hpp"

namespace kib {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kBlack{0, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kWhite{1, 1, 1};
constexpr std::string_view kRedOverBlue = R"(<svg stroke-width="9" viewBox="0 0 10 20">
  <rect width="10" height="10" fill="#f00"/><rect y="10" width="10" height="10" fill="#00f"/></svg>)";
/// 16 by 8 pixels, red on the left and blue on the right.
constexpr std::string_view kJpegInBase64 =
    "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAAMCAgMCAgMDAwMEAwMEBQgFBQQEBQoHBwYIDAoMDAsKCwsNDhIQDQ4RDgsLEBYQERMU"
    "FRUVDA8XGBYUGBIUFRT/2wBDAQMEBAUEBQkFBQkUDQsNFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQUFBQU"
    "FBQUFBQUFBT/wAARCAAIABADAREAAhEBAxEB/8QAFQABAQAAAAAAAAAAAAAAAAAABwj/xAAUEAEAAAAAAAAAAAAAAAAAAAAA/8QA"
    "FQEBAQAAAAAAAAAAAAAAAAAACQf/xAAUEQEAAAAAAAAAAAAAAAAAAAAA/9oADAMBAAIRAxEAPwCdEMKmAjjB0f/Z";

Node& AddNode(Node& parent, Vec2 position, Vec2 size) {
  Node& node = parent.AddChild();
  node.SetSize(size);
  node.SetAnchoredPosition(position);
  return node;
}

MATCHER_P(Looks, color, "") {
  const Color seen = arg.ToColor();
  *result_listener << seen.ToHtml();
  return std::abs(seen.r - color.r) + std::abs(seen.g - color.g) + std::abs(seen.b - color.b) < 0.06f;
}

TEST(Bitmap, DecodesByContentAndRefusesWhatIsDamagedOrHuge) {
  const Pixel pixel{10, 20, 30, 40};
  const std::string png = Bitmap(3, 2, pixel).EncodePng();
  EXPECT_EQ(Bitmap::Decode(png).value().At(2, 1), pixel);
  EXPECT_THAT(Bitmap::Decode(kRedOverBlue).value().At(5, 15), Looks(kBlue));
  const std::string jpeg = FromBase64(kJpegInBase64);
  EXPECT_THAT(Bitmap::Decode(jpeg).value().At(3, 4), Looks(kRed));
  EXPECT_THAT(Bitmap::Decode(jpeg).value().At(12, 4), Looks(kBlue));
  const std::size_t jpegWidthAt = jpeg.find("\xff\xc0") + 7;

  const std::string refused[] = {
      "",
      "<html>Not found</html>",
      "\xff\xd8\xff",
      png.substr(0, 40),
      jpeg.substr(0, jpegWidthAt + 20),
      std::string(jpeg).replace(jpegWidthAt, 2, "\x7f\xff"),
      Bitmap(Bitmap::kMaxSide + 1, 1).EncodePng(),
      R"(<svg width="90000" height="90000"/>)",
      "<svg width=",
  };
  for (const std::string& bytes : refused) EXPECT_FALSE(Sprite::FromBytes(bytes)) << bytes;
}

TEST(Bitmap, ClearPixelsDoNotDarkenAResizedEdge) {
  Bitmap bitmap(2, 1);
  bitmap.At(0, 0) = Pixel::From(kRed);
  EXPECT_EQ(bitmap.Resized(1, 1).At(0, 0), (Pixel{255, 0, 0, 128}));
}

TEST(Bitmap, RoundsEachChannelHalfAwayFromZero) {
  const auto expected = [](float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
  };
  std::vector<float> channels = {-1, -0.0f, 2, std::numeric_limits<float>::infinity()};
  for (int step = 0; step <= 255; ++step) {
    // Each step of 255, and the numbers on either side of halfway between two steps.
    const float half = (step + 0.5f) / 255;
    channels.insert(channels.end(), {step / 255.0f, half, std::nextafter(half, 0.0f), std::nextafter(half, 1.0f)});
  }
  for (int i = 0; i <= 1 << 16; ++i) channels.push_back(static_cast<float>(i) / (1 << 16));
  for (const float channel : channels) {
    ASSERT_EQ(Pixel::From({channel, 0, 0, 0}).r, expected(channel)) << channel;
  }
}

TEST(Bitmap, BlendsAsOverOntoClearAndCoveredPixelsAlike) {
  // The blend of one pixel over another, worked out channel by channel.
  const auto over = [](Pixel below, Pixel pixel, Color tint) {
    const Color above = pixel.ToColor() * tint;
    if (above.a <= 0) return below;
    const Color under = below.ToColor();
    const float alpha = above.a + under.a * (1 - above.a);
    return Pixel::From(Lerp(under, above, above.a / alpha).WithAlpha(alpha));
  };
  std::mt19937 random(7);
  std::uniform_int_distribution<int> byte(0, 255);
  const auto anyPixel = [&] {
    // Clear pixels keep a colour, and half of all are clear or opaque.
    const int alpha = byte(random);
    return Pixel{static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random)),
                 static_cast<std::uint8_t>(byte(random)),
                 static_cast<std::uint8_t>(alpha < 64    ? 0
                                           : alpha < 128 ? 255
                                                         : alpha)};
  };
  Bitmap above(24, 24);
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) above.At(x, y) = anyPixel();
  }
  for (const Color tint : {Color{}, Color{1, 0.5f, 0.25f, 0.75f}}) {
    Bitmap below(32, 32);
    for (int y = 0; y < 32; y += 2) {
      for (int x = 0; x < 32; ++x) below.At(x, y) = anyPixel();
    }
    Bitmap blended = below;
    blended.Blend(above, 3, 5, tint);
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        const bool inside = x >= 3 && x < 27 && y >= 5 && y < 29;
        const Pixel wanted = inside ? over(below.At(x, y), above.At(x - 3, y - 5), tint) : below.At(x, y);
        ASSERT_EQ(blended.At(x, y), wanted) << x << ", " << y;
      }
    }
  }
}

TEST(Window, LetterboxesOnlyNarrowWindowsAndKnowsKeysByName) {
  EXPECT_EQ(Window::ViewIn({1024, 768}), (Rect{0, 96, 1024, 576}));
  EXPECT_EQ(Window::ViewIn({2560, 1080}), (Rect{0, 0, 2560, 1080}));
  EXPECT_EQ(Window::KeyNamed("Return"), Key::Enter);
  EXPECT_EQ(Window::KeyNamed("t"), Key{'T'});
  EXPECT_EQ(Window::KeyNamed("F12"), Key::F12);
  EXPECT_FALSE(Window::KeyNamed("Nonsense"));
}

TEST(Window, CopiesCloseChangedPartsToTheDisplayAsOneAndKeepsFarOnesApart) {
  const Rect whole{0, 0, 1280, 720};
  std::vector<Rect> merged;
  EXPECT_TRUE(Window::Merged({}, whole, merged).empty());
  // Flakes a few pixels apart, one far from them, and one that reaches beyond the window.
  const std::vector<Rect> parts = {{200, 16, 16, 16},   {232, 16, 16, 32}, {200, 64, 32, 16},
                                   {1200, 660, 16, 16}, {-8, 700, 32, 32}, {1300, 0, 16, 16}};
  const std::span<const Rect> copies = Window::Merged(parts, whole, merged);
  EXPECT_EQ(std::ssize(copies), 3);
  for (const Rect& part : parts) {
    const Rect shown = part.Intersection(whole);
    if (shown.IsEmpty()) continue;
    EXPECT_TRUE(std::ranges::any_of(copies, [&](const Rect& copy) { return copy.Intersection(shown) == shown; }))
        << part.x << ", " << part.y;
  }
  for (const Rect& copy : copies) EXPECT_EQ(copy.Intersection(whole), copy);
  // Parts over much of the view are copied as few rectangles, never as more than they are.
  std::vector<Rect> snow;
  for (int i = 0; i < 150; ++i)
    snow.push_back({static_cast<float>(i * 37 % 1264), static_cast<float>(i * 53 % 704), 16, 16});
  EXPECT_LT(std::ssize(Window::Merged(snow, whole, merged)), 40);
}

TEST(Drawing, KeepsTheBackgroundOutOfTheLetterbox) {
  Window window({.width = 480, .height = 401, .offscreen = true});
  Renderer renderer(window);
  Stage stage;
  stage.Background = kRed;
  renderer.Draw(stage);
  const Bitmap shot = window.Screenshot();
  for (const int y : {0, 64, 335, 400}) EXPECT_THAT(shot.At(240, y), Looks(kBlack)) << y;
  for (const int y : {65, 334}) EXPECT_THAT(shot.At(240, y), Looks(kRed)) << y;
}

TEST(Drawing, PutsShapesSpritesClipsAndFadesWhereTheyBelong) {
  Window window({.width = 480, .height = 400, .offscreen = true});
  Renderer renderer(window);
  Stage stage;
  stage.SetScreenSize(window.View().Size());
  Node& root = Stage::Root();

  AddNode(root, {-700, 300}, {400, 400}).Add<Picture>(kRed, PictureStyle{.cornerRadius = kFullyRound});
  AddNode(root, {-200, 300}, {400, 400}).Add<Picture>(Sprite::FromBytes(kRedOverBlue));
  AddNode(root, {300, 300}, {400, 400})
      .Add<Picture>(kRed, PictureStyle{.fillAmount = 0.75f, .fillDirection = FillDirection::Clockwise});
  AddNode(root, {-700, -300}, {400, 400})
      .Add<Picture>()
      .SetGradient(Gradient::Of({kRed, kBlue, kRed}), GradientShape::Horizontal);
  Node& clipped = AddNode(root, {-200, -300}, {200, 200});
  clipped.Add<Clip>();
  clipped.Add<Fade>(0.5f);
  AddNode(clipped, {}, {400, 400}).Add<Picture>(kBlue);
  AddNode(root, {300, -300}, {400, 400})
      .Add<Label>("<color=#00f>I", TextStyle{.size = 400, .align = TextAlign::Center}, kRed);
  const Sprite frame = Sprite::FromSvg(R"(<svg viewBox="0 0 160 160">
    <rect width="160" height="160" fill="#f00"/><rect x="40" y="60" width="100" height="80" fill="#00f"/></svg>)");
  AddNode(root, {750, 0}, {300, 800})
      .Add<Picture>(Color{},
                    PictureStyle{.sprite = frame, .slices = {.left = 40, .top = 60, .right = 20, .bottom = 20}});

  stage.RunFrame(0, [&] { renderer.Draw(stage); });
  const Bitmap shot = window.Screenshot();
  const std::pair<Vec2, Color> expected[] = {
      {{-700, 300}, kRed},
      {{-880, 480}, kBlack},
      {{-200, 400}, kRed},
      {{-200, 200}, kBlue},
      {{-350, 400}, kBlack},
      {{400, 400}, kRed},
      {{200, 200}, kRed},
      {{200, 400}, kBlack},
      {{-700, -300}, kBlue},
      {{-800, -300}, {0.5f, 0, 0.5f}},
      {{-200, -300}, {0, 0, 0.5f}},
      {{-200, -150}, kBlack},
      {{300, -170}, kBlue},
      {{300, -430}, kBlue},
      {{300, -140}, kBlack},
      {{300, -460}, kBlack},
      {{625, 0}, kRed},
      {{660, 0}, kBlue},
      {{750, 355}, kRed},
      {{750, 300}, kBlue},
      {{750, -345}, kBlue},
      {{750, -390}, kRed},
  };
  for (const auto& [point, color] : expected) {
    const Vec2 pixel = window.FromView(Stage::CanvasToScreen(point));
    EXPECT_THAT(shot.At(pixel.x, pixel.y), Looks(color)) << point.x << ", " << point.y;
  }
}

TEST(Drawing, ATableOfMovingCardsIsOneBatchAndRasterisedOnce) {
  Stage stage;
  FrameBuilder builder;
  for (int i = 0; i < 120; ++i) {
    Node& card = AddNode(Stage::Root(), {i * 10.0f - 600, 0}, {254, 372});
    card.SetAngle(i + 1);
    card.Add<Picture>(kRed, PictureStyle{.cornerRadius = 24, .shadow = {kBlack, {0, -4}, 12}});
    AddNode(card, {}, {120, 120}).Add<Picture>(i % 2 ? Sprite::Emoji("💣") : Sprite::Icon("block"));
    card.Add<Label>(std::to_string(i));
  }
  EXPECT_FALSE(builder.Build(stage, {1920, 1080}).uploads.empty());

  for (Node* card : Stage::Root().Children()) card->SetAngle(card->Angle() + 7);
  const DrawList& list = builder.Build(stage, {1920, 1080});
  EXPECT_TRUE(list.uploads.empty());
  EXPECT_EQ(list.batches.size(), 1u);
}

TEST(Drawing, TakesPlainRectanglesOverTheWholeViewIntoTheBackground) {
  Stage stage;
  stage.Background = kRed;
  FrameBuilder builder;
  const Vec2 view{1280, 720};
  const auto cover = [&](Color color) -> Picture& {
    return AddNode(Stage::Root(), {}, {4000, 4000}).Add<Picture>(color);
  };

  // A veil over nothing only tints the background.
  cover(kBlue.WithAlpha(0.5f));
  const DrawList& veiled = builder.Build(stage, view);
  EXPECT_TRUE(veiled.batches.empty());
  EXPECT_THAT(veiled.background, Looks(Color{0.5f, 0, 0.5f}));

  // What an opaque layer hides is dropped, and a veil over something is painted.
  AddNode(Stage::Root(), {}, {100, 100}).Add<Picture>(kBlue);
  Picture& opaque = cover(kBlack);
  AddNode(Stage::Root(), {}, {100, 100}).Add<Picture>(kRed);
  Picture& veil = cover(kBlue.WithAlpha(0.5f));
  const DrawList& hidden = builder.Build(stage, view);
  EXPECT_THAT(hidden.background, Looks(kBlack));
  // A plain rectangle is nine quads.
  EXPECT_EQ(hidden.QuadCount(), 2 * 9);

  // Turned or not quite covering, a rectangle is painted as it was.
  opaque.GetNode().SetAngle(1);
  EXPECT_GT(builder.Build(stage, view).QuadCount(), 3 * 9);
  opaque.GetNode().SetAngle(0);
  opaque.GetNode().SetSize({1000, 4000});
  EXPECT_GT(builder.Build(stage, view).QuadCount(), 3 * 9);
  veil.SetColor(kBlue);
  EXPECT_EQ(builder.Build(stage, view).QuadCount(), 0);
}

TEST(Drawing, WhatLiesUnderEnoughDimmersIsNotPaintedAndNotMissed) {
  Window whole({.width = 640, .height = 360, .offscreen = true});
  Window keeping({.width = 640, .height = 360, .offscreen = true, .keepFrames = true});
  Renderer wholly(whole);
  Renderer partly(keeping);
  Stage stage;
  stage.Background = kBlue;
  stage.SetScreenSize(whole.View().Size());
  AddNode(Stage::Root(), {}, {1200, 800}).Add<Picture>(Sprite::FromBytes(kRedOverBlue));
  // Windows as the game stacks them: a dimmer over the whole view, and a panel with a caption over that.
  const auto stack = [&](int count) {
    for (int box = 0; box < count; ++box) {
      Node& root = AddNode(Stage::Root(), {}, {4000, 4000});
      AddNode(root, {}, {4000, 4000}).Add<Picture>(Color::Hex(0x080a20).WithAlpha(0.67f));
      Node& panel = AddNode(root, {box % 2 * 200.0f, 0}, {800, 400});
      panel.Add<Picture>(kRed, PictureStyle{.cornerRadius = 24, .shadow = {kBlack, {0, -4}, 12}});
      panel.Add<Label>("Box", TextStyle{.size = 60}, kBlack);
    }
  };
  FrameBuilder builder;
  const auto quads = [&] { return builder.Build(stage, whole.View().Size()).QuadCount(); };
  const auto shot = [&] {
    stage.RunFrame(0, [&] {
      wholly.Draw(stage);
      partly.Draw(stage);
    });
    return whole.Screenshot();
  };
  const auto difference = [](const Bitmap& one, const Bitmap& other) {
    int most = 0;
    for (int y = 0; y < one.Height(); ++y) {
      for (int x = 0; x < one.Width(); ++x) {
        const Pixel a = one.At(x, y);
        const Pixel b = other.At(x, y);
        most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      }
    }
    return most;
  };

  stack(7);
  const int few = quads();
  const Bitmap cut = shot();
  // Turned, the lowest dimmer no longer counts as a cover, and what lies under it is painted again: it adds less
  // than a step of any colour.
  Node& lowest = Stage::Root().Child(1).Child(0);
  lowest.SetAngle(1);
  EXPECT_GT(quads(), few);
  EXPECT_LE(difference(cut, shot()), 1);
  lowest.SetAngle(0);

  stack(2000);
  EXPECT_EQ(quads(), few);
  shot();
  // A window that goes shows the one below it at once, and a redraw of the tiles that changed looks like a whole one.
  Stage::Root().Children().back()->SetActive(false);
  EXPECT_EQ(quads(), few);
  const Bitmap next = shot();
  EXPECT_FALSE(partly.Changed().empty());
  EXPECT_EQ(difference(keeping.Screenshot(), next), 0);
}

TEST(Drawing, WindowsUnderEnoughDimmersAreNotWalkedUnlessSomethingInThemComesToTheFront) {
  Stage stage;
  stage.Background = kBlue;
  const Vec2 view{1280, 720};
  stage.SetScreenSize(view);
  AddNode(Stage::Root(), {}, {1200, 800}).Add<Picture>(Sprite::FromBytes(kRedOverBlue));
  // Windows as the game opens them: a dimmer and a canvas of their own on the root, and a panel with a button.
  Node& windows = AddNode(Stage::Root(), {}, {1920, 1080});
  const auto open = [&](int count) {
    for (int box = 0; box < count; ++box) {
      Node& root = AddNode(windows, {}, {4000, 4000});
      root.Add<Picture>(Color::Hex(0x080a20).WithAlpha(0.67f)).TakesHits = true;
      root.Add<Canvas>(5);
      root.Add<Fade>();
      Node& panel = AddNode(root, {box % 2 * 200.0f, 0}, {800, 400});
      panel.Add<Picture>(kRed, PictureStyle{.cornerRadius = 24});
      AddNode(panel, {0, -100}, {300, 100}).Add<Picture>(kGreen).TakesHits = true;
    }
  };
  FrameBuilder builder;
  const auto quads = [&] { return builder.Build(stage, view).QuadCount(); };
  // What the pointer reaches must be what it would reach with every graphic listed.
  const auto hitsAsAWholeList = [](Vec2 point) {
    const PlacedGraphic* hit = Stage::HitTest(point);
    const Graphic* reached = hit ? hit->graphic : nullptr;
    Hits hits(point);
    const std::vector<PlacedGraphic>& all = Stage::Graphics();
    const std::optional<std::size_t> front = hits.Lowest(all);
    return reached == (front ? all[*front].graphic : nullptr);
  };

  open(8);
  const int few = quads();
  open(2000);
  EXPECT_EQ(quads(), few);
  // Listed for the pointer in the middle, the windows below the front one are not walked.
  Hits front({});
  EXPECT_LT(Stage::Graphics(front).size(), 20u);
  EXPECT_GT(Stage::Graphics().size(), 6000u);

  // A square of a higher order in the lowest window lies over all of them, however it gets there.
  Node& lowest = windows.Child(0);
  Node& square = AddNode(lowest.Child(0), {0, 200}, {100, 100});
  square.Add<Picture>(kWhite).TakesHits = true;
  auto& canvas = square.Add<Canvas>(6);
  const int withSquare = few + 9;
  EXPECT_EQ(quads(), withSquare);
  canvas.SetOrder(std::nullopt);
  EXPECT_EQ(quads(), few);
  canvas.SetOrder(6);
  EXPECT_EQ(quads(), withSquare);
  const Vec2 onSquare = Stage::ScreenToCanvas(view / 2) + Vec2{0, 200};
  EXPECT_TRUE(hitsAsAWholeList(onSquare));
  canvas.Remove();
  stage.RunFrame(0);
  EXPECT_EQ(quads(), few);
  Node& lifted = AddNode(Stage::Root(), {0, 200}, {100, 100});
  lifted.Add<Picture>(kWhite);
  lifted.Add<Canvas>(6);
  lifted.SetParent(lowest);
  EXPECT_EQ(quads(), withSquare);
  lifted.SetParent(Stage::Root());
  lifted.SetActive(false);
  EXPECT_EQ(quads(), few);

  // Closing windows take no presses: the pointer reaches the one below them, and below all of them the picture.
  for (const Vec2 point : {Vec2{}, Vec2{0, -100}, onSquare}) EXPECT_TRUE(hitsAsAWholeList(point)) << point.y;
  for (int box = 0; box < windows.ChildCount(); ++box) windows.Child(box).Get<Fade>().TakesHits = box < 3;
  for (const Vec2 point : {Vec2{}, Vec2{0, -100}, onSquare}) EXPECT_TRUE(hitsAsAWholeList(point)) << point.y;
  for (int box = 0; box < 3; ++box) windows.Child(box).Get<Fade>().TakesHits = false;
  for (const Vec2 point : {Vec2{}, Vec2{0, -100}, onSquare}) EXPECT_TRUE(hitsAsAWholeList(point)) << point.y;

  // An opaque cover over the whole view leaves what it hides to the painter, which lists as it did.
  AddNode(Stage::Root(), {}, {4000, 4000}).Add<Canvas>(7).GetNode().Add<Picture>(kBlack);
  EXPECT_EQ(quads(), 0);
}

TEST(Drawing, WindowsPassedByLeaveTheFrameAndTheHitsAsTheWholeTreeGives) {
  const Vec2 view{1280, 720};
  const Color dim = Color::Hex(0x080a20);
  // Opens windows on one node, or split among groups too small to be guessed over, which are walked whole.
  using Opener = std::function<Node&()>;
  const auto opener = [](Node& windows, bool grouped) {
    return [&windows, grouped, group = &windows, count = 0]() mutable -> Node& {
      if (grouped && count++ % 7 == 0) group = &AddNode(windows, {}, {1920, 1080});
      return AddNode(*group, {}, {4000, 4000});
    };
  };
  // The same scene built both ways must give the same quads, and the pointer the graphic that it finds in the whole
  // list.
  const auto compare = [&](const std::function<void(const Opener&)>& build, const std::string& scene) {
    DrawList lists[2];
    for (const bool grouped : {false, true}) {
      Stage stage;
      stage.Background = kBlue;
      stage.SetScreenSize(view);
      AddNode(Stage::Root(), {}, {1200, 800}).Add<Picture>(Sprite::FromBytes(kRedOverBlue));
      Node& windows = AddNode(Stage::Root(), {}, {1920, 1080});
      build(opener(windows, grouped));
      stage.RunFrame(0);
      FrameBuilder builder;
      lists[grouped] = builder.Build(stage, view);
      for (const Vec2 point : {Vec2{}, Vec2{-150, 0}, Vec2{0, 150}, Vec2{600, 300}}) {
        const PlacedGraphic* hit = Stage::HitTest(point);
        const Graphic* reached = hit ? hit->graphic : nullptr;
        const std::vector<PlacedGraphic>& all = Stage::Graphics();
        const std::optional<std::size_t> front = Hits(point).Lowest(all);
        EXPECT_EQ(reached, front ? all[*front].graphic : nullptr) << scene << " at " << point.x << ", " << point.y;
      }
    }
    const DrawList& flat = lists[0];
    const DrawList& whole = lists[1];
    ASSERT_EQ(flat.QuadCount(), whole.QuadCount()) << scene;
    EXPECT_EQ(flat.background, whole.background) << scene;
    EXPECT_EQ(flat.batches.size(), whole.batches.size()) << scene;
    bool same = true;
    for (int quad = 0; quad < flat.QuadCount(); ++quad) {
      for (int corner = 0; corner < 4; ++corner) {
        const Vertex& a = flat.quads[quad][corner];
        const Vertex& b = whole.quads[quad][corner];
        same &= a.position == b.position && a.uv == b.uv && a.color == b.color;
      }
    }
    EXPECT_TRUE(same) << scene;
  };

  // Windows in the order of the tree and in orders of their own, translucent, faded, turned, clipped and hidden.
  for (unsigned seed = 1; seed <= 60; ++seed) {
    compare(
        [&](const Opener& open) {
          std::mt19937 random(seed);
          const auto pick = [&](int count) { return static_cast<int>(random() % count); };
          const auto order = [&] { return std::array<std::optional<int>, 4>{std::nullopt, 3, 5, 6}[pick(4)]; };
          const int count = 30 + pick(30);
          for (int box = 0; box < count; ++box) {
            Node& root = open();
            root.Add<Picture>(dim.WithAlpha(std::array{0.67f, 0.9f, 0.3f, 1.0f}[pick(4)])).TakesHits = pick(3) > 0;
            if (pick(3) == 0) root.Add<Canvas>(order());
            if (pick(4) == 0) root.Add<Fade>(std::array{0.0f, 0.5f, 1.0f}[pick(3)]).TakesHits = pick(2) > 0;
            if (pick(8) == 0) root.SetAngle(1);
            if (pick(8) == 0) root.SetActive(false);
            Node& panel = AddNode(root, {pick(5) * 100.0f - 200, pick(3) * 100.0f - 100}, {400, 300});
            panel.Add<Picture>(Color{pick(2) * 1.0f, 0.5f, box / 60.0f}).TakesHits = true;
            if (pick(4) == 0) panel.Add<Clip>();
            if (pick(6) == 0) AddNode(panel, {0, 150}, {100, 100}).Add<Canvas>(pick(8)).GetNode().Add<Picture>(kWhite);
          }
        },
        fmt::format("seed {}", seed));
  }
  // A dimmer before the windows, in the order of the lowest of them, is the last that the painter needs: those
  // windows stand between it and the dimmers in front.
  compare(
      [&](const Opener& open) {
        Node& before = AddNode(Stage::Root(), {}, {4000, 4000});
        before.SetSiblingIndex(1);
        before.Add<Picture>(dim.WithAlpha(0.9f));
        before.Add<Canvas>(5);
        for (int box = 0; box < 6; ++box) {
          Node& root = open();
          root.Add<Canvas>(5);
          AddNode(root, {box * 50.0f, 0}, {400, 300}).Add<Picture>(kRed);
        }
        for (int box = 0; box < 4; ++box) {
          Node& root = open();
          root.Add<Picture>(dim.WithAlpha(0.9f));
          if (box < 3) root.Add<Canvas>(5);
        }
      },
      "a dimmer before the windows");
}

TEST(Damage, FindsTheTilesThatChangedAndMergesThemIntoFewRectangles) {
  const Vec2 view{640, 360};
  DrawList list;
  list.pageSizes = {{64, 64}};
  const auto place = [&](std::vector<Rect> rects) {
    list.quads.clear();
    for (const Rect& rect : rects) list.quads.push_back(MakeQuad(rect, {0, 0, 1, 1}));
    list.batches = {{.clip = Rect::Between({}, view), .quads = static_cast<int>(rects.size())}};
  };
  const auto covers = [](const std::vector<Rect>& rects, const Rect& area) {
    return std::ranges::all_of(std::array{area.Min(), area.Max() - Vec2{1, 1}}, [&](Vec2 point) {
      return std::ranges::any_of(rects, [&](const Rect& rect) { return rect.Contains(point); });
    });
  };

  Damage damage;
  place({{0, 0, 640, 360}, {10, 10, 20, 20}});
  EXPECT_TRUE(damage.Update(list, view).size() == 1 && damage.IsWhole());
  EXPECT_TRUE(damage.Update(list, view).empty());

  place({{0, 0, 640, 360}, {300, 200, 20, 20}});
  const std::vector<Rect> moved = damage.Update(list, view);
  EXPECT_FALSE(damage.IsWhole());
  EXPECT_TRUE(covers(moved, {10, 10, 20, 20}) && covers(moved, {300, 200, 20, 20}));
  EXPECT_FALSE(covers(moved, {600, 10, 1, 1}));

  // Only the order of two quads changes where they overlap.
  place({{300, 200, 20, 20}, {0, 0, 640, 360}});
  const std::vector<Rect> reordered = damage.Update(list, view);
  ASSERT_EQ(reordered.size(), 1u);
  EXPECT_TRUE(covers(reordered, {300, 200, 20, 20}));
  EXPECT_LT(reordered[0].width * reordered[0].height, 64 * 64 + 1);

  // Snow: many small changes are merged, and every one is still covered.
  std::vector<Rect> flakes;
  for (int i = 0; i < 200; ++i)
    flakes.push_back({static_cast<float>(i * 37 % 620), static_cast<float>(i * 53 % 340), 4, 4});
  place(flakes);
  damage.Update(list, view);
  for (Rect& flake : flakes) flake.y += 3;
  place(flakes);
  const std::vector<Rect> snow = damage.Update(list, view);
  EXPECT_LE(std::ssize(snow), Damage::kMostRects);
  for (const Rect& flake : flakes) EXPECT_TRUE(covers(snow, flake)) << flake.x << ", " << flake.y;

  // New pixels in room of the atlas that no quad showed change nothing that was drawn.
  list.uploads.push_back({.bitmap = Bitmap(1, 1)});
  EXPECT_TRUE(damage.Update(list, view).empty());
  list.uploads.clear();

  // A new background shows everywhere but under an opaque quad that hides whole tiles, and what moves there.
  place({{100, 50, 300, 200}, {150, 100, 4, 4}});
  list.covers = {{.quad = 0, .rect = {100, 50, 300, 200}}};
  damage.Update(list, view);
  list.quads[1] = MakeQuad({150, 140, 4, 4}, {0, 0, 1, 1});
  list.background = Pixel::From(kRed);
  const std::vector<Rect> behind = damage.Update(list, view);
  EXPECT_TRUE(!damage.IsWhole() && damage.NewBackground());
  EXPECT_EQ(damage.CoversLeft(), std::vector{0});
  EXPECT_TRUE(covers(behind, {0, 0, 640, 48}) && covers(behind, {0, 0, 112, 360}) &&
              covers(behind, {400, 0, 240, 360}) && covers(behind, {0, 256, 640, 104}));
  EXPECT_TRUE(covers(behind, {150, 100, 4, 4}) && covers(behind, {150, 140, 4, 4}));
  EXPECT_FALSE(covers(behind, {200, 200, 1, 1}));
  EXPECT_TRUE(damage.Update(list, view).empty());
  EXPECT_FALSE(damage.NewBackground());
  list.covers.clear();

  const std::pair<const char*, std::function<void()>> wholes[] = {
      {"a fresh atlas", [&] { list.freshAtlas = true; }},
      {"forgotten", [&] { damage.Forget(); }},
  };
  for (const auto& [why, change] : wholes) {
    change();
    EXPECT_TRUE(damage.Update(list, view).size() == 1 && damage.IsWhole()) << why;
    list.freshAtlas = false;
    EXPECT_TRUE(damage.Update(list, view).empty()) << why;
  }
  EXPECT_TRUE(damage.Update(list, {641, 360}).size() == 1 && damage.IsWhole());
}

TEST(Damage, JoinsNearbyChangesAndTellsWhereAQuadLiesAgainstTheParts) {
  const Vec2 view{640, 360};
  DrawList list;
  list.pageSizes = {{64, 64}};
  const auto place = [&](const std::vector<Rect>& rects) {
    list.quads.clear();
    for (const Rect& rect : rects) list.quads.push_back(MakeQuad(rect, {0, 0, 1, 1}));
    list.batches = {{.clip = Rect::Between({}, view), .quads = static_cast<int>(rects.size())}};
  };
  Damage damage;
  // Two flakes a tile apart, and one far from them, each moving a pixel.
  const std::vector<Rect> before{{100, 100, 6, 6}, {134, 104, 6, 6}, {500, 300, 6, 6}};
  std::vector<Rect> after = before;
  for (Rect& flake : after) flake.y += 1;
  place(before);
  damage.Update(list, view);
  place(after);
  const std::vector<Rect> parts = damage.Update(list, view);
  ASSERT_EQ(parts.size(), 2u);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    for (std::size_t j = i + 1; j < parts.size(); ++j) EXPECT_FALSE(parts[i].Overlaps(parts[j]));
  }

  std::vector<int> reached;
  EXPECT_EQ(damage.PartsOf({101, 101, 6, 6}, reached), Damage::Within::Wholly);
  EXPECT_EQ(reached.size(), 1u);
  reached.clear();
  EXPECT_EQ(damage.PartsOf({300, 50, 20, 20}, reached), Damage::Within::None);
  EXPECT_TRUE(reached.empty());
  // A wide quad that lies across both parts and beyond them.
  EXPECT_EQ(damage.PartsOf({0, 100, 640, 4}, reached), Damage::Within::Partly);
  EXPECT_EQ(reached.size(), 1u);
  reached.clear();
  EXPECT_EQ(damage.PartsOf({0, 0, 640, 360}, reached), Damage::Within::Partly);
  EXPECT_EQ(reached.size(), 2u);
}

TEST(Damage, JoinsLessWhereMuchIsDrawnOverThePixelsThatAJoinAdds) {
  const Vec2 view{640, 360};
  DrawList list;
  list.pageSizes = {{64, 64}};
  // Washes over the whole view, then two flakes a tile apart, each moving a pixel.
  constexpr int kWashes = 8;
  const auto place = [&](float dy) {
    list.quads.clear();
    for (int wash = 0; wash < kWashes; ++wash) list.quads.push_back(MakeQuad({0, 0, 640, 360}, {0, 0, 1, 1}));
    for (const Rect flake : {Rect{100, 100, 6, 6}, Rect{134, 104, 6, 6}}) {
      list.quads.push_back(MakeQuad({flake.x, flake.y + dy, flake.width, flake.height}, {0, 0, 1, 1}));
    }
    list.batches = {{.clip = Rect::Between({}, view), .quads = static_cast<int>(list.quads.size())}};
  };
  const auto partsWith = [&](int firstDrawn) {
    Damage damage;
    place(0);
    damage.Update(list, view, firstDrawn);
    place(1);
    return damage.Update(list, view, firstDrawn).size();
  };
  // Drawn into the parts, the washes make each pixel that a join adds cost nine; kept as a picture, one.
  EXPECT_EQ(partsWith(0), 2u);
  EXPECT_EQ(partsWith(kWashes), 1u);
  // With two washes drawn into the parts a pixel costs three, and the flakes are still joined.
  EXPECT_EQ(partsWith(kWashes - 2), 1u);
}

TEST(Damage, TakesOnlyThePixelsThatTheQuadsWhichDifferReachWithinATile) {
  const Vec2 view{640, 360};
  const Rect whole = Rect::Between({}, view);
  struct Quads {
    std::vector<Rect> rects;
    /// Those from this one on are drawn in a batch of their own, clipped.
    std::size_t clipped = 99;
    Rect clip;
  };
  struct Case {
    const char* what;
    Quads before;
    Quads after;
    /// Whole pixels that must be drawn again; no more than `most` pixels may be.
    Rect changed;
    float most;
  };
  // A backdrop under everything, and a wide bar over the middle of the tiles near the flake.
  const Rect backdrop = whole;
  const Rect bar{90, 102, 40, 2};
  const Case cases[] = {
      {"a flake moves by part of a pixel",
       {{backdrop, {100.5f, 100.5f, 4, 4}, bar}},
       {{backdrop, {100.75f, 101.5f, 4, 4}, bar}},
       {100, 100, 5, 6},
       6 * 6},
      {"a flake appears", {{backdrop, bar}}, {{backdrop, {120, 110, 3, 3}, bar}}, {120, 110, 3, 3}, 9},
      {"a flake goes", {{backdrop, {120, 110, 3, 3}, bar}}, {{backdrop, bar}}, {120, 110, 3, 3}, 9},
      {"a flake goes across a tile's edge",
       {{backdrop, {14, 14, 4, 4}}},
       {{backdrop, {15, 15, 4, 4}}},
       {14, 14, 5, 5},
       25},
      {"the bar moves, and reaches past the flake",
       {{backdrop, {100, 100, 4, 4}, bar}},
       {{backdrop, {100, 100, 4, 4}, {90, 103, 40, 2}}},
       {90, 102, 40, 3},
       40 * 3 + 2 * Damage::kPixelsPerPart},
      {"the flake's batch is clipped anew",
       {{backdrop, {100, 100, 4, 4}, bar}, 1, whole},
       {{backdrop, {100, 100, 4, 4}, bar}, 1, {0, 0, 102, 360}},
       {100, 100, 4, 4},
       40 * 4 + 2 * Damage::kPixelsPerPart},
  };
  const auto place = [&](DrawList& list, const Quads& quads) {
    list.quads.clear();
    list.batches.clear();
    for (std::size_t i = 0; i < quads.rects.size(); ++i) {
      const Rect clip = i < quads.clipped ? whole : quads.clip;
      if (list.batches.empty() || list.batches.back().clip != clip) {
        list.batches.push_back({.clip = clip, .firstQuad = static_cast<int>(i)});
      }
      ++list.batches.back().quads;
      list.quads.push_back(MakeQuad(quads.rects[i], {0, 0, 1, 1}));
    }
  };
  for (const Case& each : cases) {
    DrawList list;
    list.pageSizes = {{64, 64}};
    Damage damage;
    place(list, each.before);
    damage.Update(list, view);
    place(list, each.after);
    const std::vector<Rect>& parts = damage.Update(list, view);
    float area = 0;
    for (const Rect& part : parts) area += part.width * part.height;
    EXPECT_LE(area, each.most) << each.what;
    for (float y = each.changed.y; y < each.changed.Max().y; ++y) {
      for (float x = each.changed.x; x < each.changed.Max().x; ++x) {
        EXPECT_TRUE(std::ranges::any_of(parts, [&](const Rect& part) { return part.Contains({x + 0.5f, y + 0.5f}); }))
            << each.what << ": " << x << ", " << y;
      }
    }
  }
}

TEST(Damage, WhatMovesUnderAnOpaqueCoverChangesNoTile) {
  const Vec2 view{640, 360};
  struct Case {
    const char* what;
    Color color;
    PictureStyle style;
    /// Where the flake is, from the middle of the cover, which is 900 by 600 on the canvas.
    Vec2 flake;
    bool seen;
  };
  const Case cases[] = {
      {"opaque", kRed, {}, {}, false},
      {"opaque, near its edge", kRed, {}, {-380, 0}, false},
      {"opaque, half beyond its edge", kRed, {}, {-450, 0}, true},
      {"rounded, under its middle", kRed, {.cornerRadius = 100}, {}, false},
      {"rounded, under its corner", kRed, {.cornerRadius = 100}, {-420, 270}, true},
      {"translucent", kRed.WithAlpha(0.99f), {}, {}, true},
      {"a soft edge all round", kRed, {.blur = 400}, {}, true},
      {"a sprite with its clear margin",
       Color{},
       {.sprite = Sprite::FromBytes(kRedOverBlue), .fit = SpriteFit::Stretch},
       {},
       true},
  };
  for (const Case& each : cases) {
    Stage stage;
    stage.SetScreenSize(view);
    Node& flake = AddNode(Stage::Root(), each.flake, {30, 30});
    flake.Add<Picture>(kWhite, PictureStyle{.cornerRadius = kFullyRound});
    AddNode(Stage::Root(), {}, {900, 600}).Add<Picture>(each.color, each.style);
    FrameBuilder builder;
    Damage damage;
    damage.Update(builder.Build(stage, view), view);
    flake.SetAnchoredPosition(each.flake + Vec2{24, -12});
    EXPECT_EQ(!damage.Update(builder.Build(stage, view), view).empty(), each.seen) << each.what;
  }
}

TEST(Atlas, TellsWhereARegionIsOpaqueFromItsPixels) {
  Atlas atlas;
  const Bitmap opaque(8, 8, Pixel::From(kRed));
  Bitmap holed = opaque;
  holed.At(5, 2) = Pixel::From(kRed.WithAlpha(0.99f));
  const AtlasRegion whole = atlas.Get({AtlasKey::Kind::Sprite, 1, {8, 8}}, [&] { return PlacedBitmap{opaque}; });
  const AtlasRegion one = atlas.Get({AtlasKey::Kind::Sprite, 2, {8, 8}}, [&] { return PlacedBitmap{holed}; });
  // Texels counted from the region's top left corner.
  const auto part = [](const AtlasRegion& region, Rect texels) {
    const Vec2 perTexel{region.uv.width / region.size.x, region.uv.height / region.size.y};
    return Rect{region.uv.x + texels.x * perTexel.x, region.uv.y + texels.y * perTexel.y, texels.width * perTexel.x,
                texels.height * perTexel.y};
  };
  EXPECT_TRUE(atlas.IsOpaque(whole.page, part(whole, {1, 1, 6, 6})));
  EXPECT_TRUE(atlas.IsOpaque(whole.page, part(whole, {4.5f, 4.5f, 0, 0})));
  // Filtering at the region's edge mixes in its clear margin.
  EXPECT_FALSE(atlas.IsOpaque(whole.page, whole.uv));
  EXPECT_FALSE(atlas.IsOpaque(one.page, part(one, {1, 1, 6, 6})));
  // Filtering mixes the translucent texel into the points within a texel of its centre, and into no other.
  EXPECT_TRUE(atlas.IsOpaque(one.page, part(one, {1, 1, 3.4f, 6})));
  EXPECT_FALSE(atlas.IsOpaque(one.page, part(one, {1, 1, 3.6f, 6})));
  EXPECT_TRUE(atlas.IsOpaque(one.page, part(one, {1, 4, 6, 3})));
  const AtlasRegion solid = atlas.Solid();
  EXPECT_TRUE(atlas.IsOpaque(solid.page, solid.uv));
}

TEST(Atlas, KnowsTheCircleBeyondWhichALargePictureIsClear) {
  Atlas atlas;
  // A disc of radius 100 in a square of 256, a full square of the same size, and a small disc.
  const auto disc = [](int side, float radius) {
    Bitmap bitmap(side, side, {255, 255, 255, 0});
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        if (std::hypot(x + 0.5f - side / 2.0f, y + 0.5f - side / 2.0f) <= radius) bitmap.At(x, y) = {255, 255, 255, 9};
      }
    }
    return bitmap;
  };
  const AtlasRegion round =
      atlas.Get({AtlasKey::Kind::Sprite, 1, {256, 256}}, [&] { return PlacedBitmap{disc(256, 100)}; });
  const AtlasRegion square =
      atlas.Get({AtlasKey::Kind::Sprite, 2, {256, 256}}, [] { return PlacedBitmap{Bitmap(256, 256, {9, 9, 9, 9})}; });
  const AtlasRegion small =
      atlas.Get({AtlasKey::Kind::Sprite, 3, {64, 64}}, [&] { return PlacedBitmap{disc(64, 20)}; });
  const std::optional<Atlas::Clearing> clearing = atlas.ClearBeyond(round.page, round.uv);
  ASSERT_TRUE(clearing);
  EXPECT_NEAR(clearing->center.x, round.uv.Center().x, 1e-6f);
  EXPECT_NEAR(clearing->center.y, round.uv.Center().y, 1e-6f);
  // The farthest texel centre within the disc, from the middle.
  EXPECT_NEAR(clearing->radius, 100, 0.8f);
  EXPECT_LE(clearing->radius, 100);
  EXPECT_EQ(clearing->pageSize, Vec2(2048, 2048));
  EXPECT_FALSE(atlas.ClearBeyond(square.page, square.uv));
  EXPECT_FALSE(atlas.ClearBeyond(small.page, small.uv));
}

TEST(Atlas, TellsWhereAPageIsPlainWhiteForEveryPointThatFilteringSamples) {
  Bitmap pixels(8, 8, {255, 255, 255, 255});
  pixels.At(5, 5) = {255, 255, 254, 255};
  pixels.At(1, 6) = {255, 255, 255, 254};
  PlainTexels plain;
  plain.AddPage(16, 16);
  plain.Note(0, 4, 2, pixels);
  const auto spot = [](float x, float y, float side = 0) { return Rect{x / 16, y / 16, side / 16, side / 16}; };
  // Texel centres lie at halves: a point mixes the texels whose centres lie within one texel of it.
  EXPECT_TRUE(plain.Covers(0, spot(6, 4)));
  EXPECT_TRUE(plain.Covers(0, spot(5.2f, 3.1f, 0.9f)));
  EXPECT_FALSE(plain.Covers(0, spot(5.2f, 3.1f, 2)));
  EXPECT_TRUE(plain.Covers(0, spot(8.4f, 6.5f)));
  EXPECT_FALSE(plain.Covers(0, spot(8.6f, 6.5f)));
  // The rasteriser strays a little from the corners given.
  EXPECT_FALSE(plain.Covers(0, spot(8.49f, 6.5f)));
  EXPECT_FALSE(plain.Covers(0, spot(6, 8.6f)));
  // Beyond the pixels noted, and beyond the page.
  EXPECT_FALSE(plain.Covers(0, spot(4.4f, 4)));
  EXPECT_FALSE(plain.Covers(0, spot(6, 10)));
  EXPECT_FALSE(plain.Covers(1, spot(6, 4)));
  EXPECT_FALSE(plain.Covers(0, {NAN, 0, 0, 0}));
}

TEST(Atlas, KnowsWhereItPlacedTheWhiteOfShapesOnEveryPageUntilItStartsAfresh) {
  Atlas atlas;
  atlas.BeginFrame(720);
  const Bitmap white(6, 6, Pixel::From(kWhite));
  const AtlasRegion corner = atlas.Get({AtlasKey::Kind::Corner, 1}, [&] { return PlacedBitmap{white}; });
  const AtlasRegion wide =
      atlas.Get({AtlasKey::Kind::Solid, 2}, [&] { return PlacedBitmap{Bitmap(1500, 4, Pixel::From(kWhite))}; });
  const AtlasRegion solid = atlas.Solid();
  DrawList list;
  atlas.EndFrame(list);
  // A point given in texels from the region's top left corner.
  const auto at = [](const AtlasRegion& region, Vec2 texels) {
    return Rect::Around(
        region.uv.Min() + texels * Vec2{region.uv.width / region.size.x, region.uv.height / region.size.y}, {});
  };
  ASSERT_NE(wide.page, corner.page);
  EXPECT_TRUE(list.plain->Covers(wide.page, at(wide, {750, 2})));
  EXPECT_TRUE(list.plain->Covers(solid.page, solid.uv));
  // Filtering mixes the clear margin into the points less than half a texel inside the edge.
  EXPECT_TRUE(list.plain->Covers(corner.page, at(corner, {0.6f, 0.6f})));
  EXPECT_TRUE(list.plain->Covers(corner.page, at(corner, {5.4f, 5.4f})));
  EXPECT_FALSE(list.plain->Covers(corner.page, at(corner, {5.6f, 3})));
  EXPECT_FALSE(list.plain->Covers(corner.page, at(corner, {3, 0.4f})));

  atlas.BeginFrame(721);
  const AtlasRegion red =
      atlas.Get({AtlasKey::Kind::Corner, 3}, [&] { return PlacedBitmap{Bitmap(6, 6, Pixel::From(kRed))}; });
  DrawList next;
  atlas.EndFrame(next);
  ASSERT_EQ(red.uv, corner.uv);
  EXPECT_FALSE(next.plain->Covers(red.page, at(red, {3, 3})));
}

/// One stage in a window that keeps its frames and in one that draws them whole. Letterboxed by default, so that the
/// view lies below the window's top.
struct PartlyAndWholly {
  explicit PartlyAndWholly(int width = 480, int height = 401)
      : keeping{{.width = width, .height = height, .offscreen = true, .keepFrames = true}},
        whole{{.width = width, .height = height, .offscreen = true}} {
    stage.Background = kBlue;
    stage.SetScreenSize(keeping.View().Size());
  }
  void Frame() {
    stage.RunFrame(0, [&] {
      partly.Draw(stage);
      wholly.Draw(stage);
    });
  }
  int Differing() const {
    const Bitmap shown = keeping.Screenshot();
    const Bitmap expected = whole.Screenshot();
    int differing = 0;
    for (int y = 0; y < shown.Height(); ++y) {
      for (int x = 0; x < shown.Width(); ++x) differing += shown.At(x, y) != expected.At(x, y);
    }
    return differing;
  }
  float Changed() const {
    float changed = 0;
    for (const Rect& part : partly.Changed()) changed += part.width * part.height;
    return changed;
  }

  Window keeping;
  Window whole;
  Renderer partly{keeping};
  Renderer wholly{whole};
  Stage stage;
};

TEST(Drawing, DrawsOnlyWhatChangedAndThatLooksTheSameAsAWholeFrame) {
  PartlyAndWholly windows;
  Node& root = Stage::Root();
  AddNode(root, {-500, 200}, {600, 300})
      .Add<Picture>(kRed, PictureStyle{.cornerRadius = 60, .shadow = {kBlack, {0, -8}, 20}});
  Node& moving = AddNode(root, {}, {160, 160});
  moving.Add<Picture>(kRed.WithAlpha(0.5f), PictureStyle{.cornerRadius = kFullyRound});
  Node& clipped = AddNode(root, {400, -200}, {300, 300});
  clipped.Add<Clip>();
  auto& label = AddNode(clipped, {100, 100}, {400, 400}).Add<Label>("Ab", TextStyle{.size = 200}, kBlack);

  windows.Frame();
  EXPECT_EQ(windows.partly.Changed(), (std::vector{Rect{0, 0, 480, 401}}));
  moving.SetAnchoredPosition({300, -100});
  label.SetColor(kRed);
  windows.Frame();
  ASSERT_FALSE(windows.partly.Changed().empty());
  EXPECT_LT(windows.Changed(), 480 * 270 / 2);
  EXPECT_EQ(windows.Differing(), 0);

  windows.Frame();
  EXPECT_TRUE(windows.partly.Changed().empty());
}

TEST(Drawing, DrawsWhatMovesOverAKeptPictureOfWhatStaysAndThatLooksTheSameAsAWholeFrame) {
  PartlyAndWholly windows;
  Node& root = Stage::Root();
  // Layers over the whole view that stay, under a disc that moves every frame and a shape over it.
  for (const Color color : {kRed.WithAlpha(0.4f), kGreen.WithAlpha(0.3f), kWhite.WithAlpha(0.2f)}) {
    AddNode(root, {}, {1900, 1060}).Add<Picture>(color, PictureStyle{.cornerRadius = 90});
  }
  Node& moving = AddNode(root, {}, {150, 150});
  moving.Add<Picture>(kWhite.WithAlpha(0.7f), PictureStyle{.cornerRadius = kFullyRound});
  Node& over = AddNode(root, {200, 50}, {300, 300});
  over.Add<Picture>(kBlack.WithAlpha(0.5f), PictureStyle{.cornerRadius = 40});
  for (int frame = 0; frame < 24; ++frame) {
    moving.SetAnchoredPosition({frame * 37.3f - 400, frame * 13.1f - 150});
    // Then what was kept is no longer what lies beneath.
    if (frame == 18) over.SetSiblingIndex(0);
    windows.Frame();
    ASSERT_EQ(windows.Differing(), 0) << "frame " << frame;
    // Beside the first frame, the one that keeps the picture and the one that drops it.
    if (frame != 0 && frame != 9 && frame != 18) EXPECT_LT(windows.Changed(), 480 * 270 / 2) << "frame " << frame;
  }
}

TEST(Drawing, KeepsAPictureOfALightThatCoversTheViewOnceInCellsWhoseEdgesFallBetweenPixels) {
  // At this size the edges of the backdrop's light's cells fall between pixels, and the areas of their bounds add up
  // to a hair less than the view's.
  PartlyAndWholly windows(1280, 720);
  Node& root = Stage::Root();
  AddNode(root, {}, {1920, 1080})
      .Add<Picture>(kWhite, PictureStyle{.gradient = {.alphaKeys = {{1, 0}, {0, 0.8f}}},
                                         .gradientShape = GradientShape::Radial,
                                         .gradientCenter = {0.5f, 1},
                                         .gradientRadius = {0.7f, 1.25f}});
  Node& moving = AddNode(root, {}, {150, 150});
  moving.Add<Picture>(kRed.WithAlpha(0.7f), PictureStyle{.cornerRadius = kFullyRound});
  int whole = 0;
  for (int frame = 0; frame < 16; ++frame) {
    moving.SetAnchoredPosition({frame * 31.3f - 300, frame * 7.1f});
    windows.Frame();
    ASSERT_EQ(windows.Differing(), 0) << "frame " << frame;
    // Beside the first frame, only the one that keeps the picture is drawn whole.
    if (frame > 0) whole += windows.Changed() >= 1280 * 720;
  }
  EXPECT_EQ(whole, 1);
}

TEST(Drawing, DrawsWhatTakesNewPixelsOfTheAtlasIntoItsPartAsAWholeFrameWouldToTheBit) {
  PartlyAndWholly windows;
  Node& root = Stage::Root();
  for (const Color wash : {kGreen.WithAlpha(0.4f), kBlue.WithAlpha(0.3f)}) {
    AddNode(root, {}, {1920, 1080}).Add<Picture>(wash, PictureStyle{.cornerRadius = 90});
  }
  AddNode(root, {-300, 0}, {600, 400}).Add<Picture>(kRed, PictureStyle{.cornerRadius = 60});
  // A count with new digits and a badge that grows, each of which puts new pixels into the atlas.
  Label& count = AddNode(root, {-300, 0}, {560, 300}).Add<Label>("", TextStyle{.size = 60}, kWhite);
  Node& badge = AddNode(root, {400, 100}, {80, 80});
  badge.Add<Picture>(kWhite, PictureStyle{.sprite = Sprite::Emoji("💣")});
  const float view = windows.keeping.PixelSize().x * windows.keeping.PixelSize().y;
  for (int frame = 0; frame < 30; ++frame) {
    count.SetText(fmt::format("{} {}", frame * 7919 % 1000, frame % 2 ? "OK" : "go"));
    count.EditStyle().size = 60 + frame * 3;
    badge.SetSize(Vec2{80, 80} * (1 + frame * 0.1f));
    windows.Frame();
    ASSERT_EQ(windows.Differing(), 0) << "frame " << frame;
    // Only the first frame, and the one that keeps a picture, are drawn whole.
    if (frame > 10) EXPECT_LT(windows.Changed(), view / 2) << "frame " << frame;
  }
}

TEST(Drawing, DrawsFallingSnowUnderAndOverWhatStaysAsAWholeFrameWouldToTheBit) {
  PartlyAndWholly windows;
  Node& root = Stage::Root();
  for (const Color color : {kRed.WithAlpha(0.4f), kGreen.WithAlpha(0.3f)}) {
    AddNode(root, {}, {1900, 1060}).Add<Picture>(color, PictureStyle{.cornerRadius = 90});
  }
  // Flakes of a few sizes and shades, some close together, under a translucent panel with a caption that stays, and
  // one over it.
  std::vector<Node*> flakes;
  for (int i = 0; i < 40; ++i) {
    const float side = 12.0f + i % 4 * 9;
    Node& flake = AddNode(root, {}, {side, side});
    flake.Add<Picture>(kWhite.WithAlpha(0.4f + i % 3 * 0.3f), PictureStyle{.cornerRadius = kFullyRound});
    flakes.push_back(&flake);
  }
  Node& panel = AddNode(root, {-100, 0}, {700, 500});
  panel.Add<Picture>(kBlack.WithAlpha(0.6f), PictureStyle{.cornerRadius = 40});
  AddNode(panel, {}, {600, 200}).Add<Label>("Snow", TextStyle{.size = 120}, kWhite.WithAlpha(0.8f));
  Node& over = AddNode(root, {}, {30, 30});
  over.Add<Picture>(kWhite.WithAlpha(0.7f), PictureStyle{.cornerRadius = kFullyRound});
  const auto place = [&](int frame) {
    for (int i = 0; i < std::ssize(flakes); ++i) {
      const float x = static_cast<float>(i * 197 % 1700) - 850 + (i < 8 ? 0 : frame * 1.5f);
      const float y = 480 - static_cast<float>(i * 89 % 960) - frame * (2 + i % 3);
      flakes[i]->SetAnchoredPosition({i < 8 ? -400 + i * 40.0f : x, y});
    }
    over.SetAnchoredPosition({-300 + frame * 7.0f, -100 + frame * 3.0f});
  };
  for (int frame = 0; frame < 30; ++frame) {
    place(frame);
    windows.Frame();
    ASSERT_EQ(windows.Differing(), 0) << "frame " << frame;
    if (frame > 12) {
      EXPECT_LT(windows.partly.Changed().size(), flakes.size()) << "frame " << frame;
      EXPECT_LT(windows.Changed(), 480 * 270 * 0.9f) << "frame " << frame;
    }
  }
}

/// Lists made at random, frame after frame: translucent and opaque quads, turned ones, additive batches and clips,
/// opaque ones that hide what lies beneath, ones that sample only plain white among those that sample the pattern,
/// some moving a pixel or two, some leaping, a still frame now and then, and a change under what is kept; for some, a
/// new background every few frames, still ones among them, and once with an atlas that starts afresh. Each frame
/// drawn in parts must look as the same list drawn whole.
TEST(Drawing, RandomListsDrawnInPartsLookAsWholeFramesToTheBit) {
  struct Item {
    Rect rect;
    Rect uv;
    Pixel color;
    float turn = 0;
    bool moves = false;
  };
  struct Group {
    Rect clip;
    bool additive = false;
    std::vector<Item> items;
  };
  for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u}) {
    const bool steps = seed > 6;
    PartlyAndWholly windows;
    const Vec2 view = windows.keeping.View().Size();
    std::mt19937 random(seed);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    const auto chance = [&](float odds) { return between(0, 1) < odds; };
    const auto snapped = [&](float value) { return chance(0.3f) ? std::round(value / 16) * 16 : value; };
    const auto item = [&](bool big) {
      const Vec2 size = big ? Vec2{between(200, view.x), between(150, view.y)}
                            : Vec2{between(1, chance(0.2f) ? 300 : 40), between(1, chance(0.2f) ? 300 : 40)};
      // The page's left half is opaque, so a quad that shows only it and is opaque itself hides what lies beneath. Its
      // bottom left corner is plain white, and a quad that shows a spot of it alone is drawn without the page.
      const bool white = chance(0.3f);
      const bool solid = white || chance(0.3f);
      const float u = solid ? between(0.05f, 0.3f) : between(0, 0.7f);
      const float v = white ? between(0.8f, 0.9f) : between(0, 0.7f);
      const auto channel = [&] { return static_cast<std::uint8_t>(between(0, 255)); };
      const std::uint8_t alpha = chance(0.3f) ? 255 : channel();
      const Rect uv = white
                          ? Rect{u, v, 0.01f, 0.01f}
                          : Rect{u, v, solid ? between(0.02f, 0.4f - u) : between(0.05f, 1 - u), between(0.05f, 1 - v)};
      return Item{{snapped(between(-50, view.x)), snapped(between(-50, view.y)), size.x, size.y},
                  uv,
                  {channel(), channel(), channel(), alpha},
                  chance(0.2f) ? between(-1, 1) : 0,
                  chance(0.5f)};
    };
    std::vector<Group> groups;
    // What stays: washes over the whole view, enough for a picture to be kept under the rest.
    groups.push_back({Rect::Between({}, view)});
    for (int i = 0; i < 4; ++i) groups.back().items.push_back(item(true));
    groups.back().items[0].rect = Rect::Between({-10, -10}, view + Vec2{10, 10});
    for (int group = 0; group < 5; ++group) {
      const Rect clip = chance(0.5f) ? Rect::Between({}, view)
                                     : Rect{std::round(between(0, view.x / 2)), std::round(between(0, view.y / 2)),
                                            std::round(between(16, view.x / 2)), std::round(between(16, view.y / 2))};
      groups.push_back({clip, chance(0.3f)});
      for (int i = 0, count = static_cast<int>(between(1, 30)); i < count; ++i) {
        groups.back().items.push_back(item(false));
      }
    }
    groups[1].items.front().moves = false;

    Bitmap page(64, 64);
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        page.At(x, y) = {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4),
                         static_cast<std::uint8_t>((x ^ y) * 4),
                         static_cast<std::uint8_t>(x < 32 ? 255 : (x * y) % 256)};
        if (x < 32 && y >= 48) page.At(x, y) = {255, 255, 255, 255};
      }
    }
    DrawList list;
    list.background = {30, 40, 50, 255};
    list.pageSizes = {{64, 64}};
    list.uploads.push_back({0, 0, 0, page});
    auto plain = std::make_shared<PlainTexels>();
    plain->AddPage(64, 64);
    plain->Note(0, 0, 0, page);
    list.plain = plain;
    for (int frame = 0; frame < 40; ++frame) {
      const bool still = frame > 10 && chance(0.15f);
      if (!still) {
        for (std::size_t group = 1; group < groups.size(); ++group) {
          for (Item& each : groups[group].items) {
            if (each.moves) {
              each.rect = {each.rect.x + between(-2, 2), each.rect.y + between(0, 3), each.rect.width,
                           each.rect.height};
            }
            if (chance(0.01f)) each = item(false);
          }
        }
        if (chance(0.05f)) std::swap(groups[1 + random() % 5].items.front(), groups[1 + random() % 5].items.back());
        // A change among what stays drops the picture.
        if (frame == 25) groups[0].items[2].color.a ^= 0x40;
      }
      const bool step = steps && frame % 5 == 4;
      if (step)
        list.background = {static_cast<std::uint8_t>(30 + frame * 5), 40, static_cast<std::uint8_t>(250 - frame * 5),
                           255};
      list.freshAtlas = step && frame == 34;
      list.quads.clear();
      list.batches.clear();
      list.covers.clear();
      for (const Group& group : groups) {
        list.batches.push_back({.page = 0,
                                .additive = group.additive,
                                .clip = group.clip,
                                .firstQuad = static_cast<int>(list.quads.size()),
                                .quads = static_cast<int>(group.items.size())});
        for (const Item& each : group.items) {
          Quad quad = MakeQuad(each.rect, each.uv, each.color.ToColor());
          const Vec2 center = each.rect.Center();
          for (Vertex& corner : quad) {
            const Vec2 from = corner.position - center;
            corner.position = center + Vec2{from.x * std::cos(each.turn) - from.y * std::sin(each.turn),
                                            from.x * std::sin(each.turn) + from.y * std::cos(each.turn)};
          }
          // Turned ones hide an upright rectangle within them.
          if (!group.additive && each.uv.Max().x < 0.45f) {
            const Rect hides = OpaqueArea(quad).Intersection(group.clip).Intersection(Rect::Between({}, view));
            if (!hides.IsEmpty()) list.covers.push_back({static_cast<int>(list.quads.size()), hides});
          }
          list.quads.push_back(quad);
        }
      }
      windows.partly.Submit(list);
      windows.wholly.Submit(list);
      list.uploads.clear();
      ASSERT_EQ(windows.Differing(), 0) << "seed " << seed << ", frame " << frame;
      if (still && !step) EXPECT_TRUE(windows.partly.Changed().empty()) << "seed " << seed << ", frame " << frame;
    }
  }
}

/// A frame of many clipped calls without a kept picture is handed to a software driver in runs, so that it holds fewer
/// records of its state; each run is drawn over what the runs before it left, as one frame drawn at once would be.
TEST(Drawing, DrawsAFrameOfManyClippedCallsInRunsAsAWholeFrameWouldToTheBit) {
  PartlyAndWholly windows;
  const Vec2 view = windows.keeping.View().Size();
  Bitmap page(16, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      page.At(x, y) = {static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16),
                       static_cast<std::uint8_t>((x ^ y) * 16), static_cast<std::uint8_t>(40 + x * y)};
    }
  }
  DrawList list;
  list.background = {30, 40, 50, 255};
  list.pageSizes = {{16, 16}};
  list.uploads.push_back({0, 0, 0, page});
  // Cells of a grid, each clipped to itself, with shapes that reach over its edges into the cells around it.
  constexpr int kColumns = 10;
  constexpr int kRows = 8;
  const Vec2 cell{view.x / kColumns, view.y / kRows};
  for (int frame = 0; frame < 12; ++frame) {
    list.quads.clear();
    list.batches.clear();
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        const int index = row * kColumns + column;
        const Rect clip{std::round(column * cell.x), std::round(row * cell.y), std::round(cell.x), std::round(cell.y)};
        list.batches.push_back({.page = 0,
                                .additive = index % 3 == 0,
                                .clip = clip,
                                .firstQuad = static_cast<int>(list.quads.size()),
                                .quads = 2});
        // Every other cell's shapes drift, so that later frames are drawn in many parts, with no picture kept.
        const float drift = index % 2 == 0 ? static_cast<float>(frame) * 1.5f : 0;
        const Vec2 corner = clip.Min() + Vec2{drift - 10, drift * 0.5f - 8};
        const auto shade = static_cast<std::uint8_t>(index * 3);
        list.quads.push_back(MakeQuad({corner.x, corner.y, cell.x + 20, cell.y + 16}, {0, 0, 1, 1},
                                      Pixel{shade, 200, 90, 180}.ToColor()));
        list.quads.push_back(MakeQuad({corner.x + 6, corner.y + 4, cell.x / 2, cell.y / 2}, {0.25f, 0.25f, 0.5f, 0.5f},
                                      Pixel{90, shade, 220, 255}.ToColor()));
      }
    }
    windows.partly.Submit(list);
    windows.wholly.Submit(list);
    list.uploads.clear();
    ASSERT_EQ(windows.Differing(), 0) << "frame " << frame;
  }
}

/// Quads that sample only plain white are drawn without their page, and must look as they would with it: shaded
/// corner by corner, translucent, turned, added, clipped, large and small, one over another, and among quads that
/// sample the page's pattern, which are drawn apart from them.
TEST(Drawing, DrawsWhatSamplesOnlyPlainWhiteWithoutItsPageToTheBit) {
  Window plainly({.width = 480, .height = 401, .offscreen = true});
  Window sampling({.width = 480, .height = 401, .offscreen = true});
  Renderer withoutPage(plainly);
  Renderer withPage(sampling);
  const Vec2 view = plainly.View().Size();
  std::mt19937 random(7);
  const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
  const auto channel = [&] { return static_cast<std::uint8_t>(between(0, 255)); };

  DrawList list;
  list.background = {30, 40, 50, 255};
  list.pageSizes = {{16, 16}};
  // The left half is plain white, the right half a pattern.
  Bitmap page(16, 16, {255, 255, 255, 255});
  for (int y = 0; y < 16; ++y) {
    for (int x = 8; x < 16; ++x)
      page.At(x, y) = {static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16), 90, 200};
  }
  list.uploads.push_back({0, 0, 0, page});
  auto plain = std::make_shared<PlainTexels>();
  plain->AddPage(16, 16);
  plain->Note(0, 0, 0, list.uploads.back().bitmap);
  list.plain = plain;
  for (int group = 0; group < 6; ++group) {
    // Clips large enough for runs of plain white within them to be drawn without the page.
    const Rect clip = group % 2 ? Rect::Between({}, view) : Rect{40, 30, between(300, 440), between(260, 370)};
    list.batches.push_back({.page = 0,
                            .additive = group % 3 == 2,
                            .clip = clip,
                            .firstQuad = static_cast<int>(list.quads.size()),
                            .quads = 12});
    for (int i = 0; i < 12; ++i) {
      const float side = i % 4 == 0 ? between(2, 40) : between(64, 400);
      Quad quad = MakeQuad({between(-50, view.x), between(-50, view.y), side, between(0.5f, 1.5f) * side}, {});
      const float turn = i % 3 == 0 ? between(-1, 1) : 0;
      const Vec2 center = BoundsOf(quad).Center();
      // A point of the page, or a spot less than a texel across, in its white or, for one in six, its pattern: the
      // runs of white between are large enough to be drawn without the page.
      const Vec2 texel{i % 6 == 5 ? between(10, 14) : between(2, 5), between(4, 12)};
      const float spread = i % 2 ? 0.8f : 0;
      for (Vertex& corner : quad) {
        const Vec2 from = corner.position - center;
        corner.position = center + Vec2{from.x * std::cos(turn) - from.y * std::sin(turn),
                                        from.x * std::sin(turn) + from.y * std::cos(turn)};
        corner.uv = (texel + Vec2{between(0, spread), between(0, spread)}) / 16;
        corner.color = {channel(), channel(), channel(), i % 5 == 0 ? std::uint8_t{255} : channel()};
      }
      list.quads.push_back(quad);
    }
  }
  DrawList textured = list;
  textured.plain = nullptr;
  // Twice: what one frame leaves set must not change the next.
  for (int frame = 0; frame < 2; ++frame) {
    withoutPage.Submit(list);
    withPage.Submit(textured);
  }

  const Bitmap shown = plainly.Screenshot();
  const Bitmap expected = sampling.Screenshot();
  int differing = 0;
  int painted = 0;
  for (int y = 0; y < shown.Height(); ++y) {
    for (int x = 0; x < shown.Width(); ++x) {
      differing += shown.At(x, y) != expected.At(x, y);
      painted += expected.At(x, y) != Pixel{30, 40, 50, 255};
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(painted, shown.Width() * shown.Height() / 2);
}

TEST(Drawing, DrawsWhatMovesUnderOpaqueShapesAsAWholeFrameWouldToTheBit) {
  PartlyAndWholly windows;
  Node& root = Stage::Root();
  AddNode(root, {}, {1900, 1060}).Add<Picture>(kGreen.WithAlpha(0.4f), PictureStyle{.cornerRadius = 90});
  // Flakes under and beside opaque panels: a rounded one with a shadow and a caption over it, one whose gradient
  // cuts it into cells, and one that a clip cuts in two.
  std::vector<Node*> flakes;
  for (int i = 0; i < 30; ++i) {
    Node& flake = AddNode(root, {}, {40.0f + i % 3 * 20, 40.0f + i % 3 * 20});
    flake.Add<Picture>(kWhite.WithAlpha(0.5f + i % 2 * 0.5f), PictureStyle{.cornerRadius = kFullyRound});
    flakes.push_back(&flake);
  }
  Node& panel = AddNode(root, {-300, 50}, {900, 700});
  panel.Add<Picture>(kRed, PictureStyle{.cornerRadius = 60, .shadow = {kBlack, {0, -8}, 20}});
  AddNode(panel, {}, {600, 200}).Add<Label>("Snow", TextStyle{.size = 120}, kWhite);
  AddNode(root, {550, 200}, {500, 400})
      .Add<Picture>(Color{},
                    PictureStyle{.gradient = Gradient::Of({kRed, kBlue}), .gradientShape = GradientShape::Radial});
  Node& clipped = AddNode(root, {550, -350}, {500, 200});
  clipped.Add<Clip>();
  AddNode(clipped, {0, -50}, {520, 300}).Add<Picture>(kBlue);
  const auto place = [&](int frame, bool hiddenOnly) {
    for (int i = 0; i < std::ssize(flakes); ++i) {
      // The first ten stay well inside the panels, the odd ones inside the rounded one.
      const Vec2 inside{i % 2 ? -300.0f : 550, i % 2 ? 50.0f : 200};
      const Vec2 anywhere{static_cast<float>(i * 197 % 1800) - 900, 500 - static_cast<float>(i * 89 % 1000)};
      const bool hidden = i < 10;
      if (hiddenOnly && (!hidden || i % 2 == 0)) continue;
      flakes[i]->SetAnchoredPosition(hidden ? inside + Vec2{(i - 5) * 20.0f + frame * 3, frame * -2.0f}
                                            : anywhere + Vec2{frame * 1.5f, frame * -3.0f});
    }
  };
  for (int frame = 0; frame < 24; ++frame) {
    place(frame, false);
    windows.Frame();
    ASSERT_EQ(windows.Differing(), 0) << "frame " << frame;
  }
  // What moves only under the rounded panel shows nothing new. (The gradient's cells are smaller than a tile.)
  for (int frame = 24; frame < 28; ++frame) {
    place(frame, true);
    windows.Frame();
    EXPECT_TRUE(windows.partly.Changed().empty()) << "frame " << frame;
    ASSERT_EQ(windows.Differing(), 0) << "frame " << frame;
  }
}

/// Washes over the whole view whose gradients cut them into cells, as a backdrop's are, so that a panel hides some of
/// them wholly, and a flake over them.
Node& AddCelledWashesAndAFlake(Node& root) {
  for (const Color color : {kRed.WithAlpha(0.4f), kGreen.WithAlpha(0.3f)}) {
    AddNode(root, {}, {1900, 1060})
        .Add<Picture>(Color{}, PictureStyle{.gradient = Gradient::Of({color, kWhite.WithAlpha(0.2f)}),
                                            .gradientShape = GradientShape::Radial});
  }
  Node& flake = AddNode(root, {}, {60, 60});
  flake.Add<Picture>(kWhite.WithAlpha(0.6f), PictureStyle{.cornerRadius = kFullyRound});
  return flake;
}

/// A frame drawn whole leaves out what an opaque panel hides, in the kept picture too: the picture must not be drawn
/// from where the panel no longer hides it.
TEST(Drawing, LeavesOutWhatAnOpaquePanelHidesAndDropsThePictureOnceItShows) {
  PartlyAndWholly windows;
  Node& root = Stage::Root();
  Node& flake = AddCelledWashesAndAFlake(root);
  Node& panel = AddNode(root, {-200, 0}, {900, 700});
  panel.Add<Picture>(kBlue, PictureStyle{.cornerRadius = 60});
  const Vec2 panelAway{500, 300};
  for (int frame = 0; frame < 30; ++frame) {
    // Beside the panel, so that each frame draws a part from the kept picture.
    flake.SetAnchoredPosition({400 + frame * 10.0f, frame * -12.0f + 200});
    // A new background draws the view whole and keeps a new picture; then the panel moves off what it hid, and back.
    if (frame == 12 || frame == 24) windows.stage.Background = frame == 12 ? kBlack : kRed;
    if (frame == 16 || frame == 26) panel.SetAnchoredPosition(frame == 16 ? panelAway : Vec2{-200, 0});
    if (frame == 20) panel.SetSize({300, 200});
    windows.Frame();
    ASSERT_EQ(windows.Differing(), 0) << "frame " << frame;
  }
}

/// A picture kept under an opaque card that moves every frame, as cards do over a table's cloth, is not dropped and
/// kept anew each frame, which would draw every frame whole. A frame drawn whole, as for an atlas that starts afresh
/// or a new size, does not change that.
TEST(Drawing, KeepsAPictureUnderAnOpaqueCardThatMovesEveryFrame) {
  PartlyAndWholly windows;
  const float view = windows.keeping.PixelSize().x * windows.keeping.PixelSize().y;
  Node& flake = AddCelledWashesAndAFlake(Stage::Root());
  Picture& card = AddNode(Stage::Root(), {}, {500, 700}).Add<Picture>(kRed, PictureStyle{.cornerRadius = 40});
  for (int frame = 0; frame < 52; ++frame) {
    card.GetNode().SetAnchoredPosition({-400 + frame * 9.0f, frame * -4.0f});
    flake.SetAnchoredPosition({500 - frame * 6.0f, frame * 5.0f - 200});
    // A new background drops the picture, and the one kept with it leaves out what the card hides again.
    if (frame == 24) windows.stage.Background = kBlack;
    if (frame == 40) windows.partly.DrawWholeNext();
    windows.Frame();
    ASSERT_EQ(windows.Differing(), 0) << "frame " << frame;
    if ((frame >= 12 && frame < 24) || (frame >= 27 && frame != 40)) {
      EXPECT_LT(windows.Changed(), view / 2) << "frame " << frame;
    }
  }
}

/// Such a picture still leaves out what an opaque panel within it hides, though nothing that the card above it hides.
TEST(Drawing, KeepsUnderAMovingCardAPictureThatLeavesOutOnlyWhatItsOwnPanelHides) {
  PartlyAndWholly windows;
  const float view = windows.keeping.PixelSize().x * windows.keeping.PixelSize().y;
  Node& root = Stage::Root();
  for (const Color color : {kRed.WithAlpha(0.4f), kGreen.WithAlpha(0.3f)}) {
    AddNode(root, {}, {1900, 1060})
        .Add<Picture>(Color{}, PictureStyle{.gradient = Gradient::Of({color, kWhite.WithAlpha(0.2f)}),
                                            .gradientShape = GradientShape::Radial});
  }
  AddNode(root, {500, 200}, {700, 500}).Add<Picture>(kBlue, PictureStyle{.cornerRadius = 60});
  Node& card = AddNode(root, {}, {500, 700});
  card.Add<Picture>(kRed, PictureStyle{.cornerRadius = 40});
  Node& flake = AddNode(root, {}, {60, 60});
  flake.Add<Picture>(kWhite.WithAlpha(0.6f), PictureStyle{.cornerRadius = kFullyRound});
  for (int frame = 0; frame < 30; ++frame) {
    card.SetAnchoredPosition({-500 + frame * 11.0f, frame * -5.0f + 100});
    flake.SetAnchoredPosition({-100 + frame * 6.0f, frame * 7.0f - 300});
    windows.Frame();
    ASSERT_EQ(windows.Differing(), 0) << "frame " << frame;
    if (frame >= 12) EXPECT_LT(windows.Changed(), view / 2) << "frame " << frame;
  }
}

/// A new background draws again only what no opaque shape hides, and keeps the picture from that: what lies outside
/// the parts is the panel and what was drawn over it, which every part drawn later from the picture draws again.
TEST(Drawing, DrawsANewBackgroundOnlyWhereNoOpaqueShapeHidesItAsAWholeFrameWould) {
  PartlyAndWholly windows;
  Node& root = Stage::Root();
  // An opaque block at the bottom of the picture, whose washes above it leave it untouched by the background.
  Node& block = AddNode(root, {-450, 200}, {900, 600});
  block.Add<Picture>(kGreen);
  block.SetActive(false);
  Node& under = AddCelledWashesAndAFlake(root);
  Node& panel = AddNode(root, {-100, 0}, {1200, 900});
  panel.Add<Picture>(kBlue, PictureStyle{.cornerRadius = 60});
  Node& over = AddNode(root, {}, {50, 50});
  over.Add<Picture>(kWhite.WithAlpha(0.8f), PictureStyle{.cornerRadius = kFullyRound});
  // A mark that stays on the block, over the picture: the view holds it, and the picture must not.
  AddNode(root, {-550, 250}, {120, 120}).Add<Picture>(kWhite.WithAlpha(0.5f), PictureStyle{.cornerRadius = 30});
  const float view = windows.keeping.View().width * windows.keeping.View().height;
  for (int frame = 0; frame < 64; ++frame) {
    // One flake crosses under the panel and one over it, in and out of what it hides, and later over the block.
    under.SetAnchoredPosition({frame * 19.0f - 450, frame * -7.0f + 150});
    over.SetAnchoredPosition(frame < 40 ? Vec2{350 - frame * 17.0f, frame * 9.0f - 200}
                                        : Vec2{(frame - 52) * 12.0f - 550, 250});
    const bool step = frame % 4 == 3;
    if (step) windows.stage.Background = Color::Bytes(20 + frame, 40, 90 - frame);
    // The panel moves off what it left out of the picture, shrinks, and goes.
    if (frame == 30) panel.SetAnchoredPosition({120, 40});
    if (frame == 38) panel.SetSize({500, 300});
    if (frame == 40) block.SetActive(true);
    if (frame == 44) panel.SetActive(false);
    windows.Frame();
    ASSERT_EQ(windows.Differing(), 0) << "frame " << frame;
    if (step && frame > 12 && frame < 38) {
      EXPECT_GT(windows.Changed(), 0) << "frame " << frame;
      EXPECT_LT(windows.Changed(), view * 0.7f) << "frame " << frame;
    }
  }
}

/// Steps of the background that come one a frame, each told the frame before, keep no picture until the last of them.
/// Every frame looks as a whole one does, also where the next frame does not bring what was told: a step told that does
/// not come, a step told to last that is followed by another, and steps that come untold.
TEST(Drawing, DrawsRunsOfNewBackgroundsAsWholeFramesWouldWhatEverTheNextWasToldToBe) {
  PartlyAndWholly windows;
  Node& root = Stage::Root();
  Node& under = AddCelledWashesAndAFlake(root);
  AddNode(root, {-100, 0}, {1200, 900}).Add<Picture>(kBlue, PictureStyle{.cornerRadius = 60});
  Node& over = AddNode(root, {}, {50, 50});
  over.Add<Picture>(kWhite.WithAlpha(0.8f), PictureStyle{.cornerRadius = kFullyRound});
  const auto shade = [](int step) { return Color::Bytes(20 + 3 * step, 60, 100 - 2 * step); };
  const auto steps = [](int frame) {
    return (frame >= 12 && frame < 18) || (frame >= 26 && frame < 30) || frame >= 40;
  };
  int step = 0;
  for (int frame = 0; frame < 50; ++frame) {
    under.SetAnchoredPosition({frame * 19.0f - 450, frame * -7.0f + 150});
    over.SetAnchoredPosition({700 - frame * 17.0f, frame * 9.0f - 200});
    if (steps(frame)) ++step;
    windows.stage.Background = shade(step);
    const int next = step + (steps(frame + 1) ? 1 : 0);
    switch (frame) {
      case 20:
        windows.stage.NextBackground = shade(step + 1);
        break;
      case 26:
        windows.stage.NextBackground = shade(step);
        break;
      case 33:
      case 42:
        windows.stage.NextBackground.reset();
        break;
      default:
        windows.stage.NextBackground = shade(next);
    }
    windows.Frame();
    ASSERT_EQ(windows.Differing(), 0) << "frame " << frame;
  }
}

/// The kept picture is left undrawn only where opaque shapes above hide it: a clip that cuts the panel, a turn or a
/// touch of translucency that makes it no longer hide anything drops the picture, and a second opaque shape that still
/// hides the place keeps it.
TEST(Drawing, KeepsAPictureLeftUndrawnOnlyWhileSomethingOpaqueAboveStillHidesThatPlace) {
  PartlyAndWholly windows;
  Node& root = Stage::Root();
  Node& flake = AddCelledWashesAndAFlake(root);
  Node& clip = AddNode(root, {-200, 0}, {1000, 800});
  clip.Add<Clip>();
  Node& panel = AddNode(clip, {}, {900, 700});
  Picture& look = panel.Add<Picture>(kBlue, PictureStyle{.cornerRadius = 60});
  Node& block = AddNode(root, {300, 0}, {500, 900});
  block.Add<Picture>(kGreen);
  // Each step follows a new picture, kept a few frames before it under a new background.
  const std::map<int, std::function<void()>> steps = {
      {14, [&] { clip.SetSize({700, 500}); }},
      {18, [&] { clip.SetSize({1000, 800}); }},
      {23, [&] { panel.SetAngle(1); }},
      {26, [&] { panel.SetAngle(0); }},
      {34, [&] { look.SetAlpha(0.99f); }},
      {37, [&] { look.SetAlpha(1); }},
      // A block wider than the panel over it, which then moves from under it, and the block away again.
      {44,
       [&] {
         block.SetAnchoredPosition({-200, 0});
         block.SetSize({1100, 900});
       }},
      {48, [&] { clip.SetAnchoredPosition({500, 100}); }},
      {52, [&] { block.SetAnchoredPosition({600, 0}); }},
      {56, [&] { clip.SetAnchoredPosition({-200, 0}); }},
  };
  for (int frame = 0; frame < 60; ++frame) {
    // Beside the panel, so that each frame draws a part from the kept picture.
    flake.SetAnchoredPosition({400 + frame * 7.0f, frame * -9.0f + 250});
    if (frame % 11 == 10) windows.stage.Background = frame % 2 ? kBlack : kRed;
    if (const auto step = steps.find(frame); step != steps.end()) step->second();
    windows.Frame();
    ASSERT_EQ(windows.Differing(), 0) << "frame " << frame;
    // The block still hides what the picture left undrawn, so the picture stays.
    if (frame == 48) EXPECT_LT(windows.Changed(), windows.keeping.PixelSize().x * windows.keeping.PixelSize().y / 2);
  }
}

/// A pill's straight halves and a turned card hide an upright part of what lies beneath them, and a part that a card
/// flying over the others hides much of is drawn in pieces.
TEST(Drawing, DrawsWhatMovesUnderAndOverPillsAndTurnedCardsAsAWholeFrameWouldToTheBit) {
  PartlyAndWholly windows;
  Node& root = Stage::Root();
  AddNode(root, {}, {1900, 1060}).Add<Picture>(kGreen.WithAlpha(0.4f), PictureStyle{.cornerRadius = 90});
  // Glows under a pill and under the cards, which they reach out of as they go.
  std::vector<Node*> glows;
  for (const float side : {360.0f, 640.0f, 60.0f, 60.0f}) {
    Node& glow = AddNode(root, {}, {side, side});
    glow.Add<Picture>(kWhite.WithAlpha(0.6f), PictureStyle{.cornerRadius = kFullyRound});
    glows.push_back(&glow);
  }
  const Vec2 pill{-200, 200};
  AddNode(root, pill, {1600, 800}).Add<Picture>(kRed, PictureStyle{.cornerRadius = kFullyRound});
  const Vec2 card{550, -150};
  const auto addCard = [&](Vec2 position, float degrees) -> Node& {
    Node& turned = AddNode(root, position, {600, 840});
    turned.SetAngle(degrees);
    turned.Add<Picture>(kBlue, PictureStyle{.cornerRadius = 40, .shadow = {kBlack.WithAlpha(0.5f), {0, -8}, 20}});
    AddNode(turned, {}, {300, 120}).Add<Label>("7", TextStyle{.size = 100}, kWhite);
    return turned;
  };
  for (const float degrees : {-14.0f, 6.0f}) addCard(card + Vec2{degrees * 10, 0}, degrees);
  Node& flying = addCard({-900, -300}, 9);
  for (int frame = 0; frame < 30; ++frame) {
    glows[0]->SetAnchoredPosition(pill + Vec2{frame * 40.0f - 600, frame * 12.0f - 100});
    glows[1]->SetAnchoredPosition(card + Vec2{frame * -20.0f + 300, frame * 20.0f - 300});
    flying.SetAnchoredPosition({frame * 50.0f - 900, frame * 10.0f - 300});
    windows.Frame();
    ASSERT_EQ(windows.Differing(), 0) << "frame " << frame;
  }
  // Well inside the pill's upper half and the upper card's middle, what moves shows nothing new.
  for (int frame = 0; frame < 4; ++frame) {
    glows[2]->SetAnchoredPosition(pill + Vec2{frame * 8.0f - 100, 200});
    glows[3]->SetAnchoredPosition(card + Vec2{60 + frame * 4.0f, frame * -6.0f});
    windows.Frame();
    if (frame > 0) EXPECT_TRUE(windows.partly.Changed().empty()) << "frame " << frame;
    ASSERT_EQ(windows.Differing(), 0) << "frame " << frame;
  }
}

/// Beams that fade on their way out from the middle of their square to sharp ends on a circle within it, so that
/// filtering spreads them a little beyond the last texels that are not clear.
Sprite Beams() {
  return Sprite::FromSvg(
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512"><defs>)svg"
      R"svg(<radialGradient id="g" gradientUnits="userSpaceOnUse" cx="256" cy="256" r="480">)svg"
      R"svg(<stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>)svg"
      R"svg(</defs><path d="M256 256L496 256A240 240 0 0 1 463.85 376ZM256 256L136 463.85A240 240 0 0 1 48.15 376Z)svg"
      R"svg(M256 256L136 48.15A240 240 0 0 1 256 16Z" fill="url(#g)"/></svg>)svg");
}

TEST(Drawing, APictureClearBeyondACircleLeavesEveryPixelBeyondItAsItWasHoweverItsQuadIsTurnedOrStretched) {
  Window window({.width = 640, .height = 360, .offscreen = true});
  Renderer renderer(window);
  Stage stage;
  stage.Background = kBlue;
  stage.SetScreenSize(window.View().Size());
  Node& disc = AddNode(Stage::Root(), {12.3f, -7.9f}, {900, 900});
  disc.Add<Picture>(kWhite, PictureStyle{.sprite = Beams()});
  const struct {
    float angle;
    Vec2 scale;
  } cases[] = {{0, {1, 1}}, {23.7f, {1, 1}}, {61, {1.3f, 0.8f}}, {200.5f, {-1.1f, 1.1f}}, {133, {0.55f, 0.7f}}};
  for (const auto& [angle, scale] : cases) {
    disc.SetAngle(angle);
    disc.SetScale(scale);
    std::vector<DrawList::Round> rounds;
    stage.RunFrame(0, [&] {
      const DrawList& list = renderer.List(stage);
      rounds = list.rounds;
      renderer.Submit(list);
    });
    ASSERT_EQ(rounds.size(), 1u) << angle;
    const DrawList::Round& round = rounds[0];
    const Bitmap shot = window.Screenshot();
    const Pixel background = shot.At(0, 0);
    int beyond = 0;
    int near = 0;
    for (int y = 0; y < shot.Height(); ++y) {
      for (int x = 0; x < shot.Width(); ++x) {
        const float distance = Distance(Vec2{x + 0.5f, y + 0.5f}, round.center);
        if (distance <= round.radius) {
          // The circle is not much wider than the beams: some of what lies just within it is drawn.
          near += distance > round.radius - 4 && shot.At(x, y) != background;
          continue;
        }
        beyond += shot.At(x, y) != background;
      }
    }
    EXPECT_EQ(beyond, 0) << angle;
    EXPECT_GT(near, 0) << angle;
  }
}

TEST(Drawing, DrawsATurningDiscOnASquareOnlyWithinItsCircleAsAWholeFrameWouldToTheBit) {
  PartlyAndWholly windows(1280, 720);
  Node& root = Stage::Root();
  for (const Color color : {kRed.WithAlpha(0.4f), kGreen.WithAlpha(0.3f)}) {
    AddNode(root, {}, {1900, 1060}).Add<Picture>(color, PictureStyle{.cornerRadius = 90});
  }
  // The beams turn a little every frame, as a winner's rays do, with a spark that flies through where the corners of
  // their square sweep, and another under them.
  const Sprite beams = Beams();
  Node& disc = AddNode(root, {100, 60}, {900, 900});
  disc.Add<Picture>(kWhite.WithAlpha(0.8f), PictureStyle{.sprite = beams});
  Node& outside = AddNode(root, {}, {24, 24});
  outside.Add<Picture>(kWhite, PictureStyle{.cornerRadius = kFullyRound});
  Node& inside = AddNode(root, {}, {24, 24});
  inside.Add<Picture>(kBlue, PictureStyle{.cornerRadius = kFullyRound});
  inside.SetSiblingIndex(disc.SiblingIndex());
  const Rect circle = Rect::Around({640 + 100 * 720 / 1080.0f, 360 - 60 * 720 / 1080.0f}, Vec2{640, 640});
  for (int frame = 0; frame < 40; ++frame) {
    disc.SetAngle(frame * 1.3f + 30);
    outside.SetAnchoredPosition({-200 + frame * 15.0f, -435});
    inside.SetAnchoredPosition({frame * 4.3f, frame * 2.1f});
    windows.Frame();
    ASSERT_EQ(windows.Differing(), 0) << "frame " << frame;
    if (frame < 12) continue;
    // Beside the sparks, only what lies within the beams' circle is drawn again, not the corners of their square.
    float beyond = 0;
    for (const Rect& part : windows.partly.Changed()) {
      const Rect within = part.Intersection(circle);
      beyond += part.width * part.height - (within.IsEmpty() ? 0 : within.width * within.height);
    }
    EXPECT_LT(beyond, 48 * 48) << "frame " << frame;
  }
}

TEST(Drawing, SpritesThatAreNoLongerShownLeaveTheAtlas) {
  Stage stage;
  FrameBuilder builder;
  auto& picture = AddNode(Stage::Root(), {}, {1100, 1100}).Add<Picture>();
  const std::string png = Bitmap(1100, 1100, Pixel::From(kRed)).EncodePng();
  std::size_t pages = 0;
  for (int download = 0; download < 12; ++download) {
    picture.SetSprite(Sprite::FromBytes(png));
    const DrawList& list = builder.Build(stage, {1920, 1080});
    ASSERT_EQ(list.batches.size(), 1u);
    ASSERT_LT(list.batches[0].page, std::ssize(list.pageSizes));
    ASSERT_LT(list.pageSizes.size(), 9u);
    // Each picture takes a page of its own until the atlas starts afresh, and the list must say when it does.
    EXPECT_EQ(list.freshAtlas, download == 0 || list.pageSizes.size() <= pages) << "download " << download;
    pages = list.pageSizes.size();
  }
}

}  // namespace
}  // namespace kib
