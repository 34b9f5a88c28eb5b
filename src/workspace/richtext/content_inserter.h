#pragma once

#include "workspace/richtext/picture_storage.h"
#include "workspace/rtf/rich_content.h"

class QTextCursor;

namespace vormeli {

// Inserts at the cursor, which has no selection, and leaves it behind the content.
void InsertContent(QTextCursor& cursor, const RichContent& content, PictureStorage& pictures);

}  // namespace vormeli
