#pragma once
// The base of the program's modal dialogs (the modeless ones docked at the left are CDlgEx
// panels). Each dialog describes once how it is made: the XRC dialog of the run's resource
// set it loads (or none, when it makes its controls itself), whether it takes the look's
// dialog colour, what Escape and the window's close button do, and whether it has number
// fields (their keys: MapDialogKeys). The base does that and nothing else; OK and Cancel are
// the toolkit's (Validate, TransferDataFromWindow, EndModal).
//
// It lives in input/ because the editors at the cursor and the report dialog of input/ sit on
// it as well as the dialogs of ui/, and ui/ may include input/ but not the other way round;
// so it names no ui/ header: the loader of a dialog's documents comes with its description.
#include <wx/dialog.h>

// What Escape and the window's close button do.
enum class DialogEscape {
  Toolkit,        // the toolkit's: Escape presses Cancel (else OK), the close button too
  Cancel,         // Escape and the close button end the dialog with wxID_CANCEL, with or without a
                  // Cancel button
  CloseCancels,   // Escape as the toolkit does; the close button ends with wxID_CANCEL
  None,           // Escape does nothing; the close button ends with wxID_CANCEL
};

// How one dialog is made: one constant beside each dialog.
struct DialogDescription {
  // The dialog's XRC resource in the run's set and the loader of the documents holding it
  // (LoadBuiltInXrc for each; later calls do nothing); null: the dialog makes its controls.
  const char* resource = nullptr;
  void (*loadResources)() = nullptr;
  // Painted in the dialog colour of the application look (else the toolkit's).
  bool lookColour = false;
  DialogEscape escape = DialogEscape::Toolkit;
  // The dialog has number fields: Enter moves on and the keypad's decimal key types the
  // separator (MapDialogKeys), Tab passes the spin buttons by.
  bool numberFields = false;
};

class ProgramDlg : public wxDialog {
public:
  // The dialog on parent as described. title: the caption of a dialog that makes its controls
  // itself, and of a plain window when the run's set lacks the resource.
  ProgramDlg(wxWindow* parent, const DialogDescription& description, const wxString& title = wxString());

  // False when the run's set has no such resource (the dialog is then an empty window).
  bool IsLoaded() const { return loaded_; }
  // Paints the dialog in the look's colour now (the look may have changed since it was made).
  void TakeLookColour();

  // The dialog background of the current look (variant 0 of the look colours).
  static wxColour LookBackground();

private:
  bool loaded_ = false;
};
