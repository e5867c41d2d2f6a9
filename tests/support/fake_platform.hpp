#pragma once

#include "platform/platform.hpp"
#include "platform/silent_audio.hpp"
#include "tests/support/fake_files.hpp"
#include "tests/support/fake_socket.hpp"
#include "tests/support/fake_web.hpp"

namespace kib {

/// Notes every sound that is started.
class FakeAudio : public SilentAudio {
 public:
  struct Sound {
    std::string name;
    float volume;
    PlayOptions options;
    /// Only for telling sources apart; it may be gone.
    const AudioSource* source;
  };

  FakeAudio();
  ~FakeAudio() override;

  std::vector<Sound> played;
};

/// The bytes of a WAV file with a mono sine tone.
std::string MakeWav(double seconds, double hertz = 440);

class FakeDevice : public Device {
 public:
  std::string Clipboard() const override { return clipboard; }
  void SetClipboard(const std::string& text) override { clipboard = text; }
  std::string SystemLanguage() const override { return language; }

  std::string clipboard;
  std::string language = "en";
  std::vector<std::string> openedAddresses;

 private:
  void Browse(const std::string& address) override { openedAddresses.push_back(address); }
};

/// The local advert service, with failures to order.
class FakeAdverts : public AdvertService {
 public:
  std::optional<std::string> interstitialLoadError;
  std::optional<std::string> rewardedLoadError;
  std::optional<std::string> showError;

 private:
  std::optional<std::string> LoadError(const Advert& advert) const override {
    return advert.kind == AdvertKind::Rewarded ? rewardedLoadError : interstitialLoadError;
  }
  std::optional<std::string> ShowError(const Advert& advert) const override {
    return showError ? showError : AdvertService::ShowError(advert);
  }
};

class FakeReview : public ReviewService {
 public:
  std::string requestError;

 private:
  std::string RequestError() const override { return requestError; }
};

/// A platform that touches nothing outside the process. It is the current one while it exists.
class FakePlatform : public Platform {
 public:
  static constexpr const char* kPassPhrase = "a pass phrase for the tests";

  FakePlatform();

  FakeFiles& fakeFiles;
  FakeSocket& fakeSocket;
  FakeWeb& fakeWeb;
  FakeAudio& fakeAudio;
  FakeDevice& fakeDevice;
  FakeAdverts& fakeAdverts;
  FakeReview& fakeReview;
};

}  // namespace kib
