// Printing, print preview, printer setup, page setup and the PDF printer of the main frame.
#include "ui/MainFrm.h"

void CMainFrame::OnFilePrint(wxCommandEvent&) {}
void CMainFrame::OnFilePrintPreview(wxCommandEvent&) {}
void CMainFrame::OnFilePrintSetup(wxCommandEvent&) {}
void CMainFrame::OnPageSetup(wxCommandEvent&) {}
void CMainFrame::OnPrintPdf(wxCommandEvent&) {}
