#pragma once
// The one rule that keeps the texts of a joint drawing readable: a text keeps its anchor
// while its box is free; where another text, a line it must not lie on or a bar takes the
// place, it moves from the anchor by the least offset of a short ordered list (steps of half
// its height by distance, across its line before along it; a dimension's number every
// distance along its line first, out past its extension lines, but one that fits over its
// line only to just past its ends) at which the box is free; where none of them is
// free it stays at its anchor. Texts are placed one after the other, each taking
// its place for the ones after it. Coordinates in m in the drawing plane.
#include <optional>
#include <vector>

#include "base/Pt.h"

class DrawTxt;

// An axis-parallel rectangle of the drawing plane (m).
struct PlaneBox {
  double x0 = 0.0, y0 = 0.0, x1 = 0.0, y1 = 0.0;

  // The insides meet; boxes that only touch do not.
  bool Overlaps(const PlaneBox& other) const;
  PlaneBox Moved(const Pt& by) const { return {x0 + by.x, y0 + by.y, x1 + by.x, y1 + by.y}; }
  PlaneBox United(const PlaneBox& other) const;
  // The segment from a to b passes through the inside.
  bool IsCrossedBy(const Pt& a, const Pt& b) const;
};

// The box a drawing text covers: along its line the number of characters times its style's
// character width, across it the capital height with the descenders under the baseline, both
// times the drawing scale N; placed by the alignments, turned by the angle (its bounding box)
// and moved by the baseline offset. None for an empty text, or without a document or style.
std::optional<PlaneBox> TextBox(const DrawTxt& text);

// A text's unit directions in the plane: along its line and across it, towards its top.
struct TextAxes {
  Pt along{1.0, 0.0, 0.0};
  Pt across{0.0, 1.0, 0.0};
};
TextAxes AxesOf(const DrawTxt& text);

// Who places a text, for the lines and boxes that keep only some texts off: the thing whose
// lines it may touch (a load arrow's label its arrow; 0 none), the member it belongs to (0
// none), whether it is one of that member's own labels, and its place in the member's
// painting order.
struct TextOwner {
  int owner = 0;
  int member = 0;
  bool label = false;
  int order = 0;
  // Once moved from its anchor it keeps off what keeps the member's labels off (a dimension's
  // number that fits over its line: moved, it does not cross the member's outline).
  bool likeLabelWhenMoved = false;
  // A text of no member that keeps off the lines of every member as their own labels do (the
  // element's check message, which stands over both members).
  bool everyMember = false;
};

class TextPlacement {
public:
  // Nothing placed may cross this line, or lie on this box. A line with an owner keeps only
  // the texts of other owners off; one with a member only that member's texts, with
  // labelsOnly only its own labels. A box with a member keeps off only that member's labels
  // painted before order (what is painted over them).
  void AddLine(const Pt& a, const Pt& b, int owner = 0, int member = 0, bool labelsOnly = false);
  void AddBox(const PlaneBox& box, int member = 0, int order = 0);

  // Nothing taken comes nearer to the box than clearance, and no line or box that keeps this
  // text off meets it.
  bool IsFree(const PlaneBox& box, const TextOwner& who = {}, double clearance = 0.0) const;
  // The offset from the anchor at which the box is free: none, or the first free candidate
  // of the ordered list (k = 1, 2, … half-steps of the step, across the text up and down,
  // then along it forwards and back; with alongFirst first every k along it that moves the
  // box no farther than alongReach, then the others in the order without), or none when no
  // candidate is free. The box at that offset is taken.
  // The box keeps clearance from the boxes taken before it.
  Pt Place(const PlaneBox& box, const TextAxes& axes, double step, bool alongFirst = false,
           const TextOwner& who = {}, double alongReach = 1e300, double clearance = 0.0);
  // The box is taken where it stands.
  void Take(const PlaneBox& box) { taken_.push_back(box); }

  // The number of half-steps the candidates reach in each direction.
  static constexpr int kSteps = 32;
  // How far a text (not a dimension's number, which keeps to its line) keeps from the texts
  // placed before it, in steps: the boxes hold the capitals and descenders, and texts whose
  // boxes only touched read as touching (brackets reach past the capitals).
  static constexpr double kClearance = 0.2;

private:
  struct Line {
    Pt a, b;
    PlaneBox bounds;
    int owner, member;
    bool labelsOnly;
    bool KeepsOff(const TextOwner& who) const {
      return (owner == 0 || owner != who.owner) && (member == 0 || member == who.member || who.everyMember) &&
             (!labelsOnly || who.label);
    }
  };
  std::vector<Line> lines_;
  struct Box {
    PlaneBox box;
    int member, order;
    bool KeepsOff(const TextOwner& who) const {
      return member == 0 || (member == who.member && who.label && who.order < order);
    }
  };
  std::vector<Box> boxes_;
  std::vector<PlaneBox> taken_;
};
