#include <QApplication>
#include <QClipboard>
#include <QTabWidget>

#include "harness/app.h"
#include "support/cloud_services.h"

namespace vormeli::test {

TEST(TranslationPage, TranslatesInPiecesAndNamesTheOneThatFailed) {
    CloudServices cloud;
    cloud.OnTranslation([](const TranslationRequest& request) -> CloudServices::Answer {
        return request.text.startsWith("乙")
                   ? std::nullopt
                   : std::optional(request.to + QString::number(request.text.size()) + ';');
    });
    App app;
    app.folder.Write("services.ini", cloud.ServicesIni());
    app.Start();
    app.Find<QTabWidget>("高级选择夹1")->setCurrentIndex(6);
    ChooseItem(app.Find("原语言框"), "英语");
    app.Click("图片框8");
    // A piece holds up to 201 characters: 200 and the line break, then 201, then the remaining 48.
    // The second one starts with 乙 and is refused.
    Type(app.Find("原文"),
         QString("甲").repeated(200) + '\n' + QString("乙").repeated(201) + QString("丙").repeated(48));

    app.dialogs.ExpectMessage("第2段文字翻译失败");
    app.Click("给我翻");
    ASSERT_TRUE(WaitUntil([&] { return app.dialogs.AllShown(); }));

    // The line break counts as one character and travels as two; English keeps the pieces apart.
    EXPECT_EQ(app.Text("译文"), "en202; en48;");
    EXPECT_EQ(cloud.Translations().first().from, "zh");
    app.dialogs.ExpectMessage("已经复制到剪切板");
    app.Click("给我翻2");
    EXPECT_EQ(QApplication::clipboard()->text(), "en202; en48;");

    // Words are not cut in two, unless one is longer than a piece.
    const qsizetype before = cloud.Translations().size();
    // 25 words with their blanks make 200 characters, and the next word does not fit. It has 306
    // characters, more than a piece, and is cut into 201 and 105.
    const QString words = QString("meeting ").repeated(25) + "budget" + QString("x").repeated(300);
    Type(app.Find("原文"), words);
    app.Click("给我翻");
    ASSERT_TRUE(WaitUntil([&] { return cloud.Translations().size() == before + 3; }));
    QStringList pieces;
    for (const TranslationRequest& request : cloud.Translations().mid(before)) {
        pieces << request.text;
    }
    EXPECT_EQ(pieces, (QStringList{QString("meeting ").repeated(25), "budget" + QString("x").repeated(195),
                                   QString("x").repeated(105)}));
}

}  // namespace vormeli::test
