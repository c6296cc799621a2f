#pragma once
// The design shear force vEd along the joint (kN/m over m), from the end where it is
// largest: one value (0), constant (1), linear (2) or a line through points (3).
#include "base/ObjectVector.h"

class TextStream;
class TextWriter;

class Function {
public:
  enum Kind { kValue = 0, kConstant = 1, kLinear = 2, kPoints = 3 };

  Function() = default;
  virtual ~Function() = default;
  Function(const Function&) = default;
  Function& operator=(const Function&) = default;
  bool operator==(const Function& other) const;

  // [SHEARFUNCTION] record; a flag other than 0 writes and reads mm and kN (× 1000).
  virtual void WriteText(TextWriter& out, int flag) const;
  // fileVersion decides whether ConstInterpol is in the record (above 2.2101). False when
  // the record ended early (the values read up to there are kept) or is not plausible: an
  // unknown kind, a constant or linear line without a length above 0, a length or position
  // outside 0 to 1000 m or a value beyond ±1e6 kN/m; such a record leaves the line as it was.
  virtual bool ReadText(TextStream& in, int flag, double fileVersion);
  // The kind is known, the lengths and positions lie in 0 to 1000 m (a constant or linear
  // line's length above 0) and the values within ±1e6 kN/m.
  bool IsPlausible() const;

  void Reset();
  void SetLValue(double v) { LValue = v; }
  void SetLength(double v) { Length = v; }
  double GetLength() const;
  int GetPointCount() const;
  double GetPointX(int i) const;
  double GetPointValue(int i) const;
  double GetMaxValue() const;
  double GetMaxMagnitude() const;
  double GetLengthAbove(double v) const;
  // The largest |vEd| from x (m from the start) to the line's end; at a step at x the value
  // after it.
  double GetMaxMagnitudeFrom(double x) const;
  // A linear line or one through points whose values are not all 0: its values carry a shape
  // (how vEd runs along the joint) that scaling to 0 would lose.
  bool HasShape() const;
  // The values scaled so that the largest magnitude becomes |largest|, each keeping its sign
  // and the line its shape; a line of magnitude 0 takes |largest| all along it (a line by
  // points without points, the one point (0, |largest|)). A line with a shape is never
  // scaled to 0: it keeps its values, so that a later vEd scales the same shape. False when
  // no value changed.
  bool ScaleTo(double largest);
  double GetValueAt(double x, bool flag) const;
  double GetIntegral() const;

  bool AddPoint(double x, double value);
  bool SetPointX(int i, double x);
  void SetPointValue(int i, double value);
  void RemovePoint(int i);
  void MovePointUp(int i);
  void MovePointDown(int i);
  void ClearPoints();

  int Type = kConstant;
  double Value = 10.0;   // kN/m
  double LValue = 10.0;  // kN/m
  double RValue = 10.0;  // kN/m
  double Length = 0.5;   // m
  bool ConstInterpol = true;
  ObjectVector<double> PointX;      // m, ascending
  ObjectVector<double> PointValue;  // kN/m
};
