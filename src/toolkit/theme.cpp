#include "toolkit/theme.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPainter>
#include <QStyle>
#include <QTranslator>
#include <QWidget>

#include <array>

namespace vormeli {

void ApplyTheme() {
    QApplication::setStyle("Fusion");
    QFont font("Noto Sans CJK SC");
    font.setPixelSize(13);
    QApplication::setFont(font);
    QApplication::setWindowIcon(Picture("vormeli"));
    auto* translator = new QTranslator(qApp);
    if (translator->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

void SetRole(QWidget* control, Role role) {
    constexpr std::array kNames{"plain", "primary", "danger", "muted", "heading", "headline", "dropZone"};
    control->setProperty("role", kNames[size_t(role)]);
    if (control->testAttribute(Qt::WA_WState_Polished)) {
        control->style()->unpolish(control);
        control->style()->polish(control);
    }
}

QIcon Icon(const QString& name, const QColor& color) {
    QPixmap pixmap = QIcon(":/icons/" + name + ".svg").pixmap(96);
    if (!pixmap.isNull()) {
        QPainter painter(&pixmap);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixmap.rect(), color);
    }
    return pixmap;
}

QIcon Picture(const QString& name) {
    return QIcon(":/pictures/" + name + ".svg");
}

}  // namespace vormeli
