#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/files.h"
#include "support/child_process.h"
#include "support/run_directory.h"
#include "support/testing.h"

namespace vormeli::test {

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// What the script learns from dpkg about packages outside its lists: status, name, conflicts and breaks.
const QByteArray kPipeWireLayer =
    "installed\tpipewire-bin\t, pipewire (<< 0.3.5)\n"
    "installed\tpipewire-pulse\t, pipewire-bin (<< 0.3.27-2)\n";
// The last field joins conflicts and breaks with a comma and a space, and either may be empty. A
// trailing comma therefore means that there are no breaks, and a leading one, as in the layer
// above, that there are no conflicts.
const QByteArray kGnome =
    "installed\tpipewire-audio\tpulseaudio, pulseaudio-module-bluetooth, \n"
    "installed\tpipewire-alsa\tpulseaudio, pipewire-audio-client-libraries (<< 0.3.54-1~)\n" +
    kPipeWireLayer + "installed\twireplumber\tpipewire-media-session, \n";
// The records give pipewire-audio and pipewire-alsa a conflict with pulseaudio, but pipewire-pulse
// none. The script has to learn of that third rival from something other than these records.
const std::string kOnPipeWire =
    "pulseaudio conflicts with pipewire-audio, pipewire-alsa, pipewire-pulse, which this machine has; the tests "
    "use its pipewire-bin, wireplumber, pipewire-pulse instead.\n";
// Neither stands in the way: one breaks only old servers, the other is gone but for its settings.
const QByteArray kHarmless =
    "installed\tpulseaudio-utils\t, pulseaudio (<< 14.2-3~)\n"
    "config-files\tpulseaudio-module-bluetooth\txvfb, \n";

// The order counts in these lists: the case with neither root nor sudo expects the packages named
// in just this order.
const QStringList kProgramMissing{"g++", "ffmpeg", "libespeak-ng-dev"};
const QStringList kTestsMissing{"libgtest-dev", "pulseaudio", "xvfb"};
// On a full PipeWire desktop pulseaudio is not installed, even though it is missing.
const QStringList kTestsMissingOnPipeWire{"libgtest-dev", "xvfb"};

// The cases name their fields, so these must stay in the order used there. A field left out keeps
// its default: an ordinary user with sudo on a machine that lacks nothing.
struct SetupCase {
    const char* name;
    QStringList arguments;
    QStringList missing;
    QByteArray otherPackages;
    bool root = false;
    bool sudo = true;
    // Empty when apt must not be asked at all.
    QStringList installed;
    // Each entry must occur somewhere in the output. An empty list checks nothing.
    std::vector<std::string> said;

    // GoogleTest would otherwise print the bytes of the whole struct for a failing case.
    friend void PrintTo(const SetupCase& setup, std::ostream* out) { *out << setup.name; }
};

// A machine for the script to look at and install on. It sees only the stand-ins and env, so that
// whatever it does can never reach the real apt.
class Machine {
public:
    explicit Machine(const SetupCase& setup) {
        // Asked about packages, it prints a name and a status for each; asked about none, it
        // prints the other packages. A missing package is reported as config-files, so the script
        // must look at the status and not just at whether dpkg knows the name. The spaces around
        // the list and the name make whole names match: pulseaudio is not found in a list that has
        // only pulseaudio-utils.
        Tool("dpkg-query", QString(R"sh(shift 2  # -W -f=...
if (($#)); then
    for package; do
        [[ " %1 " == *" $package "* ]] && status=config-files || status=installed
        printf '%s\t%s\n' "$package" "$status"
    done
else
    printf '%s\n' "$(<%2)"
fi)sh")
                               .arg(setup.missing.join(' '), Write("others", setup.otherPackages)));
        // Each call adds one line with all its arguments, so the number of lines is the number of
        // calls.
        Tool("apt-get", QString("printf '%s\\n' \"$*\" >>%1").arg(Path("apt")));
        Tool("id", QString("[[ $1 == -u ]] && echo %1").arg(setup.root ? 0 : 1000));
        if (setup.sudo) {
            Tool("sudo", QString("printf '%s\\n' \"$1\" >>%1\nexec \"$@\"").arg(Path("sudo")));
        }
        EXPECT_TRUE(QFile::link(QStandardPaths::findExecutable("env"), Path("bin/env")));
    }

    // Its exit code, and what it said.
    std::pair<int, std::string> Setup(const QStringList& arguments) const {
        QProcess script;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PATH", Path("bin"));
        script.setProcessEnvironment(environment);
        // Errors and normal output arrive as one text, so a case need not say which of the two a
        // message goes to.
        script.setProcessChannelMode(QProcess::MergedChannels);
        StartChild(script, "/bin/bash", QStringList{SourceFile("scripts/setup")} + arguments);
        EXPECT_TRUE(script.waitForFinished() && script.exitStatus() == QProcess::NormalExit);
        return {script.exitCode(), script.readAllStandardOutput().toStdString()};
    }

    QStringList Lines(const QString& log) const {
        // A log exists only after its tool has been called, so a file that cannot be read counts
        // as no calls.
        return QString::fromUtf8(ReadWholeFile(Path(log)).value_or("")).split('\n', Qt::SkipEmptyParts);
    }

private:
    QString Path(const QString& name) const { return folder_.filePath(name); }

    QString Write(const QString& name, const QByteArray& bytes) const {
        EXPECT_TRUE(WriteWholeFile(Path(name), bytes));
        return Path(name);
    }

    void Tool(const QString& name, const QString& body) const {
        // From the second tool on the folder exists and mkdir returns false, which is of no
        // interest.
        QDir(folder_.path()).mkdir("bin");
        // The file is written first, since the permissions set afterwards no longer let its owner
        // write.
        EXPECT_TRUE(QFile::setPermissions(Write("bin/" + name, ("#!/bin/bash\n" + body + '\n').toUtf8()),
                                          QFile::ReadOwner | QFile::ExeOwner));
    }

    // The logs vanish with the machine, so they must be read while it lives.
    QTemporaryDir folder_;
};

class SetupTest : public testing::TestWithParam<SetupCase> {};

}  // namespace

TEST_P(SetupTest, InstallsWhatTheGroupLacksAndNeverRemovesAPackage) {
    const SetupCase& setup = GetParam();
    const Machine machine(setup);

    const auto [exitCode, said] = machine.Setup(setup.arguments);

    for (const std::string& words : setup.said) {
        EXPECT_THAT(said, HasSubstr(words));
    }
    const QStringList apt = machine.Lines("apt");
    // A case without packages to install is a refusal: the script must fail before it has called
    // apt or sudo even once, the update included.
    if (setup.installed.isEmpty()) {
        EXPECT_NE(exitCode, 0) << said;
        EXPECT_THAT(apt, IsEmpty());
        EXPECT_THAT(machine.Lines("sudo"), IsEmpty());
        return;
    }
    EXPECT_EQ(exitCode, 0) << said;
    // The lines below index both entries, so the test has to stop here if there are not exactly
    // two.
    ASSERT_EQ(apt.size(), 2) << qPrintable(apt.join('\n'));
    EXPECT_EQ(apt[0], "update");
    const QStringList install = apt[1].split(' ');
    // The options must come first and in this order, while the packages may follow in any order.
    // With --no-remove apt gives up where it would otherwise have to remove a package.
    const QStringList options{"install", "-y", "--no-install-recommends", "--no-remove"};
    EXPECT_EQ(install.mid(0, options.size()), options);
    EXPECT_THAT(install.mid(options.size()), UnorderedElementsAreArray(setup.installed));
    // The update goes through sudo directly and the installation through env. As root neither
    // does.
    EXPECT_EQ(machine.Lines("sudo"), setup.sudo ? QStringList({"apt-get", "env"}) : QStringList());
}

TEST(Setup, AsksNothingOfAptWhenNothingIsMissing) {
    // SetupTest takes an empty list of packages for a failure, so these successes cannot be among
    // its cases. In the last one pulseaudio is missing, but PipeWire takes its place and nothing
    // is left to install.
    const std::initializer_list<std::tuple<QStringList, QStringList, std::string>> cases{
        {{}, {}, ""},
        {{"--tests"}, {}, ""},
        {{"--tests"}, {"pulseaudio"}, kOnPipeWire},
    };
    for (const auto& [arguments, missing, said] : cases) {
        const Machine machine({.name = "", .missing = missing, .otherPackages = kGnome});
        // The whole output is compared, so in the first two cases the script must say nothing at
        // all.
        EXPECT_EQ(machine.Setup(arguments), std::make_pair(0, said));
        EXPECT_THAT(machine.Lines("apt"), IsEmpty());
        EXPECT_THAT(machine.Lines("sudo"), IsEmpty());
    }
}

// The cases pair what is missing with what else is installed. With all of PipeWire present the
// tests do without pulseaudio; with only its lower layer, which lacks wireplumber, the script
// refuses. One conflict stops everything: x11-server rules out xvfb, and libgtest-dev is then not
// installed either. The function at the end turns the names into test names, so they must be
// unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Scripts, SetupTest,
    testing::Values(
        SetupCase{.name = "ProgramOnly",
                  .missing = kProgramMissing + kTestsMissing,
                  .installed = kProgramMissing,
                  .said = {"Installing: "}},
        // The tests' sound server is no concern of ./run.
        SetupCase{.name = "ProgramBesideGnome",
                  .missing = kProgramMissing + kTestsMissing,
                  .otherPackages = kGnome,
                  .installed = kProgramMissing},
        SetupCase{.name = "TestsAddTheRest",
                  .arguments = {"--tests"},
                  .missing = kProgramMissing + kTestsMissing,
                  .otherPackages = kHarmless,
                  .root = true,
                  .sudo = false,
                  .installed = kProgramMissing + kTestsMissing},
        // The tests' sound server runs on the desktop's own PipeWire.
        SetupCase{.name = "TestsBesideGnome",
                  .arguments = {"--tests"},
                  .missing = kProgramMissing + kTestsMissing,
                  .otherPackages = kGnome,
                  .installed = kProgramMissing + kTestsMissingOnPipeWire,
                  .said = {kOnPipeWire + "Installing: "}},
        SetupCase{.name = "AnotherRivalBesideGnome",
                  .arguments = {"--tests"},
                  .missing = kTestsMissing,
                  .otherPackages = kGnome + "installed\tx11-server\txvfb, \n",
                  .said = {kOnPipeWire, "xvfb conflicts with x11-server, which this machine has.",
                           "Nothing was installed."}},
        SetupCase{
            .name = "TestsBesidePipeWiresLayer",
            .arguments = {"--tests"},
            .missing = kTestsMissing,
            .otherPackages = kPipeWireLayer + kHarmless,
            .said = {"pulseaudio conflicts with pipewire-pulse, which this machine has.",
                     "null sink whose monitor is the microphone",
                     "The tests use pipewire-bin, wireplumber, pipewire-pulse in its place where all are "
                     "installed; this machine lacks wireplumber.",
                     "Nothing was installed."}},
        SetupCase{
            .name = "NeitherRootNorSudo",
            .arguments = {"--tests"},
            .missing = kProgramMissing + kTestsMissing,
            .sudo = false,
            .said = {"These packages are missing: g++ ffmpeg libespeak-ng-dev libgtest-dev pulseaudio xvfb\n",
                     "su -c 'apt-get update && apt-get install --no-install-recommends --no-remove g++ "
                     "ffmpeg libespeak-ng-dev libgtest-dev pulseaudio xvfb'"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace vormeli::test
