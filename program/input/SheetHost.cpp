/*
 * Finds the sheet host through the window's top-level window.
 */
#include "input/SheetHost.h"

#include <wx/toplevel.h>

SheetHost* HostOf(wxWindow* window) { return window ? dynamic_cast<SheetHost*>(wxGetTopLevelParent(window)) : nullptr; }
