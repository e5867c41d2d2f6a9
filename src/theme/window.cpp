/*
 * Assembles windows from a dimmer on the root, a panel above it and two clips that fade the root
 * and zoom the panel. `StillWindow` builds the nodes, `AddWindowClips` adds the clips, and
 * `Window` does both. A `WindowPanel` on the root leads to the panel's `ScreenFit`, so that
 * `ScaleUp`, given the root, enlarges the panel and not the dimmer. By default a close runs from
 * the click through `Popup::Close` to the hide clip, whose end calls `AnimationOnClose`.
 */
#include "theme/window.hpp"

#include "engine/animation/animator.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/layering.hpp"
#include "engine/scene/stage.hpp"
#include "platform/platform.hpp"
#include "theme/buttons.hpp"
#include "theme/containers.hpp"
#include "theme/pictures.hpp"
#include "theme/screen_fit.hpp"

namespace kib::kit {
namespace {

constexpr float kFadeSeconds = 0.15f;
constexpr float kShowSeconds = 0.28f;
constexpr float kHideSeconds = 0.18f;
constexpr float kSmallZoom = 0.88f;

/// Remembers, on a window's root, which node is scaled in its place.
class WindowPanel final : public Component {
 public:
  Ref<ScreenFit> Fit;
};

/// Reports clicks on its own node, but not those that climb up from the nodes below.
class OutsideClick final : public Component {
 public:
  explicit OutsideClick(Action action) : action_(std::move(action)) {}

 private:
  // Remembers where the press began, so that a drag from the panel that ends on the dimmer does
  // not close the window.
  void OnPointerDown(const PointerEvent& event) override { pressedOutside_ = event.target == &GetNode(); }
  void OnPointerClick(const PointerEvent& event) override {
    if (pressedOutside_ && event.IsPrimary() && event.target == &GetNode()) action_();
  }

  Action action_;
  bool pressedOutside_ = false;
};

/// The popup is looked up late, so that it may be added after the window is built.
Action CallPopup(Node& root, void (Popup::*operation)()) {
  // Holds the root by reference, so the root must outlive the action. On a root without a popup
  // the action does nothing.
  return [&root, operation] {
    if (auto* popup = root.TryGet<Popup>()) (popup->*operation)();
  };
}

void SetResponsive(Node& root, bool responsive) {
  root.Get<Fade>().Interactable = responsive;
  const Component* selected = Input::Selected();
  // Drops a selection inside the window, so that keys no longer go to a control there. A selection
  // elsewhere is left alone, and becoming responsive again does not restore the old one.
  if (!responsive && selected && selected->GetNode().IsWithin(root)) Input::Select(nullptr);
}

}  // namespace

Node& Window(Node& root, const WindowOptions& options, const Element& content) {
  Node* panel = nullptr;
  Stage::Build([&] {
    panel = &StillWindow(root, options, content);
    AddWindowClips(root, *panel, options.onHidden, options.autoShow);
  });
  return *panel;
}

Node& StillWindow(Node& root, const WindowOptions& options, const Element& content) {
  Action close = options.onClose;
  // Unlike the default at the end of the hide clip, this one is settled now: the popup must
  // already be on the root. With neither it nor `onClose`, there is no close button and no closing
  // by the dimmer.
  if (!close && root.TryGet<Popup>()) close = CallPopup(root, &Popup::Close);

  Element panel = Panel().Gap(Metrics::WideGap).Width(options.width).At(Anchor::Center);
  if (options.height > 0) panel = panel.Height(options.height);

  const bool hasCloseButton = close && options.closeButton;
  const Element closeButton = IconButton("close").Named("Close").OnClick(close);
  if (options.title) {
    // The growing title takes the spare width and so pushes the close button to the far end.
    Elements header{options.title->Grow()};
    if (hasCloseButton) header.push_back(closeButton);
    panel = panel.Children({Row(header).Named("Header")});
  }
  panel = panel.Children({content.Grow()});
  if (hasCloseButton && !options.title) {
    // Without a header the button is anchored to the panel's corner, 16 units in from both edges.
    panel = panel.Children({closeButton.At(Anchor::TopRight, {-Metrics::Gap, -Metrics::Gap})});
  }

  Apply(root, Element().Background(Palette::Dimmer).Fill().Solid());
  // `SetResponsive` and `StopTakingInput` expect this `Fade` on the root.
  root.GetOrAdd<Fade>();
  if (close && options.closeOnDimmer) root.Add<OutsideClick>(close);
  Node& built = Add(root, panel);
  root.GetOrAdd<WindowPanel>().Fit = built.GetOrAdd<ScreenFit>();
  return built;
}

void AddWindowClips(Node& root, Node& panel, Action onHidden, bool autoShow) {
  auto& fit = panel.GetOrAdd<ScreenFit>();
  // Needed for panels that did not come from `StillWindow`; for those that did, it finds the same
  // components again.
  root.GetOrAdd<WindowPanel>().Fit = fit;
  // The clips zoom through `ScreenFit`, which multiplies the zoom by the fitted enlargement: 0.88
  // on a panel enlarged to 1.2 gives 1.056. Setting the node's scale directly would lose the
  // enlargement.
  const auto zoom = Bind(fit, &ScreenFit::SetZoom);

  auto& animator = root.GetOrAdd<Animator>();
  (autoShow ? animator.DefineDefault(kWindowShowClip) : animator.Define(kWindowShowClip))
      .OnStart([&root] {
        SetResponsive(root, true);
        // A kept window may come back through activation alone, and must then be able to close again.
        if (auto* popup = root.TryGet<Popup>()) popup->isClosing = false;
      })
      .Alpha(root, {{0, 0}, {kFadeSeconds, 1, Ease::Out}})
      .Track({{0, kSmallZoom}, {kShowSeconds, 1, Ease::Back}}, zoom);
  // Input goes off as the clip starts, so no button can be pressed while the window fades. A given
  // `onHidden` replaces the popup's callback, and the popup is then not destroyed or deactivated
  // from here.
  animator.Define(kWindowHideClip)
      .OnStart([&root] { SetResponsive(root, false); })
      .Alpha(root, {{0, 1}, {kHideSeconds, 0, Ease::In}})
      .Track({{0, 1}, {kHideSeconds, kSmallZoom, Ease::In}}, zoom)
      .OnEnd(onHidden ? std::move(onHidden) : CallPopup(root, &Popup::AnimationOnClose));
}

void StopTakingInput(Node& root) {
  SetResponsive(root, false);
  // `SetResponsive` never touches `TakesHits`, so making the window responsive again does not turn
  // this back on.
  root.Get<Fade>().TakesHits = false;
}

void PlayShow(Node& root) { root.Get<Animator>().Play(kWindowShowClip); }

void PlayHide(Node& root) { root.Get<Animator>().Play(kWindowHideClip); }

void ScaleUp(Node& node, float factor) {
  // A node that is not a window root gets a `ScreenFit` of its own. With the setting off, the
  // factor 1 is still applied, which undoes an earlier enlargement.
  const auto* window = node.TryGet<WindowPanel>();
  (window ? *window->Fit : node.GetOrAdd<ScreenFit>()).SetEnlargement(IsScaleUpEnabled() ? factor : 1);
}

// Counts as on until it has been set; any stored value but 1 means off.
bool IsScaleUpEnabled() { return Settings().GetInt("ScaleUpEnabled", 1) == 1; }

}  // namespace kib::kit
