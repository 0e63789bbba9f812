#include "platform/runtime/PerRun.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

/// No test inherits static state from another, whether or not it made a Runtime.
class FreshRun final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { runtime::endRun(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // The tests' HTTP client writes to sockets without asking the kernel not to signal, and a
    // server that refuses a request may close before the client has sent all of it.
    std::signal(SIGPIPE, SIG_IGN);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshRun);
    return RUN_ALL_TESTS();
}
