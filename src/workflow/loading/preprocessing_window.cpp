#include "workflow/loading/preprocessing_window.h"

#include "toolkit/controls.h"
#include "toolkit/layouts.h"
#include "toolkit/theme.h"
#include "workflow/loading/activity_bar.h"

namespace vormeli {

PreprocessingWindow::PreprocessingWindow(QWidget* owner) : ToolWindow("文件正在预处理，请稍等", owner) {
    auto* picture = new QLabel;
    picture->setPixmap(Picture("preprocessing").pixmap(QSize(72, 72), devicePixelRatioF()));
    auto* activity = new ActivityBar;
    activity->setRange(0, 0);
    QLabel* text = MakeLabel({}, "正在预处理您的录音文件，提高软件识别率\r\n\r\n请您稍等……");
    SetContent(Row({picture, {Column({Stretch(), text, activity, Stretch()}), 1}}, 2 * kGap), {400, 130});
}

}  // namespace vormeli
