/*
 * Queues picture addresses and downloads them one at a time, while a waiting routine for each
 * request polls the shared cache and paints its picture once the address appears there.
 * `ApplyRemoteAvatar` fills the queue, `Step` starts the next download when the last has ended,
 * and `GetAvatar` stores the outcome. The waiting routines look for nothing but that entry, so a
 * failure has to leave one too.
 */
#include "services/remote_avatar_helper.hpp"

#include "engine/scene/time.hpp"
#include "engine/ui/picture.hpp"
#include "net/exception_reporter.hpp"
#include "platform/platform.hpp"
#include "services/avatars.hpp"
#include "services/phone_form.hpp"
#include "theme/pictures.hpp"

namespace kib {
namespace {

constexpr char kSpinner[] = "Spinner";
constexpr float kLoadingAlpha = 0.5f;
constexpr float kStallSeconds = 1.5f;
constexpr float kLeastWidth = 32;

void ShowSpinner(Picture& image) {
  Node& node = image.GetNode();
  // A picture asked for again while it waits keeps its one spinner.
  if (node.FindChild(kSpinner)) return;
  Node& spinner = kit::Add(node, kit::Spinner().At(Anchor::Center));
  if (spinner.Size().x > node.Size().x) spinner.SetScale(0.5f);
  image.SetAlpha(kLoadingAlpha);
}

}  // namespace

void RemoteAvatarHelper::Start() {
  if (instance) return GetNode().Destroy();
  instance = this;
  GetNode().KeepAcrossScenes();
  for (int number = 0; number < kAvatarCount; ++number) MiniAvatars.push_back(DrawAvatar(number, AvatarSize::Mini));
}

void RemoteAvatarHelper::Step() {
  // The instance check keeps any other copy of the component off the shared queue.
  if (instance != this || isDownloading() || downloadQueue.empty()) return;
  std::string address = std::move(downloadQueue.front());
  downloadQueue.pop_front();
  download_ = StartRoutine(GetAvatar(std::move(address)));
}

Sprite RemoteAvatarHelper::GetMiniAvatar(int number) {
  return instance && number >= 0 && number < kAvatarCount ? instance->MiniAvatars[number] : Sprite();
}

void RemoteAvatarHelper::ApplyRemoteAvatar(Picture& image, const std::string& address, const Sprite& defaultAvatar,
                                           bool mini) {
  if (PhoneForm || !instance) return image.SetSprite(defaultAvatar);
  ShowSpinner(image);
  downloadQueue.push_back(address);
  instance->StartRoutine(ApplyAvatar(image, address, defaultAvatar, mini));
}

// The arguments are copies, and the picture a `Ref`, because the routine outlives the call that
// started it.
Routine RemoteAvatarHelper::ApplyAvatar(Ref<Picture> image, std::string address, Sprite defaultAvatar, bool mini) {
  co_await WaitForAvatar(address);
  ExceptionReporter::Info("RemoteAvatarHelper ApplyAvatar");
  if (!image) co_return;
  // The wait ends only once the address has an entry, and entries are not erased, so `at` finds
  // it.
  const Sprite& custom = cachedAvatars.at(address);
  image->SetSprite(custom ? custom : defaultAvatar);
  if (custom) ApplyRoundedMaterial(*image, mini);

  ExceptionReporter::Info("RemoteAvatarHelper Color");
  image->SetColor(Palette::White);
  if (Node* spinner = image->GetNode().FindChild(kSpinner)) spinner->Destroy();
}

Routine RemoteAvatarHelper::WaitForAvatar(std::string address) {
  while (!cachedAvatars.contains(address)) co_await EndOfFrame();
}

Routine RemoteAvatarHelper::GetAvatar(std::string address) {
  // An address that was queued twice ends here the second time, without a new request.
  if (cachedAvatars.contains(address)) co_return;
  ExceptionReporter::Info("RemoteAvatarHelper Request");
  const WebRequest request = Web().Get(address);

  float mark = 0;
  // This counts time without progress, not the whole download: one that keeps advancing may take
  // longer than 1.5 seconds, and one that stands still for longer is given up.
  for (float stalled = 0; !request.IsDone() && stalled <= kStallSeconds; stalled += Time::Delta()) {
    co_await EndOfFrame();
    if (std::exchange(mark, request.Progress()) != request.Progress()) stalled = 0;
  }

  ExceptionReporter::Info("RemoteAvatarHelper GetAvatar 2");
  const Sprite picture = request.Succeeded() ? Sprite::FromBytes(request.Body()) : Sprite();
  if (picture.Size().x >= kLeastWidth) cachedAvatars.try_emplace(address, picture);
  // `try_emplace` leaves a picture stored just above in place, so this marks only addresses that
  // gave none or one narrower than 32.
  AddNulledAvatar(address);
}

void RemoteAvatarHelper::ApplyRoundedMaterial(Picture& image, bool mini) {
  PictureStyle& style = image.EditStyle();
  style.fit = SpriteFit::Cover;
  // A corner radius that the picture already has is kept.
  if (style.cornerRadius == 0) style.cornerRadius = mini ? Metrics::SmallRadius : Metrics::ControlRadius;
}

}  // namespace kib
