#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.hpp"

namespace kib {

class Advert;

/// Starts the advert service, keeps one interstitial loaded, decides when it is shown, and plays rewarded videos.
/// Only the first one of a phone build stays, for the whole run.
class MyMobileAds final : public Component {
 public:
  /// Shows the loaded interstitial unless adverts are off or the last one was too recent. A forced call is held to
  /// the same conditions.
  static void ShowInterstitialAd(bool forceShow);
  static void LoadInterstitialAd();
  /// Exactly one of the two callbacks runs.
  static void ShowRewardedAd(Action theReward, Action failedEvent);
  static void AddLog(std::string_view /*logMessage*/) {}

  static inline Ref<MyMobileAds> o;
  static inline bool Initialized = false;
  /// The first run after installing has no interstitials.
  static inline bool Disabled = false;
  static inline bool IsAdOpened = false;
  /// The interstitial that is loading or ready.
  static inline std::shared_ptr<Advert> lastAd;
  /// In play time.
  static inline float LastShowTime = 0;
  static inline int AdsShownCount = 0;

 private:
  void Start() override;
};

}  // namespace kib
