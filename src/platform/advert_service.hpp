#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/event.hpp"

namespace kib {

class AdvertService;

enum class AdvertKind { Interstitial, Rewarded };

/// One advert, good for one showing. Its events are raised from the service's `Update` and `Close`, never from its
/// own operations. Dropping it destroys it.
class Advert {
 public:
  Advert(AdvertKind kind, std::string unit) : kind(kind), unit(std::move(unit)) {}

  void Load();
  bool IsLoaded() const { return state_ == State::Loaded; }
  /// Does nothing unless it is loaded.
  void Show();
  /// Takes it off the screen; no further event is raised.
  void Destroy() { state_ = State::Spent; }

  /// While it is on screen: the time until it ends by itself, which is when a rewarded one pays.
  double SecondsLeft() const { return secondsLeft_; }

  const AdvertKind kind;
  const std::string unit;

  Event<> Loaded;
  Event<const std::string&> FailedToLoad;
  Event<> Opening;
  Event<const std::string&> FailedToShow;
  Event<> UserEarnedReward;
  Event<> Paid;
  Event<> Closed;

 private:
  friend class AdvertService;
  enum class State { New, Loading, Loaded, Opening, Showing, Spent };

  State state_ = State::New;
  double secondsLeft_ = 0;
};

/// A local advertising service. Its adverts are one placeholder, which the game draws while `Showing` gives one.
class AdvertService {
 public:
  static constexpr double kLoadSeconds = 0.25;
  static constexpr double kShowSeconds = 5;

  virtual ~AdvertService() = default;

  /// `onComplete` runs in the next `Update`.
  void Initialize(Action onComplete) { onInitialized_ = std::move(onComplete); }
  [[nodiscard]] std::shared_ptr<Advert> Create(AdvertKind kind, std::string unit);

  /// Null while no advert is on screen.
  const Advert* Showing() const;
  /// The player closes the advert before its end, and earns nothing.
  void Close();

  void Update(double seconds);

 protected:
  virtual std::optional<std::string> LoadError(const Advert&) const { return {}; }
  virtual std::optional<std::string> ShowError(const Advert&) const;

 private:
  void Advance(const std::shared_ptr<Advert>& advert, double seconds);
  void FinishLoading(Advert& advert);
  void Open(const std::shared_ptr<Advert>& advert);
  void End(bool watched);

  Action onInitialized_;
  std::vector<std::weak_ptr<Advert>> adverts_;
  /// An advert stays on screen even when whoever showed it lets go of it.
  std::shared_ptr<Advert> shown_;
};

}  // namespace kib
