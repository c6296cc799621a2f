#pragma once
// The rules of the user-text page, without the page: the height and colour lists and what
// the page loads from a user text. Applying the page to the document is document/UserTexts.h.
#include <array>
#include <string>
#include <vector>

#include "drawing/ColorRef.h"

class DrawObj;
class DrawUserTxt;

// Height presets, m (1.8, 2.5, 3.5, 5.0, 7.0 mm); entry 5 is the document's own height.
inline constexpr std::array<double, 5> kTextHeightPresets = {0.0018, 0.0025, 0.0035, 0.005, 0.007};
inline constexpr int kOwnHeightChoice = 5;
inline constexpr double kDefaultTextHeight = 0.0035;
// Colour presets: black, red, green, blue; entry 4 is the document's own colour.
inline constexpr std::array<ColorRef, 4> kTextColourPresets = {0x000000, 0x0000FF, 0x00FF00, 0xFF0000};
inline constexpr int kOwnColourChoice = 4;
// The height the height button's editor allows, mm.
inline constexpr double kTextHeightMinMm = 0.0013;
inline constexpr double kTextHeightMaxMm = 20.0;

// The entries of the height list: the presets and the own height in millimetres with one
// decimal, with the interface language's decimal separator.
std::vector<std::string> TextHeightEntries(double ownHeight, char separator);
// The entries of the colour list: the four colour names, then the own colour as "RGB …".
std::vector<std::string> TextColourEntries(const std::array<std::string, 4>& names, ColorRef ownColour);
// The entry of a height: the preset within 1e-5 m, else the own entry 5.
int TextHeightChoice(double height);
// The height of an entry: the presets 0, 1, 3, 4, the own height for 5, 3.5 mm otherwise.
double TextHeightOfChoice(int choice, double ownHeight);
// The entry of a colour: the preset, else the own entry 4.
int TextColourChoice(ColorRef colour);
// The colour of an entry: the presets 0 to 3, the own colour for 4, else current stays.
ColorRef TextColourOfChoice(int choice, ColorRef ownColour, ColorRef current);

// The page's values; they stay between uses, so a new text starts as the last one.
struct TextPageValues {
  float x = 0.0f;  // insertion point, m
  float y = 0.0f;
  std::string content;
  bool underline = false;
  bool italic = false;
  bool strikeout = false;
  ColorRef colour = 0;
  double height = kDefaultTextHeight;
  int heightChoice = 2;
  int colourChoice = 0;
  // The user chose a height (list or height button) since the text was loaded: an edited
  // text keeps its own height otherwise.
  bool heightPicked = true;

  bool operator==(const TextPageValues&) const = default;
};

// Exactly a DrawUserTxt (not a text of the joint drawing).
bool IsUserText(const DrawObj* object);

// The values of a user text for editing (exactly a DrawUserTxt; false for any other object).
bool LoadFromText(const DrawObj& object, TextPageValues& values);
// A height chosen in the list (entry) or with the height button (own height in m, which
// also becomes the document's own height).
void PickTextHeight(TextPageValues& values, int choice, double ownHeight);

