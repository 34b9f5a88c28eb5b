#pragma once

#include <QWidget>

#include <array>

#include "audio/player/spectrum.h"

namespace vormeli {

// Bars for the fast peaks, with a cap for each slow one.
class SpectrumCanvas : public QWidget {
public:
    explicit SpectrumCanvas(const QString& name);

    // Repaints only when a bar has moved.
    void Show(const Spectrum& spectrum);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Heights in pixels.
    struct Bar {
        int body = 0;
        int cap = 0;

        bool operator==(const Bar&) const = default;
    };

    std::array<Bar, kSpectrumBarCount> bars_{};
};

}  // namespace vormeli
