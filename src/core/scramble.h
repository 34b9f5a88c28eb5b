#pragma once

#include <QString>

namespace vormeli {

// Keeps a few addresses in services.ini from being read at a glance; it protects no secret.
// scripts/scramble makes the stored form with the same key and mask.
constexpr const char* kScrambleKey = "vml";
constexpr char kScrambleMask = 0x1D;

// Empty when the stored text was not made with this key.
QString UnscrambleText(const QString& stored, const QString& key = kScrambleKey);

}  // namespace vormeli
