#include "toolkit/icon_button.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionButton>
#include <QTimer>
#include <QVariant>

#include <chrono>

#include "toolkit/style/buttons.h"

namespace vormeli {
namespace {

constexpr int kIconGap = 5;
constexpr std::chrono::milliseconds kHoverDelay{50};
constexpr auto kSkinnedProperty = "iconButtonSkinned";
constexpr auto kStateProperty = "iconButtonState";

QStyleOptionButton StyleOption(const QPushButton& button, ButtonDrawState state) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    option.state.setFlag(QStyle::State_Enabled, state != ButtonDrawState::kDisabled);
    option.state.setFlag(QStyle::State_MouseOver, state == ButtonDrawState::kHot);
    option.state.setFlag(QStyle::State_Sunken, state == ButtonDrawState::kPressed);
    option.state.setFlag(QStyle::State_On, button.isChecked());
    option.features.setFlag(QStyleOptionButton::DefaultButton, state == ButtonDrawState::kDefault);
    option.features.setFlag(QStyleOptionButton::Flat, button.isFlat() && state != ButtonDrawState::kHot);
    option.features.setFlag(QStyleOptionButton::HasMenu, button.menu() != nullptr);
    return option;
}

void DrawIconButton(QPushButton& button) {
    // The space bar presses a button without any mouse event.
    const ButtonDrawState state = button.isDown() ? ButtonDrawState::kPressed : GetButtonDrawState(&button);
    const QStyleOptionButton option = StyleOption(button, state);
    QPainter painter(&button);
    button.style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, &button);

    if (button.font().family().isEmpty()) {
        painter.setFont(CreateButtonFont());
    }
    const QPixmap icon = style::PushButtonIcon(option, &button);
    const QSize caption =
        painter.fontMetrics().size(Qt::TextSingleLine | Qt::TextShowMnemonic, button.text());
    const IconButtonLayout layout =
        LayOutIconButton(button.size(), icon.deviceIndependentSize().toSize(), caption, state);
    painter.drawPixmap(layout.icon, icon);
    painter.setPen(style::PushButtonColors(option, &button).text);
    painter.drawText(QRect(layout.caption, caption),
                     Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::TextDontClip, button.text());
}

// Keeps one button's draw state in step with the mouse, and paints the button.
class IconButtonSkin : public QObject {
public:
    explicit IconButtonSkin(QPushButton* button) : QObject(button), button_(button) {
        hover_.setSingleShot(true);
        hover_.setInterval(kHoverDelay);
        connect(&hover_, &QTimer::timeout, this, [this] { Show(ButtonDrawState::kHot); });
        button->setMouseTracking(true);
        button->installEventFilter(this);
        Show(ButtonDrawState::kNormal);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // While the button is being destroyed it is no push button any more, but still gets events.
        if (qobject_cast<QPushButton*>(watched) == nullptr) {
            return false;
        }
        switch (event->type()) {
            case QEvent::Paint:
                DrawIconButton(*button_);
                return true;
            case QEvent::Enter:
            case QEvent::MouseMove:
                if (GetButtonDrawState(button_) == ButtonDrawState::kNormal) {
                    hover_.start();
                }
                return false;
            case QEvent::Leave:
            case QEvent::Hide:
            case QEvent::EnabledChange:
                Show(ButtonDrawState::kNormal);
                return false;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                if (IsLeft(event)) {
                    Show(ButtonDrawState::kPressed);
                }
                return false;
            case QEvent::MouseButtonRelease:
                return IsLeft(event) && Release(watched, event);
            default:
                return false;
        }
    }

private:
    static bool IsLeft(const QEvent* event) {
        return static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
    }

    // The click handlers run first, and may disable or delete the button.
    bool Release(QObject* button, QEvent* event) {
        const QPointer<QObject> alive(this);
        button->event(event);
        if (alive) {
            const bool pressed = GetButtonDrawState(button_) == ButtonDrawState::kPressed;
            Show(pressed ? ButtonDrawState::kHot : ButtonDrawState::kNormal);
        }
        return true;
    }

    void Show(ButtonDrawState state) {
        hover_.stop();
        SetButtonDrawState(button_, button_->isEnabled() ? state : ButtonDrawState::kDisabled);
    }

    QPushButton* button_;
    QTimer hover_;
};

}  // namespace

QFont CreateButtonFont() {
    QFont font("宋体");
    font.setPixelSize(12);
    return font;
}

void SkinIconButtons(QWidget* window) {
    QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    if (auto* button = qobject_cast<QPushButton*>(window)) {
        buttons.prepend(button);
    }
    for (QPushButton* button : buttons) {
        if (!button->icon().isNull()) {
            SubclassIconButton(button);
        }
    }
}

void SubclassIconButton(QPushButton* button) {
    if (!IsSkinned(button)) {
        button->setProperty(kSkinnedProperty, true);
        new IconButtonSkin(button);
    }
}

bool IsSkinned(const QPushButton* button) {
    return button->property(kSkinnedProperty).toBool();
}

void SetButtonDrawState(QPushButton* button, ButtonDrawState state) {
    button->setProperty(kStateProperty, static_cast<int>(state));
    button->update();
}

ButtonDrawState GetButtonDrawState(const QPushButton* button) {
    return static_cast<ButtonDrawState>(button->property(kStateProperty).toInt());
}

IconButtonLayout LayOutIconButton(QSize button, QSize icon, QSize caption, ButtonDrawState state) {
    const int shift = state == ButtonDrawState::kPressed ? 1 : 0;
    const int left = (button.width() - (caption.width() + icon.width() + kIconGap)) / 2 + shift;
    return {.icon = {left, (button.height() - icon.height()) / 2 + shift},
            .caption = {left + icon.width() + kIconGap, (button.height() - caption.height()) / 2 + shift}};
}

}  // namespace vormeli
