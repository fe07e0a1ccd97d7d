// The player's files under rough treatment. QUELLMARS_KILLS asks for more rounds of each than the usual few.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <thread>

#include "core/scene_names.h"
#include "engine/files.h"
#include "support/journey.h"
#include "support/temp_folder.h"

namespace qd {
namespace {

int rounds() { return requestedCount("QUELLMARS_KILLS", 20); }

// Saves without a pause, each time with a name that spells the balance. Says so on the pipe after the first time.
[[noreturn]] void saveForEver(const std::filesystem::path& folder, int pipe) {
  Harness app({.dataDir = folder});
  Saves& saves = app.global().saves;
  for (;;) {
    saves.data().player_name = std::to_string(saves.data().coins + 1);
    saves.addCoins(1);
    if (pipe >= 0) close(std::exchange(pipe, -1));
  }
}

void killWhileSaving(const std::filesystem::path& folder, std::chrono::microseconds delay) {
  std::array<int, 2> ends{};
  ASSERT_EQ(pipe(ends.data()), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) saveForEver(folder, ends[1]);

  close(ends[1]);
  char nothing = 0;
  EXPECT_EQ(read(ends[0], &nothing, 1), 0);
  close(ends[0]);
  std::this_thread::sleep_for(delay);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST(Damage, AKillWhileSavingLeavesAWholeRecord) {
  const TempFolder folder;
  Random random;
  Coins before = 1000;
  for (int round = 1; round <= rounds(); ++round) {
    killWhileSaving(folder.path(), std::chrono::microseconds(random.between(0, 3000)));
    Harness app({.dataDir = folder.path()});
    const Record& record = app.global().saves.data();
    ASSERT_GT(record.coins, before);
    ASSERT_EQ(record.player_name, std::to_string(record.coins));
    ASSERT_EQ(record.launches, 2 * round);
    before = record.coins;
  }
}

std::string damaged(std::string content, Random& random) {
  if (content.empty() || random.between(0, 3) == 0) return content.substr(0, random.index(content.size() + 1));
  // The telling bytes of a database are near the start of its pages.
  const std::size_t reach = random.between(0, 1) == 0 ? std::min<std::size_t>(content.size(), 200) : content.size();
  for (int bytes = random.between(1, 40); bytes > 0; --bytes) {
    content[random.index(reach)] = static_cast<char>(random.between(0, 255));
  }
  return content;
}

TEST(Damage, TheAppStartsAndPlaysOnDamagedFiles) {
  Random random;
  for (int round = 0; round < rounds(); ++round) {
    SCOPED_TRACE(round);
    Harness app;
    app.waitForMenu();
    app.suspend();
    const std::filesystem::path dataFolder = app.folders().documents.parent_path();
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
    ASSERT_EQ(files.size(), 5);  // the record, two databases, the notifications and the lock
    for (const auto& file : files) ASSERT_TRUE(writeFileAtomically(file, damaged(readFile(file).value_or(""), random)));

    app.restart(24h * 7);
    app.waitForMenu();
    enterGame(app, {"kosynka", {"sdacha_kart_1_popup_"}});
    app.wait(5s);
    ASSERT_EQ(app.scene(), scene::table("kosynka"));
  }
}

}  // namespace
}  // namespace qd
