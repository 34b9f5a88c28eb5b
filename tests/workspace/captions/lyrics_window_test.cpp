#include "workspace/captions/lyrics_window.h"

#include <QScreen>
#include <QTest>

#include <algorithm>
#include <array>
#include <thread>
#include <vector>

#include "support/testing.h"

namespace vormeli::test {

namespace {

class LyricsWindowTest : public testing::Test {
protected:
    // Solid blocks, so that any point of the text shows its colour.
    LyricsWindowTest() {
        window.Create(600, 150);
        window.SetFont("Noto Sans CJK SC", 60);
        window.SetText("████");
    }

    // The colour this far from the middle of the window.
    QColor At(int right, int down) const {
        return window.Handle()->grab().toImage().pixelColor(300 + right, 75 + down);
    }

    QuorinLyricsWindow window;
};

}  // namespace

TEST_F(LyricsWindowTest, EachGradientModePutsItsColoursInTheirPlaces) {
    const auto paint = [&](GradientMode mode) {
        window.SetTextColors({Qt::red, Qt::blue, {}, mode});
        window.Render();
        return std::array{At(30, -20).blue(), At(30, 0).blue(), At(30, 20).blue()};
    };
    using testing::ElementsAre, testing::Gt, testing::Lt;

    EXPECT_THAT(paint(GradientMode::None), ElementsAre(0, 0, 0));
    EXPECT_THAT(paint(GradientMode(7)), ElementsAre(0, 0, 0));
    const auto two = paint(GradientMode::TwoColors);
    EXPECT_THAT(two, ElementsAre(Lt(two[1]), Lt(two[2]), Gt(165)));
    const auto three = paint(GradientMode::ThreeBands);
    EXPECT_THAT(three, ElementsAre(Lt(three[1] - 80), Gt(200), Lt(three[1] - 80)));
}

namespace {

// For each run of rows with ink, the share of blue in its top, middle and bottom tenth.
std::vector<std::array<double, 3>> BlueOfEachLine(const QImage& picture) {
    std::vector<std::pair<double, double>> rows;
    for (int y = 0; y < picture.height(); ++y) {
        double red = 0;
        double blue = 0;
        for (int x = 0; x < picture.width(); ++x) {
            if (const QColor pixel = picture.pixelColor(x, y); pixel.alpha() == 255) {
                red += pixel.red();
                blue += pixel.blue();
            }
        }
        rows.emplace_back(red, blue);
    }
    const auto share = [&](int from, int to) {
        double red = 0;
        double blue = 0;
        for (int y = from; y < to; ++y) {
            red += rows[y].first;
            blue += rows[y].second;
        }
        return blue / std::max(red + blue, 1.0);
    };
    std::vector<std::array<double, 3>> lines;
    for (int y = 0; y < int(rows.size());) {
        if (rows[y].first + rows[y].second == 0) {
            ++y;
            continue;
        }
        const int top = y;
        while (y < int(rows.size()) && rows[y].first + rows[y].second > 0) {
            ++y;
        }
        const int tenth = std::max((y - top) / 10, 1);
        const int middle = (top + y) / 2;
        lines.push_back({share(top, top + tenth), share(middle - tenth / 2, middle + tenth - tenth / 2),
                         share(y - tenth, y)});
    }
    return lines;
}

}  // namespace

TEST_F(LyricsWindowTest, EveryLineTakesTheWholeGradientOverItsGlyphs) {
    using testing::AllOf, testing::Each, testing::ElementsAre, testing::Gt, testing::Lt;
    const QRect area(0, 0, 600, 300);
    using Bands = testing::Matcher<std::array<double, 3>>;
    for (const auto& [mode, bands] :
         {std::pair<GradientMode, Bands>{GradientMode::TwoColors,
                                         ElementsAre(Lt(0.3), AllOf(Gt(0.3), Lt(0.7)), Gt(0.7))},
          {GradientMode::ThreeBands, ElementsAre(Lt(0.3), Gt(0.7), Lt(0.3))}}) {
        QImage picture(area.size(), QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        DrawText(painter, area,
                 {.text = "会议字幕\n会议字幕",
                  .font = CreateFontFromFaceList("Noto Sans CJK SC", 80),
                  .textColors = {Qt::red, Qt::blue, {}, mode}});
        painter.end();
        const auto lines = BlueOfEachLine(picture);
        EXPECT_EQ(lines.size(), 2U);
        EXPECT_THAT(lines, Each(bands)) << int(mode);
    }
}

TEST_F(LyricsWindowTest, ALongSentenceKeepsItsBeginningAndItsEnd) {
    const QRect area(0, 0, 1280, 150);
    QImage picture(area.size(), QImage::Format_ARGB32);
    QPainter painter(&picture);
    for (const QString& text :
         {QString("今天的会议到此结束").repeated(12), QString("rather cold hearted ").repeated(12)}) {
        const QRect painted =
            DrawText(painter, area, {.text = text, .font = CreateFontFromFaceList("Noto Sans CJK SC", 60)});
        EXPECT_TRUE(area.adjusted(-1, -1, 1, 1).contains(painted));
        EXPECT_GT(painted.width(), 1000);
    }
}

TEST_F(LyricsWindowTest, TheHighlightCoversItsShareFromTheLeft) {
    window.SetTextColors({Qt::red});
    window.SetHighlightColors({QColor(ColorRefToArgb(0xFF0000))});
    for (const auto& [percent, expected] :
         {std::pair{-5, "...."}, {50, "##.."}, {75, "###."}, {250, "####"}}) {
        window.SetText("████", percent);
        QString seen;
        for (const int right : {-110, -4, 4, 110}) {
            seen += At(right, 0) == Qt::blue ? '#' : At(right, 0) == Qt::red ? '.' : '?';
        }
        EXPECT_EQ(seen, expected) << percent;
    }
}

TEST_F(LyricsWindowTest, OnlyTheTextAndWhatIsAskedForCoverTheScreen) {
    window.SetShadow(Qt::black, 150, 10, true);
    EXPECT_EQ(At(125, 0), QColor(0, 0, 0, 150));
    EXPECT_EQ(At(-200, 0).alpha(), 0);
    EXPECT_TRUE(window.Handle()->mask().contains(QPoint(300, 75)));
    EXPECT_FALSE(window.Handle()->mask().contains(QPoint(100, 75)));

    window.SetShadow(Qt::black, 150, -3, true);
    EXPECT_EQ(At(125, 0).alpha(), 0);
    EXPECT_GT(At(120, 0).alpha(), 0);
    window.SetTextColors({Qt::red});
    window.Render();
    EXPECT_EQ(At(120, 0).alpha(), 0);

    window.SetBackground(Qt::white, 300, true);
    EXPECT_EQ(At(-200, 0), Qt::white);
}

TEST_F(LyricsWindowTest, SitsAtTheBottomAndMovesOnlyAsTold) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_FALSE(window.Create());
    EXPECT_EQ(window.Handle()->geometry(), QRect((area.width() - 600) / 2, area.height() - 150, 600, 150));

    window.Move({.left = 7});
    EXPECT_TRUE(window.SetTopmost(false));
    EXPECT_TRUE(window.Handle()->isVisible());
    EXPECT_EQ(window.Handle()->geometry(), QRect(7, area.height() - 150, 600, 150));

    for (const bool allowed : {true, false}) {
        window.SetHitMove(allowed);
        QTest::mousePress(window.Handle(), Qt::LeftButton, {}, {300, 75});
        QTest::mouseMove(window.Handle(), {320, 45});
        QTest::mouseRelease(window.Handle(), Qt::LeftButton);
        EXPECT_EQ(QPoint(window.Left(), window.Top()), QPoint(27, area.height() - 180)) << allowed;
    }
}

TEST_F(LyricsWindowTest, IgnoresCloseButNeverKeepsTheProgramAlive) {
    window.SetNoClose(true);
    EXPECT_FALSE(window.Handle()->close());

    // The application itself must not see the request, or no later test of this process could run a loop.
    QObject bystander;
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(&bystander, &quit);
    EXPECT_TRUE(window.Handle()->close());
    EXPECT_TRUE(WaitUntil([&] { return !window.Exists(); }));
}

TEST_F(LyricsWindowTest, TakesTextFromAWorker) {
    std::jthread([&] { window.SetText(""); }).join();
    EXPECT_TRUE(WaitUntil([&] { return At(30, 0).alpha() == 0; }));
}

}  // namespace vormeli::test
