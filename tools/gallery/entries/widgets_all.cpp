/*
 * Registers gallery scenes for the shared widgets: toggles, sliders, a long list, a drop-down, a
 * notification and a tooltip. ShowControls and ShowLongList are scenes themselves and also serve
 * as the background over which the notification and the drop-down open. Elements are described
 * with kit calls first and become nodes when they are added to the main canvas.
 */
#include <fmt/format.h>

#include "services/phone_form.hpp"
#include "services/translator.hpp"
#include "theme/kit.hpp"
#include "tools/gallery/gallery.hpp"
#include "widgets/little_notify_window.hpp"
#include "widgets/qx_drop_down.hpp"
#include "widgets/simple_scroll.hpp"
#include "widgets/widget_kit.hpp"

namespace kib {
namespace {

// Returns the row with its toggle checked, so a state can be given inside the nested panel
// description. SetTo does the same for sliders.
kit::Element Checked(const kit::Element& row) {
  return row.Edit<UIRadioButton>([](UIRadioButton& toggle) { toggle.MakeChecked(); });
}

kit::Element SetTo(float value, const kit::Element& row) {
  return row.Edit<Slider>([value](Slider& slider) { slider.SetValue(value); });
}

void ShowControls(Harness& game) {
  Translator::ParseLanguage(std::nullopt);
  const kit::Element toggles = kit::Panel({
      kit::Title("Rules"),
      Checked(kit::SwitchRow("Drag to play")),
      kit::SwitchRow("Clean names", {.hint = "Hides rude nicknames."}),
      Checked(kit::CheckRow("Strict mode", {.hint = "A wrong card costs you two more."})),
      kit::CheckRow("Spectators"),
      kit::Tile({kit::Heading("Draw to match").Grow(), kit::SwitchButton(), kit::SwitchButton(true)}),
  });
  const kit::Element sliders = kit::Panel({
      kit::Title("Limits"),
      SetTo(7, kit::LabelledSlider("Starting hand", {.format = "%n cards"})),
      SetTo(300, kit::LabelledSlider("Round time", {.range = {60, 900, true}, .format = UISlider::kTimeFormat})),
      SetTo(4, kit::SliderRow("Wild cards", {.format = "%n cards"})),
      kit::TouchScrolledField("Type a message…").Height(150),
      kit::Row({kit::AnimatedLook(kit::RoundButtonLook("settings")), kit::AnimatedButton("Back").Grow(),
                kit::AnimatedButton("Save", kit::Tone::Main).Grow()}),
  });
  kit::AddAll(game.MainCanvas(), {kit::Backdrop(), toggles.Width(800).At(Anchor::Center, {-480, 0}),
                                  sliders.Width(920).At(Anchor::Center, {420, 0})});
}

struct RankRow final : SimpleScrollItemObject {
  // Works everything out from Index, so a row can be redrawn for another place in the list. Index
  // counts from zero: 4320 shows "#4321", and since 4320 % 7 is 1 the name is "Jonas".
  void OnItemRedraw() override {
    static constexpr std::array kNames{"Mila", "Jonas", "Priya", "Theo", "Noor", "Kenji", "Alba"};
    rank->SetText(fmt::format("#{}", Index + 1));
    name->SetText(kNames.at(Index % kNames.size()));
  }

  Ref<Label> rank;
  Ref<Label> name;
};

void BuildRankRow(Node& root) {
  // The component is added before the labels are described, because Into needs its rank and name
  // to point them at the new labels.
  auto& row = root.Add<RankRow>();
  kit::Apply(root, kit::Tile({kit::Heading().TextColor(Palette::Main).Width(130).Into(row.rank), kit::Avatar(64),
                              kit::Heading().Grow().Into(row.name)}));
}

void ShowLongList(Harness& game) {
  Ref<SimpleScroll> list;
  const kit::Element panel = kit::Panel({kit::Title("Leaderboard"), kit::VirtualList(BuildRankRow, 96).Into(list)});
  // Adding the panel comes before any use of list, which Into connects to the scroll inside it.
  kit::AddAll(game.MainCanvas(), {kit::Backdrop(), panel.Size(900, 900)});
  // Makes 10,000 slots, and the loop below gives each its own item. The items carry no text, as
  // the rows take theirs from the index.
  const auto items = std::make_shared<SimpleScroll::Items>(10'000);
  for (auto& item : *items) item = std::make_shared<SimpleScrollItem>();
  list->Initialize();
  list->FillWithData(items);
  list->Repaint(true);
  // Jumps far down only after the data is in and painted, so the scene shows rows from deep within
  // the list.
  list->FastForwardToIndex(4320);
}

const GalleryEntry kControls("widgets-controls", ShowControls);
const GalleryEntry kList("widgets-list", ShowLongList);

const GalleryEntry kDropDown("widgets-drop-down", [](Harness& game) {
  ShowLongList(game);
  // The pointer goes to a fixed spot before the menu opens. It can move to "Mute" only afterwards,
  // as that entry does not exist until Show has run.
  game.MoveTo(Vec2{0, 200});
  QXDropDown::Show(game.MainCanvas(), {}, {"Kick", "/sep", "<color=#EB345E>Report</color>", "Mute", "/dBlock"});
  game.MoveTo(game.Target("Mute"));
});

const GalleryEntry kNotify("widgets-notify", [](Harness& game) {
  ShowControls(game);
  LittleNotifyWindow::Show("BOMB MODE", "A BOMB GOES ROUND THE TABLE. WHOEVER HOLDS IT WHEN IT BLOWS DRAWS CARDS.",
                           Sprite::Emoji("💣"));
});

const GalleryEntry kTooltip("widgets-tooltip", [](Harness& game) {
  // Set before the tooltip is built, so the scene uses the form without a phone, where a pointer
  // can hover.
  PhoneForm = false;
  kit::AddAll(game.MainCanvas(), {kit::Backdrop(), kit::Tooltip()});
  const Node& flag = kit::Add(game.MainCanvas(), kit::Explained(kit::Emoji("🇪🇸", 96), "ES", "Spain"));
  // Gives the layout a frame to settle before the flag's position is read for the pointer.
  game.RunFrames(1);
  game.MoveTo(flag.CanvasPosition() + Vec2{40, 0});
});

}  // namespace
}  // namespace kib
