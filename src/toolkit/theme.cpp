#include "toolkit/theme.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QStyle>
#include <QToolTip>
#include <QTranslator>
#include <QWidget>

#include <array>

#include "toolkit/style/flat_style.h"
#include "toolkit/style/line_icon.h"

namespace vormeli {

namespace {

struct RoleLook {
    const char* name;
    bool muted = false;
    // The pixel size of a bold title; 0 for body text.
    int titleSize = 0;
};

// In the order of Role.
constexpr std::array kRoleLooks{
    RoleLook{"plain"},
    RoleLook{"primary"},
    RoleLook{"danger"},
    RoleLook{.name = "muted", .muted = true},
    RoleLook{.name = "heading", .titleSize = 14},
    RoleLook{.name = "headline", .titleSize = 20},
    RoleLook{"dropZone"},
};

QFont RoleFont(const RoleLook& look) {
    QFont font;
    if (look.titleSize > 0) {
        font.setPixelSize(look.titleSize);
        font.setBold(true);
    }
    return font;
}

QPalette RolePalette(const RoleLook& look) {
    QPalette palette;
    if (look.muted) {
        palette.setColor(QPalette::Active, QPalette::WindowText, kMutedColor);
        palette.setColor(QPalette::Inactive, QPalette::WindowText, kMutedColor);
    }
    return palette;
}

}  // namespace

void ApplyTheme() {
    QApplication::setStyle(new style::FlatStyle);
    // Set outright, so that a dark desktop does not bring its own colours.
    QApplication::setPalette(QApplication::style()->standardPalette());
    QToolTip::setPalette(QApplication::palette());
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
    const RoleLook& look = kRoleLooks.at(static_cast<size_t>(role));
    const QString previous = control->property("role").toString();
    control->setProperty("role", look.name);
    // A font or palette that the page gave the control stays unless a role has a say in it.
    if (look.titleSize > 0 || previous == u"heading" || previous == u"headline") {
        control->setFont(RoleFont(look));
    }
    if (look.muted || previous == u"muted") {
        control->setPalette(RolePalette(look));
    }
    control->update();
}

QIcon Icon(const QString& name, const QColor& color) {
    return style::LineIcon(":/icons/" + name + ".svg", color);
}

QIcon Picture(const QString& name) {
    return QIcon(":/pictures/" + name + ".svg");
}

}  // namespace vormeli
