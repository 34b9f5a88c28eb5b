#include "workflow/batch/batch_options.h"

#include <array>

#include "toolkit/controls.h"
#include "toolkit/layouts.h"

namespace vormeli {

namespace {

struct BatchOption {
    const char* control;
    const char* caption;
    const char* key;
    bool BatchOptions::*flag;
};

constexpr std::array kBatchOptions{
    BatchOption{"选择框32", "输出Doc格式（默认为Txt）", "批量记忆0", &BatchOptions::writeDoc},
    BatchOption{"选择框27", "批量转换一份字幕格式", "批量记忆1", &BatchOptions::writeSubtitles},
    BatchOption{"选择框15", "全部完成后发出提示声音", "批量记忆2", &BatchOptions::playSound},
    BatchOption{"选择框17", "全部完成后【弹出窗口提示】", "批量记忆3", &BatchOptions::showMessage},
    BatchOption{"选择框16", "全部完成后【关闭计算机】", "批量记忆4", &BatchOptions::shutDown},
};

}  // namespace

BatchOptionsGroup::BatchOptionsGroup(const UserIni& ini) : QGroupBox("转换后的操作") {
    setObjectName("分组框29");
    QBoxLayout* boxes = Column({}, 2);
    boxes->setContentsMargins(14, 6, 10, 8);
    for (const BatchOption& option : kBatchOptions) {
        options_.*option.flag = ini.IsOn(option.key);
        QCheckBox* box = MakeCheckBox(option.control, option.caption, options_.*option.flag);
        connect(box, &QCheckBox::clicked, this, [this, ini, option](bool ticked) {
            options_.*option.flag = ticked;
            ini.WriteSwitch(option.key, ticked);
            if (ticked && option.flag == &BatchOptions::writeSubtitles) {
                emit SubtitlesTicked();
            }
        });
        boxes->addWidget(box);
    }
    setLayout(boxes);
}

}  // namespace vormeli
