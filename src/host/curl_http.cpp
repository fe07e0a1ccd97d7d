#include "host/curl_http.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <iterator>

#include "engine/handle.h"
#include "host/picture_files.h"

namespace qd {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
// Further requests wait their turn, so that a server that never answers cannot use up the files the app may open, and
// a list of many pictures, each of which holds its bytes until it is done, cannot flood the memory.
constexpr std::size_t kMaxRunning = 4;
constexpr int kLongestWaitMs = 100;

}  // namespace

// One request and what has come of it.
class CurlHttp::Transfer {
 public:
  Transfer(CURLM* multi, const HttpRequest& request, const HttpLimits& limits, std::function<void(HttpReply)> onReply)
      : multi_(multi), maxBytes_(std::min(request.mostBytes, limits.bodyBytes)), onReply_(std::move(onReply)) {
    if (request.isPicture) pictureEnd_.emplace();
    setLimits(limits);
    setRequest(request);
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_WRITEFUNCTION, &receive);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }

  bool isDone() const { return isDone_; }
  bool isRunning() const { return isStarted_ && !isDone_; }
  bool isWaiting() const { return !isStarted_; }

  // The limits on its time count from here.
  void start() {
    isStarted_ = true;
    isDone_ = curl_multi_add_handle(multi_, easy_.get()) != CURLM_OK;
  }

  void end(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    constexpr long kPartialContent = 206;
    // Once the picture has come, the rest is refused, and so the transfer ends with that refusal. A picture whose end
    // never came was cut short, however cleanly the transfer ended.
    const bool isWhole = pictureEnd_ ? hasPictureEnded_ : result == CURLE_OK;
    hasSucceeded_ = isWhole && status / 100 == 2 && status != kPartialContent;
    isDone_ = true;
    if (!hasSucceeded_) std::string().swap(body_);
  }

  void reply() { onReply_(hasSucceeded_ ? HttpReply(std::move(body_)) : std::nullopt); }

 private:
  template <typename Value>
  void set(CURLoption option, Value value) {
    curl_easy_setopt(easy_.get(), option, value);
  }

  void setLimits(const HttpLimits& limits) {
    set(CURLOPT_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTime.count()));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTime.count()));
    set(CURLOPT_LOW_SPEED_LIMIT, limits.slowestBytesPerSecond);
    set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::chrono::ceil<Seconds>(limits.stallTime).count()));
    set(CURLOPT_QUICK_EXIT, 1L);  // or else dropping a transfer waits for its name lookup
  }

  void setRequest(const HttpRequest& request) {
    set(CURLOPT_URL, request.url.c_str());
    for (const auto& [name, value] : request.headers) {
      headers_.reset(curl_slist_append(headers_.release(), std::string(name).append(": ").append(value).c_str()));
    }
    set(CURLOPT_HTTPHEADER, headers_.get());
    if (!request.postBody) return;
    set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.postBody->size()));
    set(CURLOPT_COPYPOSTFIELDS, request.postBody->c_str());
  }

  // Taking less than is offered ends the transfer.
  static std::size_t receive(char* data, std::size_t /*one*/, std::size_t size, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    std::string& body = transfer.body_;
    const std::size_t room = transfer.maxBytes_ - body.size();
    body.append(data, std::min(size, room));
    if (transfer.pictureEnd_) {
      if (const std::optional<std::size_t> end = transfer.pictureEnd_->find(body)) {
        body.resize(*end);
        transfer.hasPictureEnded_ = true;
        return 0;
      }
    }
    return size <= room ? size : 0;
  }

  CURLM* multi_;
  std::size_t maxBytes_;
  std::function<void(HttpReply)> onReply_;
  Handle<curl_slist, curl_slist_free_all> headers_;
  Handle<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
  std::string body_;
  std::optional<PictureEnd> pictureEnd_;
  bool hasPictureEnded_ = false;
  bool isStarted_ = false;
  bool isDone_ = false;
  bool hasSucceeded_ = false;
};

// The library, started, with the handle that runs all transfers side by side.
class CurlHttp::Multi {
 public:
  Multi() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    handle_.reset(curl_multi_init());
    curl_multi_setopt(handle(), CURLMOPT_MAX_TOTAL_CONNECTIONS, static_cast<long>(kMaxRunning));
  }
  Multi(const Multi&) = delete;
  Multi& operator=(const Multi&) = delete;
  ~Multi() {
    handle_.reset();
    curl_global_cleanup();
  }

  CURLM* handle() const { return handle_.get(); }

  void work() {
    int count = 0;
    curl_multi_perform(handle(), &count);
    while (const CURLMsg* const message = curl_multi_info_read(handle(), &count)) {
      Transfer* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      transfer->end(message->data.result);
    }
  }

  void waitForWork() { curl_multi_poll(handle(), nullptr, 0, kLongestWaitMs, nullptr); }

 private:
  Handle<CURLM, curl_multi_cleanup> handle_;
};

CurlHttp::CurlHttp(HttpLimits limits) : limits_(limits) {}

CurlHttp::~CurlHttp() = default;

void CurlHttp::send(HttpRequest request, std::function<void(HttpReply)> onReply) {
  if (!multi_) multi_ = std::make_unique<Multi>();
  transfers_.push_back(std::make_unique<Transfer>(multi_->handle(), request, limits_, std::move(onReply)));
  startWaiting();
}

void CurlHttp::poll() {
  if (!isBusy()) return;
  multi_->work();
  deliver();
}

void CurlHttp::finish() {
  while (isBusy()) {
    multi_->work();
    deliver();
    if (isBusy()) multi_->waitForWork();
  }
}

// In the order of the requests.
void CurlHttp::startWaiting() {
  auto running = static_cast<std::size_t>(std::ranges::count_if(transfers_, &Transfer::isRunning));
  for (const auto& transfer : transfers_) {
    if (running == kMaxRunning) return;
    if (!transfer->isWaiting()) continue;
    transfer->start();
    running += transfer->isRunning() ? 1 : 0;
  }
}

void CurlHttp::deliver() {
  // Taken out first, because a reply may send further requests.
  const auto done = std::stable_partition(transfers_.begin(), transfers_.end(), std::not_fn(&Transfer::isDone));
  std::vector replies(std::make_move_iterator(done), std::make_move_iterator(transfers_.end()));
  transfers_.erase(done, transfers_.end());
  startWaiting();
  for (auto& transfer : replies) {
    transfer->reply();
    transfer.reset();  // its handle and buffers too, before the next reply
  }
}

}  // namespace qd
