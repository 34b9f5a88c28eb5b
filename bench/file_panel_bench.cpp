#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <atomic>

#include "harness/app.h"
#include "long_file.h"
#include "measure.h"
#include "workflow/file/file_panel.h"

namespace vormeli::bench {
namespace {

}  // namespace
}  // namespace vormeli::bench
