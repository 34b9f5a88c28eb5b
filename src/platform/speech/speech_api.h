#pragma once

// The C functions of the two speech libraries. Texts are GBK and end in a zero byte; an error code of 0 is
// success. What a function returns stays valid until the next call for the same session.

extern "C" {

// mscc: recognition.
int MSPLogin(const char* user, const char* password, const char* parameters);
const char* QISRSessionBegin(const char* grammars, const char* parameters, int* error);
int QISRAudioWrite(const char* session, const void* audio, unsigned size, int audioStatus,
                   int* endPointStatus, int* recognitionStatus);
const char* QISRGetResult(const char* session, int* recognitionStatus, int waitMilliseconds, int* error);
int QISRSessionEnd(const char* session, const char* hints);

// msc: synthesis, as 16-bit mono samples at 16000 Hz.
int QTTSInit(const char* configuration);
const char* QTTSSessionBegin(const char* parameters, int* error);
int QTTSTextPut(const char* session, const char* text, unsigned size, const char* parameters);
const void* QTTSAudioGet(const char* session, unsigned* size, int* synthesisStatus, int* error);
int QTTSSessionEnd(const char* session, const char* hints);
}

namespace vormeli {

constexpr int kLastAudioBlock = 4;
constexpr int kRecognitionComplete = 5;
constexpr int kSynthesisComplete = 2;
// The rate that both libraries work at.
constexpr int kSpeechRate = 16000;

}  // namespace vormeli
