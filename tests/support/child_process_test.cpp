// The child process the tests start programs with: what the program is given
// (its environment, streams and folder) and how its end is told and forced.
#include "support/child_process.hpp"

#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "support/file_bytes.hpp"
#include "support/temp_folder.hpp"

namespace ms::testsupport {
namespace {

// Each test fills a ChildLaunch, mostly through this helper, starts it as a ChildProcess and
// compares what the child left in files, or the status its end gave, with what the launch asked
// for. The scripts write into a TempFolder, which is declared before the child and so outlives it.
// The last tests look at the system itself, by pid and under /proc, to see that no process stays
// behind once the ChildProcess object is gone.
ChildLaunch shell(const std::string& script) {
  ChildLaunch launch;
  launch.command = {"sh", "-c", script};
  return launch;
}

TEST(ChildProcess, GetsTheTestsEnvironmentWithTheLaunchsChanges) {
  const TempFolder dir;
  setenv("MS_CHILD_KEPT", "kept", 1);
  setenv("MS_CHILD_CHANGED", "old", 1);
  setenv("MS_CHILD_REMOVED", "there", 1);
  // The form ${NAME-unset} without a colon prints "unset" only for a variable that is absent; one
  // merely set to empty would print nothing and fail the comparison.
  ChildLaunch launch = shell(
      "printf '%s|%s|%s|%s' \"$MS_CHILD_KEPT\" \"$MS_CHILD_CHANGED\" \"$MS_CHILD_ADDED\" "
      "\"${MS_CHILD_REMOVED-unset}\"");
  launch.env = {{"MS_CHILD_CHANGED", "new"}, {"MS_CHILD_ADDED", "added"}};
  launch.unsetEnv = {"MS_CHILD_REMOVED"};
  launch.output = dir.path() / "out";
  EXPECT_EQ(ChildProcess(launch).wait(), 0);
  EXPECT_EQ(readBytes(dir.path() / "out"), "kept|new|added|unset");
  EXPECT_STREQ(std::getenv("MS_CHILD_CHANGED"), "old") << "the test's own environment changed";
  EXPECT_STREQ(std::getenv("MS_CHILD_REMOVED"), "there") << "the test's own environment changed";
  unsetenv("MS_CHILD_KEPT");
  unsetenv("MS_CHILD_CHANGED");
  unsetenv("MS_CHILD_REMOVED");
}

TEST(ChildProcess, ReadsItsInputAndStartsInItsFolder) {
  const TempFolder dir;
  writeBytes(dir.path() / "in", "typed\n");
  ChildLaunch launch = shell("pwd; cat");
  launch.input = dir.path() / "in";
  launch.output = dir.path() / "out";
  launch.workDir = dir.path();
  EXPECT_EQ(ChildProcess(launch).wait(), 0);
  EXPECT_EQ(readBytes(dir.path() / "out"), dir.path().string() + "\ntyped\n");
}

TEST(ChildProcess, OutputAndErrorsShareOneFileAndAppendKeepsEarlierRuns) {
  const TempFolder dir;
  const auto log = dir.path() / "log";
  for (const char* run : {"one", "two"}) {
    ChildLaunch launch = shell(std::string("echo ") + run + "; echo " + run + "-error >&2");
    // Both streams go to one file, so each write has to land at the file's current end; separate
    // offsets would let the error line overwrite the first one.
    launch.output = launch.errors = log;
    launch.append = true;
    EXPECT_EQ(ChildProcess(launch).wait(), 0);
  }
  EXPECT_EQ(readBytes(log), "one\none-error\ntwo\ntwo-error\n");

  ChildLaunch fresh = shell("echo three; echo three-error >&2");
  fresh.output = log;
  fresh.errors = dir.path() / "errors";
  EXPECT_EQ(ChildProcess(fresh).wait(), 0);
  EXPECT_EQ(readBytes(log), "three\n") << "without append the file starts empty";
  EXPECT_EQ(readBytes(dir.path() / "errors"), "three-error\n");
}

struct Ending {
  const char* script;
  int status;                     // from wait(): the exit status, or 128 + the signal
  std::optional<int> exitStatus;  // from waitForExit(): nothing when a signal ended it
};

TEST(ChildProcess, TellsAnExitFromAnEndBySignal) {
  const Ending endings[] = {
      {"exit 0", 0, 0},
      {"exit 3", 3, 3},
      {"kill -TERM $$", 128 + SIGTERM, std::nullopt},
      {"kill -KILL $$", 128 + SIGKILL, std::nullopt},
  };
  for (const Ending& e : endings) {
    SCOPED_TRACE(e.script);
    ChildProcess child(shell(e.script));
    // An empty result can also mean that time ran out, so running() is checked next. wait() comes
    // last and must still know the status after waitForExit() has seen the end: 143 for SIGTERM
    // (128 + 15), 137 for SIGKILL (128 + 9).
    EXPECT_EQ(child.waitForExit(std::chrono::seconds(20)), e.exitStatus);
    EXPECT_FALSE(child.running());
    EXPECT_EQ(child.wait(), e.status);
  }
}

TEST(ChildProcess, ARunPastItsPatienceIsKilled) {
  ChildProcess child(shell("sleep 60"));
  // Running out of time here only reports; the child lives on until finishWithin() kills it.
  EXPECT_EQ(child.waitForExit(std::chrono::milliseconds(50)), std::nullopt);
  EXPECT_TRUE(child.running());
  EXPECT_EQ(child.finishWithin(std::chrono::milliseconds(50)), 128 + SIGKILL);
}

TEST(ChildProcess, NoRunOutlivesItsObject) {
  pid_t pid = -1;
  {
    ChildProcess child(shell("sleep 60"));
    pid = child.pid();
    ASSERT_EQ(kill(pid, 0), 0) << "the child is not running";
  }
  // Cleared so that an ESRCH left by an earlier call cannot pass the check. Signal 0 delivers
  // nothing but still succeeds on a zombie, so ESRCH means the child was both ended and reaped.
  errno = 0;
  EXPECT_EQ(kill(pid, 0), -1) << "the child still runs (or was never reaped)";
  EXPECT_EQ(errno, ESRCH);
}

// Running or stopped, not gone and not a zombie waiting for its reaper.
bool stillRuns(pid_t pid) {
  const std::string stat = readBytes("/proc/" + std::to_string(pid) + "/stat");
  // The program name stands in parentheses and may itself contain ')', hence the search from the
  // end. In "123 (sleep) S 1" the last ')' is at 10 and the state letter at 12. An unreadable file
  // gives an empty string, which counts as gone.
  const auto close = stat.rfind(')');
  return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] != 'Z';
}

// Polls because the process is a grandchild, which the test cannot wait for itself.
bool endsWithin(pid_t pid, std::chrono::seconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (stillRuns(pid)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// A program that starts one of its own and either waits for it (so it is
// killed past its patience) or leaves it running as it exits.
TEST(ChildProcess, WhatTheProgramStartedEndsWithIt) {
  struct Leaver {
    const char* script;
    bool killed;  // ended past its patience rather than exiting
  };
  for (const Leaver& l : {Leaver{"sleep 60 & echo $! > pid; wait", true},
                          Leaver{"sleep 60 & echo $! > pid", false}}) {
    SCOPED_TRACE(l.script);
    const TempFolder dir;
    ChildLaunch launch = shell(l.script);
    launch.workDir = dir.path();
    pid_t left = -1;
    {
      ChildProcess child(launch);
      if (l.killed) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The newline is the last thing echo writes, so seeing it means the pid is complete;
        // killing the shell sooner could leave nothing for stoi to parse.
        while (readBytes(dir.path() / "pid").find('\n') == std::string::npos &&
               std::chrono::steady_clock::now() < deadline) {
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(child.finishWithin(std::chrono::milliseconds(50)), 128 + SIGKILL);
      } else {
        EXPECT_EQ(child.wait(), 0);
      }
      left = std::stoi(readBytes(dir.path() / "pid"));
      ASSERT_GT(left, 0);
      // Shows that the shell's exit alone leaves the sleep running, so its end after this block
      // comes from the ChildProcess going.
      if (!l.killed) {
        ASSERT_TRUE(stillRuns(left)) << "the program's own child ended by itself";
      }
    }
    EXPECT_TRUE(endsWithin(left, std::chrono::seconds(5)))
        << "the program's child " << left << " still runs";
    // After a failure, keeps the sleep from lingering for the rest of its 60 seconds.
    if (stillRuns(left)) kill(left, SIGKILL);
  }
}

// The failure must come out of the constructor as an exception, not later as an exit status.
TEST(ChildProcess, AProgramThatIsNotThereCannotBeStarted) {
  ChildLaunch launch;
  launch.command = {"/nonexistent/ms-no-such-program"};
  EXPECT_THROW(ChildProcess{launch}, std::runtime_error);
}

}  // namespace
}  // namespace ms::testsupport
