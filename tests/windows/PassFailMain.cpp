// Runs the tests with one line per test and a closing "N passed, M failed",
// the summary that the Linux test run reads back from Wine's output.
#include <gtest/gtest.h>

#include <cstdio>

namespace {

class PassFailPrinter : public ::testing::EmptyTestEventListener {
    void OnTestPartResult(const ::testing::TestPartResult& result) override
    {
        if (result.failed()) {
            std::printf("  %s:%d: %s\n", result.file_name() != nullptr ? result.file_name() : "?", result.line_number(),
                        result.message());
        }
    }

    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        std::printf("%s %s.%s\n", test.result()->Passed() ? "ok    " : "FAILED", test.test_suite_name(), test.name());
        std::fflush(stdout);
    }

    void OnTestProgramEnd(const ::testing::UnitTest& unit) override
    {
        std::printf("%d passed, %d failed\n", unit.successful_test_count(), unit.failed_test_count());
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new PassFailPrinter);
    return RUN_ALL_TESTS();
}
