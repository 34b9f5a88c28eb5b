/*
 * Installs the build into a temporary folder with cmake, writes its settings there and runs it as
 * a child process.
 */
#include "harness/installed_program.h"

#include "core/ini_store.h"
#include "support/child_process.h"
#include "support/run_directory.h"

namespace vormeli::test {

InstalledProgram::InstalledProgram() {
    RunTool("cmake", {"--install", BuiltFile(".."), "--prefix", folder_.path()});
    UserIni(folder_.path()).Write({{"默认引擎", "讯飞"}, {"更新提示", "假"}});
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
}

InstalledProgram::~InstalledProgram() {
    // The child must end before the folder it runs from is removed.
    EndChild(process_);
}

void InstalledProgram::Start() {
    StartChild(process_, folder_.filePath("Vormeli"));
}

}  // namespace vormeli::test
