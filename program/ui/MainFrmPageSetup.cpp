// The page-setup commands of the main window: the drawing's page setup (57605 and the
// toolbar's button 1144 through ShowPageSetup; the print preview's button runs the modal
// dialog over the preview) and the report's (32980).
#include "app/MONTAK.h"
#include "ui/CommandIds.h"
#include "ui/MainFrm.h"
#include "ui/PgSpDlg.h"
#include "ui/Printers.h"

void CMainFrame::SetUpPageSetup() {
  ShowPageSetup = [this] { OpenPageSetup(PageSetupMode::kDrawing); };
}

void CMainFrame::OpenPageSetup(PageSetupMode mode) {
  CMONTAKDoc* document = GetActiveDoc();
  if (!document) return;
  TakeAwaitedPrinterPage(*document);  // the page shown is the one printed
  if (theApp().Settings.RibbonMode) {
    // Moving or resizing the main window cancels it.
    if (PgSpDlg* dialog = PgSpDlg::ShowInPane(*this, m_pageSetupDlg, mode))
      AddSettingsDialog(dialog, [dialog] { dialog->OnCancel(); });
  } else
    PgSpDlg::RunClassic(*this, mode);
}
