// The two executables, run as a script would run them.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/strings.h"
#include "host/picture_files.h"
#include "support/temp_folder.h"

namespace qd {
namespace {

using Json = nlohmann::json;

struct Outcome {
  bool hasSucceeded = false;
  std::vector<Json> answers;
  std::string log;
};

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
      for (const int end : {commands[0], commands[1], answers[0], answers[1]}) close(end);
      const std::string driver = programs() / "quellmars-drive";
      execl(driver.c_str(), driver.c_str(), "--data-dir", dataDir.c_str(), nullptr);
      _exit(EXIT_FAILURE);
    }
    close(commands[0]);
    close(answers[1]);
    commands_ = commands[1];
    answers_ = answers[0];
  }
  RunningDriver(const RunningDriver&) = delete;
  RunningDriver& operator=(const RunningDriver&) = delete;
  ~RunningDriver() {
    close(commands_);
    close(answers_);
    if (child_ > 0) waitpid(child_, nullptr, 0);
  }

  std::string answer(std::string_view command) const {
    const std::string line = std::string(command) + '\n';
    if (write(commands_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return "";
    std::string reply;
    for (char next = 0; read(answers_, &next, 1) == 1 && next != '\n';) reply += next;
    return reply;
  }

  void kill() {
    ::kill(child_, SIGKILL);
    waitpid(std::exchange(child_, 0), nullptr, 0);
  }

 private:
  pid_t child_ = 0;
  int commands_ = -1;
  int answers_ = -1;
};

class Executables : public testing::Test {
 protected:
  // In the temporary folder, and with no display.
  Outcome run(std::string_view command, std::string_view script = "") const {
    folder.write("in", script);
    const std::string line =
        fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '{}'/{} <in >out 2>log",
                    folder.path().string(), programs().string(), command);
    Outcome outcome{.hasSucceeded = std::system(line.c_str()) == 0, .log = readFile(folder.path() / "log").value()};
    const std::string output = readFile(folder.path() / "out").value();
    for (const std::string_view answer : split(output, '\n')) {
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
  const Json logo = look["items"][0];
  look.erase("items");
  EXPECT_EQ(look, R"({"time": 3000, "size": [568, 320], "scene": null, "overlay": null})"_json);
  EXPECT_EQ(logo, (Json{{"layer", "stage"},
                        {"file", "textures/brindlow.png"},
                        {"x", 284},
                        {"y", 160},
                        {"w", logo.at("w")},
                        {"h", logo.at("h")},
                        {"rotation", 0},
                        {"alpha", 1}}));

  EXPECT_EQ(outcome.answers[2].at("sounds"), Json{"sounds/logo.mp3"});
  EXPECT_EQ(outcome.answers[3], R"({"sounds": [], "links": [], "mails": [], "scheduled": []})"_json);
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
  const Outcome outcome = run("quellmars-drive", script + "type \xFF\nwait 7\r\nlook\n");

  ASSERT_TRUE(outcome.hasSucceeded) << outcome.log;
  ASSERT_EQ(outcome.answers.size(), bad.size() + 3);
  for (std::size_t i = 0; i < bad.size(); ++i) EXPECT_TRUE(outcome.answers[i].contains("error")) << bad[i];
  EXPECT_EQ(outcome.answers.back().at("time"), 7);
}

TEST_F(Executables, OneCopyAtATimeRunsOnAFolderAndADeadOneHoldsNoLonger) {
  RunningDriver first(folder.path() / "data");
  ASSERT_EQ(first.answer("wait 10"), "{}");
  const std::filesystem::path record = folder.path() / "data/documents/quellmarsanddrossiks_025.txt";
  const std::optional<std::string> saved = readFile(record);
  ASSERT_TRUE(saved);

  for (const char* second : {"quellmars-drive --data-dir data", "quellmars --data-dir data"}) {
    const Outcome outcome = run(second, "wait 10\n");
    EXPECT_FALSE(outcome.hasSucceeded) << second;
    EXPECT_TRUE(outcome.answers.empty()) << second;
    EXPECT_THAT(outcome.log, testing::MatchesRegex("quellmars(-drive)?: another copy is already running on the data "
                                                   "folder /.*/data\n"));
  }
  EXPECT_EQ(readFile(record), saved);

  first.kill();
  const Outcome after = run("quellmars-drive --data-dir data", "wait 10\n");
  EXPECT_TRUE(after.hasSucceeded) << after.log;
  EXPECT_THAT(*readFile(record), testing::HasSubstr("launches=2,"));
}

TEST_F(Executables, NameInOneLineWhyTheyCannotStart) {
  const std::pair<const char*, const char*> cases[]{
      {"quellmars --data-dir data", "no display"}, {"quellmars --colour red", "--colour"},
      {"quellmars --device watch", "watch"},       {"quellmars --data-dir in", "folder in:"},
      {"quellmars-drive --epoch soon", "--epoch"}, {"quellmars-drive --settings in", "in"}};
  for (const auto& [command, cause] : cases) {
    const Outcome outcome = run(command, "not JSON");
    EXPECT_FALSE(outcome.hasSucceeded) << command;
    EXPECT_THAT(outcome.log, testing::HasSubstr(cause));
    EXPECT_EQ(std::ranges::count(outcome.log, '\n'), 1) << outcome.log;
  }
}

}  // namespace
}  // namespace qd
