#pragma once

#include <QTextFormat>

#include "workspace/rtf/rich_content.h"

class QTextDocument;

namespace vormeli {

// Gives each picture of a document a resource of its own, "REOLEStorage1" and so on. A number is never used
// twice, so undo finds a deleted picture again.
class PictureStorage {
public:
    // The format that shows the picture.
    QTextImageFormat Add(QTextDocument& document, const RichPicture& picture,
                         const QTextCharFormat& base = {});
    // Takes in the pictures that pasted HTML only points to, and removes those that cannot be had.
    void Adopt(QTextDocument& document, int from, int to);

private:
    int counter_ = 0;
};

}  // namespace vormeli
