#pragma once

// What the benchmarks work on: long recordings, and the program in front of a service that answers at once.

#include <QString>

#include <functional>

#include "harness/app.h"
#include "support/cloud_services.h"
#include "support/test_audio.h"

namespace vormeli::bench {

constexpr PcmFormat kCdFormat{.rate = 44100, .channels = 2};
constexpr int kSentencesPerMinute = 30;

// "talk" + `extension`: tones for sentences, with a pause after each.
QString LongRecording(const test::RunDirectory& folder, PcmFormat format, const QString& extension,
                      int minutes);

// The default engine's service then keeps nothing that it is sent, since it shares the measured process.
// `onRequest` runs on its threads.
void AnswerAtOnce(
    test::CloudServices& cloud, const std::function<void()>& onRequest = [] {});

// The program on the page of this toolbar button, with its deliberate waits paced away.
struct OpenPage {
    explicit OpenPage(
        const QString& button, const std::function<void()>& onRequest = [] {});

    test::CloudServices cloud;
    test::App app;
};

// Lets events flow until the condition holds; the benchmark fails if it never does.
void Await(const std::function<bool()>& condition, const char* failure);

}  // namespace vormeli::bench
