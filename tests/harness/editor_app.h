/*
 * Opens the program on its proofreading page and gives tests short ways to that page, its editor
 * and its menu.
 */
#pragma once

#include <QTextCursor>

#include "harness/app.h"
#include "support/gui.h"
#include "workspace/editor/editor_page.h"
#include "workspace/editor/proof_edit.h"

namespace vormeli::test {

// The whole program, showing its proofreading page.
class EditorApp : public App {
public:
    void Open(double pace = 0.01) {
        Start(pace);
        Click("按钮16");
    }

    // The reference ends with the program, which Close destroys.
    EditorPage& Page() const { return *Window()->findChild<EditorPage*>(); }
    ProofEdit& Editor() const { return *Find<ProofEdit>("超级编辑框1"); }
    QString Content() const { return Editor().PlainText(); }
    QString BackupPath() const { return folder.Path("Temp/文稿校对备份.rtf"); }
    void Menu(const QString& item) const { ChooseMenuItem("文稿右键", item); }

    QTextCharFormat FormatAt(int position) const {
        QTextCursor cursor(Editor().document());
        // charFormat describes the character before the cursor, so the character at 0 is read with
        // the cursor at 1.
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    }
};

}  // namespace vormeli::test
