#pragma once

#include <QString>

#include "core/services.h"
#include "workflow/engine/engine.h"

namespace vormeli {

// How a run ended.
struct RunOutcome {
    // The audio could not be read or cut.
    bool unusable = false;
    // A text or the record could not be written.
    bool unsaved = false;
    bool stopped = false;
    int failedPieces = 0;
    int untranslatedPieces = 0;
    // Some piece has words.
    bool heard = false;

    bool Failed() const { return unusable || unsaved || failedPieces > 0; }
};

// One line that tells the user what went wrong and what to do; empty when all is well.
QString ExplainOutcome(const RunOutcome& outcome, const RecognitionChoice& choice, const Services& services);

}  // namespace vormeli
