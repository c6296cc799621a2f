#pragma once
// π as the program writes it throughout (3.1415926535897, not the full double value), and
// the derived constants exactly as written, so results match stored drawings and reports.
inline constexpr double kPi = 3.1415926535897;
inline constexpr double kTwoPi = 6.2831853071794;
inline constexpr double kHalfPi = 1.57079632679485;
inline constexpr double kThreeHalfPi = 4.712388980384549;
