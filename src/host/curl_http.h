// HTTP on libcurl. Transfers go on, and replies are delivered, only inside poll() and finish().
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/ports.h"

namespace qd {

// A request's time counts from when it starts, and not while it waits its turn.
struct HttpLimits {
  Duration connectTime = 10s;
  Duration totalTime = 30s;
  // A transfer that brings fewer bytes a second than this for so long has stalled, and ends, so that a host that
  // takes requests and hardly answers them cannot hold up the rest for long. Counted in whole seconds.
  Duration stallTime = 5s;
  long slowestBytesPerSecond = 1024;
  std::size_t bodyBytes = std::size_t{8} << 20U;
};

class CurlHttp : public Http {
 public:
  explicit CurlHttp(HttpLimits limits = {});
  ~CurlHttp() override;

  void send(HttpRequest request, std::function<void(HttpReply)> onReply) override;

  bool isBusy() const { return !transfers_.empty(); }

  // Does what can be done without waiting.
  void poll();

  // Waits for every request, also for those that the replies lead to. Each reply is handed over, and let go of, as
  // soon as its transfer ends.
  void finish();

 private:
  class Multi;
  class Transfer;

  void startWaiting();
  void deliver();

  HttpLimits limits_;
  std::unique_ptr<Multi> multi_;  // most runs send nothing, so it is made for the first request
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace qd
