/*
 * Puts the downloader and its badge together. The downloader goes under the stage's root and the
 * badge on the given canvas, so the two can have different lifetimes, and the downloader keeps a
 * reference to the badge.
 */
#include "engine/scene/stage.hpp"
#include "platform/platform.hpp"
#include "shop/media/external_downloader.hpp"
#include "shop/media/external_downloader_indicator.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

constexpr float kDiameter = 200;
constexpr float kRingInset = 10;
constexpr float kRingWidth = 16;

void BuildBadge(Node& root) {
  auto& badge = root.Add<ExternalDownloaderIndicator>();
  // The disc is 200 - 2 * 10 = 180 wide, and the panel-coloured circle over it 180 - 2 * 16 = 148.
  // That leaves a ring 16 wide, so the order of the layers below matters.
  const float ring = kDiameter - 2 * kRingInset;
  const kit::Element fill = kit::Image(Sprite::Disc()).Size(ring).Tint(Palette::Good).Edit<Picture>([](Picture& disc) {
    disc.EditStyle().fillDirection = FillDirection::Clockwise;
    disc.SetFillAmount(0);
  });
  kit::AddAll(root, {
                        kit::Circle(Palette::Quiet, ring),
                        fill.Into(badge.FillSprite),
                        kit::Circle(Palette::Panel, ring - 2 * kRingWidth),
                        kit::Icon("file_download", 52).Tint(Palette::Good).At(Anchor::Center, {0, 32}),
                        kit::Heading("0 %")
                            .FontSize(TypeScale::Large)
                            .Centered()
                            .OneLine()
                            .Size(130, 52)
                            .At(Anchor::Center, {0, -18})
                            .Into(badge.PercentageText),
                    });
}

}  // namespace

// Starts at the scale from which ShowUp begins and to which it returns, so a pulse does not jump.
kit::Element DownloadBadge() {
  return kit::Circle(Palette::Panel, kDiameter)
      .Named("DownloadBadge")
      .Shadowed()
      .With(BuildBadge)
      .Scaled(ExternalDownloaderIndicator::kRestScale);
}

void AddExternalDownloader(Node& canvas) {
  auto& downloader = Stage::Root().AddChild("ExternalDownloading").Add<ExternalDownloader>();
  downloader.UseCrossOriginHelper = RunsOn(PlatformKind::Browser);
  // At rest the badge is 200 * 0.6 = 120 wide, so its centre at 100 from both edges leaves 40
  // free.
  downloader.MainDownloaderIndicator =
      kit::Add(canvas, DownloadBadge().At(Anchor::BottomRight, {-100, 100}).Pivot(Anchor::Center));
}

}  // namespace kib
