/*
 * Answers HTTP requests on loopback from a thread of its own and records them. One handler serves
 * GET and POST, and shares the answers, requests and headers with the test's thread under mutex_.
 * options() writes a settings file that points the app at this server.
 */
#include "support/promo_server.h"

#include <httplib.h>
#include <sys/socket.h>

#include "engine/files.h"

namespace qd {

PromoServer::PromoServer() : server_(std::make_unique<httplib::Server>()) {
  const std::string picture = readFile(QUELLMARS_ASSETS_DIR "/textures/scrollBar.png").value();
  const auto serve = [this, picture](const httplib::Request& request, httplib::Response& response) {
    const std::scoped_lock lock(mutex_);
    const bool isPost = request.method == "POST";
    // A GET is recorded with its query but answered by its path alone; a POST is recorded by its
    // body and answered by its "action" parameter.
    requests_.push_back(isPost ? request.body : request.target);
    if (isPost) headers_ = {request.headers.begin(), request.headers.end()};

    if (const auto found = answers_.find(isPost ? request.get_param_value("action") : request.path);
        found != answers_.end()) {
      response.body = found->second;
    } else if (request.path.ends_with(".png")) {
      response.body = picture;
    } else {
      response.status = 404;
    }
  };
  server_->Get(".*", serve).Post("/banner/get_banners.php", serve).set_keep_alive_max_count(1);

  // The library's own backlog is so short that a row of icons overflows it, which costs a second each time.
  int listener = -1;
  // The callback runs inside bind_to_any_port(), while the local it refers to is still alive.
  server_->set_socket_options([&listener](int socket) { listener = socket; });
  base_ = fmt::format("http://127.0.0.1:{}", server_->bind_to_any_port("127.0.0.1"));
  // Calling listen() on a socket that already listens replaces its backlog.
  listen(listener, SOMAXCONN);

  thread_ = std::jthread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
}

// Makes listen_after_bind() return. thread_ is declared last and so joined first, and without this
// the join would never end.
PromoServer::~PromoServer() { server_->stop(); }

HarnessOptions PromoServer::options(const std::string& device, const std::string& locale) const {
  // Doubled braces print as single ones, and {0} puts the same address under both keys.
  const std::string settings = fmt::format(R"({{"banner_url": "{0}", "promo_url": "{0}"}})", base_);
  return {.device = device, .locale = locale, .settings = folder_.write("settings.json", settings)};
}

void PromoServer::answer(const std::string& pathOrAction, const std::string& body) {
  const std::scoped_lock lock(mutex_);
  answers_[pathOrAction] = body;
}

std::vector<std::string> PromoServer::takeRequests() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(requests_, {});
}

std::string PromoServer::header(const std::string& name) {
  const std::scoped_lock lock(mutex_);
  return headers_[name];
}

}  // namespace qd
