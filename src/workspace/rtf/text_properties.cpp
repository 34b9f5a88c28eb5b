#include "workspace/rtf/text_properties.h"

#include <QTextDocument>
#include <QTextFrame>

namespace vormeli {

int DefaultBaselineTwips(const QTextDocument& document) {
    return document.rootFrame()->frameFormat().intProperty(kBaselineTwipsProperty);
}

int BaselineTwips(const QTextDocument& document, const QTextCharFormat& format) {
    return format.hasProperty(kBaselineTwipsProperty) ? format.intProperty(kBaselineTwipsProperty)
                                                      : DefaultBaselineTwips(document);
}

}  // namespace vormeli
