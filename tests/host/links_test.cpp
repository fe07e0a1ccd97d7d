// Links go to the desktop's own program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/files.h"
#include "engine/strings.h"
#include "host/system_services.h"
#include "support/temp_folder.h"

namespace qd {
namespace {

// The program may outlive the app, so it must hold none of the app's files, such as one opened as the fonts are.
TEST(Links, GoToTheDesktopsProgramWhichGetsNoneOfTheAppsFiles) {
  const TempFolder folder;
  const std::filesystem::path program = folder.write("bin/xdg-open", R"sh(#!/bin/sh
{ echo "$1"; for open in /proc/$$/fd/*; do printf '%s ' "${open##*/}"; readlink "$open"; done; } > "$0.draft"
mv "$0.draft" "$0.seen"
)sh");
  ASSERT_EQ(chmod(program.c_str(), 0755), 0);
  const std::filesystem::path font = folder.write("font.ttf", "glyphs");
  const int opened = open(font.c_str(), O_RDONLY);  // NOLINT(*-vararg): kept across exec, as a font file is
  ASSERT_GE(opened, 0);
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
  ASSERT_EQ(setenv("PATH", (program.parent_path().string() + ":" + path).c_str(), 1), 0);

  std::vector<std::string> ours;  // what this process has open, its output among them
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    const std::string target = read_symlink(entry.path(), error).string();
    if (!error && target != "/dev/null") ours.push_back(target);
  }

  DesktopNative().openLink("https://example.org/a b?c=d&e");
  std::optional<std::string> seen;
  for (int tries = 0; !seen && tries < 500; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    seen = readFile(program.string() + ".seen");
  }
  setenv("PATH", path.c_str(), 1);
  close(opened);

  ASSERT_TRUE(seen);
  const std::vector<std::string_view> lines = split(*seen, '\n');
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "https://example.org/a b?c=d&e");
  EXPECT_THAT(lines, testing::IsSupersetOf({"0 /dev/null", "2 /dev/null"}));
  EXPECT_THAT(ours, testing::Contains(font.string()));
  for (const std::string_view line : lines) {
    const std::string_view target = line.substr(line.find(' ') + 1);
    EXPECT_THAT(ours, testing::Not(testing::Contains(std::string(target)))) << line;
  }
}

}  // namespace
}  // namespace qd
