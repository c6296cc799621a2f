/*
 * Converts text heights and colours to and from their list entries, where the presets come first
 * and the document's own height or colour is the last entry, and fills page values from a user
 * text. The Choice functions map a value to an entry, the OfChoice functions map an entry back,
 * and LoadFromText and PickTextHeight store both in TextPageValues.
 */
#include "inputrules/TextPageRules.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <typeinfo>

#include "base/NumberFormat.h"
#include "drawing/DrawUserTxt.h"
#include "drawing/Layer.h"

namespace {

constexpr double kSameHeight = 1e-5;  // m; 3.51 mm is 3.5 mm (the difference is 1e-5 up to rounding)

// Millimetres with one decimal and the given separator.
std::string OneDecimalMm(double metres, char separator) {
  char buffer[64];
  // Metres times 10000 gives tenths of a millimetre, and rounding and then dividing by 10 keeps
  // one decimal, e.g. 0.0035 m → 35 → 3.5 → "3.5".
  std::snprintf(buffer, sizeof buffer, "%.1f", std::round(metres * 10000.0) / 10.0);
  std::string text = buffer;
  // Every '.' written by the formatting becomes the separator, e.g. "3,5" for ','.
  for (char& c : text)
    if (c == '.') c = separator;
  return text;
}

}  // namespace

// typeid compares the exact dynamic type, so types derived from DrawUserTxt give false, and null
// gives false too.
bool IsUserText(const DrawObj* object) { return object && typeid(*object) == typeid(DrawUserTxt); }

std::vector<std::string> TextHeightEntries(double ownHeight, char separator) {
  std::vector<std::string> entries;
  // Entry i is preset i, so the own height appended last lands at kOwnHeightChoice (5).
  for (double h : kTextHeightPresets) entries.push_back(OneDecimalMm(h, separator));
  entries.push_back(OneDecimalMm(ownHeight, separator));
  return entries;
}

std::vector<std::string> TextColourEntries(const std::array<std::string, 4>& names, ColorRef ownColour) {
  std::vector<std::string> entries(names.begin(), names.end());
  entries.push_back(ColourToText(static_cast<std::uint32_t>(ownColour)));
  return entries;
}

int TextHeightChoice(double height) {
  for (std::size_t i = 0; i < kTextHeightPresets.size(); ++i)
    if (std::fabs(kTextHeightPresets[i] - height) < kSameHeight + 1e-12) return static_cast<int>(i);
  return kOwnHeightChoice;
}

double TextHeightOfChoice(int choice, double ownHeight) {
  switch (choice) {
    case 0:
    case 1:
    case 3:
    case 4:
      return kTextHeightPresets[static_cast<std::size_t>(choice)];
    case kOwnHeightChoice:
      return ownHeight;
    // Entry 2 also lands here, and kDefaultTextHeight equals its preset.
    default:
      return kDefaultTextHeight;
  }
}

int TextColourChoice(ColorRef colour) {
  for (std::size_t i = 0; i < kTextColourPresets.size(); ++i)
    if (kTextColourPresets[i] == colour) return static_cast<int>(i);
  return kOwnColourChoice;
}

ColorRef TextColourOfChoice(int choice, ColorRef ownColour, ColorRef current) {
  // E.g. choice 1 gives 0x0000FF, while -1 or 7 keep current.
  if (choice >= 0 && choice < static_cast<int>(kTextColourPresets.size()))
    return kTextColourPresets[static_cast<std::size_t>(choice)];
  return choice == kOwnColourChoice ? ownColour : current;
}

bool LoadFromText(const DrawObj& object, TextPageValues& values) {
  if (!IsUserText(&object)) return false;
  const auto& text = static_cast<const DrawUserTxt&>(object);
  values.x = static_cast<float>(text.At.x);
  values.y = static_cast<float>(text.At.y);
  values.content = text.Content;
  values.colour = text.Color;
  // A colour equal to a preset selects that preset's entry rather than the own entry.
  values.colourChoice = TextColourChoice(text.Color);
  values.heightChoice = TextHeightChoice(text.Height);
  values.italic = text.Italic;
  values.underline = text.Underline;
  values.strikeout = text.Strikeout;
  values.heightPicked = false;
  return true;
}

void PickTextHeight(TextPageValues& values, int choice, double ownHeight) {
  values.heightChoice = choice;
  values.height = TextHeightOfChoice(choice, ownHeight);
  values.heightPicked = true;
}
