#pragma once
// Numbers as the program shows them, and the roundings its texts rely on.
#include <cstdint>
#include <string>

// value with n decimals (0 to 9; any other n gives 2) and the decimal separator given (the
// interface language's: the application's FormatNumber without it, InterfaceLanguage.h,
// puts it in). keepBlank: the text starts with one blank, as the report's tables want it;
// otherwise no blank at all. An exact half of the last decimal goes away from zero (0.125
// with 2 decimals gives 0.13).
std::string FormatNumber(double value, int decimals, bool keepBlank, char separator);
std::string FormatInt(int value);
// value with n decimals (0 to 9; any other n gives 2), an exact half of the last decimal
// going away from zero even where the arithmetic left it a hair below: p + 12.5 mm with
// p = 30 mm, computed as 42.49999999999999, gives "43", 0.15 with one decimal "0.2". Never
// "-0". For lengths and measured dimensions.
std::string FormatRounded(double value, int decimals, char separator);
// "RGB r.g.b" of a colour value (red in the lowest byte): pure red gives "RGB 255.0.0".
std::string ColourToText(std::uint32_t colour);

// x cut toward zero and held to the range of int: NaN gives 0, values beyond the range
// the nearest limit. The one conversion of a floating value to int: every other (the
// roundings below, counts and millimetres of the joints, font sizes, device units) goes
// through it, since a value out of range would be undefined behaviour.
int ClampToInt(double x);
// Nearest integer, an exact half going toward zero (2.5 gives 2, 2.51 gives 3); held to the
// range of int like ClampToInt.
int RoundToInt(double x);
// x to two decimals: x·100 (+0.5 with halfUp) cut toward zero, / 100.
double Round2(double x, bool halfUp);
// x to three decimals: x·1000 (+0.5 with halfUp) cut toward zero, / 1000.
double Round3(double x, bool halfUp);
// Length in m as whole mm: positive lengths to the nearest mm, a half going up;
// negative lengths cut toward zero; |x| below 0.5 mm gives 0; held to the range of int
// like ClampToInt.
int MetresToMillimetres(double x);
