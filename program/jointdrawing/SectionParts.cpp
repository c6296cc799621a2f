/*
 * Sets up the children of a member section. Each helper first copies the owner's attributes, so
 * every setting made after it replaces the owner's. SetUpDimension leaves a centred dimension that
 * shows its measured length. GiveText and PlaceTextAt change that dimension afterwards, so they
 * must be called after it.
 */
#include "jointdrawing/SectionParts.h"

#include "drawing/DrawBar.h"
#include "drawing/DrawLinearDimension.h"
#include "drawing/DrawPolyLine.h"
#include "drawing/DrawTxt.h"

void SetUpText(DrawTxt& text, const DrawObj& owner, const Pt& at, const char* style, const std::string& content,
               int horzAlign, int vertAlign) {
  // Copied first so that the style, position and alignment set below are the ones that stay.
  text.CopyAttributes(owner);
  if (style) text.SetTextStyle(style);  // none: the owner's
  text.SetPosition(at);
  text.SetText(content);
  text.HorzAlign = horzAlign;
  text.VertAlign = vertAlign;
  // Upright whatever the copied attributes held.
  text.Angle = 0.0;
}

void SetUpConcrete(DrawPolyLine& outline, const DrawObj& owner, ColorRef fill, std::initializer_list<Pt> vertices) {
  outline.CopyAttributes(owner);
  outline.SetThickness(kThickLine);
  outline.SetSolid(true);
  outline.FillColor = fill;
  outline.Hideline = true;
  // Cleared first, so a repeated set-up replaces the earlier vertices instead of adding to them.
  outline.polyline.Vertices.Clear();
  for (const Pt& v : vertices) outline.polyline.Vertices.Add(v);
}

void SetUpDimension(DrawLinearDimension& dim, const DrawObj& owner, const char* textStyle, const char* dimStyle,
                    int orientation, const Pt& o1, const Pt& o2, const Pt& location, const std::string& label) {
  dim.CopyAttributes(owner);
  dim.SetLayer("DimSection");
  if (textStyle) dim.SetTextStyle(textStyle);
  if (dimStyle) dim.SetDimStyle(dimStyle);
  dim.DimOrientation = orientation;
  dim.AutoText = true;
  dim.CenteredText = true;
  dim.TextHorzAlign = 1;
  // With AutoText on and no text of its own, the dimension shows its measured length; GiveText
  // turns AutoText off to replace it.
  dim.SetDimText("");
  dim.SetLabel(label);
  dim.SetExtLineOrigin1(o1);
  dim.SetExtLineOrigin2(o2);
  dim.SetDimLineLocation(location);
}

void GiveText(DrawLinearDimension& dim, const std::string& text) {
  dim.AutoText = false;
  dim.SetDimText(text);
}

void PlaceTextAt(DrawLinearDimension& dim, const Pt& at, int horzAlign) {
  // SetUpDimension turns centring back on, so calling it after this would undo the placed
  // location.
  dim.CenteredText = false;
  dim.TextHorzAlign = horzAlign;
  dim.SetDimTextLocation(at);
}

void SetUpBar(DrawBar& bar, const DrawObj& owner, const Pt& centre, double length, double diameter, double angle,
              bool bentEnd, ColorRef fill) {
  bar.CopyAttributes(owner);
  // Thickness 0 leaves the bar without an outline.
  bar.SetThickness(0);
  bar.FillColor = fill;
  bar.SetPosition(centre);
  bar.Length = length;
  bar.Diameter = diameter;
  bar.Angle = angle;
  bar.RoundEnds = false;
  bar.EndCircles = bentEnd;
}
