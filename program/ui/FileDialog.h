#pragma once
// The program's file dialogs (open, save, export). GTK's file chooser answers a change of
// its name field after a short delay (a timer it stops only when the chooser is freed). A
// dialog destroyed within that delay while GTK still holds its chooser (a folder read being
// cancelled keeps it) would have that answer run on the chooser's torn-down file list, which
// GTK reports as criticals. The dialog leaves the pending answer with nothing to do before
// its window goes; the chooser stops the timer when it is freed.
#include <wx/filedlg.h>

typedef struct _GtkWidget GtkWidget;

class CFileDialog : public wxFileDialog {
public:
  using wxFileDialog::wxFileDialog;
  ~CFileDialog() override;
};

// The GTK file chooser inside a file dialog (null when it has none).
GtkWidget* FileChooserOf(const wxFileDialog& dialog);
