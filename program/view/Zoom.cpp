#include "view/Zoom.h"

#include <algorithm>
#include <cmath>

#include "base/NumberFormat.h"
#include "base/TextFile.h"

DeviceSize Zoom::GetScaledClientSize() const {
  return {ToDeviceUnits(ClientWidth * Factor), ToDeviceUnits(ClientHeight * Factor)};
}

bool Zoom::HasWindowSize() const { return Window.right - Window.left >= 1 || Window.bottom - Window.top >= 1; }

double Zoom::FitScale() const {
  const double w = Window.right - Window.left;
  const double h = Window.bottom - Window.top;
  if (!HasWindowSize()) return Factor;
  if (w < 1) return ClientHeight * Factor / h * 0.95;
  if (h < 1) return ClientWidth * Factor / w * 0.95;
  return std::min(ClientWidth * Factor / w, ClientHeight * Factor / h) * 0.95;
}

DevicePoint Zoom::ScrollForWindow() const {
  // r: the magnification relative to this entry.
  const double r = std::fabs(Factor) < 1e-9 ? 1.0 : FitScale() / Factor;
  // The window's left (top) edge as a share of the client width (height) outside the window.
  const double cw = ClientWidth;
  const double ch = ClientHeight;
  const double m = cw - Window.right + Window.left;
  const double qx = std::fabs(m) < 1e-9 ? 1.0 : Window.left / m;
  const double mh = ch - Window.bottom + Window.top;
  const double qy = std::fabs(mh) < 1e-9 ? 1.0 : Window.top / mh;
  return {std::max(0, ToDeviceUnits((cw * r - cw) * qx + ScrollX * r)),
          std::max(0, ToDeviceUnits((ch * r - ch) * qy + ScrollY * r))};
}

DevicePoint Zoom::RescaleOffset(double a, double b, int ox, int oy) {
  // Both factors in thousandths (hundred-thousandths below 0.01, whole above 100): the
  // offset times n / e, divisions truncating toward zero.
  double unit = 1.0;
  if (b < 0.01)
    unit = 100000.0;
  else if (b < 100.0)
    unit = 1000.0;
  const long long e = ClampToInt(a * unit);
  const long long n = ClampToInt(b * unit);
  // An old factor below one unit gives e = 0: no scale to carry over, the offset stays.
  if (e == 0) return {ox, oy};
  // The products in 64 bits, so that no offset and factor can overflow them.
  return {ClampDevice(n * ox / e), ClampDevice(n * oy / e)};
}

void Zoom::WriteText(TextWriter& out) const {
  out << Window.left << ' ' << Window.top << "  " << Window.right << ' ' << Window.bottom << "  ";
  out << ClientWidth << ' ' << ClientHeight << "  " << ScrollX << ' ' << ScrollY << ' ' << Type << "  ";
  Direction.WriteText(out);
  out << Factor << ' ' << OffsetX << ' ' << OffsetY;
}

bool Zoom::ReadText(TextStream& in) {
  Zoom read = *this;
  for (int* v : {&read.Window.left, &read.Window.top, &read.Window.right, &read.Window.bottom, &read.ClientWidth,
                 &read.ClientHeight, &read.ScrollX, &read.ScrollY, &read.Type})
    if (!in.Integer(*v)) return false;
  for (double* v : {&read.Direction.x, &read.Direction.y, &read.Direction.z, &read.Factor})
    if (!in.Number(*v)) return false;
  if (!in.Integer(read.OffsetX) || !in.Integer(read.OffsetY)) return false;
  read.Window = read.Window.Normalized();
  *this = read;
  return true;
}
