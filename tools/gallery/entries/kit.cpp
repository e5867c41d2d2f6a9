/*
 * Builds three pictures out of the kit's elements, as a sample of how they look together. Face,
 * Friend, Options and Question only describe their parts; the entries put them on the main canvas
 * with kit::Add, kit::AddAll or kit::Window. Elements added first lie under later ones, so the
 * backdrop leads each time. Edit reaches the widget itself, for state such as a slider's position
 * or the focus.
 */
#include "theme/kit.hpp"

#include "theme/effects.hpp"
#include "tools/gallery/gallery.hpp"

namespace kib {
namespace {

// The disc comes first so that it lies behind the emoji, which white leaves in its own colours and
// 0.72 keeps inside the rim.
Sprite Face(std::string_view emoji, Color color) {
  return Sprite::Compose({{Sprite::Disc(), color}, {Sprite::Emoji(emoji), Palette::White, 0.72f}});
}

// The text column grows to take the width that is left, which pushes the button to the far edge;
// OneLine keeps a long name from making the tile taller.
kit::Element Friend(const char* name, const char* status, std::string_view emoji, Color color) {
  return kit::Tile({
                       kit::Avatar(80, Face(emoji, color)),
                       kit::Column({kit::Heading(name).OneLine(), kit::Hint(status).Capitals().Tint(Palette::Good)})
                           .Gap(0)
                           .Grow(),
                       kit::SmallButton("Join"),
                   })
      .Pad(20, Metrics::Gap);
}

kit::Element Options() {
  // The 60% is fixed text and the slider is set to 60 separately; nothing ties them, so change
  // both together.
  return kit::Panel({
      kit::Row({kit::Title("Options").Grow(), kit::IconButton("close")}),
      kit::Tabs({"Game", "Language"}),
      kit::Column({
                      kit::Row({kit::Heading("Music").Grow(), kit::Heading("60%").Tint(Palette::Main)}),
                      kit::Slider({0, 100}).Edit<Slider>([](Slider& slider) { slider.SetValue(60); }),
                  })
          .Gap(0),
      kit::Tile({kit::Heading("Drag to play").Grow(), kit::Switch(true)}),
      kit::Tile({kit::Heading("Clean names").Grow(), kit::Switch()}),
      Friend("Mila", "In a lobby", "🐼", Palette::Selected),
      kit::Field("Type a message…").Edit<TextInput>([](TextInput& input) { input.Focus(); }),
  });
}

kit::Element Question() {
  return kit::Panel(
             {
                 kit::Title("Main menu").Centered(),
                 kit::Text("Leave the running game? It counts as a <color=#ffc93c>loss</color>.").Capitals().Centered(),
                 kit::Row({kit::QuietButton("No").Grow(), kit::MainButton("Yes").Grow()}).Gap(Metrics::WideGap),
             })
      .Gap(Metrics::WideGap);
}

const GalleryEntry kWindows("kit-windows", [](Harness& game) {
  // Both windows hang from the centre: 860 wide at -420 spans -850 to 10, and 760 wide at 470
  // spans 90 to 850, which leaves 80 between them and equal margins outside.
  kit::AddAll(game.MainCanvas(), {
                                     kit::Backdrop(),
                                     kit::Dimmer(),
                                     Options().Width(860).At(Anchor::Center, {-420, 0}),
                                     Question().Width(760).At(Anchor::Center, {470, 0}),
                                 });
});

const GalleryEntry kParts(
    "kit-parts",
    [](Harness& game) {
      Ref<Picture> progress;
      const kit::Element level = kit::Column({kit::Heading("Ann"), kit::ProgressBar(progress, 0.4f)}).Gap(8).Width(360);
      const kit::Element buttons = kit::Panel({
          kit::Row({kit::MainButton("Play", "play_arrow"), kit::QuietButton("Back"), kit::SelectedButton("Join")}),
          kit::Row({kit::GoodButton("Accept"), kit::DangerButton("Leave"),
                    kit::MainButton("Wait").Edit<Button>([](Button& button) { button.SetInteractable(false); })}),
          kit::Divider(),
          kit::Row({
                       kit::RoundButton("settings"),
                       kit::RoundButton("mail").Children({kit::Badge("3").At(Anchor::TopRight, {12, 8})}),
                       kit::Avatar(),
                       kit::CheckBoxLook(),
                       kit::Spinner(),
                       kit::Spacer(),
                       kit::Badge("New", Palette::Main),
                   })
              .Gap(Metrics::WideGap),
          kit::Field("Key", {.content = TextContent::Masked}).Edit<TextInput>([](TextInput& input) {
            input.SetText("secret");
          }),
          kit::Field("Write a letter…", {.multiLine = true}).Height(160),
      });
      // One cell serves both lists, since calls such as Size on a const element give a new one and
      // leave it alone. Five of 150 take 750 of the panel's 760, before gaps and padding. Eleven
      // in 3 columns make 4 rows, the last with 2 cells, and 4 * 130 + 150 + 8 = 678 of its 720
      // height.
      const kit::Element cell =
          kit::Well({kit::Emoji("🏆", 72), kit::Hint("Winner").Centered()}).Pad(Metrics::SmallGap).Gap(0);
      kit::AddAll(
          game.MainCanvas(),
          {
              kit::Backdrop(),
              kit::Shower(kit::Confetti()),
              kit::Pill({kit::Avatar(88, Face("🦊", Palette::Alert)), level})
                  .Pad({16, 16, 48, 16})
                  .At(Anchor::TopLeft, {40, -36}),
              kit::Pill({kit::Emoji("🪙"), kit::Heading("120").FontSize(TypeScale::Large)})
                  .At(Anchor::TopRight, {-40, -48}),
              kit::Display("Kit").Tint(Palette::Main).Shadowed().At(Anchor::Top, {0, -48}),
              buttons.At(Anchor::Left, {110, -70}),
              kit::Panel({kit::Strip({cell.Size(150), cell.Size(150), cell.Size(150), cell.Size(150), cell.Size(150)})
                              .Height(150),
                          kit::Spacer(8), kit::GridList({.size = {0, 130}, .columns = 3}, kit::Elements(11, cell))})
                  .Size(760, 720)
                  .At(Anchor::Right, {-110, -70}),
          });
    },
    2);

const GalleryEntry kWindow("kit-window", [](Harness& game) {
  kit::Add(game.MainCanvas(), kit::Backdrop());
  // One name is far longer than the others, which puts OneLine in Friend to the test.
  const kit::Element list = kit::List({
      Friend("Mila", "In a lobby", "🐼", Palette::Selected),
      Friend("Ann", "Online", "🦊", Palette::Alert),
      Friend("Bartholomew the Unbeatable of the Northern Table", "Playing", "🐸", Palette::Info),
      Friend("Theo", "Online", "🐙", Palette::Warm),
      Friend("Zoe", "Online", "🦉", Palette::Good),
  });
  // The window gets a node of its own, so that ScaleUp enlarges it and not the backdrop.
  Node& root = game.MainCanvas().AddChild("Window");
  kit::Window(root, {.title = kit::Title("Friends"), .onClose = [] {}},
              kit::Column({list, kit::Row({kit::Field("Friend code"), kit::MainButton("Add")})}));
  kit::ScaleUp(root, 1.5f);
});

}  // namespace
}  // namespace kib
