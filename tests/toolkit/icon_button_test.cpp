/*
 * Checks the layout, painting and draw states of skinned icon buttons. The layout is tested as
 * plain arithmetic, the rest on a button that receives synthetic events and is grabbed as an
 * image.
 */
#include "toolkit/icon_button.h"

#include <QEnterEvent>
#include <QPointer>
#include <QTest>

#include "support/testing.h"
#include "toolkit/theme.h"

namespace vormeli::test {
namespace {

using enum ButtonDrawState;

class IconButtonTest : public testing::Test {
protected:
    IconButtonTest() {
        QPixmap square(16, 16);
        square.fill(Qt::green);
        button_->setIcon(square);
        button_->resize(100, 30);
    }

    void Send(QEvent&& event) { QCoreApplication::sendEvent(button_, &event); }

    QWidget window_;
    // The button is a grandchild of the window, so skinning the window has to reach nested
    // widgets. QPointer turns null when the button is deleted.
    QPointer<QPushButton> button_ = new QPushButton("开始", new QWidget(&window_));
};

TEST(IconButtonLayoutTest, CentresIconAndCaptionAndShiftsThemWhilePressed) {
    // Icon, a gap of 5 and caption take 16 + 5 + 40 = 61 pixels, so the icon starts at (100 - 61)
    // / 2 = 19 and the caption at 19 + 16 + 5 = 40. Heights are centred separately: (30 - 16) / 2
    // = 7 and (30 - 12) / 2 = 9.
    const IconButtonLayout normal = LayOutIconButton({100, 30}, {16, 16}, {40, 12}, kNormal);
    EXPECT_EQ(normal.icon, QPoint(19, 7));
    EXPECT_EQ(normal.caption, QPoint(40, 9));
    const IconButtonLayout pressed = LayOutIconButton({100, 30}, {16, 16}, {40, 12}, kPressed);
    EXPECT_EQ(pressed.icon, QPoint(20, 8));
    EXPECT_EQ(pressed.caption, QPoint(41, 10));
}

TEST_F(IconButtonTest, SkinsOnlyButtonsWithAnIconAndOnlyOnce) {
    const auto* plain = new QPushButton("取消", &window_);
    SkinIconButtons(&window_);
    SkinIconButtons(&window_);
    EXPECT_TRUE(IsSkinned(button_));
    EXPECT_FALSE(IsSkinned(plain));
    // The second skinning must not add another child.
    EXPECT_EQ(button_->children().size(), 1);
}

TEST_F(IconButtonTest, PaintsTheIconInPlaceAndInTheColourOfTheRole) {
    button_->setText({});
    SkinIconButtons(button_);
    const QImage plain = button_->grab().toImage();
    // The gap counts even without a caption: (100 - 16 - 5) / 2 = 39 is the icon's left edge, so
    // 38 is just outside.
    EXPECT_EQ(plain.pixelColor(39, 7), Qt::green);
    EXPECT_NE(plain.pixelColor(38, 7), Qt::green);

    SetRole(button_, Role::Primary);
    EXPECT_EQ(button_->grab().toImage().pixelColor(39, 7), Qt::green) << "a picture keeps its colours";
    button_->setIcon(Icon("record"));
    // Samples the middle of the icon, 8 pixels in from its corner at (39, 7).
    EXPECT_EQ(button_->grab().toImage().pixelColor(47, 15), Qt::white);
}

TEST_F(IconButtonTest, TurnsHotOnlyAfterThePointerHasRested) {
    SkinIconButtons(&window_);
    Send(QEnterEvent({}, {}, {}));
    EXPECT_EQ(GetButtonDrawState(button_), kNormal);
    EXPECT_TRUE(WaitUntil([&] { return GetButtonDrawState(button_) == kHot; }));
    Send(QEvent(QEvent::Leave));
    EXPECT_EQ(GetButtonDrawState(button_), kNormal);
}

TEST_F(IconButtonTest, IsPressedDuringTheClickAndHotAfterIt) {
    SkinIconButtons(&window_);
    QList<ButtonDrawState> seen;
    // The state is read inside the slot, because the button has already left the pressed state
    // when mouseClick returns.
    QObject::connect(button_, &QPushButton::clicked, [&] { seen << GetButtonDrawState(button_); });
    QTest::mouseClick(button_, Qt::LeftButton);
    EXPECT_THAT(seen, testing::ElementsAre(kPressed));
    EXPECT_EQ(GetButtonDrawState(button_), kHot);
}

TEST_F(IconButtonTest, LooksDisabledExactlyWhileItIs) {
    button_->setEnabled(false);
    SkinIconButtons(&window_);
    // Leaving must not turn a disabled button back to normal.
    Send(QEvent(QEvent::Leave));
    EXPECT_EQ(GetButtonDrawState(button_), kDisabled);
    button_->setEnabled(true);
    EXPECT_EQ(GetButtonDrawState(button_), kNormal);
    // Disabling within the click must win over the hot state that normally follows it.
    QObject::connect(button_, &QPushButton::clicked, [&] { button_->setEnabled(false); });
    QTest::mouseClick(button_, Qt::LeftButton);
    EXPECT_EQ(GetButtonDrawState(button_), kDisabled);
}

TEST_F(IconButtonTest, SurvivesAClickThatDeletesTheButton) {
    SkinIconButtons(&window_);
    // Whatever runs after the signal must not touch the button, which is gone by then.
    QObject::connect(button_, &QPushButton::clicked, [&] { delete button_; });
    QTest::mouseClick(button_, Qt::LeftButton);
    EXPECT_TRUE(button_.isNull());
}

}  // namespace
}  // namespace vormeli::test
