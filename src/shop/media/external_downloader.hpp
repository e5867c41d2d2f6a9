#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "shop/media/store_files.hpp"

namespace kib {

/// Mirrors the shop's pictures and sounds from the web host into the data folder, once a run. It outlives scenes and
/// resets, and destroys itself when a check has succeeded.
class ExternalDownloader final : public Component {
 public:
  void StartCheck();
  void DeleteMainIndicator();
  /// Tells the game host how the last check went and how long it took, if anything had to be fetched in this run. The
  /// menu reports again after each login; a failed check is reported as failed there too.
  static void ReportResults();

  static inline Ref<ExternalDownloader> instance;
  /// The check has ended, well or not.
  static inline bool Completed = false;
  /// It got its listing and met no storage error. Files that could not be fetched do not count.
  static inline bool Success = false;
  static inline bool WasDownloading = false;
  /// From 0 to 100.
  static inline int PercentCompleted = 0;
  static inline float StartCheckTime = 0;
  static inline float EndCheckTime = 0;

  /// Fetches through the web host's scripts in place of the files' own addresses.
  bool UseCrossOriginHelper = false;
  /// The badge that is shown until the login.
  Ref<Node> MainDownloaderIndicator;

 private:
  void Start() override;

  Routine CheckDownloadStorage();
  Routine InstallPackage();
  /// One attempt.
  Routine DownloadStore();
  Routine FetchListing();
  Routine CompareFiles();
  Routine DownloadFiles();
  /// Leaves the file in `bytearraycache_`, or nothing when every try failed.
  Routine DownloadBytes(std::string url, std::string fileName);
  void EndCheck(bool success);
  void OnEndCheck();

  void OnCheckError(const std::string& error);
  void OnFileDownloadError(const std::string& fileName, const std::string& error);
  void MemoryAccessErrorMessage() { ShowMemoryError(""); }
  void MemoryWriteErrorMessage() { ShowMemoryError(" (+W)"); }
  void ShowMemoryError(const std::string& captionEnd);

  std::optional<StoreListing> fileList;
  std::string checkError;
  std::vector<ListedFile> toDownload;
  bool internalError = false;
  std::optional<std::string> bytearraycache_;

  bool memoryErrorShown = false;
  bool downloadErrorShown = false;
  bool checkErrorShown = false;
  int downloaderRetries = 0;
  bool downloadstore_timeouted = false;
  int downloadstore_timeouts = 0;
};

/// Adds the downloader as a top-level node, and its badge to `canvas`.
void AddExternalDownloader(Node& canvas);

}  // namespace kib
