#include "core/ini_store.h"

#include <QDir>

#include <thread>
#include <vector>

#include "core/files.h"
#include "core/output_folders.h"
#include "core/services.h"
#include "support/run_directory.h"
#include "support/testing.h"

namespace vormeli::test {

TEST(IniStore, WritesGbkLinesThatEndInCrLf) {
    const RunDirectory folder;
    const UserIni ini(folder.Path());
    EXPECT_EQ(ini.Read("默认引擎"), "");

    EXPECT_TRUE(ini.Write({{"默认引擎", "百度"}, {"empty", ""}}));
    EXPECT_TRUE(ini.WriteSwitch("on", true));

    EXPECT_EQ(BytesOf(folder.Path("user.ini")),
              "[\xC8\xED\xBC\xFE\xC5\xE4\xD6\xC3]\r\n\xC4\xAC\xC8\xCF\xD2\xFD\xC7\xE6=\xB0\xD9\xB6\xC8\r\n"
              "empty=\r\non=\xBF\xAA\xC6\xF4\r\n");
    EXPECT_EQ(ini.Read("empty", "default"), "default");
    EXPECT_TRUE(ini.IsOn("on"));
    EXPECT_FALSE(ini.IsOn("never") || ini.IsOff("never"));
}

TEST(IniStore, ReadsAHandEditedFile) {
    const RunDirectory folder;
    const QString file = folder.Write("a.ini",
                                      "early=1\n [ One ] \r\n;comment=1\n Key = a=b \nkey=second\nq=\" x \"\n"
                                      "s='y'\nhalf=\"z\nwide=\xA1\xA1\n[two]\nkey=2");
    const std::vector<std::array<const char*, 3>> cases{
        {"ONE", "KEY", "a=b"}, {"one", "q", " x "}, {"one", "s", "y"},       {"one", "half", "\"z"},
        {"one", "wide", "　"}, {"two", "key", "2"}, {"one", ";comment", ""}, {"two", "q", ""},
        {" ", "early", ""},    {"one", " ", ""}};
    for (const auto& [section, key, value] : cases) {
        EXPECT_EQ(ReadUserIni(section, key, file), value) << section << '/' << key;
    }
}

TEST(IniStore, AWriteChangesOneLineAndKeepsTheRestEvenWhenGarbled) {
    const RunDirectory folder;
    const QByteArray garbage("\xFF\0\x81", 3);
    const QString file = folder.Write("a.ini", "[a]\r\nx=1\r\n" + garbage + "\r\ny=2\r\n\r\n[b]\r\nx=\xB0");

    EXPECT_TRUE(WriteUserIni("A", {{"x", "9"}, {"z", "one\r\n[b]\nx=evil\r!"}}, file));
    EXPECT_FALSE(WriteUserIni("a", {{"x", "lost"}, {" ", "1"}}, file));
    EXPECT_FALSE(WriteUserIni(" ", "x", "1", file));

    EXPECT_EQ(BytesOf(file),
              "[a]\r\nx=9\r\n" + garbage + "\r\ny=2\r\nz=one [b] x=evil !\r\n\r\n[b]\r\nx=\xB0\r\n");
    EXPECT_EQ(ReadUserIni("a", "y", file), "2");
}

TEST(IniStore, KeepsAnyCharacterAndCutsAVeryLongValueBetweenCharacters) {
    const RunDirectory folder;
    const UserIni ini(folder.Path());
    EXPECT_TRUE(ini.Write({{"path", "/home/françois/회의😀"}, {"long", QString(6000, u'长')}}));

    EXPECT_EQ(ini.Read("path"), "/home/françois/회의😀");
    EXPECT_EQ(ini.Read("long"), QString(5119, u'长'));
}

TEST(IniStore, WritersOnSeveralThreadsLoseNoKey) {
    const RunDirectory folder;
    const UserIni ini(folder.Path());
    ASSERT_TRUE(ini.Write("first", "1"));
    std::vector<std::jthread> writers(4);
    for (int writer = 0; writer < 4; ++writer) {
        writers[writer] = std::jthread([&ini, writer] {
            for (int key = writer; key < 40; key += 4) {
                EXPECT_TRUE(ini.Write(QString::number(key), "set"));
                EXPECT_EQ(ini.Read("first"), "1");
            }
        });
    }
    writers.clear();

    for (int key = 0; key < 40; ++key) {
        EXPECT_EQ(ini.Read(QString::number(key)), "set") << key;
    }
}

TEST(Services, EveryKeyOfTheExampleFileReachesItsField) {
    const RunDirectory folder;
    QString example = BytesOf(SourceFile("services.example.ini"));
    int count = 0;
    for (qsizetype at = 0; (at = example.indexOf("=\n", at) + 1) > 0;) {
        example.insert(at, QString::number(++count));
    }
    folder.Write("services.ini", "\xEF\xBB\xBF" + example.mid(example.indexOf("[baidu]")).toUtf8());

    const Services s = LoadServices(folder.Path());
    const QStringList fields{s.baidu.oauthEndpoint,
                             s.baidu.recognitionEndpoint,
                             s.baidu.synthesisEndpoint,
                             s.baidu.clientId,
                             s.baidu.clientSecret,
                             s.baidu.deviceId,
                             s.translate.endpoint,
                             s.translate.appId,
                             s.translate.secretKey,
                             s.translate.salt,
                             s.google.endpoint,
                             s.google.apiKey,
                             s.ibm.endpoint,
                             s.ibm.user,
                             s.ibm.password,
                             s.unisound.endpoint,
                             s.unisound.appKey,
                             s.unisound.userId,
                             s.sinoVoice.endpoint,
                             s.sinoVoice.appKey,
                             s.sinoVoice.developerKey,
                             s.iflytek.appId,
                             s.iflytek.synthesisServer,
                             s.youtu.endpoint,
                             s.youtu.appId,
                             s.youtu.secretId,
                             s.youtu.secretKey,
                             s.server.base,
                             s.server.secondBase,
                             s.server.updateKey,
                             s.server.feedbackHost,
                             s.product.caption,
                             s.product.customerService,
                             s.product.webSite,
                             s.product.contact,
                             s.links.value("图片框9")};
    for (int i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(fields[i], QString::number(i + 1));
    }
}

TEST(OutputFolders, StoredOrDefaultEachIsCreated) {
    const RunDirectory folder;
    ASSERT_TRUE(
        UserIni(folder.Path()).Write({{"输出路径1", "my/temp/"}, {"输出路径7", folder.Path("clips")}}));

    const OutputFolders folders = PrepareOutputFolders(folder.Path());

    EXPECT_EQ(folders.tempFolder, folder.Path("my/temp"));
    EXPECT_EQ(folders.clipFolder, folder.Path("clips"));
    EXPECT_EQ(folders.meetingRecordingFolder, folder.Path("历史记录/会议录音"));
    for (const OutputFolderSetting& setting : kOutputFolderSettings) {
        EXPECT_TRUE(IsDirectory(folders.*setting.folder)) << setting.key;
    }
}

}  // namespace vormeli::test
