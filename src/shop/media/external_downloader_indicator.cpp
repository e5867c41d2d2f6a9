/*
 * Polls the downloader's static fields each step, moves the ring and the text towards them, and
 * removes the badge once the check has ended. The pulse runs beside this as a routine and touches
 * only the scale.
 */
#include "shop/media/external_downloader_indicator.hpp"

#include "engine/scene/time.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "shop/media/external_downloader.hpp"

namespace kib {
namespace {

constexpr float kFillRate = 5;
constexpr float kPeakScale = 1.3f;
constexpr float kPulseSpeed = 20;

}  // namespace

void ExternalDownloaderIndicator::Step() {
  const int percent = ExternalDownloader::PercentCompleted;
  // Dividing by 100.0f keeps the fraction: 45 gives 0.45, where whole numbers would give 0.
  if (FillSprite) FillSprite->SetFillAmount(Approach(FillSprite->FillAmount(), percent / 100.0f, kFillRate));
  if (PercentageText) PercentageText->SetText(std::to_string(percent) + " %");
  if (ExternalDownloader::Completed) {
    SetActive(false);
    GetNode().Destroy();
  }
}

Routine ExternalDownloaderIndicator::ShowUp() {
  float scale = kRestScale;
  for (const float target : {kPeakScale, kRestScale}) {
    // Relies on MoveAtSpeed landing exactly on the target; a value that merely came close would
    // keep the loop running.
    while (scale != target) {
      co_await EndOfFrame();
      scale = MoveAtSpeed(scale, target, kPulseSpeed);
      GetNode().SetScale(scale);
    }
  }
}

}  // namespace kib
