/*
 * Closes the program in the middle of each kind of job, on a fresh stage every time, and reports
 * only the slowest kind, which must close within two seconds.
 */
#include "figure.h"
#include "harness/job_kinds.h"
#include "measure.h"

namespace vormeli::bench {

FIGURES(Closing) {
    Figure longest{.unit = "ms", .limit = 2000};
    for (const test::JobKind& kind : test::JobKinds()) {
        test::JobStage stage;
        kind.prepare(stage);
        Require(test::BeginAndHold(kind, stage), kind.name);
        const double took = Milliseconds([&] { stage.app.Close(); });
        if (took > longest.ours) {
            longest.what = QString("Closing in mid-job, slowest kind (%1)").arg(kind.name);
            longest.ours = took;
        }
    }
    return {longest};
}

}  // namespace vormeli::bench
