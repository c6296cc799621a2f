#pragma once
// Where on the drawing window a drawn value can be picked, measured as the window measures
// for its mouse.
#include <cairo.h>
#include <wx/gdicmn.h>

#include <optional>

#include "GuiTesting.h"

#include "cairo/CairoDevice.h"
#include "jointdrawing/DrawCJoint.h"
#include "ui/ChildFrm.h"
#include "ui/DrawingWindow.h"
#include "ui/MainFrm.h"
#include "view/MONTAKView.h"

// The drawing window of the frame's active document window, painted; null without one.
inline DrawingWindow* PaintedDrawingWindow(CMainFrame& frame) {
  CChildFrame* child = frame.GetActiveChildFrame();
  DrawingWindow* canvas = child ? child->GetDrawingWindow() : nullptr;
  if (!canvas) return nullptr;
  canvas->Refresh();
  canvas->Update();
  Settle();
  return canvas;
}

// A point of the part (a dimension or text of the joint drawing) that the joint drawing
// picks as the value of the edit code; none where no point of the part does.
inline std::optional<wxPoint> DrawnValuePoint(CMONTAKView& view, DrawCJoint& drawing, DrawObj& part, int code) {
  std::optional<wxPoint> at;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
  cairo_t* cr = cairo_create(surface);
  {
    CairoDevice device(cr, DeviceCaps{});
    view.SetDevice(&device);
    if (const std::optional<Region> region = part.GetRegion(view, false, nullptr)) {
      const DeviceRect box = region->BoundingBox();
      for (int y = box.top; y < box.bottom && !at; ++y)
        for (int x = box.left; x < box.right && !at; ++x) {
          const DevicePoint p{x, y};
          if (region->Contains(p) && drawing.GetRegion(view, true, &p) && drawing.EditCode == code) at = wxPoint(x, y);
        }
    }
    view.SetDevice(nullptr);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return at;
}
