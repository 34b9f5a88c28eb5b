#pragma once

#include <QString>

namespace vormeli {

// From low to high, both included; a high of 0 stands for the largest int.
int RandomBetween(int low, int high);
// Mode 0: lower case; 1: upper case; any other: alternating, lower case first.
QString RandomLetters(int count, int mode);
// Mode 0: any digit; 1: odd digits; any other: even digits.
QString RandomDigits(int count, int mode);
QString RandomTenDigits();

}  // namespace vormeli
