/*
 * Moves adverts through their states. `Load` and `Show` only mark what is wanted; `Update` carries
 * it out, at most one change of state per advert and call, and raises the events. The service
 * holds its adverts weakly, apart from the one in `shown_`, so an advert that its owner drops
 * leaves the list by itself.
 */
#include "platform/advert_service.hpp"

#include <utility>

namespace kib {

void Advert::Load() {
  // Works once: a second call, or one after `Destroy`, changes nothing.
  if (state_ != State::New) return;
  state_ = State::Loading;
  secondsLeft_ = AdvertService::kLoadSeconds;
}

void Advert::Show() {
  if (IsLoaded()) state_ = State::Opening;
}

std::shared_ptr<Advert> AdvertService::Create(AdvertKind kind, std::string unit) {
  auto advert = std::make_shared<Advert>(kind, std::move(unit));
  adverts_.push_back(advert);
  return advert;
}

const Advert* AdvertService::Showing() const {
  // An advert destroyed while on screen can stay in `shown_`, so its state is asked too.
  return shown_ && shown_->state_ == Advert::State::Showing ? shown_.get() : nullptr;
}

void AdvertService::Close() {
  if (Showing()) End(false);
}

void AdvertService::Update(double seconds) {
  // Emptied before it runs, so it runs once, and a callback that calls `Initialize` again is kept
  // for the next update.
  if (onInitialized_) Guard(std::exchange(onInitialized_, nullptr));
  std::erase_if(adverts_, [](const auto& advert) { return advert.expired(); });
  // Listeners create further adverts.
  for (const auto& entry : std::vector(adverts_)) {
    // An advert dropped by an earlier listener no longer locks and is skipped. The lock keeps this
    // one alive while its own listeners run.
    if (const auto advert = entry.lock()) Advance(advert, seconds);
  }
}

std::optional<std::string> AdvertService::ShowError(const Advert&) const {
  if (Showing()) return "Another advert is on screen";
  return {};
}

void AdvertService::Advance(const std::shared_ptr<Advert>& advert, double seconds) {
  using State = Advert::State;
  // Counts down in every state, but matters only in Loading and Showing, whose starts set it anew.
  // With 0.25 seconds to load and updates of 0.1, the third update finds it at or below zero.
  advert->secondsLeft_ -= seconds;
  const bool due = advert->secondsLeft_ <= 0;
  if (advert->state_ == State::Loading && due) {
    FinishLoading(*advert);
  } else if (advert->state_ == State::Opening) {
    Open(advert);
  } else if (advert->state_ == State::Showing && due) {
    End(true);
  }
}

void AdvertService::FinishLoading(Advert& advert) {
  if (const auto error = LoadError(advert)) {
    // Spent before the event is raised, so a listener that calls `Show` gets nothing.
    advert.Destroy();
    advert.FailedToLoad.Raise(*error);
    return;
  }
  advert.state_ = Advert::State::Loaded;
  advert.Loaded.Raise();
}

void AdvertService::Open(const std::shared_ptr<Advert>& advert) {
  if (const auto error = ShowError(*advert)) {
    advert->Destroy();
    advert->FailedToShow.Raise(*error);
    return;
  }
  shown_ = advert;
  advert->state_ = Advert::State::Showing;
  advert->secondsLeft_ = kShowSeconds;
  advert->Opening.Raise();
}

void AdvertService::End(bool watched) {
  // `shown_` is emptied before the events, so listeners find no advert on screen, and the local
  // pointer keeps this one alive until `Closed` has been raised. The reward comes before `Closed`.
  const auto advert = std::exchange(shown_, nullptr);
  advert->Destroy();
  if (watched && advert->kind == AdvertKind::Rewarded) {
    advert->UserEarnedReward.Raise();
    advert->Paid.Raise();
  }
  advert->Closed.Raise();
}

}  // namespace kib
