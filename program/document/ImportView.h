#pragma once
// The state of a drawing view as a document file keeps it in [VIEWS]: the child window's
// rectangle and state and the view's current zoom entry, so that the window can be placed
// and zoomed as it was when the document is opened again. The document writes the record
// its caller gives (the active drawing view's) and keeps the one it reads.
#include <array>
#include <string>

#include "base/Pt.h"

class TextStream;
class TextWriter;

struct ImportView {
  bool operator==(const ImportView& other) const;

  // One line without its line end: the fifteen integers, the direction, the factor and the
  // two offsets (written as integers), each followed by one or two blanks as the view writes
  // them.
  void WriteText(TextWriter& out) const;
  // The values of one line in that order; a value that is missing or not one of its kind
  // ends the reading and leaves it and the values after it neutral.
  void ReadLine(const std::string& line);

  // Child window rectangle in screen coordinates (top, bottom, left, right), maximised,
  // minimised; the zoom entry's window (left, top, right, bottom), client width and height,
  // scroll x and y, and view type (3 plan and section).
  std::array<int, 15> Values{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kNeutralViewType};
  Pt Direction{-1.0, -1.0, 1.0};  // view direction of the 3-D view
  double Factor = 1.0;            // magnification relative to the fitted drawing
  double OffsetX = 0.0;           // pan in device units (whole numbers when restored)
  double OffsetY = 0.0;

  static constexpr int kNeutralViewType = 3;
};
