/*
 * Builds the kit's buttons in two layers: a look, which is a root around a "Face", and the
 * `Clickable` behaviour added on top. The tone picks the colours of the face and of its ink, and
 * the size picks a set of metrics. The names "Face", "Label" and "Icon" given here are what
 * `SetTone` later uses to find the parts again.
 */
#include "theme/buttons.hpp"

#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "theme/containers.hpp"
#include "theme/pictures.hpp"
#include "theme/texts.hpp"

namespace kib::kit {
namespace {

// The measures that differ between the button sizes. `ledge` is how far the shadow shows below the
// face, and 0 means no shadow.
struct ButtonMetrics {
  float height;
  float padding;
  float radius;
  float fontSize;
  float iconSize;
  float ledge;
};

constexpr ButtonMetrics kNormal{Metrics::ButtonHeight, 40, Metrics::ControlRadius, TypeScale::Button, 42, 8};
constexpr ButtonMetrics kSmall{Metrics::Target, 28, 20, 26, 34, 0};
// The icon's share of a round button's diameter: a disc of 100 gets an icon of 54.
constexpr float kRoundIconShare = 0.54f;

}  // namespace

// `Clickable` is applied to the root that `ButtonAround` returns and not to the face, so the face
// can swell or shrink without changing what catches the pointer. The other buttons follow the same
// pattern.
Element MainButton(const Caption& caption, std::string_view icon) {
  return ButtonLook(caption, Tone::Main, icon).Clickable();
}

Element QuietButton(const Caption& caption, std::string_view icon) {
  return ButtonLook(caption, Tone::Quiet, icon).Clickable();
}

Element SelectedButton(const Caption& caption, std::string_view icon) {
  return ButtonLook(caption, Tone::Selected, icon).Clickable();
}

Element GoodButton(const Caption& caption, std::string_view icon) {
  return ButtonLook(caption, Tone::Good, icon).Clickable();
}

Element DangerButton(const Caption& caption, std::string_view icon) {
  return ButtonLook(caption, Tone::Danger, icon).Clickable();
}

Element SmallButton(const Caption& caption, Tone tone, std::string_view icon) {
  return ButtonLook(caption, tone, icon, ButtonSize::Small).Clickable();
}

Element IconButton(std::string_view icon) { return IconButtonLook(icon).Clickable(); }

Element RoundButton(std::string_view icon, Tone tone, float diameter) {
  return RoundButtonLook(icon, tone, diameter).Clickable();
}

Element ButtonLook(const Caption& caption, Tone tone, std::string_view icon, ButtonSize size) {
  const ButtonMetrics metrics = size == ButtonSize::Small ? kSmall : kNormal;
  Elements parts{Heading(caption).Named("Label").FontSize(metrics.fontSize).Centered().Tint(InkColor(tone))};
  // Without an icon no node is made for it, which is why `SetTone` treats the part as optional.
  if (!icon.empty()) parts.push_back(Icon(icon, metrics.iconSize).Tint(InkColor(tone)));

  const Element face = Row(parts)
                           .Background(FaceColor(tone), metrics.radius)
                           .Pad(metrics.padding, 0)
                           .Gap(Metrics::SmallGap * 1.5f)
                           .AlignX(Align::Center)
                           .AlignY(Align::Stretch)
                           .Edit<Picture>([ledge = metrics.ledge](Picture& picture) {
                             if (ledge > 0)
                               picture.EditStyle().shadow = {.color = Palette::Shade, .offset = {0, -ledge}};
                           });
  return ButtonAround(face).Height(metrics.height);
}

Element IconButtonLook(std::string_view icon) {
  return ButtonAround(Icon(icon).Tint(Palette::Hint)).Size(Metrics::Target);
}

Element RoundButtonLook(std::string_view icon, Tone tone, float diameter) {
  const Element face = Overlay({Icon(icon, diameter * kRoundIconShare).Tint(InkColor(tone))})
                           .Background(FaceColor(tone), kFullyRound)
                           .Edit<Picture>([](Picture& picture) {
                             picture.EditStyle().highlight = {Palette::Line, 2};
                             picture.EditStyle().shadow = {.color = Palette::Shade, .offset = {0, -6}, .blur = 10};
                           });
  return ButtonAround(face).Size(diameter);
}

// Gives the face its name, replacing "Row", "Overlay" or whatever it had. `ButtonFeedback` scales
// the child of that name, and `SetTone` requires it.
Element ButtonAround(Element face) { return Overlay({face.Named("Face")}).Named("Button").Solid(); }

Color FaceColor(Tone tone) {
  // Indexed by `Tone`, so the order must match the enum: `Tone::Good` is 3 and takes
  // `Palette::Good`. A new tone needs its entry at the same place, or the index runs past the end.
  constexpr Color kFaces[] = {Palette::Main, Palette::Quiet, Palette::Selected, Palette::Good, Palette::Alert};
  return kFaces[static_cast<int>(tone)];
}

Color InkColor(Tone tone) {
  if (tone == Tone::Main) return Palette::OnMain;
  return tone == Tone::Good ? Palette::OnGood : Palette::Text;
}

// Changes colours only; size, shadow and highlight stay as built. The face must exist and have a
// `Picture`, while the label and icon are repainted if found.
void SetTone(Node& button, Tone tone) {
  Node& face = button.Child("Face");
  face.Get<Picture>().SetColor(FaceColor(tone));
  for (const char* part : {"Label", "Icon"}) {
    if (const Node* node = face.FindChild(part)) node->Get<Graphic>().SetColor(InkColor(tone));
  }
}

}  // namespace kib::kit
