#include "support/gui.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include "core/text.h"
#include "toolkit/events.h"

namespace vormeli::test {

namespace {

void ExpectUsable(const QWidget* control) {
    // A window that was just shown or switched lays itself out with posted events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_TRUE(control->isVisible()) << qPrintable(control->objectName()) << " is hidden";
    EXPECT_TRUE(control->isEnabled()) << qPrintable(control->objectName()) << " is disabled";
}

QPoint CellCentre(QAbstractItemView* list, int row, int column) {
    ExpectUsable(list);
    const QModelIndex cell = list->model()->index(row, column);
    EXPECT_TRUE(cell.isValid()) << "no row " << row << " in " << qPrintable(list->objectName());
    list->scrollTo(cell);
    return list->visualRect(cell).center();
}

void DoubleClickAt(QWidget* target, QPoint at) {
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    QTest::mouseDClick(target, Qt::LeftButton, {}, at);
}

}  // namespace

QObject* FindObject(const QWidget* window, const QString& name) {
    for (QObject* candidate : window->findChildren<QObject*>(name)) {
        QObject* holder = candidate->parent();
        while (holder != window && !(holder->isWidgetType() && static_cast<QWidget*>(holder)->isWindow())) {
            holder = holder->parent();
        }
        if (holder == window) {
            return candidate;
        }
    }
    return nullptr;
}

QWidget* OpenWindow(const QString& title) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == title) {
            return window;
        }
    }
    return nullptr;
}

QString TextOf(const QWidget* control) {
    for (const char* property : {"plainText", "text", "currentText", "title"}) {
        if (const QVariant text = control->property(property); text.isValid()) {
            return WithCrLf(text.toString());
        }
    }
    throw std::runtime_error("no text in " + control->objectName().toStdString());
}

void Click(QWidget* control) {
    ExpectUsable(control);
    // A stretched box takes clicks only on its mark and its caption.
    const bool box = qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control);
    QTest::mouseClick(MouseTarget(control), Qt::LeftButton, {},
                      box ? QPoint(8, control->height() / 2) : QPoint());
}

void DoubleClick(QWidget* control) {
    ExpectUsable(control);
    DoubleClickAt(MouseTarget(control), {});
}

void ClickCell(QAbstractItemView* list, int row, int column) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CellCentre(list, row, column));
}

void DoubleClickCell(QAbstractItemView* list, int row, int column) {
    DoubleClickAt(list->viewport(), CellCentre(list, row, column));
}

void Type(QWidget* edit, const QString& text) {
    ExpectUsable(edit);
    QMetaObject::invokeMethod(edit, "selectAll");
    if (auto* line = qobject_cast<QLineEdit*>(edit)) {
        line->insert(text);
    } else {
        EXPECT_TRUE(QMetaObject::invokeMethod(edit, "insertPlainText", Q_ARG(QString, text)));
    }
}

void ChooseItem(QWidget* comboBox, const QString& item) {
    ExpectUsable(comboBox);
    auto* box = qobject_cast<QComboBox*>(comboBox);
    box->showPopup();
    const int index = box->findText(item);
    ASSERT_GE(index, 0) << "no item " << qPrintable(item);
    box->view()->setCurrentIndex(box->model()->index(index, 0));
    QTest::keyClick(box->view(), Qt::Key_Enter);
}

void DropFiles(QWidget* control, const QStringList& paths) {
    ExpectUsable(control);
    QList<QUrl> urls;
    for (const QString& path : paths) {
        urls << QUrl::fromLocalFile(path);
    }
    QMimeData data;
    data.setUrls(urls);
    QWidget* target = MouseTarget(control);
    QDragEnterEvent enter(target->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted()) << qPrintable(control->objectName()) << " takes no files";
    QDropEvent drop(target->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    QCoreApplication::sendPostedEvents();
}

QAction* FindMenuItem(const QWidget* window, const QString& menu, const QString& item) {
    auto* action = Find<QMenu>(window, menu)->findChild<QAction*>(item);
    if (!action) {
        throw std::runtime_error("no such menu item: " + item.toStdString());
    }
    return action;
}

void ChooseMenuItem(const QWidget* window, const QString& menu, const QString& item) {
    QAction* action = FindMenuItem(window, menu, item);
    EXPECT_TRUE(action->isEnabled()) << qPrintable(item) << " is disabled";
    action->trigger();
}

}  // namespace vormeli::test
