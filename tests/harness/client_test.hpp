#pragma once

#include <gmock/gmock.h>

#include "tests/harness/harness.hpp"

namespace kib {

/// The fixture for tests of the client. An error that the test did not take with `TakeErrors` fails it.
class ClientTest : public testing::Test, public Harness {
 protected:
  using Harness::Run;

  void TearDown() override { EXPECT_THAT(TakeErrors(), testing::IsEmpty()); }
};

}  // namespace kib
