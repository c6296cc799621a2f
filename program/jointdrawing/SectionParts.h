#pragma once
// What the member sections share: their line constants and the set-up of their children (a
// text, the concrete outline, a dimension and a bar), each taking the owner's attributes
// first. Coordinates in m.
#include <initializer_list>
#include <string>

#include "base/Pt.h"
#include "drawing/ColorRef.h"

// Line thicknesses and the line type of the sections.
inline constexpr int kThickLine = 3;
inline constexpr int kLoadLine = 1;
inline constexpr int kDashed = 1;
// The fixed allowance of the element geometry, added to the element position (m).
inline constexpr double kElementAllowance = 0.0125;
// Diameter of the shear bars drawn where no bars were designed (m).
inline constexpr double kDefaultShearBarDiameter = 0.006;

class DrawBar;
class DrawLinearDimension;
class DrawObj;
class DrawPolyLine;
class DrawTxt;

// The text at the point, upright, aligned as given; style none: the owner's.
void SetUpText(DrawTxt& text, const DrawObj& owner, const Pt& at, const char* style, const std::string& content,
               int horzAlign, int vertAlign);

// The concrete: a closed, filled outline through the vertices, drawn thick, its hidden lines
// hidden.
void SetUpConcrete(DrawPolyLine& outline, const DrawObj& owner, ColorRef fill, std::initializer_list<Pt> vertices);

// A dimension on the layer "DimSection" from o1 to o2, its line through the location, the
// measured length after the label; textStyle and dimStyle none: the owner's.
void SetUpDimension(DrawLinearDimension& dim, const DrawObj& owner, const char* textStyle, const char* dimStyle,
                    int orientation, const Pt& o1, const Pt& o2, const Pt& location, const std::string& label);
// The dimension shows the text given instead of its length.
void GiveText(DrawLinearDimension& dim, const std::string& text);
// The dimension's text stands at a point of its own, aligned as given.
void PlaceTextAt(DrawLinearDimension& dim, const Pt& at, int horzAlign);

// A bar without an outline about its centre, square ends, bent ends shown as circles.
void SetUpBar(DrawBar& bar, const DrawObj& owner, const Pt& centre, double length, double diameter, double angle,
              bool bentEnd, ColorRef fill);
