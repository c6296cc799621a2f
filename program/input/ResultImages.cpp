#include "input/ResultImages.h"

#include <wx/graphics.h>
#include <wx/pen.h>
#include <wx/image.h>
#include <wx/imaglist.h>
#include <wx/window.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr int kPictureSize = 16;  // pixels at 96 dpi

// One picture on a transparent ground: the tick (passed) or the cross (failed).
wxBitmap ResultPicture(int size, bool passed) {
  wxImage ground(size, size);
  ground.InitAlpha();
  std::memset(ground.GetAlpha(), 0, static_cast<size_t>(size) * size);
  std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(ground));
  if (!gc) return wxBitmap(ground);
  const double s = size / 16.0;
  gc->SetPen(wxPen(passed ? wxColour(0, 140, 60) : wxColour(200, 0, 0), std::max(2, static_cast<int>(2.5 * s))));
  if (passed) {
    wxGraphicsPath tick = gc->CreatePath();
    tick.MoveToPoint(3 * s, 8.5 * s);
    tick.AddLineToPoint(6.5 * s, 12 * s);
    tick.AddLineToPoint(13 * s, 4 * s);
    gc->StrokePath(tick);
  } else {
    gc->StrokeLine(4 * s, 4 * s, 12 * s, 12 * s);
    gc->StrokeLine(12 * s, 4 * s, 4 * s, 12 * s);
  }
  gc.reset();  // draws into the image
  return wxBitmap(ground);
}

}  // namespace

wxImageList* NewResultImages(const wxWindow& window) {
  const int size = window.FromDIP(kPictureSize);
  auto* images = new wxImageList(size, size, true, 2);
  images->Add(ResultPicture(size, false));  // 0: a check fails
  images->Add(ResultPicture(size, true));   // 1: every check passes
  return images;
}
