// The other program on a test's desktop. With a path it shows a window from which that file can be dragged;
// without one it prints the clipboard.

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QMimeData>
#include <QTextStream>
#include <QUrl>
#include <QWidget>

namespace {

class FileIcon : public QWidget {
protected:
    void mousePressEvent(QMouseEvent*) override {
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(QApplication::arguments().at(1))});
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction | Qt::MoveAction);
    }
};

}  // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    if (QApplication::arguments().size() < 2) {
        QTextStream(stdout) << QApplication::clipboard()->text();
        return 0;
    }
    FileIcon icon;
    icon.setWindowTitle("file manager");
    icon.resize(100, 100);
    icon.show();
    return QApplication::exec();
}
