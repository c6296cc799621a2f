#pragma once
// Where a new top-level window of the program goes: wholly on the work area of a display.
#include <wx/gdicmn.h>

class wxWindow;

// The work area (the display less the desktop's panels) of the display that shows near, or
// of the first display when near is null or off every display.
wxRect DisplayWorkArea(const wxWindow* near);

// A window of the size wanted, made smaller where the work area is, centred on it.
wxRect CentredInWorkArea(const wxRect& area, const wxSize& wanted);
