#pragma once
// The drawing grid of a document: lines or crosses in the drawing plane, either regular
// (spacings X, Y over the document's stored extents) or irregular (at the positions of the
// lists GridX, GridY). The document stores it in [GRID] with every file; nothing edits,
// draws or snaps to it yet, so the operations beyond the record wait for their callers.
// Lengths in metres.
#include "base/Matrix.h"
#include "base/Pt.h"
#include "drawing/ColorRef.h"

class DrawDevice;
class DrawView;
class TextStream;
class TextWriter;

// What the grid asks of its document. The document implements it.
class GridDocument {
public:
  virtual ~GridDocument() = default;
  // The stored lower and upper corners of the drawing extent.
  virtual Pt GetStoredLowerExtent() const = 0;
  virtual Pt GetStoredUpperExtent() const = 0;
  // A world point in the document's current coordinate system.
  virtual Pt WorldToCurrentRcs(const Pt& p) = 0;
};

class Grid {
public:
  Grid();
  Grid(const Grid&) = default;
  Grid& operator=(const Grid&) = default;
  virtual ~Grid() = default;

  // Paints the grid when it is on and has a document: a solid pen of width 0 in Color;
  // the previous pen is put back. A grid denser than kMaxGridLines lines along an axis, or
  // of more than kMaxGridNodes crosses, is not drawn.
  virtual void Draw(DrawView& view, DrawDevice& device) const;
  // The point with x and y moved to the nearest grid line (a tie to the lower one) when it
  // lies within the grid's range; otherwise unchanged. z stays.
  Pt Snap(const Pt& p) const;

  // The position lists, each one matrix row. Insert at 0 ≤ i ≤ n, remove and set at
  // 0 ≤ i < n; other indexes change nothing. Get gives 0 outside the list.
  void InsertGridX(int i, double value) { Insert(GridX, i, value); }
  void InsertGridY(int i, double value) { Insert(GridY, i, value); }
  void InsertGridZ(int i, double value) { Insert(GridZ, i, value); }
  void RemoveGridX(int i) { Remove(GridX, i); }
  void RemoveGridZ(int i) { Remove(GridZ, i); }
  void SetGridX(int i, double value) { Set(GridX, i, value); }
  void SetGridY(int i, double value) { Set(GridY, i, value); }
  void SetGridZ(int i, double value) { Set(GridZ, i, value); }
  double GetGridX(int i) const { return GridX.Get(0, i); }
  double GetGridY(int i) const { return GridY.Get(0, i); }
  double GetGridZ(int i) const { return GridZ.Get(0, i); }
  // Number of values of a list.
  static int Count(const Matrix& list) { return list.GetRows() > 0 ? list.GetCols() : 0; }

  // Section name and key line of [GRID]. The key line names Regular twice; it is a label.
  static constexpr const char* kSectionName = "[GRID]";
  static constexpr const char* kKeyLine = "On Regular Rays Size Color Regular X Y Z GridX GridY GridZ";
  // On, Regular, Rays, Size, Color, X, Y, Z on one line, two blanks between the values;
  // then GridX, GridY, GridZ as matrices.
  void WriteText(TextWriter& out) const;
  // What WriteText wrote. A record that is not whole, or whose lists are not one row each,
  // leaves the grid as it was: false.
  bool ReadText(TextStream& in);

  static constexpr int kMaxGridLines = 10000;
  static constexpr long long kMaxGridNodes = 1000000;

  Matrix GridX;           // positions across x
  Matrix GridY;           // positions across y
  Matrix GridZ;           // positions across z (stored, used by nothing)
  ColorRef Color = Rgb(150, 150, 150);
  bool On = false;
  bool Rays = false;      // lines through the whole grid; off: a cross at every node
  bool Regular = true;    // spacings X, Y; off: the position lists
  double X = 2.0;
  double Y = 2.0;
  double Z = 2.0;         // stored, used by nothing
  int Size = 2;           // arm length of a cross, device pixels
  GridDocument* document = nullptr;  // not owned; the document does not set it

private:
  static void Insert(Matrix& list, int i, double value);
  static void Remove(Matrix& list, int i);
  static void Set(Matrix& list, int i, double value);
};
