// Both of the makers' services on loopback, answering whatever a test tells them to.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/harness.h"
#include "support/temp_folder.h"

namespace httplib {
class Server;
}

namespace qd {

class PromoServer {
 public:
  PromoServer();
  ~PromoServer();

  std::string url(const std::string& path) const { return base_ + path; }
  // For an app that talks to this server.
  HarnessOptions options(const std::string& device = "tablet", const std::string& locale = "en") const;

  // Sets the reply to a path, or to an action of the banner service. Any other path that ends in ".png" is a picture,
  // and all the rest is not found.
  void answer(const std::string& pathOrAction, const std::string& body);

  // Since the last call: the target of each GET and the body of each POST.
  std::vector<std::string> takeRequests();
  // Of the last POST.
  std::string header(const std::string& name);

 private:
  std::mutex mutex_;
  std::map<std::string, std::string> answers_;
  std::vector<std::string> requests_;
  std::map<std::string, std::string> headers_;

  TempFolder folder_;
  std::unique_ptr<httplib::Server> server_;
  std::string base_;
  std::jthread thread_;
};

}  // namespace qd
