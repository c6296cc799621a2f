#pragma once
// Texts of the member sections that follow a rule of their own: the load line, the verification lines and the split of the QSR design text. Numbers take the
// decimal separator given (the interface language's on the screen, "." in the DXF file).
#include <array>
#include <initializer_list>
#include <string>

// The load line of the right member: " vEd" (seven blanks before it on the corbel), with
// " = vEd kN/m" when vEd exceeds 1e-5 kN/m; the corbel adds ", hEd " with hEd = 0.2·vEd.
std::string LoadLine(bool corbel, double vEd, char separator);

// A verification line "head / resistance = ratio" and its tail: " ≤ 1.0 ✔" while the ratio
// passes the utilisation limit, else " > 1.0 ✘  " and the failure text; failed tells which.
// A ratio that is no number (infinity: the resistance carries nothing) shows as "∞".
struct VerificationLine {
  std::string text;
  bool failed = false;
};
VerificationLine RatioLine(const std::string& head, double ratio, const std::string& failureText, char separator);
// The line of a check judged by the element's verdict: failed when the check fails; a check
// that passes for an element that does not fit shows " ≤ 1.0" without the tick.
VerificationLine RatioLine(const std::string& head, double ratio, bool passed, bool fits,
                           const std::string& failureText, char separator);

// The QSR design text D over three lines: with "+", the text before the first "+" and the
// rest from the "+" on; then the part from "asw" on (from "as.QSR" on when D has no "asw")
// moves to the third line, after three blanks. Without "+" the second line stays empty.
std::array<std::string, 3> SplitQsrDesignText(const std::string& text);

// The decimals of the millimetre dimensions of one kind, their lengths given in m: none when
// every one is a whole number of millimetres, else one for all of them, so that the pieces of
// a chain add up to the whole as they read and no half millimetre is rounded away.
int MillimetreDecimals(std::initializer_list<double> metres);
// A length given in m as millimetres with the decimals given.
std::string Millimetres(double metres, int decimals, char separator);
// A cover label: its name, "=" and the cover in millimetres, a decimal only where the cover
// has one ("cv2=35", "cv2=32.5").
std::string CoverLabel(const std::string& name, double metres, char separator);
