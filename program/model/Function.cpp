#include "model/Function.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "base/Messages.h"
#include "base/TextFile.h"

namespace {

constexpr double kSamePosition = 0.00001;  // two positions closer than this coincide, in m

// Bounds of a record read from a file. A line along a joint is metres long and carries
// shear forces of some hundred kN/m; a record beyond these is broken, and refusing it keeps
// the lengths, counts and texts of the shear design finite.
constexpr double kMaxLength = 1000.0;       // m, Length and point positions
constexpr double kMaxMagnitude = 1.0e6;     // kN/m, the values

bool IsPlausibleValue(double v) { return std::fabs(v) <= kMaxMagnitude; }
bool IsPlausiblePosition(double x) { return x >= 0.0 && x <= kMaxLength; }

bool Near(double a, double b) { return std::fabs(a - b) < kSamePosition; }

// Writes a list as the record does: count, two blanks, ten values a line.
void WriteList(TextWriter& out, const ObjectVector<double>& list, double scale) {
  out << list.GetCount() << "  ";
  for (int i = 0; i < list.GetCount(); ++i) {
    out << list[i] * scale;
    out << ((i + 1) % 10 == 0 ? "\r\n" : " ");
  }
  out << "\r\n";
}

// Reads a count and that many values; stops at the first word that does not read, so a
// count beyond the data neither loops on nor allocates more than the file holds.
void ReadList(TextStream& in, ObjectVector<double>& list, double scale) {
  list.Clear();
  int count = 0;
  if (!in.Integer(count)) return;
  for (int i = 0; i < count; ++i) {
    double v = 0;
    if (!in.Number(v)) return;
    list.Add(v * scale);
  }
}

}  // namespace

bool Function::operator==(const Function& o) const {
  return Type == o.Type && Value == o.Value && LValue == o.LValue && RValue == o.RValue && Length == o.Length &&
         ConstInterpol == o.ConstInterpol && PointX.Items() == o.PointX.Items() &&
         PointValue.Items() == o.PointValue.Items();
}

void Function::Reset() {
  Type = kConstant;
  Value = LValue = RValue = 10.0;
  Length = 0.5;
  ConstInterpol = true;
  ClearPoints();
}

void Function::ClearPoints() {
  PointX.Clear();
  PointValue.Clear();
}

double Function::GetLength() const {
  switch (Type) {
    case kConstant:
    case kLinear: return Length;
    case kPoints: return PointX.GetCount() > 0 ? PointX[PointX.GetCount() - 1] : 0.0;
    default: return 0.0;
  }
}

int Function::GetPointCount() const { return Type == kPoints ? PointX.GetCount() : 2; }

double Function::GetPointX(int i) const {
  switch (Type) {
    case kConstant:
    case kLinear: return i == 0 ? 0.0 : Length;
    case kPoints: return PointX.IsValidIndex(i) ? PointX[i] : 0.0;
    default: return 0.0;
  }
}

double Function::GetPointValue(int i) const {
  switch (Type) {
    case kValue: return Value;
    case kConstant: return LValue;
    case kLinear: return i == 0 ? LValue : RValue;
    default: return PointValue.IsValidIndex(i) ? PointValue[i] : 0.0;
  }
}

double Function::GetMaxValue() const {
  switch (Type) {
    case kValue: return Value;
    case kConstant: return LValue;
    case kLinear: return std::fabs(LValue) > std::fabs(RValue) ? LValue : RValue;
    default: {
      double best = 0.0;
      for (double v : PointValue)
        if (std::fabs(v) > std::fabs(best)) best = v;
      return best;
    }
  }
}

double Function::GetMaxMagnitude() const { return std::fabs(GetMaxValue()); }

// Distance from the start up to which |vEd| exceeds |v|, in m.
double Function::GetLengthAbove(double v) const {
  const double x = std::fabs(v);
  switch (Type) {
    case kValue: return 0.0;
    case kConstant: return std::fabs(LValue) > x ? Length : 0.0;
    case kLinear: {
      const double a = std::fabs(LValue), b = std::fabs(RValue);
      if (a < x && b < x) return 0.0;
      if (a > x && x >= b) return (a - x) / std::fabs(LValue - RValue) * Length;
      return Length;
    }
    default: break;
  }
  const int n = PointX.GetCount();
  if (n != PointValue.GetCount()) return GetLength();
  int k = n - 1;
  while (k >= 0 && std::fabs(PointValue[k]) < x) --k;
  if (k < 0) return 0.0;
  if (k == n - 1) return PointX[k];
  if (std::fabs(PointX[k + 1] - PointX[k]) < 0.0001) return PointX[k];
  return PointX[k] + (std::fabs(PointValue[k]) - x) / std::fabs(PointValue[k] - PointValue[k + 1]) *
                         (PointX[k + 1] - PointX[k]);
}

double Function::GetMaxMagnitudeFrom(double x) const {
  switch (Type) {
    case kValue: return x <= 0.0 ? std::fabs(Value) : 0.0;
    case kConstant: return x < Length ? std::fabs(LValue) : 0.0;
    case kLinear:
      if (x > Length) return 0.0;
      return std::max(std::fabs(GetValueAt(std::max(x, 0.0), false)), std::fabs(RValue));  // a straight line
    default: break;
  }
  const int n = std::min(PointX.GetCount(), PointValue.GetCount());
  if (n == 0 || x > PointX[n - 1] + 1e-9) return 0.0;
  double largest = std::fabs(GetValueAt(std::max(x, PointX[0]), false));
  for (int i = 0; i < n; ++i)
    if (PointX[i] > x + 1e-9) largest = std::max(largest, std::fabs(PointValue[i]));
  return largest;
}

bool Function::HasShape() const {
  return (Type == kLinear || Type == kPoints) && GetMaxMagnitude() > 1e-9;
}

bool Function::ScaleTo(double largest) {
  const double target = std::fabs(largest);
  const double now = GetMaxMagnitude();
  if (target <= 1e-9 && HasShape()) return false;  // the shape stays for the next vEd
  const Function before = *this;
  const double factor = now > 1e-9 ? target / now : 0.0;
  // The largest values become |largest| exactly, the others their share of it.
  const auto scale = [&](double& v) {
    v = now <= 1e-9 ? target : std::fabs(v) == now ? std::copysign(target, v) : v * factor;
  };
  switch (Type) {
    case kValue: scale(Value); break;
    case kConstant: scale(LValue); break;
    case kLinear:
      scale(LValue);
      scale(RValue);
      break;
    default:
      if (PointValue.GetCount() == 0 && now <= 1e-9) {
        PointX.Clear();
        PointX.Add(0.0);
        PointValue.Add(target);
        break;
      }
      for (int i = 0; i < PointValue.GetCount(); ++i) scale(PointValue[i]);
      break;
  }
  return !(*this == before);
}

double Function::GetValueAt(double x, bool flag) const {
  if (x > GetLength() + 1e-9 || x < -1e-9) return 0.0;
  if (Type == kConstant) return LValue;
  if (Type == kLinear) return Length > 0.0 ? (RValue - LValue) * x / Length + LValue : LValue;
  const int n = std::min(PointX.GetCount(), PointValue.GetCount());
  if (n == 0 || x < PointX[0] - 1e-9 || x > PointX[n - 1] + 1e-9) return 0.0;
  for (int i = 0; i < n; ++i) {
    if (std::fabs(PointX[i] - x) <= 1e-9) {
      if (!flag && i + 1 < n && std::fabs(PointX[i + 1] - PointX[i]) <= 1e-9) return PointValue[i + 1];
      return PointValue[i];
    }
  }
  for (int i = 0; i + 1 < n; ++i) {
    if (x > PointX[i] && x < PointX[i + 1])
      return PointValue[i] + (PointValue[i + 1] - PointValue[i]) * (x - PointX[i]) / (PointX[i + 1] - PointX[i]);
  }
  return 0.0;
}

// Area under the line, in kN.
double Function::GetIntegral() const {
  switch (Type) {
    case kValue: return Value;
    case kConstant: return Length * LValue;
    case kLinear: return Length * (LValue + RValue) / 2.0;
    default: break;
  }
  if (PointX.GetCount() != PointValue.GetCount()) return 0.0;
  double sum = 0.0;
  for (int i = 0; i + 1 < PointX.GetCount(); ++i)
    sum += (PointX[i + 1] - PointX[i]) * (PointValue[i] + PointValue[i + 1]) / 2.0;
  return sum;
}

bool Function::AddPoint(double x, double value) {
  if (x < 0.0) return false;
  const int n = PointX.GetCount();
  if (n > 0) {
    if (Near(x, PointX[0])) return false;
    for (int i = 1; i < n - 1; ++i)
      if (Near(x, PointX[i]) && (Near(PointX[i - 1], PointX[i]) || Near(PointX[i + 1], PointX[i]))) return false;
  }
  for (int i = 0; i < n; ++i) {
    if (PointX[i] >= x + kSamePosition) {
      PointX.InsertAt(x, i);
      PointValue.InsertAt(value, i);
      return true;
    }
  }
  PointX.Add(x);
  PointValue.Add(value);
  return true;
}

bool Function::SetPointX(int i, double x) {
  const int n = PointX.GetCount();
  if (x < 0.0 || i < 0 || i >= n) return false;
  if (i != 0 && (x < PointX[0] + kSamePosition || Near(x, PointX[0]))) return false;
  if (i == 0 && n >= 2 && x > PointX[1] - kSamePosition) return false;
  if (i != n - 1 && Near(x, PointX[n - 1])) return false;
  for (int k = 0; k + 1 < n; ++k)
    if (Near(PointX[k], PointX[k + 1]) && Near(x, PointX[k])) return false;
  // The positions stay in ascending order: a point never passes its neighbours.
  if (i > 0 && x < PointX[i - 1]) return false;
  if (i + 1 < n && x > PointX[i + 1]) return false;
  PointX[i] = x;
  return true;
}

void Function::SetPointValue(int i, double value) {
  if (PointValue.IsValidIndex(i)) PointValue[i] = value;
}

void Function::RemovePoint(int i) {
  if (i < 0 || i >= GetPointCount() || !PointX.IsValidIndex(i)) return;
  PointX.RemoveAt(i);
  PointValue.RemoveAt(i);
}

// Moves the value of point i to point i − 1 and back; the positions stay where they are,
// so they keep their ascending order.
void Function::MovePointUp(int i) {
  if (i < 1 || i >= PointValue.GetCount()) return;
  std::swap(PointValue[i], PointValue[i - 1]);
}

void Function::MovePointDown(int i) {
  if (i < 0 || i + 1 >= PointValue.GetCount()) return;
  std::swap(PointValue[i], PointValue[i + 1]);
}

void Function::WriteText(TextWriter& out, int flag) const {
  const double scale = flag != 0 ? 1000.0 : 1.0;
  out << Type << "  " << Value * scale << ' ' << LValue * scale << ' ' << RValue * scale << ' ' << Length * scale
      << ' ' << ConstInterpol << "\r\n";
  WriteList(out, PointX, scale);
  WriteList(out, PointValue, scale);
}

bool Function::IsPlausible() const {
  if (Type < kValue || Type > kPoints) return false;
  // A constant or linear line needs a length: the linear one divides by it.
  const bool needsLength = Type == kConstant || Type == kLinear;
  if (needsLength ? !(Length > 0.0 && Length <= kMaxLength) : !IsPlausiblePosition(Length)) return false;
  for (double v : {Value, LValue, RValue})
    if (!IsPlausibleValue(v)) return false;
  for (double x : PointX)
    if (!IsPlausiblePosition(x)) return false;
  for (double v : PointValue)
    if (!IsPlausibleValue(v)) return false;
  return true;
}

bool Function::ReadText(TextStream& in, int flag, double fileVersion) {
  const Function before = *this;
  const double scale = flag != 0 ? 0.001 : 1.0;
  in >> Type;
  for (double* v : {&Value, &LValue, &RValue, &Length}) {
    double x = 0;
    if (in.Number(x)) *v = x * scale;
  }
  if (fileVersion > 2.2101) in >> ConstInterpol;
  ReadList(in, PointX, scale);
  ReadList(in, PointValue, scale);
  if (in.Failed()) return false;
  if (!IsPlausible()) {
    *this = before;  // refused whole: the line stays as it was
    return false;
  }
  // Points out of order (a hand-edited file) are put in order of position, each keeping its value.
  if (PointX.GetCount() == PointValue.GetCount() && !std::is_sorted(PointX.begin(), PointX.end())) {
    std::vector<int> order(static_cast<std::size_t>(PointX.GetCount()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) { return PointX[a] < PointX[b]; });
    ObjectVector<double> x, v;
    for (int k : order) {
      x.Add(PointX[k]);
      v.Add(PointValue[k]);
    }
    PointX = x;
    PointValue = v;
    ShowWarning("The points of the shear-force line were not in order of position and have been sorted.");
  }
  return true;
}
