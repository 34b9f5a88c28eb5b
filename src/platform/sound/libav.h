#pragma once

// The libav headers and owners of their handles. For this folder only.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/tx.h>
#include <libswresample/swresample.h>
}

#include <memory>

namespace vormeli {

template <auto Release>
struct LibavRelease {
    template <typename T>
    void operator()(T* handle) const {
        Release(&handle);
    }
};

template <typename T, auto Release>
using LibavHandle = std::unique_ptr<T, LibavRelease<Release>>;

}  // namespace vormeli
