// What the frame's parts ask of the frame beyond its own windows and documents: the
// page-setup dialog of the printing.
#include "ui/MainFrm.h"
#include "ui/PgSpDlg.h"

int CMainFrame::RunPageSetup(PageSetupMode mode, wxWindow* over) { return PgSpDlg::RunClassic(*this, mode, over); }

void CMainFrame::ShowPageSetupPane(wxWeakRef<PgSpDlg>& current, PageSetupMode mode) {
  // Moving or resizing the main window cancels it.
  if (PgSpDlg* dialog = PgSpDlg::ShowInPane(*this, current, mode))
    dialogs_.Add(dialog, [dialog] { dialog->OnCancel(); });
}
