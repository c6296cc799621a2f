#include "input/ProgramDlg.h"

#include <wx/xrc/xmlres.h>

#include "app/LookColor.h"
#include "input/DialogKeys.h"

ProgramDlg::ProgramDlg(wxWindow* parent, const DialogDescription& description, const wxString& title) {
  if (description.loadResources) description.loadResources();
  loaded_ = description.resource && wxXmlResource::Get()->LoadDialog(this, parent, description.resource);
  if (!loaded_) Create(parent, wxID_ANY, title);
  if (description.lookColour) TakeLookColour();
  if (description.numberFields) {
    MapDialogKeys(*this);
    KeepSpinsOffTabChain(*this);
  }
  const DialogEscape escape = description.escape;
  if (escape == DialogEscape::Cancel) {
    // Without a Cancel button the toolkit's Escape would do nothing.
    SetEscapeId(wxID_CANCEL);
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
      if (event.GetKeyCode() == WXK_ESCAPE) EndDialog(wxID_CANCEL);
      else event.Skip();
    });
  }
  if (escape == DialogEscape::None) SetEscapeId(wxID_NONE);
  if (escape == DialogEscape::CloseCancels || escape == DialogEscape::None)
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { EndDialog(wxID_CANCEL); });
}

void ProgramDlg::TakeLookColour() { SetBackgroundColour(LookBackground()); }

wxColour ProgramDlg::LookBackground() {
  const ColorRef colour = GetLookColor(0);
  return wxColour(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}
