#pragma once

namespace vormeli {

// Unlike rounding up, it adds one to a whole number too.
constexpr int TruncatePlusOne(double value) {
    return int(value) + 1;
}

}  // namespace vormeli
