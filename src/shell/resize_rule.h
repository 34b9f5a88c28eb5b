#pragma once

#include <QWidget>

namespace vormeli {

// Gives the main window's large panels their sizes and tops for the window's present size.
void LayoutMainWindow(QWidget& window);

}  // namespace vormeli
