// HTTP against a server on loopback that answers well, badly and not at all.
#include "host/curl_http.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <future>
#include <thread>

#include "support/pictures.h"

namespace qd {
namespace {

// Runs a real server on its own thread, with a route for each kind of answer, while the test's
// thread drives CurlHttp. The routes that stall wait on testEnded_, which the destructor sets, so
// that they hold their connections for the whole test and still let go at its end.
class LoopbackHttp : public testing::Test {
 protected:
  using Request = httplib::Request;
  using Response = httplib::Response;

  static constexpr std::size_t kMaxBytes = 1000;

  LoopbackHttp() {
    server_.Get("/bytes/(\\d+)", [](const Request& request, Response& response) {
      response.set_content(std::string(std::stoul(request.matches[1]), '\0'), "image/png");
    });
    server_.Post("/echo", [](const Request& request, Response& response) {
      response.set_content(request.get_header_value("X-Name") + " " + request.body, "text/plain");
    });
    server_.Get("/to", [](const Request& request, Response& response) {
      response.set_redirect(request.get_param_value("place"));
    });
    // Promises 100 bytes, sends 4 and gives up, so the connection closes short of the stated
    // length.
    server_.Get("/half", [](const Request&, Response& response) {
      response.set_content_provider(100, "image/png", [](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write("half", 4);
        return false;
      });
    });
    // Here the HTTP reply is whole, with a length that matches, and only the picture inside it
    // stops at 60 percent.
    server_.Get("/cut", [this](const Request&, Response& response) {
      response.set_content(picture_.substr(0, picture_.size() * 6 / 10), "image/png");
    });
    server_.Get("/silent", [this](const Request&, Response&) { testEnded_.wait(); });
    // Unlike the silent route, this one sends its headers before it stalls, so a client sees a
    // reply begin.
    server_.Get("/headers", [this](const Request&, Response& response) {
      response.set_content_provider(100, "image/png", [this](std::size_t, std::size_t, httplib::DataSink&) {
        testEnded_.wait();
        return false;
      });
    });
    // One byte every 100 ms keeps the connection from ever being quite idle. The wait doubles as
    // the pause and as the check for the end of the test.
    server_.Get("/trickle", [this](const Request&, Response& response) {
      response.set_chunked_content_provider("image/png", [this](std::size_t, httplib::DataSink& sink) {
        return testEnded_.wait_for(100ms) == std::future_status::timeout && sink.write("\0", 1);
      });
    });
    // The picture and then more zeros than the app could hold, for as long as the app reads them.
    server_.Get("/padded", [this](const Request&, Response& response) {
      // The offset counts the bytes already sent: at 0 the picture goes out, and after it 64 KiB
      // of zeros at a time. A failed write, as when the client hangs up, ends the reply, so sent_
      // shows about how far the client let it run.
      response.set_chunked_content_provider("image/png", [this](std::size_t offset, httplib::DataSink& sink) {
        const std::string zeros(kChunk, '\0');
        const std::string& part = offset == 0 ? picture_ : zeros;
        if (offset >= kPadding || !sink.write(part.data(), part.size())) return false;
        sent_ += part.size();
        return true;
      });
    });
    // The pause makes requests that run together overlap here, so that the highest count shows how
    // many the client sends at once.
    server_.Get("/slow", [this](const Request&, Response& response) {
      mostAtOnce_ = std::max(mostAtOnce_.load(), ++atOnce_);
      std::this_thread::sleep_for(20ms);
      --atOnce_;
      response.set_content("slow", "text/plain");
    });
    // Each stalled request holds one of the server's threads.
    server_.new_task_queue = [] { return new httplib::ThreadPool(64); };
    // The routes and the thread pool must be in place before listening starts. The constructor
    // then waits until the server runs, so that even a very short test has a running server to
    // stop.
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }

  // The waiting handlers are released first, since the server's thread cannot finish while its
  // workers are still held. That thread is joined afterwards, when thread_ is destroyed.
  ~LoopbackHttp() override {
    endTest_.set_value();
    server_.stop();
  }

  std::string url(const std::string& path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }

  static constexpr std::size_t kChunk = 1 << 16;
  static constexpr std::size_t kPadding = std::size_t{256} << 20U;

  std::string picture_;
  std::atomic<std::size_t> sent_ = 0;
  std::atomic<int> atOnce_ = 0;
  std::atomic<int> mostAtOnce_ = 0;

  // Sends one request and sees it through to its end. The reply must not arrive within send
  // itself, even for an address that cannot work, and must arrive exactly once by the time finish
  // returns.
  static HttpReply fetch(const HttpRequest& request, HttpLimits limits = {.bodyBytes = kMaxBytes}) {
    CurlHttp http(limits);
    std::vector<HttpReply> replies;
    http.send(request, [&](HttpReply reply) { replies.push_back(std::move(reply)); });
    EXPECT_TRUE(replies.empty());
    http.finish();
    EXPECT_EQ(replies.size(), 1);
    return replies.at(0);
  }

 private:
  std::promise<void> endTest_;
  std::shared_future<void> testEnded_ = endTest_.get_future();
  httplib::Server server_;
  // Binding happens while the members are initialised, so server_ has to be declared before port_.
  // thread_ comes last and is thus destroyed, and joined, before the server it uses.
  int port_ = server_.bind_to_any_port("127.0.0.1");
  std::jthread thread_;
};

TEST_F(LoopbackHttp, CarriesHeadersAndBodiesUnchanged) {
  EXPECT_EQ(fetch({url("/echo"), {{"X-Name", "Jack"}}, "a=b c&a=я"}), "Jack a=b c&a=я");
  // A redirect is followed, and a body of exactly the limit, 1000 bytes, still passes; one byte
  // more is refused in the next test.
  EXPECT_EQ(fetch({url("/to?place=/bytes/1000")}), std::string(kMaxBytes, '\0'));
}

TEST_F(LoopbackHttp, GivesNothingButAWholeSuccessfulReplyOfASaneSize) {
  // In order: an error status, a body cut short, one byte over the limit, a redirect away from
  // HTTP, a file address given directly, a port where no server is expected, and no address at
  // all.
  const std::vector<std::string> failing{url("/missing"),
                                         url("/half"),
                                         url("/bytes/1001"),
                                         url("/to?place=file:///proc/self/comm"),
                                         "file:///proc/self/comm",
                                         "http://127.0.0.1:1/",
                                         ""};
  for (const std::string& address : failing) EXPECT_EQ(fetch({address}), std::nullopt) << address;
  EXPECT_EQ(fetch({url("/silent")}, {.totalTime = 50ms}), std::nullopt);
}

// The app keeps only the picture, and reads little more of what comes after it than the system had taken in already.
// A reply that ends, however cleanly, before the picture does is refused, and so is one that holds no picture.
TEST_F(LoopbackHttp, APictureIsReadToItsEndAndNoFurther) {
  for (const PictureFormat format : {PictureFormat::Png, PictureFormat::Jpeg}) {
    picture_ = encodedPicture(300, 200, format);
    sent_ = 0;
    // The fourth value is the most bytes to accept for this request, here just the picture's size,
    // and the last asks for the reply to be read as a picture.
    EXPECT_EQ(fetch({url("/padded"), {}, {}, picture_.size(), true}, {}), picture_);
    // The 32 MiB leave room for what the system buffers on both ends, yet lie far below the 256
    // MiB that the route would send to a client that kept reading.
    EXPECT_LT(sent_, picture_.size() + (std::size_t{32} << 20U));
    EXPECT_EQ(fetch({url("/padded"), {}, {}, picture_.size() - 1, true}, {}), std::nullopt);
    EXPECT_EQ(fetch({url("/cut"), {}, {}, picture_.size(), true}, {}), std::nullopt);
    // The same short reply is accepted when it isn't read as a picture, so it is the picture's
    // missing end that refuses it above.
    EXPECT_TRUE(fetch({url("/cut"), {}, {}, picture_.size(), false}, {}));
  }
  EXPECT_EQ(fetch({url("/bytes/1000"), {}, {}, 1000, true}), std::nullopt);
}

TEST_F(LoopbackHttp, FewRequestsRunAtOnce) {
  CurlHttp http;
  int replies = 0;
  for (int request = 0; request < 40; ++request) http.send({url("/slow")}, [&](const HttpReply&) { ++replies; });
  http.finish();
  EXPECT_EQ(replies, 40);
  EXPECT_LE(mostAtOnce_, 4);
}

TEST_F(LoopbackHttp, ASilentServerHoldsUpNeitherAFrameNorOtherRequests) {
  CurlHttp http;
  HttpReply last;
  http.send({url("/silent")}, [](const HttpReply&) { ADD_FAILURE() << "waited for the silent server"; });
  // The second request is sent from inside the first one's callback, so sending must work while
  // replies are being handed over. A failed reply becomes an empty string, which ends the loop
  // below and then fails the size check.
  http.send({url("/bytes/1")}, [&](const HttpReply&) {
    http.send({url("/bytes/2")}, [&](const HttpReply& reply) { last = reply.value_or(""); });
  });
  while (!last) http.poll();
  EXPECT_EQ(last->size(), 2);
  EXPECT_TRUE(http.isBusy());
}

// However many stalled requests came first, the rest are sent once those are dropped, and have their whole time.
TEST_F(LoopbackHttp, AHostThatStallsHoldsUpTheRequestsBehindItOnlyForAWhile) {
  for (const char* stalling : {"/silent", "/headers", "/trickle"}) {
    // With at most four requests at once, eight stalled ones take two rounds of about a second
    // each. The ninth thus starts after some 2 s, past the total of 1.5 s, and succeeds only if
    // its time counts from its start and not from when it was queued.
    CurlHttp http({.totalTime = 1500ms, .stallTime = 1s});
    std::vector<HttpReply> replies;
    const auto onReply = [&](HttpReply reply) { replies.push_back(std::move(reply)); };
    for (int request = 0; request < 8; ++request) http.send({url(stalling)}, onReply);
    http.send({url("/bytes/1")}, onReply);
    http.finish();
    // Eight empty replies, then the one that succeeded. Its zero byte needs the explicit length,
    // as a plain literal would give an empty string.
    std::vector<HttpReply> expected(8);
    expected.emplace_back(std::string(1, '\0'));
    EXPECT_EQ(replies, expected) << stalling;
  }
}

TEST_F(LoopbackHttp, EachReplyIsHandedOverAsItsTransferEnds) {
  CurlHttp http({.totalTime = 1s});
  std::vector<HttpReply> replies;
  const auto onReply = [&](HttpReply reply) { replies.push_back(std::move(reply)); };
  http.send({url("/silent")}, onReply);
  http.send({url("/bytes/1")}, onReply);
  http.finish();
  // The order is that of the endings: the second request answers at once, and the first gives its
  // empty reply only when its second has run out.
  EXPECT_EQ(replies, (std::vector<HttpReply>{std::string(1, '\0'), std::nullopt}));
}

TEST_F(LoopbackHttp, ASilentServerCannotUseUpTheOpenFiles) {
  // The server lives in this process, so both ends of a connection are counted: 500 open at once
  // would add about 1000. The descriptor that the listing itself opens is in both counts and
  // cancels out.
  const auto openFiles = [] { return std::ranges::distance(std::filesystem::directory_iterator("/proc/self/fd")); };
  const auto before = openFiles();
  CurlHttp http;
  for (int request = 0; request < 500; ++request) http.send({url("/silent")}, [](const HttpReply&) {});
  http.poll();
  EXPECT_LT(openFiles() - before, 200);
}

}  // namespace
}  // namespace qd
