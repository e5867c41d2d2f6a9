#include "shop/media/external_downloader.hpp"

#include "base/text.hpp"
#include "engine/scene/time.hpp"
#include "menu/main_menu.hpp"
#include "net/connection.hpp"
#include "platform/platform.hpp"
#include "services/logger.hpp"
#include "services/texture_downloader.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"

namespace kib {
namespace {

constexpr char kFilesReady[] = "FilesReady";
constexpr char kPackageFile[] = "storemaster.zip";

constexpr int kPackageAttempts = 6;
constexpr int kTries = 4;
constexpr int kMostRestarts = 4;
const WebOptions kPackageRequest{.timeout = 120, .maxBytes = std::size_t{128} << 20};
const WebOptions kListingRequest{.timeout = 5, .maxBytes = std::size_t{1} << 20};
const WebOptions kFileRequest{.timeout = 10};
constexpr float kStallSeconds = 5;
constexpr double kPackageHeadStart = 0.3;
/// Spreads the work on the disk over many frames.
constexpr double kDiskPause = 0.1;

// Cuts off the fraction, so 0.256 gives 25. The clamp matters because the bytes received can add
// up to more than the listing promised.
int Percent(double share, int most = 100) { return std::clamp(TruncateToInt(share * 100), 0, most); }

void LogFault(std::string_view fault) { Logger::Log(fmt::format("Exception while downloading. {}", fault)); }

/// Runs a step of the storage work, and tells whether it went through.
bool Attempt(FunctionRef<void()> work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    LogFault(error.what());
    return false;
  }
}

void StoreAndUnpack(std::string_view storeBytes) {
  Files().Write(kPackageFile, storeBytes);
  // Unpacks from the bytes in memory, not from the file just written; DownloadStore deletes that
  // file afterwards.
  for (const auto& [path, content] : UnpackStorePackage(storeBytes)) {
    TextureDownloader::WriteBytes(content, path.directory, path.fileName);
  }
}

bool NeedsPackage() {
  if (RunsOn(PlatformKind::Android) || Settings().GetInt(kFilesReady) != 0) return false;
  // Stays false if HasFolder throws, so a failed look at the disk leads to fetching the package.
  bool hasCards = false;
  Attempt([&] { hasCards = Files().HasFolder("Cards"); });
  return !hasCards;
}

void ShowDownloadError(const std::string& detail) {
  MessageBox& box =
      MessageBox::Show(Translator::Get("EXD_DOWNLOAD_ERROR_TITLE"),
                       Translator::Get("EXD_DOWNLOAD_ERROR_MESSAGE") + ", " + detail, Translator::Get("BTN_WHATEVER"));
  box.AppendButton("DISCORD.", "#6b34eb").OnClick.Add(MainMenu::DiscordClicked);
}

}  // namespace

// Keeps one downloader alive: a second one hands its badge to the first and destroys itself, and
// one that arrives after a finished check goes too. UseCrossOriginHelper is read here, so it must
// be set before this runs.
void ExternalDownloader::Start() {
  if (instance || Completed) {
    // The badge of the earlier menu went with its scene.
    if (instance) instance->MainDownloaderIndicator = MainDownloaderIndicator;
    return GetNode().Destroy();
  }
  GetNode().KeepAcrossScenes();
  instance = this;
  TextureDownloader::CrossOriginHelped = UseCrossOriginHelper;
}

void ExternalDownloader::StartCheck() {
  StartCheckTime = Time::Now();
  PercentCompleted = 0;
  Completed = false;
  // Two checks at once would overwrite each other's lists and file buffer.
  StopRoutines();
  StartRoutine(CheckDownloadStorage());
}

void ExternalDownloader::DeleteMainIndicator() {
  // Clears the reference before destroying the node, so a second call finds nothing to do.
  if (MainDownloaderIndicator) std::exchange(MainDownloaderIndicator, nullptr)->Destroy();
}

Routine ExternalDownloader::CheckDownloadStorage() {
  if (NeedsPackage()) co_await InstallPackage();

  co_await FetchListing();
  if (!fileList) {
    OnCheckError(checkError);
    co_return EndCheck(false);
  }

  // Without this, a restarted check would keep the storage error of the one before and skip its
  // downloads.
  internalError = false;
  co_await CompareFiles();
  if (!toDownload.empty()) WasDownloading = true;
  if (!internalError) co_await DownloadFiles();
  // Files that could not be fetched add nothing to the count, so it is brought to its end here.
  PercentCompleted = 100;
  EndCheck(!internalError);
}

Routine ExternalDownloader::InstallPackage() {
  WasDownloading = true;
  for (int attempt = 0; attempt < kPackageAttempts; ++attempt) {
    co_await DownloadStore();
    if (!downloadstore_timeouted) break;
  }
  Settings().SetInt(kFilesReady, 1);
}

Routine ExternalDownloader::DownloadStore() {
  const char* path = UseCrossOriginHelper ? "/Helpers/fetchstore.php" : "/Helpers/storemaster.zip";
  WebRequest request = Web().Get(Config().webHost + path, kPackageRequest);
  co_await Seconds(kPackageHeadStart);

  float lastprogress_ = 0;
  float progresstimeout_ = 0;
  while (!request.IsDone()) {
    // Must compare before lastprogress_ is updated. Any change sets the sum back to zero, so a
    // slow transfer goes on, while one that stands still for 5 seconds is aborted.
    progresstimeout_ = request.Progress() == lastprogress_ ? progresstimeout_ + Time::Delta() : 0;
    lastprogress_ = request.Progress();
    if (progresstimeout_ >= kStallSeconds) request.Abort();
    // Held at 99, since the package still has to be unpacked after the last byte has come.
    PercentCompleted = Percent(lastprogress_, 99);
    co_await EndOfFrame();
  }

  downloadstore_timeouted = !request.Succeeded() || request.Body().empty();
  if (!downloadstore_timeouted) {
    // A failure to store or unpack counts like a failed transfer, so InstallPackage tries again.
    downloadstore_timeouted = !Attempt([&] { StoreAndUnpack(request.Body()); });
    co_await Seconds(kDiskPause);
    Attempt([] { Files().Delete(kPackageFile); });
  }
  // The wait grows with the failures: 1 second after the first, 2 after the second, 6 after the
  // sixth.
  if (downloadstore_timeouted) co_await Seconds(++downloadstore_timeouts);
}

Routine ExternalDownloader::FetchListing() {
  // An empty fileList tells the caller that every try failed, so the listing of an earlier check
  // must not remain.
  fileList.reset();
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const WebRequest request = Web().Get(Config().webHost + "/Helpers/StoreItemsMaster/index.php", kListingRequest);
    co_await Until([&] { return request.IsDone(); });
    checkError = request.Error();
    if (request.Succeeded()) {
      fileList = ParseStoreListing(request.Body());
      co_return;
    }
    // Waits 0, 1, 2 and then 3 seconds after the failed tries.
    co_await Seconds(attempt);
  }
}

Routine ExternalDownloader::CompareFiles() {
  toDownload.clear();
  for (const std::string& fault : fileList->faults) LogFault(fault);
  for (const ListedFile& file : fileList->files) {
    const std::int64_t stored = TextureDownloader::GetFileSize(file.path.directory, file.path.fileName);
    // A negative size stands for a storage error, which ends the whole comparison and keeps
    // DownloadFiles from running.
    if (stored < 0) {
      internalError = true;
      co_return MemoryAccessErrorMessage();
    }
    // Only the size decides: a file counts as current when its length matches the listing.
    if (stored != file.size) toDownload.push_back(file);
    if (RunsOn(PlatformKind::Android)) co_await Seconds(kDiskPause);
  }
}

Routine ExternalDownloader::DownloadFiles() {
  const char* root = UseCrossOriginHelper ? "/Helpers/fetchstorefile.php?file=" : "/Helpers/StoreItemsMaster/";
  std::int64_t totalSize = 0;
  std::int64_t totalDownloaded = 0;
  for (const ListedFile& file : toDownload) totalSize += file.size;

  for (const auto& [path, size] : toDownload) {
    co_await DownloadBytes(Config().webHost + root + EscapeUrl(path.Full()), path.fileName);
    // Empty when every try failed. The file is then passed over without setting internalError, so
    // the check can still succeed.
    if (bytearraycache_) {
      totalDownloaded += std::ssize(*bytearraycache_);
      // With 300 of 1200 bytes received this gives 25. The total can be 0, because the parser
      // turns an unreadable size into 0, and the guard avoids that division.
      if (totalSize > 0) PercentCompleted = Percent(static_cast<double>(totalDownloaded) / totalSize);
      if (!TextureDownloader::WriteBytes(*bytearraycache_, path.directory, path.fileName)) {
        internalError = true;
        co_return MemoryWriteErrorMessage();
      }
    }
    if (RunsOn(PlatformKind::Android)) co_await Seconds(kDiskPause);
  }
}

// Takes its strings by value, so the coroutine's frame owns them through all the waits and tries.
Routine ExternalDownloader::DownloadBytes(std::string url, std::string fileName) {
  bytearraycache_.reset();
  std::string errorText;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    WebRequest request = Web().Get(url, kFileRequest);
    co_await Until([&] { return request.IsDone(); });
    if (request.Succeeded()) {
      bytearraycache_ = request.TakeBody();
      co_return;
    }
    errorText = fmt::format("{}, Code {}", request.Error(), request.Status());
  }
  OnFileDownloadError(fileName, errorText);
}

// Fills the fields before calling OnEndCheck, because ReportResults reads them and a restart
// resets Completed.
void ExternalDownloader::EndCheck(bool success) {
  Completed = true;
  Success = success;
  EndCheckTime = Time::Now();
  OnEndCheck();
}

void ExternalDownloader::OnEndCheck() {
  if (Connection::IsConnectionOkay()) ReportResults();
  // A restart would die with the object, and leave the shop closed for good.
  if (Success || checkErrorShown) return GetNode().Destroy();
  // Four failed checks each lead to a restart; after the fifth the object stays, with Completed
  // set and Success not.
  if (++downloaderRetries <= kMostRestarts) StartCheck();
}

void ExternalDownloader::ReportResults() {
  if (!WasDownloading || !Completed) return;
  Connection::Send("ExternalDownloaderResults", Success, FormatFloat(EndCheckTime - StartCheckTime), "True");
}

void ExternalDownloader::OnCheckError(const std::string& error) {
  // The test for an open box comes first, so the flag stays unset when nothing could be shown.
  // OnEndCheck then restarts the check in place of destroying the node, and a later failure can
  // still show its message.
  if (MessageBox::Exists() || std::exchange(checkErrorShown, true)) return;
  ShowDownloadError(error);
}

void ExternalDownloader::OnFileDownloadError(const std::string& fileName, const std::string& error) {
  if (MessageBox::Exists() || std::exchange(downloadErrorShown, true)) return;
  ShowDownloadError(error + " / " + fileName);
}

void ExternalDownloader::ShowMemoryError(const std::string& captionEnd) {
  // Opens its box even over another one, but once in the object's life, so restarts do not repeat
  // it.
  if (std::exchange(memoryErrorShown, true)) return;
  MessageBox& box = MessageBox::Create();
  box.ShowMessage(Translator::Get("ERR_ACCESSING_MEM_TITLE") + captionEnd,
                  "<color=#DF5A70>" + Translator::Get("ERR_ACCESSING_PHONE_MEM") + "</color>",
                  Translator::Get("TITLE_OKAY"), std::nullopt);
  box.YesButton->OnClick.Add([] { ThisDevice().Quit(); });
}

}  // namespace kib
