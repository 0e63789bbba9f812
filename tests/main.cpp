#include "platform/runtime/PerRun.h"

#include <gtest/gtest.h>

namespace {

/// No test inherits static state from another, whether or not it made a Runtime.
class FreshRun final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { runtime::endRun(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshRun);
    return RUN_ALL_TESTS();
}
