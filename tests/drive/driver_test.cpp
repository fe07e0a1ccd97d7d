// The two executables, run as a script would run them.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/files.h"
#include "engine/strings.h"
#include "host/picture_files.h"
#include "support/temp_folder.h"

namespace qd {
namespace {

using Json = nlohmann::json;

// Starts the built programs as child processes and judges them by exit, output, log and the files
// they leave. Executables::run goes through the shell and returns an Outcome once the program has
// ended, while RunningDriver and startProgram leave a program running so that a test can talk to
// it, signal it or kill it. Display and MuteDisplay stand in for a working and a hanging X server.
// Tests that kill the app make this process adopt its orphans first, so that outliving can find
// and reap them.
struct Outcome {
  bool hasSucceeded = false;
  std::vector<Json> answers;
  std::string log;
};

// The programs are looked for beside the test binary, wherever the tests are started from.
std::filesystem::path programs() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

// A driver that takes its commands one at a time, and runs until its input ends or it is killed.
class RunningDriver {
 public:
  explicit RunningDriver(const std::filesystem::path& dataDir) {
    std::array<int, 2> commands{};
    std::array<int, 2> answers{};
    if (pipe(commands.data()) != 0 || pipe(answers.data()) != 0) throw std::runtime_error("no pipe");
    child_ = fork();
    if (child_ == 0) {
      dup2(commands[0], STDIN_FILENO);
      dup2(answers[1], STDOUT_FILENO);
      dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);  // NOLINT(*-vararg)
      // The child must not keep the writing end of its own input: the driver would then wait for
      // ever for that input to end.
      for (const int end : {commands[0], commands[1], answers[0], answers[1]}) close(end);
      const std::string driver = programs() / "quellmars-drive";
      execl(driver.c_str(), driver.c_str(), "--data-dir", dataDir.c_str(), nullptr);
      // Reached only if execl fails. _exit leaves out the exit handlers and buffered output copied
      // from the test process.
      _exit(EXIT_FAILURE);
    }
    close(commands[0]);
    // With this end held open here, a read after the driver's death would block instead of
    // reporting the end.
    close(answers[1]);
    commands_ = commands[1];
    answers_ = answers[0];
  }
  RunningDriver(const RunningDriver&) = delete;
  RunningDriver& operator=(const RunningDriver&) = delete;
  ~RunningDriver() {
    // Closing the input is what ends the driver, so it must come before the wait, or the wait
    // would not return.
    close(commands_);
    close(answers_);
    // child_ is 0 after kill(), which has already waited, and -1 if the fork failed.
    if (child_ > 0) waitpid(child_, nullptr, 0);
  }

  // Sends one line and blocks until a whole line has come back. An answer is empty if the write
  // fails or the driver ends first.
  std::string answer(std::string_view command) const {
    const std::string line = std::string(command) + '\n';
    if (write(commands_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return "";
    std::string reply;
    // Reads byte by byte, so that nothing beyond the newline is taken from the next answer.
    for (char next = 0; read(answers_, &next, 1) == 1 && next != '\n';) reply += next;
    return reply;
  }

  void kill() {
    ::kill(child_, SIGKILL);
    // Setting child_ to 0 keeps the destructor from waiting for the same process twice.
    waitpid(std::exchange(child_, 0), nullptr, 0);
  }

 private:
  pid_t child_ = 0;
  int commands_ = -1;
  int answers_ = -1;
};

// Starts a program of ours with its standard input on nothing, its output into `output` and its log into `log`, where
// these are given.
pid_t startProgram(const std::string& name, const std::vector<std::string>& arguments, int output,
                   const std::vector<std::pair<const char*, const char*>>& environment = {},
                   const std::string& log = "") {
  // The caller has to wait for the process returned. A program that cannot be started shows only
  // as exit status EXIT_FAILURE.
  const pid_t child = fork();
  if (child == 0) {
    const int nothing = open("/dev/null", O_RDWR);  // NOLINT(*-vararg)
    dup2(nothing, STDIN_FILENO);
    // A negative output means that nobody wants it.
    dup2(output < 0 ? nothing : output, STDOUT_FILENO);
    dup2(log.empty() ? nothing : open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);  // NOLINT
    // A null value removes the variable, so that one set where the tests run does not reach the
    // program.
    for (const auto& [variable, value] : environment) value ? setenv(variable, value, 1) : unsetenv(variable);
    const std::string program = programs() / name;
    std::vector<const char*> argv{program.c_str()};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    // execv takes pointers to non-const characters though it does not change them. The strings
    // stay alive in program and arguments up to here.
    execv(program.c_str(), const_cast<char* const*>(argv.data()));  // NOLINT(*-const-cast)
    _exit(EXIT_FAILURE);
  }
  return child;
}

// An X server of its own, out of sight.
class Display {
 public:
  Display() {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("no pipe");
    server_ = fork();
    if (server_ == 0) {
      // Descriptor 3 is the one that -displayfd names below. Xvfb picks a free display number
      // itself and writes it there.
      dup2(ends[1], 3);
      const int nothing = open("/dev/null", O_RDWR);  // NOLINT(*-vararg)
      for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nothing, standard);
      execlp("Xvfb", "Xvfb", "-displayfd", "3", "-nolisten", "tcp", "-screen", "0", "1024x768x24", nullptr);
      _exit(EXIT_FAILURE);
    }
    // Must come before the loop: if the server fails to start, the read ends only once no writing
    // end is left open.
    close(ends[1]);
    // Also serves as the wait for the server, which writes its number once it is ready for
    // clients.
    for (char next = 0; read(ends[0], &next, 1) == 1 && next != '\n';) name_ += next;
    close(ends[0]);
    name_.insert(0, ":");
  }
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;
  ~Display() {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }

  const std::string& name() const { return name_; }  // ":" alone if the server did not start
  pid_t server() const { return server_; }

 private:
  pid_t server_ = -1;
  std::string name_;
};

// The processes that the given one has started and that still run.
std::vector<pid_t> runningChildren(pid_t parent) {
  std::vector<pid_t> children;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string stat = readFile(entry.path() / "stat").value_or("");
    // The command name stands in parentheses and may itself hold blanks or parentheses, so the
    // fields are counted from the last one. "12 (a) b) S 7" gives state S and parent 7.
    const std::size_t end = stat.rfind(')');
    // Entries of /proc that are no process, and processes that ended meanwhile, fall out here.
    if (end == std::string::npos) continue;
    std::istringstream fields(stat.substr(end + 1));
    char state = 0;
    pid_t parentOfIt = 0;
    fields >> state >> parentOfIt;
    // State Z has ended and only waits to be reaped.
    if (parentOfIt == parent && state != 'Z') children.push_back(std::stoi(entry.path().filename().string()));
  }
  return children;
}

// Waits a moment for the processes that this one has adopted to end, and tells those that still run, by their command
// lines.
std::vector<std::string> outliving(pid_t except = -1) {
  std::vector<pid_t> left;
  // 100 rounds of 10 ms allow about a second, and the loop stops as soon as nothing is left.
  for (int tries = 0; tries < 100; ++tries) {
    // Reaps whatever has ended, without blocking. It takes any child of this process, so a test
    // must have waited for its own before calling this.
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    left = runningChildren(getpid());
    std::erase(left, except);
    if (left.empty()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::vector<std::string> commands;
  for (const pid_t process : left) {
    std::string command = readFile(fmt::format("/proc/{}/cmdline", process)).value_or("");
    // The kernel separates the arguments with NUL characters.
    std::ranges::replace(command, '\0', ' ');
    const std::string waiting = readFile(fmt::format("/proc/{}/wchan", process)).value_or("");
    commands.push_back(fmt::format("{}: {} (waiting in {})", process, command, waiting));
  }
  return commands;
}

// A display on the loopback that takes each connection and never answers, as one would whose driver hung.
class MuteDisplay {
 public:
  MuteDisplay() {
    constexpr int kFirstDisplayPort = 6000;
    // Display n listens on TCP port 6000 + n, so 100 to 199 stand for ports 6100 to 6199.
    for (int number = 100; number < 200; ++number) {
      const sockaddr_in address{.sin_family = AF_INET,
                                .sin_port = htons(kFirstDisplayPort + number),
                                .sin_addr = {htonl(INADDR_LOOPBACK)},
                                .sin_zero = {}};
      // A port already in use moves the search on to the next number.
      if (bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) continue;  // NOLINT
      if (listen(listener_, 16) == 0) name_ = fmt::format("127.0.0.1:{}", number);
      // The socket is bound now and cannot be bound again, even if listen failed. name_ is then
      // empty, and isListening() says so.
      break;
    }
  }
  MuteDisplay(const MuteDisplay&) = delete;
  MuteDisplay& operator=(const MuteDisplay&) = delete;
  ~MuteDisplay() { close(listener_); }

  bool isListening() const { return !name_.empty(); }
  const std::string& name() const { return name_; }

  // The next connection, once it has come within 5 s; else -1.
  int accept() const {
    pollfd next{.fd = listener_, .events = POLLIN, .revents = 0};
    // The connection closes on exec, so that a program started later does not inherit it.
    return poll(&next, 1, 5000) == 1 ? ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC) : -1;
  }

 private:
  // Ready before the constructor's body runs, which binds it.
  int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  std::string name_;
};

// Runs a program to its end with its files in a temporary folder, so a relative path such as
// "data" in a command lands there.
class Executables : public testing::Test {
 protected:
  // In the temporary folder, and with no display.
  Outcome run(std::string_view command, std::string_view script = "") const {
    folder.write("in", script);
    // The quotes allow for blanks in the folders' paths. The command itself is left unquoted, so
    // its arguments are split by the shell.
    const std::string line =
        fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '{}'/{} <in >out 2>log",
                    folder.path().string(), programs().string(), command);
    // Only exit status 0 counts as success. The members are initialised in order, so the log is
    // read after the program has ended.
    Outcome outcome{.hasSucceeded = std::system(line.c_str()) == 0, .log = readFile(folder.path() / "log").value()};
    const std::string output = readFile(folder.path() / "out").value();
    for (const std::string_view answer : split(output, '\n')) {
      // A line that is not JSON throws, which fails the test.
      if (!answer.empty()) outcome.answers.push_back(Json::parse(answer));
    }
    return outcome;
  }

  TempFolder folder;
};

TEST_F(Executables, TheDriverWaitsLooksAndShoots) {
  const Outcome outcome =
      run("quellmars-drive --device phone --data-dir data", "wait 3000\nlook\nevents\nevents\nshot a b.png");
  ASSERT_TRUE(outcome.hasSucceeded) << outcome.log;
  ASSERT_EQ(outcome.answers.size(), 5);
  EXPECT_EQ(outcome.answers[0], Json::object());

  Json look = outcome.answers[1];
  // The logo is taken out and compared by itself, the rest of the answer without the items.
  const Json logo = look["items"][0];
  look.erase("items");
  EXPECT_EQ(look, R"({"time": 3000, "size": [568, 320], "scene": null, "overlay": null})"_json);
  // Width and height are copied from the answer, so they only have to be present; the other values
  // are fixed.
  EXPECT_EQ(logo, (Json{{"layer", "stage"},
                        {"file", "textures/brindlow.png"},
                        {"x", 284},
                        {"y", 160},
                        {"w", logo.at("w")},
                        {"h", logo.at("h")},
                        {"rotation", 0},
                        {"alpha", 1}}));

  EXPECT_EQ(outcome.answers[2].at("sounds"), Json{"sounds/logo.mp3"});
  // The first "events" has handed out the sound, so the second finds nothing new.
  EXPECT_EQ(outcome.answers[3], R"({"sounds": [], "links": [], "mails": [], "scheduled": []})"_json);
  // The 568 by 320 screen comes out at twice its size, and the blank in the file name is part of
  // the name.
  EXPECT_EQ(PictureFiles().decodedSize(folder.path() / "a b.png"), (Size{1136, 640}));
  EXPECT_TRUE(is_directory(folder.path() / "data/documents"));
}

TEST_F(Executables, TheDriverRefusesWhatItDoesNotUnderstandAndChangesNothing) {
  const std::vector<std::string> bad{"",
                                     "dance",
                                     "\xFF\xFE",
                                     "wait",
                                     "wait -1",
                                     "wait 5x",
                                     "wait 5 5",
                                     "wait 1e14",
                                     "look here",
                                     "touch began 1",
                                     "touch poked 1 1",
                                     "touch began nan 1",
                                     "suspend now",
                                     "resume",
                                     "shot",
                                     "shot no/folder.png"};
  std::string script;
  for (const std::string& line : bad) script += line + '\n';
  // A final "type" with a broken byte, a "wait" ending in a carriage return, and a "look" add
  // three answers.
  const Outcome outcome = run("quellmars-drive", script + "type \xFF\nwait 7\r\nlook\n");

  ASSERT_TRUE(outcome.hasSucceeded) << outcome.log;
  ASSERT_EQ(outcome.answers.size(), bad.size() + 3);
  for (std::size_t i = 0; i < bad.size(); ++i) EXPECT_TRUE(outcome.answers[i].contains("error")) << bad[i];
  // Of all the waits only the last one counted, so the refused ones moved no time.
  EXPECT_EQ(outcome.answers.back().at("time"), 7);
}

TEST_F(Executables, OneCopyAtATimeRunsOnAFolderAndADeadOneHoldsNoLonger) {
  RunningDriver first(folder.path() / "data");
  // The answer proves that the first copy is up and holds the folder before the second one starts.
  ASSERT_EQ(first.answer("wait 10"), "{}");
  const std::filesystem::path record = folder.path() / "data/documents/quellmarsanddrossiks_025.txt";
  const std::optional<std::string> saved = readFile(record);
  ASSERT_TRUE(saved);

  for (const char* second : {"quellmars-drive --data-dir data", "quellmars --data-dir data"}) {
    const Outcome outcome = run(second, "wait 10\n");
    EXPECT_FALSE(outcome.hasSucceeded) << second;
    EXPECT_TRUE(outcome.answers.empty()) << second;
    // Matches the whole log, so a further line would fail as well.
    EXPECT_THAT(outcome.log, testing::MatchesRegex("quellmars(-drive)?: another copy is already running on the data "
                                                   "folder /.*/data\n"));
  }
  // The refused copies have not even counted a launch.
  EXPECT_EQ(readFile(record), saved);

  // SIGKILL leaves the driver no chance to release anything itself.
  first.kill();
  const Outcome after = run("quellmars-drive --data-dir data", "wait 10\n");
  EXPECT_TRUE(after.hasSucceeded) << after.log;
  // The first run and this one; the two refused starts are not among them.
  EXPECT_THAT(*readFile(record), testing::HasSubstr("launches=2,"));
}

// At its first start on a folder the app asks OpenGL in a child process, and at the next in the background as well.
TEST_F(Executables, AnAppKilledAsItStartsLeavesNothingThatHoldsItsFolderOrItsOutput) {
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);  // what the app leaves running comes to this process
  const Display display;
  ASSERT_NE(display.name(), ":");
  for (const bool isRemembered : {false, true}) {
    // Milliseconds from the start to the kill, spread so that it strikes at different stages of
    // the start.
    for (const int moment : {0, 20, 40, 60, 80, 100, 150, 200, 300, 400}) {
      // A folder for each round, since a second start on the same one would no longer be a first
      // start.
      const std::string data = (folder.path() / fmt::format("data-{}-{}", isRemembered, moment)).string();
      if (isRemembered) folder.write(std::filesystem::path(data) / "caches/drawing", "processor");
      std::array<int, 2> output{};
      ASSERT_EQ(pipe(output.data()), 0);
      const pid_t app =
          startProgram("quellmars", {"--data-dir", data}, output[1],
                       {{"DISPLAY", display.name().c_str()}, {"QUELLMARS_DRAWING", nullptr}}, data + ".log");
      // The pipe then reports its end only when the app and all that inherited its output are
      // gone.
      close(output[1]);
      std::this_thread::sleep_for(std::chrono::milliseconds(moment));
      kill(app, SIGKILL);
      waitpid(app, nullptr, 0);

      const Outcome next = run(fmt::format("quellmars-drive --data-dir '{}'", data), "wait 10\n");
      EXPECT_TRUE(next.hasSucceeded) << "killed at " << moment << " ms: " << next.log;
      pollfd end{.fd = output[0], .events = POLLIN, .revents = 0};
      char unread = 0;
      // A read of 0 bytes is the end of the pipe. The poll does not wait, so a process that still
      // holds the output fails here instead of blocking the test.
      EXPECT_TRUE(poll(&end, 1, 0) == 1 && read(output[0], &unread, 1) == 0) << "killed at " << moment << " ms";
      close(output[0]);
      // The X server is a child of this process too and must go on running, so it is left out.
      EXPECT_THAT(outliving(display.server()), testing::IsEmpty())
          << "killed at " << moment << " ms, having logged: " << readFile(data + ".log").value_or("");
    }
  }
}

// As it would if a driver hung.
TEST_F(Executables, WhatAsksADriverThatHangsDiesWithTheApp) {
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  const MuteDisplay mute;
  ASSERT_TRUE(mute.isListening());
  const std::string display = mute.name();
  for (const bool isRemembered : {false, true}) {
    const std::string data = (folder.path() / fmt::format("data-{}", isRemembered)).string();
    if (isRemembered) folder.write(std::filesystem::path(data) / "caches/drawing", "processor");
    const pid_t app = startProgram("quellmars", {"--data-dir", data}, -1,
                                   {{"DISPLAY", display.c_str()}, {"QUELLMARS_DRAWING", nullptr}});
    std::vector<pid_t> started;
    // Waits up to 2 s for the app to start a child. Killing it earlier would prove nothing.
    for (int tries = 0; started.empty() && tries < 200; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      started = runningChildren(app);
    }
    EXPECT_FALSE(started.empty());
    kill(app, SIGKILL);
    waitpid(app, nullptr, 0);
    EXPECT_THAT(outliving(), testing::IsEmpty()) << (isRemembered ? "remembered" : "first start");
    // Ends what has survived a failed round, so that it does not count against the next one.
    for (const pid_t process : runningChildren(getpid())) kill(process, SIGKILL);
  }
}

// SIGINT as a terminal gives it, and SIGTERM as the system does when it shuts down.
TEST_F(Executables, AStopEndsTheAppWhileItsStartWaitsForTheDisplay) {
  const MuteDisplay mute;
  ASSERT_TRUE(mute.isListening());
  // A signal ignored at exec stays ignored in the new program, while the default action is passed
  // on as such.
  std::signal(SIGINT, SIG_DFL);  // which the app's children would otherwise get ignored, were the tests run so
  for (const int stop : {SIGTERM, SIGINT}) {
    const pid_t app = startProgram("quellmars", {"--data-dir", (folder.path() / "data").string()}, -1,
                                   {{"DISPLAY", mute.name().c_str()}, {"QUELLMARS_DRAWING", "processor"}});
    const int connection = mute.accept();  // the app asks for the display, with its window to come
    EXPECT_GE(connection, 0);
    kill(app, stop);
    int status = 0;
    // Polls every 10 ms instead of blocking, so that an app that ignores the signal cannot hang
    // the tests.
    for (int tries = 0; waitpid(app, &status, WNOHANG) == 0; ++tries) {
      if (tries == 500) kill(app, SIGKILL);  // after 5 s
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The app has to die of the very signal sent. An exit with a status of its own fails, and so
    // does the SIGKILL after the time limit.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == stop) << strsignal(stop) << ", status " << status;
    close(connection);
  }
}

TEST_F(Executables, NameInOneLineWhyTheyCannotStart) {
  // "in" is the script that run writes, here the text "not JSON": a plain file where a folder is
  // wanted, and no valid settings.
  const std::pair<const char*, const char*> cases[]{
      {"quellmars --data-dir data", "no display"}, {"quellmars --colour red", "--colour"},
      {"quellmars --device watch", "watch"},       {"quellmars --data-dir in", "folder in:"},
      {"quellmars-drive --epoch soon", "--epoch"}, {"quellmars-drive --settings in", "in"}};
  for (const auto& [command, cause] : cases) {
    const Outcome outcome = run(command, "not JSON");
    EXPECT_FALSE(outcome.hasSucceeded) << command;
    EXPECT_THAT(outcome.log, testing::HasSubstr(cause));
    // One newline means one line, with nothing logged before or after the cause.
    EXPECT_EQ(std::ranges::count(outcome.log, '\n'), 1) << outcome.log;
  }
}

}  // namespace
}  // namespace qd
