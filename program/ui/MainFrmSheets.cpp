// The frame's property sheets: the input sheet with the system (or corbel) page and the
// shear-reinforcement page, the report-format sheet and the text sheet.
#include <utility>

#include "app/MONTAK.h"
#include "document/MONTAKDoc.h"
#include "input/SystemPage2.h"
#include "input/TextFormat.h"
#include "ui/ChildFrm.h"
#include "ui/DrawingWindow.h"
#include "ui/MainFrm.h"
#include "ui/PopupDlg.h"

void CMainFrame::CreateInputSheets() {
  for (PropSheet* sheet : {&m_inputSheet, &m_reportFormatSheet, &m_textSheet}) sheet->SetOwner(this);
  m_inputSheet.Mode = PropSheet::kModeInput;
  m_reportFormatSheet.Mode = PropSheet::kModeReportFormat;
  m_textSheet.Mode = PropSheet::kModeText;
  // With classic menus the text and report-format sheets have their own default button.
  const bool classic = !theApp().Settings.RibbonMode;
  m_reportFormatSheet.HasDefaultButton = classic;
  m_textSheet.HasDefaultButton = classic;
  m_pSystemPage = std::make_unique<SystemPage2>(&m_inputSheet, false);
  m_pCorbelPage = std::make_unique<SystemPage2>(&m_inputSheet, true);
  m_inputSheet.AddPage(m_pSystemPage.get());
  m_pTextFormat = std::make_unique<TextFormat>(&m_reportFormatSheet);
  m_reportFormatSheet.AddPage(m_pTextFormat.get());
}

void CMainFrame::ShowInputSheet() {
  if (inputSheetHeld_) {
    inputSheetAsked_ = true;
    return;
  }
  // The input sheet takes the text sheet's place, as the text sheet takes its own: the text
  // pane left open over a visit to the report stood above the input pane, which the dock cut
  // to the text's width (labels and minus buttons only).
  m_textSheet.GiveWay();
  CMONTAKDoc* doc = GetActiveDoc();
  // The pages of the system first, then a new window.
  if (doc) ShowInputPages(GetInputPages(doc->SelJoint));
  m_inputSheet.Create();
}

void CMainFrame::HideInputSheet() {
  inputSheetAsked_ = false;
  m_inputSheet.ClosePane();
}

void CMainFrame::ReleaseInputSheet() {
  inputSheetHeld_ = false;
  if (std::exchange(inputSheetAsked_, false) && GetActiveDoc()) ShowInputSheet();
}

void CMainFrame::HidePropertySheets() {
  inputSheetAsked_ = false;
  for (PropSheet* sheet : {&m_inputSheet, &m_reportFormatSheet, &m_textSheet})
    if (sheet->GetWindow()) sheet->Close();
}

void CMainFrame::ShowSystemPage(bool corbel) {
  CPropPage* wanted = corbel ? static_cast<CPropPage*>(m_pCorbelPage.get()) : m_pSystemPage.get();
  CPropPage* other = corbel ? static_cast<CPropPage*>(m_pSystemPage.get()) : m_pCorbelPage.get();
  if (!wanted) return;
  if (m_inputSheet.GetPageIndex(wanted) < 0) {
    m_inputSheet.AddPage(wanted);
    m_inputSheet.SetActivePage(m_inputSheet.GetPageIndex(wanted));
  } else if (wanted->GetWindow()) {
    static_cast<SystemPage2*>(wanted)->FillCombos();
  }
  m_inputSheet.RemovePage(other);
}

void CMainFrame::ShowInputPages(const InputPages& pages) {
  ShowSystemPage(pages.CorbelPage);
  if (pages.ShearPage)
    AddLoadPage();
  else
    RemoveLoadPage();
}

void CMainFrame::AddLoadPage() {
  if (!m_pLoadPage) {
    loadPageWanted_ = true;
    return;
  }
  if (m_inputSheet.GetPageIndex(m_pLoadPage.get()) < 0) m_inputSheet.AddPage(m_pLoadPage.get());
  if (m_inputSheet.GetActiveIndex() != 0) m_inputSheet.SetActivePage(0);
}

void CMainFrame::RemoveLoadPage() {
  loadPageWanted_ = false;
  if (m_pLoadPage) m_inputSheet.RemovePage(m_pLoadPage.get());
}

InputPages CMainFrame::GetSheetPages() const {
  InputPages pages;
  pages.CorbelPage = m_pCorbelPage && m_inputSheet.GetPageIndex(m_pCorbelPage.get()) >= 0;
  pages.ShearPage = m_pLoadPage ? m_inputSheet.GetPageIndex(m_pLoadPage.get()) >= 0 : loadPageWanted_;
  return pages;
}

namespace {

// A page is visible while it is its sheet's active page and the sheet's pane shows.
bool IsPageVisible(const PropSheet& sheet, const CPropPage* page) {
  return page && page->GetWindow() && sheet.IsPaneShown() && sheet.GetActivePage() == page;
}

}  // namespace

bool CMainFrame::IsSystemPageVisible() const {
  return IsPageVisible(m_inputSheet, m_pSystemPage.get()) || IsPageVisible(m_inputSheet, m_pCorbelPage.get());
}
bool CMainFrame::IsShearPageVisible() const { return IsPageVisible(m_inputSheet, m_pLoadPage.get()); }
bool CMainFrame::IsTextPageVisible() const { return IsPageVisible(m_textSheet, m_pTextPage.get()); }

void CMainFrame::RefreshInputPages() {
  for (CPropPage* page : {static_cast<CPropPage*>(m_pSystemPage.get()), static_cast<CPropPage*>(m_pCorbelPage.get()),
                          m_pLoadPage.get()})
    if (page && page->GetWindow()) page->Refresh();
}

// --- What the sheets ask of the frame (SheetHost) ---

int CMainFrame::GetDrawingWindowHeight() const {
  if (!GetActiveDrawingView()) return -1;
  CChildFrame* child = GetActiveChildFrame();
  return child && child->GetDrawingWindow() ? child->GetDrawingWindow()->GetClientSize().y : -1;
}

void CMainFrame::ShowReportFormatSheet() {
  HidePropertySheets();
  m_reportFormatSheet.Create();
}

bool CMainFrame::RunProgram(const std::vector<std::string>& arguments) {
  return StartProcess && StartProcess(arguments);
}

void CMainFrame::ShowPictureWindow(wxWindow* parent, const std::string& path, double zoom) {
  PopupDlg dialog(parent);
  dialog.SetImagePath(path);
  dialog.SetZoom(zoom);
  dialog.ShowModal();
}
