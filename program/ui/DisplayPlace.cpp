#include "ui/DisplayPlace.h"

#include <wx/display.h>
#include <wx/window.h>

#include <algorithm>

wxRect DisplayWorkArea(const wxWindow* near) {
  const int display = near ? wxDisplay::GetFromWindow(near) : wxNOT_FOUND;
  return wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
}

wxRect CentredInWorkArea(const wxRect& area, const wxSize& wanted) {
  const wxSize size(std::min(wanted.x, area.width), std::min(wanted.y, area.height));
  return {wxPoint(area.x + (area.width - size.x) / 2, area.y + (area.height - size.y) / 2), size};
}
