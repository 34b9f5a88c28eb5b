#include "core/scramble.h"

#include "core/process_runner.h"
#include "support/run_directory.h"
#include "support/testing.h"

namespace vormeli::test {

TEST(Scramble, ReadsWhatTheScriptWritesAndNothingElse) {
    const QString plain = "http://127.0.0.1/会议 录音/";
    const QString stored =
        ProcessRunner().RunHidden({plain}, SourceFile("scripts/scramble")).output.trimmed();

    EXPECT_EQ(UnscrambleText(stored), plain);
    EXPECT_EQ(UnscrambleText(stored, "abc"), "");
    EXPECT_EQ(UnscrambleText(stored.chopped(1) + 'x'), "");
    EXPECT_EQ(UnscrambleText(stored.right(9)), "");
}

}  // namespace vormeli::test
