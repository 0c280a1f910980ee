#include "velmar/model/gradebook_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <system_error>

#include "model/gradebook_file_support.h"

namespace velmar::testing {
namespace {

// What another velmar process sees: 1 when both IsFileAvailable and LockGradebookFile succeed,
// 0 when both fail, 2 when they disagree.
int SecondProcessCanOpen(const std::string& path) {
  pid_t pid = ::fork();
  if (pid == 0) {
    // The child drops its copies of our descriptors (which must not release our lock either)
    // and so opens the file as a stranger would.
    for (int fd = 3; fd < 1024; ++fd) {
      ::close(fd);
    }
    bool available = IsFileAvailable(path);
    GradebookLock lock;
    bool locked = LockGradebookFile(path, lock);
    ::_exit(available == locked ? (available ? 1 : 0) : 2);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

TEST(GradebookLockTest, HeldFileIsRefusedHereAndInAnotherProcess) {
  ScratchFolder folder;
  const std::string path = folder.File("held.vlm");
  WriteBytes(path, "VLM SYSTEM FILE False\r\n");
  EXPECT_TRUE(IsFileAvailable(path));
  EXPECT_EQ(SecondProcessCanOpen(path), 1);

  GradebookLock lock;
  ASSERT_TRUE(LockGradebookFile(path, lock));
  EXPECT_TRUE(lock.IsHeld());
  EXPECT_FALSE(IsFileAvailable(path));
  GradebookLock second;
  EXPECT_FALSE(LockGradebookFile(path, second));
  EXPECT_FALSE(second.IsHeld());
  EXPECT_EQ(SecondProcessCanOpen(path), 0);

  // Closing some other descriptor of the same file never drops the lock.
  int other = ::open(path.c_str(), O_RDONLY);
  ASSERT_GE(other, 0);
  ::close(other);
  EXPECT_FALSE(IsFileAvailable(path));
  EXPECT_EQ(SecondProcessCanOpen(path), 0);

  // A moved lock is still the one lock.
  GradebookLock moved = std::move(lock);
  EXPECT_FALSE(lock.IsHeld());
  EXPECT_FALSE(IsFileAvailable(path));

  moved.Close();
  EXPECT_TRUE(IsFileAvailable(path));
  EXPECT_EQ(SecondProcessCanOpen(path), 1);
  ASSERT_TRUE(LockGradebookFile(path, second));
}

TEST(GradebookLockTest, UnavailableFiles) {
  ScratchFolder folder;
  const std::string readOnly = folder.File("ro.vlm");
  WriteBytes(readOnly, "x");
  ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
  EXPECT_FALSE(IsFileAvailable(readOnly));

  GradebookLock lock;
  EXPECT_FALSE(LockGradebookFile(folder.Path(), lock));  // a folder
  EXPECT_FALSE(LockGradebookFile(folder.File("missing.vlm"), lock));
  EXPECT_FALSE(lock.IsHeld());
  // A missing file is the caller's to test first.
  EXPECT_THROW(IsFileAvailable(folder.File("missing.vlm")), std::system_error);

  const std::string fifo = folder.File("fifo.vlm");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(LockGradebookFile(fifo, lock));  // and does not hang
}

TEST(GradebookLockTest, LockingAgainReleasesWhatWasHeld) {
  ScratchFolder folder;
  const std::string a = folder.File("a.vlm");
  const std::string b = folder.File("b.vlm");
  WriteBytes(a, "a");
  WriteBytes(b, "b");
  GradebookLock lock;
  ASSERT_TRUE(LockGradebookFile(a, lock));
  ASSERT_TRUE(LockGradebookFile(b, lock));
  EXPECT_TRUE(IsFileAvailable(a));
  EXPECT_FALSE(IsFileAvailable(b));
}

}  // namespace
}  // namespace velmar::testing
