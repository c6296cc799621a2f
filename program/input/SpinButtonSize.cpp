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

void BindSteps(wxSpinButton& spin, int range, std::function<void(bool up)> step) {
  spin.SetRange(-range, range);
  // A new spin is at 0 already: setting it again costs GTK a new text in its hidden field.
  if (spin.GetValue() != 0) spin.SetValue(0);
  for (const bool up : {true, false})
    spin.Bind(up ? wxEVT_SPIN_UP : wxEVT_SPIN_DOWN, [&spin, step, up](wxSpinEvent& event) {
      event.Veto();
      spin.SetValue(0);
      step(up);
    });
}

wxObject* SpinButtonXmlHandler::DoCreateResource() {
  wxObject* made = wxSpinButtonXmlHandler::DoCreateResource();
  auto* spin = wxDynamicCast(made, wxSpinButton);
  if (!spin) return made;
  // Without a value in the resource wx's handler leaves the spin at 1; the program's spins
  // start at 0, set here while GTK has not measured the spin yet (later it costs a new text).
  if (!HasParam("value")) spin->SetValue(0);
  GiveToolkitMinimum(*spin);
  return made;
}
