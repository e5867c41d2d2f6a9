/*
 * Brings the menu up in a fixed order and then keeps the connection from falling silent. StartUp
 * waits for the logo, warms up some windows, waits for the Connection and the translations, and
 * only then lets TakeOver make this object the current instance and BeginPlay choose the first
 * screen. Later steps use what earlier ones waited for, so they can't be moved up freely. The
 * static state of Connection and GameScene can still hold values from a match, which is why it is
 * reset on the way.
 */
#include "base/log.hpp"
#include "base/math.hpp"
#include "base/text.hpp"
#include "catalogue/props.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/label.hpp"
#include "match/game_scene.hpp"
#include "menu/start/welcome_window.hpp"
#include "menu/vok_game.hpp"
#include "net/connection.hpp"
#include "net/exception_reporter.hpp"
#include "platform/platform.hpp"
#include "services/resource_cache.hpp"
#include "services/sound_system.hpp"
#include "services/stored_volumes.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"
#include "shop/media/external_downloader.hpp"
#include "social/qx_player_profile.hpp"

namespace kib {
namespace {

constexpr int kFrameRate = 90;
constexpr float kFirstKeepAliveSeconds = 1;
constexpr float kKeepAliveSeconds = 1.5f;
constexpr int kDecember = 12;

/// Lets a window live for two frames, unseen.
Routine WarmUp(Ref<Node> window) {
  // Fully transparent and closed to hits, so the window can neither be seen nor catch a click
  // during its two frames.
  window->Add<Fade>(0).TakesHits = false;
  co_await NextFrame();
  co_await NextFrame();
  // The window may have been destroyed during the waits, so the reference is checked again.
  if (window) window->Destroy();
}

}  // namespace

void VokGame::Start() { StartRoutine(StartUp()); }

Routine VokGame::StartUp() {
  ExceptionReporter::Info("Start()");
  Connection::MyLobby = nullptr;
  QXPlayerProfile::ProfileLoadOrigin = "VokGame";
  while (!loadingLogo) co_await EndOfFrame();

  Settings().DeleteKey("ActorPrefab");
  loadingCaption->SetText(Settings().GetString("TranslatedConnecting", "CONNECTING"));
  SoundSystem::BehindTheCourtainEffect = false;
  ThisDevice().multiTouchEnabled = false;
  Connection::BlockReconnecting = false;
  co_await PreloadPanels();

  // TakeOver and BeginPlay need both: BeginPlay dereferences Connection::instance without a check,
  // and the screens use translated texts.
  co_await Until([] { return Connection::instance && Translator::Initialized; });
  TakeOver();
  BeginPlay();
  Every(kFirstKeepAliveSeconds, kKeepAliveSeconds, [this] { AnnounceMyself(); });
  if (Node* leftover = Stage::Find("TestWavy")) leftover->Destroy();
}

Routine VokGame::PreloadPanels() {
  ExceptionReporter::Info("PreloadPanels()");
  co_await WarmUp(MessageBox::Create().GetNode());
  for (const char* path : {"SoundSettingsWindow", "QXProfile"}) {
    const Template& window = ResourceCache::Get("UI", path).Object;
    if (window) co_await WarmUp(window.Instantiate(Stage::Get("Canvas")));
  }
}

void VokGame::TakeOver() {
  CleanUpAfterPlaying();
  Props::Load();
  ++LoadCount;
  if (!RunsOn(PlatformKind::Browser)) ThisDevice().targetFrameRate = kFrameRate;
  SoundSystem::SoundVolume = kStoredSoundVolume.Read();
  SoundSystem::MusicVolume = kStoredMusicVolume.Read();
  // Clears the flags of the last match, among them Rejoining, which EnterRoom sets before changing
  // scene.
  GameScene::IsTournament = GameScene::Rejoining = GameScene::IsWatching = false;
  Props::AvaiableNames = Split(CleanNames, ',');
  Props::CleanNamesOn = Settings().GetInt("CleanNames") == 1;
  Web().SetCertificateCheck(RemoteCertificateValidationCallback);

  // Removes the earlier menu object before the pointer moves to this one, while the pointer can
  // still reach it.
  if (instance) instance->GetNode().Destroy();
  instance = this;
  loadingLogo->SetActive(false);
  // The flag is set only if a downloader exists, because && skips the exchange otherwise. Without
  // one, a later start can still run the check.
  if (ExternalDownloader::instance && !std::exchange(FilesChecked, true)) ExternalDownloader::instance->StartCheck();
}

// Clears the Bar and Holder pointers of each seat but keeps the sessions themselves.
void VokGame::CleanUpAfterPlaying() {
  for (const auto& [slot, seat] : Connection::PlayerSessions) {
    seat->Bar = nullptr;
    seat->Holder = nullptr;
  }
}

// A player still logged in goes straight on to AfterLogin. With a stored name or pending register
// data, the welcome window is shown; with neither, the profile editor opens and the welcome window
// is destroyed.
void VokGame::BeginPlay() {
  ExceptionReporter::Info("BeginPlay()");
  if (Moment::Now().Month() == kDecember) {
    snoweffect->SetActive(true);
  } else {
    snoweffect->Destroy();
  }

  if (Connection::instance->LoggedIn) {
    Log::Debug("Already Logged In");
    PrepareEvents();
    Guard([this] { AfterLogin(); });
  } else if (!Settings().GetString("MyName").empty() || Connection::registerDatas) {
    welcomeWindow->Show();
  } else {
    Connection::instance->NeedChange = false;
    ShowProfileEditor();
    welcomeWindow->GetNode().Destroy();
  }
}

void VokGame::ShowProfileEditor() { profileEditor->SetActive(true); }

// Any send counts as a sign of life, so "Hi" goes out only after 1.5 seconds of silence. Since the
// timer also ticks every 1.5 seconds, the gap can reach nearly 3: a send 0.1 seconds after one
// tick makes the next tick skip at 1.4, and the one after that sends at 2.9.
void VokGame::AnnounceMyself() {
  ExceptionReporter::Info("AnnounceMyself()");
  if ((Moment::Now() - Connection::LastSocketSendTime).TotalSeconds() < kKeepAliveSeconds) return;
  if (!Connection::instance || !Connection::instance->LoggedIn) return;
  PingTime = Moment::Now();
  Connection::Send("Hi");
}

}  // namespace kib
