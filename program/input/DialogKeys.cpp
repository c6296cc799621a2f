/*
 * Gives number dialogs and pages shared keyboard behaviour. A char hook on the window turns a
 * plain Enter into forward Tab navigation and makes the keypad's decimal key type the
 * application's separator into an editable entry. A recursive walk takes every spin button out of
 * keyboard focus.
 */
#include "input/DialogKeys.h"

#include <wx/event.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>
#include <wx/textentry.h>
#include <wx/window.h>

#include "app/MONTAK.h"

namespace {

// Whether the key lets Enter be Tab where the focus is.
bool EnterMovesOn(const wxWindow* focus, int exempt) {
  if (!focus) return false;
  // An exempt of 0 exempts no control.
  if (focus->GetId() == wxID_OK || focus->GetId() == wxID_CANCEL || (exempt != 0 && focus->GetId() == exempt))
    return false;
  const auto* text = dynamic_cast<const wxTextCtrl*>(focus);
  return !(text && text->IsMultiLine());
}

}  // namespace

void MapDialogKeys(wxWindow& window, int exempt) {
  window.Bind(wxEVT_CHAR_HOOK, [exempt](wxKeyEvent& event) {
    wxWindow* focus = wxWindow::FindFocus();
    const int key = event.GetKeyCode();
    // With a modifier held, Enter falls through to Skip and reaches the control unchanged.
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && EnterMovesOn(focus, exempt) && !event.HasAnyModifiers()) {
      focus->Navigate(wxNavigationKeyEvent::IsForward);
      return;
    }
    if (key == WXK_NUMPAD_DECIMAL || key == WXK_NUMPAD_SEPARATOR) {
      if (auto* entry = dynamic_cast<wxTextEntry*>(focus); entry && entry->IsEditable()) {
        entry->WriteText(wxString(theApp().DecimalSeparator));
        return;
      }
    }
    event.Skip();
  });
}

void KeepSpinsOffTabChain(wxWindow& window) {
  for (wxWindow* child : window.GetChildren()) {
    if (dynamic_cast<wxSpinButton*>(child)) {
      child->DisableFocusFromKeyboard();
      child->SetCanFocus(false);
    }
    KeepSpinsOffTabChain(*child);
  }
}
