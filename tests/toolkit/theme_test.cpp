/*
 * Checks what the theme does to real widgets: the colours they paint, their heights, the way a
 * scroll bar moves and the language of standard buttons. The fixture applies the theme before a
 * test creates its widgets. Colours are mostly checked by rendering to a pixmap and letting Holds
 * search it, so those widgets need not be shown.
 */
#include "toolkit/theme.h"

#include <QDir>
#include <QMessageBox>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

#include "support/testing.h"
#include "toolkit/controls.h"

namespace vormeli::test {
namespace {

class ThemeTest : public testing::Test {
protected:
    ThemeTest() { ApplyTheme(); }
};

bool Holds(const QPixmap& pixmap, const QColor& color) {
    const QImage image = pixmap.toImage();
    // One index walks the image row by row. A null pixmap has no pixels and holds no colour, so an
    // icon that fails to load fails its check too.
    for (int i = 0; i < image.width() * image.height(); ++i) {
        if (image.pixelColor(i % image.width(), i / image.width()) == color) {
            return true;
        }
    }
    return false;
}

TEST_F(ThemeTest, DrawsEveryIconInTheColourAskedForAndEveryPicture) {
    const QFileInfoList icons = QDir(":/icons").entryInfoList();
    const QFileInfoList pictures = QDir(":/pictures").entryInfoList();
    // Without this check, missing resources would leave both loops empty and the test would pass.
    ASSERT_FALSE(icons.isEmpty() || pictures.isEmpty());
    for (const QFileInfo& icon : icons) {
        EXPECT_TRUE(Holds(Icon(icon.baseName(), kAccentColor).pixmap(48), kAccentColor))
            << qPrintable(icon.baseName());
    }
    for (const QFileInfo& picture : pictures) {
        EXPECT_FALSE(Picture(picture.baseName()).pixmap(48).isNull()) << qPrintable(picture.baseName());
    }
    EXPECT_TRUE(Icon("missing").isNull());
}

TEST_F(ThemeTest, KeepsControlsAsCompactAsThePagesCountOn) {
    EXPECT_EQ(QPushButton(Icon("play"), "播放").sizeHint().height(), 28);
    EXPECT_EQ(QLineEdit().sizeHint().height(), 28);
    EXPECT_EQ(QComboBox().sizeHint().height(), 28);
    EXPECT_EQ(QSpinBox().sizeHint().height(), 28);
    QTabBar tabs;
    tabs.addTab("文稿");
    EXPECT_EQ(tabs.sizeHint().height(), 26);
    QToolBar navigation;
    navigation.setObjectName("工具条1");
    navigation.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    navigation.addAction(Icon("guide"), "向导");
    // The toolbar is never shown, so it must be given its style by hand before it is measured.
    navigation.ensurePolished();
    EXPECT_EQ(navigation.sizeHint().height(), 72);
}

TEST_F(ThemeTest, FollowsAChangeOfRoleBothWays) {
    QPushButton button("停止");
    SetRole(&button, Role::Danger);
    EXPECT_TRUE(Holds(button.grab(), kDangerColor));
    SetRole(&button, Role::Plain);
    // The colour of the old role must be gone, not merely covered in part.
    EXPECT_FALSE(Holds(button.grab(), kDangerColor));

    QLabel label;
    SetRole(&label, Role::Headline);
    // The label is never shown, so font and palette must be right as soon as SetRole returns.
    EXPECT_TRUE(label.font().bold());
    SetRole(&label, Role::Muted);
    EXPECT_FALSE(label.font().bold());
    EXPECT_EQ(label.palette().windowText().color(), kMutedColor);
    SetRole(&label, Role::Plain);
    EXPECT_EQ(label.palette().windowText().color(), kTextColor);
}

TEST_F(ThemeTest, ScrollBarPagesAndDragsToItsEnd) {
    QScrollBar bar(Qt::Vertical);
    bar.setRange(0, 1'000'000);
    bar.setPageStep(20);
    bar.resize(10, 200);
    // A click on the groove moves by one page, to 20, and does not jump to the place clicked.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, {5, 150});
    EXPECT_EQ(bar.value(), 20);
    // A true-to-scale handle would be far below one pixel (20 of 1,000,000 on 200 pixels). It must
    // have a minimum length for a press at y = 10 to catch it, and still reach the maximum at the
    // end of the groove.
    QTest::mousePress(&bar, Qt::LeftButton, {}, {5, 10});
    QTest::mouseMove(&bar, {5, 195});
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, {5, 195});
    EXPECT_EQ(bar.value(), bar.maximum());
}

TEST_F(ThemeTest, StandardButtonsSpeakChinese) {
    const QMessageBox box(QMessageBox::Question, {}, {}, QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "取消");
}

}  // namespace
}  // namespace vormeli::test
