/*
 * Builds what the benchmarks share: a long recording, a loopback service with a ready answer, and
 * the running program. OpenPage sets up the route and the services file before it starts the
 * program, and clicks the toolbar button last.
 */
#include "scene.h"

#include <chrono>

#include "figure.h"

namespace vormeli::bench {

// Made by repeating ten seconds, since encoding hours would take longer than all the rest.
QString LongRecording(const test::RunDirectory& folder, PcmFormat format, const QString& extension,
                      int minutes) {
    // Two seconds in all, which is where 30 sentences a minute come from; 30 / 6 = 5 of them fill
    // the ten seconds.
    const test::Samples sentence = test::Tone(format, 1.2) + test::Silence(format, 0.8);
    test::Samples tenSeconds;
    for (int count = 0; count < kSentencesPerMinute / 6; ++count) {
        tenSeconds += sentence;
    }
    const QString tones = folder.Write("tones.wav", test::WavBytes(format, tenSeconds));
    const QString seed = test::EncodeAudio(tones, folder.Path("seed" + extension));
    QString path = folder.Path("talk" + extension);
    // The option counts repeats after the first pass: 180 minutes need 180 * 6 - 1 = 1079.
    test::RunFfmpeg({"-y", "-stream_loop", QString::number(minutes * 6 - 1), "-i", seed, "-c", "copy", path});
    return path;
}

void AnswerAtOnce(test::CloudServices& cloud, const std::function<void()>& onRequest) {
    test::LoopbackServer& server = cloud.Server();
    // The handler outlives this call, so it keeps its own copy of `onRequest`.
    server.Route("POST", "/USCService/WebApi", [&server, onRequest](const test::ServedRequest&) {
        onRequest();
        server.ForgetRequests();
        return test::Reply{.body = QString("今天的会议记录，").repeated(12).toUtf8()};
    });
}

OpenPage::OpenPage(const QString& button, const std::function<void()>& onRequest) {
    AnswerAtOnce(cloud, onRequest);
    app.folder.Write("services.ini", cloud.ServicesIni());
    app.Start(0.001);
    app.ClickToolbar(button);
}

void Await(const std::function<bool()>& condition, const char* failure) {
    Require(test::WaitUntil(condition, std::chrono::minutes(3)), failure);
}

}  // namespace vormeli::bench
