#include <gtest/gtest-spi.h>

#include <QFileInfo>

#include <string>
#include <vector>

#include "support/run_directory.h"

namespace vormeli::test {

namespace {

// The files named by the failures that one call raises, as GoogleTest prints them.
template <typename Call>
std::vector<std::string> FilesOfFailures(Call call) {
    testing::TestPartResultArray failures;
    {
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        call();
    }
    std::vector<std::string> files;
    for (int i = 0; i < failures.size(); ++i) {
        files.emplace_back(failures.GetTestPartResult(i).file_name());
    }
    return files;
}

}  // namespace

// ccache hands the objects of one checkout to another; a path relative to the checkout names the same file in
// each, and opens from its root.
TEST(Build, AFailureNamesItsFileFromTheCheckoutRoot) {
    const std::vector<std::string> files = FilesOfFailures([] {
        ADD_FAILURE() << "in this test";
        BytesOf("no such file");  // in the support library
    });
    ASSERT_EQ(files,
              (std::vector<std::string>{"tests/scripts/build_test.cpp", "tests/support/run_directory.cpp"}));
    for (const std::string& file : files) {
        EXPECT_TRUE(QFileInfo(SourceFile(QString::fromStdString(file))).isFile()) << file;
    }
}

}  // namespace vormeli::test
