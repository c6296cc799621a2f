#pragma once
// π as the program writes it throughout (3.1415926535897, not the full double value), and
// the derived constants exactly as written, so results match stored drawings and reports.
inline constexpr double kPi = 3.1415926535897;
inline constexpr double kTwoPi = 6.2831853071794;
inline constexpr double kHalfPi = 1.57079632679485;
inline constexpr double kThreeHalfPi = 4.712388980384549;

// Degrees and radians, with this π: the one conversion of the model and the drawings.
// DegToRad multiplies first and then divides (d·π/180), RadToDeg likewise (r·180/π), as the
// drawings' angles have always been converted. The factors themselves, π/180 and 180/π
// rounded once, serve a rule written with them (the QSR strut angle multiplies by
// kRadiansPerDegree); d·kRadiansPerDegree and DegToRad(d) can differ in the last bit.
inline double DegToRad(double degrees) { return degrees * kPi / 180.0; }
inline double RadToDeg(double radians) { return radians * 180.0 / kPi; }
inline constexpr double kRadiansPerDegree = kPi / 180.0;  // 0.01745329251994278
inline constexpr double kDegreesPerRadian = 180.0 / kPi;  // 57.29577951308402
