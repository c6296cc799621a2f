#include "input/SpinButtonSize.h"

#include <wx/spinbutt.h>

#include <algorithm>

#ifdef __WXGTK3__
#include <gtk/gtk.h>
#endif

void GiveToolkitMinimum(wxSpinButton& spin) {
#ifdef __WXGTK3__
  auto* widget = static_cast<GtkWidget*>(spin.GetHandle());
  if (!widget) return;
  int width = 0, naturalWidth = 0, height = 0, naturalHeight = 0;
  gtk_widget_get_preferred_width(widget, &width, &naturalWidth);
  gtk_widget_get_preferred_height(widget, &height, &naturalHeight);
  const wxSize asked = spin.GetMinSize();
  const wxSize least(std::max(asked.x, naturalWidth), std::max(asked.y, height));
  if (least == asked) return;
  spin.SetMinSize(least);
  wxSize size = spin.GetSize();
  size.IncTo(least);
  spin.SetSize(size);
#else
  (void)spin;
#endif
}

wxObject* SpinButtonXmlHandler::DoCreateResource() {
  wxObject* made = wxSpinButtonXmlHandler::DoCreateResource();
  if (auto* spin = wxDynamicCast(made, wxSpinButton)) GiveToolkitMinimum(*spin);
  return made;
}
