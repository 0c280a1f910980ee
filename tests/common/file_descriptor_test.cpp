#include "common/file_descriptor.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace velmar {
namespace {

bool IsOpenDescriptor(int fd) {
  return ::fcntl(fd, F_GETFD) != -1;
}

// A fresh descriptor on the null device; the test fails when none can be had.
int OpenNull() {
  const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  EXPECT_GE(fd, 0) << "cannot open /dev/null";
  return fd;
}

TEST(FileDescriptor, ClosesWhenItsOwnerEnds) {
  const int fd = OpenNull();
  {
    FileDescriptor owner(fd);
    EXPECT_TRUE(owner.IsOpen());
    EXPECT_EQ(owner.Get(), fd);
  }
  EXPECT_FALSE(IsOpenDescriptor(fd));
}

TEST(FileDescriptor, MoveHandsOverWithoutClosing) {
  const int first = OpenNull();
  const int second = OpenNull();
  FileDescriptor a(first);
  FileDescriptor b(std::move(a));
  EXPECT_FALSE(a.IsOpen());  // NOLINT(bugprone-use-after-move): moved from owns nothing
  EXPECT_EQ(b.Get(), first);
  EXPECT_TRUE(IsOpenDescriptor(first));
  // Taking over another closes the one held before.
  FileDescriptor c(second);
  b = std::move(c);
  EXPECT_FALSE(IsOpenDescriptor(first));
  EXPECT_EQ(b.Get(), second);
  EXPECT_TRUE(IsOpenDescriptor(second));
}

TEST(FileDescriptor, CloseReportsAndOwnsNothingAfter) {
  FileDescriptor failedOpen(::open("/nonexistent/folder/file", O_RDONLY | O_CLOEXEC));
  EXPECT_FALSE(failedOpen.IsOpen());
  EXPECT_TRUE(failedOpen.Close());

  const int fd = OpenNull();
  FileDescriptor owner(fd);
  EXPECT_TRUE(owner.Close());
  EXPECT_FALSE(owner.IsOpen());
  EXPECT_FALSE(IsOpenDescriptor(fd));

  // A descriptor someone else closed already: close fails, and the owner says so.
  const int stolen = OpenNull();
  FileDescriptor robbed(stolen);
  ::close(stolen);
  EXPECT_FALSE(robbed.Close());
}

}  // namespace
}  // namespace velmar
