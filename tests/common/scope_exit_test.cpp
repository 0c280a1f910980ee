#include "common/scope_exit.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace velmar {
namespace {

TEST(ScopeExit, RunsOnceOnEveryWayOut) {
  int runs = 0;
  {
    ScopeExit guard([&runs] { ++runs; });
  }
  EXPECT_EQ(runs, 1);
  try {
    ScopeExit guard([&runs] { ++runs; });
    throw std::runtime_error("failed run");
  } catch (const std::runtime_error&) {
    // The guard ran before the failure reached here.
    EXPECT_EQ(runs, 2);
  }
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace velmar
