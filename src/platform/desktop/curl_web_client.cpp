#include "platform/desktop/curl_web_client.hpp"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

namespace kib {
namespace {

// These bound even a request that has no time-out of its own.
constexpr long kConnectSeconds = 15;
constexpr long kStallSeconds = 30;
constexpr long kMaxRedirects = 5;
constexpr long kMaxConnectionsPerHost = 6;
constexpr int kIdleMilliseconds = 1000;
// A body of unknown length counts as half done at this size.
constexpr double kTypicalBytes = 1 << 20;

/// One request, as both threads see it. The results belong to the worker until `finished` is set.
struct Job {
  std::string url;
  std::size_t maxBytes = 0;
  CURL* easy = nullptr;

  std::atomic<bool> cancelled = false;
  std::atomic<bool> finished = false;
  std::atomic<float> progress = 0;

  long status = 0;
  std::string error;
  std::string body;
  std::vector<std::string> chainFaults;
  bool refused = false;
  std::string certificate;
};

std::size_t OnBytes(char* bytes, std::size_t, std::size_t count, void* context) {
  auto& job = *static_cast<Job*>(context);
  if (job.body.size() + count > job.maxBytes) return 0;
  // Taken at once where the host tells its length: grown by doubling, a large body would hold up to twice its size,
  // and three times while it moves to grow.
  curl_off_t announced = -1;
  if (job.body.empty() && curl_easy_getinfo(job.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) == CURLE_OK &&
      announced > 0) {
    job.body.reserve(std::min(static_cast<std::size_t>(announced), job.maxBytes));
  }
  job.body.append(bytes, count);
  return count;
}

int OnProgress(void* context, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
  const auto done = static_cast<double>(received);
  const double expected = total > 0 ? static_cast<double>(total) : done + kTypicalBytes;
  static_cast<Job*>(context)->progress = static_cast<float>(done / expected);
  return 0;
}

/// Where a TLS context keeps the job that it was made for.
int JobIndex() {
  static const int index = SSL_CTX_get_ex_new_index(0, nullptr, nullptr, nullptr, nullptr);
  return index;
}

std::string Der(X509* certificate) {
  const int length = certificate ? i2d_X509(certificate, nullptr) : 0;
  if (length <= 0) return {};
  std::string der(static_cast<std::size_t>(length), '\0');
  auto* out = reinterpret_cast<unsigned char*>(der.data());
  i2d_X509(certificate, &out);
  return der;
}

/// Notes the host's own certificate and what the chain check found, and changes none of its verdicts.
int OnVerify(int verified, X509_STORE_CTX* store) {
  const auto* ssl = static_cast<const SSL*>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
  auto* job = ssl ? static_cast<Job*>(SSL_CTX_get_ex_data(SSL_get_SSL_CTX(ssl), JobIndex())) : nullptr;
  if (!job) return verified;
  if (X509_STORE_CTX_get_error_depth(store) == 0) job->certificate = Der(X509_STORE_CTX_get_current_cert(store));
  if (verified != 1) job->chainFaults.emplace_back(X509_verify_cert_error_string(X509_STORE_CTX_get_error(store)));
  return verified;
}

CURLcode OnTlsContext(CURL*, void* context, void* job) {
  auto* tls = static_cast<SSL_CTX*>(context);
  SSL_CTX_set_ex_data(tls, JobIndex(), job);
  // A second handshake would be checked for the job that opened the connection, which may have ended by then.
  SSL_CTX_set_options(tls, SSL_OP_NO_RENEGOTIATION);
  SSL_CTX_set_verify(tls, SSL_CTX_get_verify_mode(tls), OnVerify);
  return CURLE_OK;
}

std::string Describe(CURLcode result) {
  if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED) return "The answer is too large";
  return curl_easy_strerror(result);
}

/// Runs the jobs, all side by side.
class Worker {
 public:
  explicit Worker(std::string caFile) : caFile_(std::move(caFile)) {
    static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialized == CURLE_OK) multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("Cannot prepare web requests");
    curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, kMaxConnectionsPerHost);
    thread_ = std::thread([this] { Run(); });
  }
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  ~Worker() {
    stopping_ = true;
    Wake();
    thread_.join();
    curl_multi_cleanup(multi_);
  }

  void Add(std::shared_ptr<Job> job) {
    const std::lock_guard lock(mutex_);
    added_.push_back(std::move(job));
    Wake();
  }

  void Cancel(Job& job) {
    job.cancelled = true;
    Wake();
  }

 private:
  void Wake() { curl_multi_wakeup(multi_); }

  void Run() {
    while (!stopping_) {
      for (auto& job : TakeAdded()) Begin(std::move(job));
      int count = 0;
      curl_multi_perform(multi_, &count);
      while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
      }
      ReleaseEnded();
      curl_multi_poll(multi_, nullptr, 0, kIdleMilliseconds, nullptr);
    }
    ReleaseEnded();
  }

  std::vector<std::shared_ptr<Job>> TakeAdded() {
    const std::lock_guard lock(mutex_);
    return std::exchange(added_, {});
  }

  void Begin(std::shared_ptr<Job> job) {
    CURL* easy = curl_easy_init();
    job->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, job->url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    // The socket knows no proxy, and both must reach the hosts the same way.
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job->maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBytes);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, job.get());
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, job.get());
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, OnTlsContext);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, job.get());
    if (!caFile_.empty()) {
      // The file takes the place of the system's bundle, so the system's folder is named as well.
      curl_easy_setopt(easy, CURLOPT_CAINFO, caFile_.c_str());
      curl_easy_setopt(easy, CURLOPT_CAPATH, X509_get_default_cert_dir());
    }
    jobs_[easy] = std::move(job);
    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) Finish(easy, CURLE_FAILED_INIT);
  }

  void Finish(CURL* easy, CURLcode result) {
    Job& job = *jobs_.at(easy);
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &job.status);
    if (result != CURLE_OK) job.error = Describe(result);
    job.refused = result == CURLE_PEER_FAILED_VERIFICATION;
    job.finished = true;
  }

  void ReleaseEnded() {
    std::erase_if(jobs_, [this](const auto& entry) {
      const auto& [easy, job] = entry;
      if (!stopping_ && !job->finished && !job->cancelled) return false;
      curl_multi_remove_handle(multi_, easy);
      curl_easy_cleanup(easy);
      return true;
    });
  }

  const std::string caFile_;
  CURLM* multi_ = nullptr;
  std::map<CURL*, std::shared_ptr<Job>> jobs_;
  std::mutex mutex_;
  std::vector<std::shared_ptr<Job>> added_;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

class CurlWebClient : public WebClient {
 public:
  explicit CurlWebClient(std::string caFile) : worker_(std::move(caFile)) {}

 private:
  struct Link {
    std::weak_ptr<WebTransfer> transfer;
    std::shared_ptr<Job> job;
  };

  void Start(std::weak_ptr<WebTransfer> transfer) override {
    const auto wanted = transfer.lock();
    auto job = std::make_shared<Job>();
    job->url = wanted->url;
    job->maxBytes = wanted->options.maxBytes;
    links_.push_back({std::move(transfer), job});
    worker_.Add(std::move(job));
  }

  void Poll() override {
    std::erase_if(links_, [this](const Link& link) { return Settle(link); });
  }

  /// True once nothing more is to be done for the link.
  bool Settle(const Link& link) {
    Job& job = *link.job;
    const auto transfer = link.transfer.lock();
    if (!transfer || transfer->done) {
      worker_.Cancel(job);
      return true;
    }
    transfer->progress = job.progress;
    if (!job.finished) return false;
    transfer->status = static_cast<int>(job.status);
    transfer->certificate = std::move(job.certificate);
    if (job.refused) {
      // A chain without faults was refused for the name it is made out to.
      transfer->refusedCertificate =
          CertificateFaults{.nameMismatch = job.chainFaults.empty(), .chain = job.chainFaults};
    }
    if (job.error.empty()) {
      transfer->Answer(transfer->status, std::move(job.body));
    } else {
      transfer->Fail(job.error);
    }
    return true;
  }

  Worker worker_;
  std::vector<Link> links_;
};

}  // namespace

std::unique_ptr<WebClient> MakeCurlWebClient(std::string caFile) {
  return std::make_unique<CurlWebClient>(std::move(caFile));
}

}  // namespace kib
