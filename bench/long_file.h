#pragma once

#include <QString>

#include "support/run_directory.h"
#include "support/test_audio.h"

namespace vormeli::bench {

// Made by repeating ten seconds, since encoding an hour would take longer than all the rest.
inline QString LongFile(const test::RunDirectory& run, PcmFormat format, const QString& extension,
                        int minutes) {
    const QString tone = run.Write("tone.wav", test::WavBytes(format, test::Tone(format, 10)));
    const QString seed = test::EncodeAudio(tone, run.Path("seed" + extension));
    const QString path = run.Path("long" + extension);
    test::RunFfmpeg({"-y", "-stream_loop", QString::number(minutes * 6 - 1), "-i", seed, "-c", "copy", path});
    return path;
}

}  // namespace vormeli::bench
