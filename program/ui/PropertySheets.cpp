// The frame's property sheets: the input sheet with the system (or corbel) page and the
// shear-reinforcement page, the report-format sheet and the text sheet.
#include "ui/PropertySheets.h"

#include <utility>

#include "app/MONTAK.h"
#include "document/MONTAKDoc.h"
#include "input/LoadPage.h"
#include "input/ProtocolDlg.h"
#include "input/SystemPage2.h"
#include "input/TextFormat.h"
#include "input/TextPage.h"
#include "ui/MainFrm.h"

PropertySheets::PropertySheets(CMainFrame& frame) : frame_(frame) {
  for (PropSheet* sheet : {&m_inputSheet, &m_reportFormatSheet, &m_textSheet}) sheet->SetOwner(&frame_);
  m_inputSheet.Mode = PropSheet::kModeInput;
  m_reportFormatSheet.Mode = PropSheet::kModeReportFormat;
  m_textSheet.Mode = PropSheet::kModeText;
  // With classic menus the text and report-format sheets have their own default button.
  const bool classic = !theApp().Settings.RibbonMode;
  m_reportFormatSheet.HasDefaultButton = classic;
  m_textSheet.HasDefaultButton = classic;
  // The report's text format and its sections are two tabs of the one sheet.
  m_reportFormatSheet.Tabbed = true;
  m_pSystemPage = std::make_unique<SystemPage2>(&m_inputSheet, false);
  m_pCorbelPage = std::make_unique<SystemPage2>(&m_inputSheet, true);
  m_inputSheet.AddPage(m_pSystemPage.get());
  m_pTextFormat = std::make_unique<TextFormat>(&m_reportFormatSheet);
  m_reportFormatSheet.AddPage(m_pTextFormat.get());
  // The sections the report writes are chosen here too, by the same command: the file may
  // switch them off, so the engineer can see and switch them.
  m_pContents = std::make_unique<ProtocolPage>(&m_reportFormatSheet);
  m_reportFormatSheet.AddPage(m_pContents.get());
  m_pLoadPage = std::make_unique<LoadPage>(&m_inputSheet);
  m_pTextPage = std::make_unique<TextPage>(&m_textSheet);
  m_textSheet.AddPage(m_pTextPage.get());
}

PropertySheets::~PropertySheets() = default;

void PropertySheets::ShowInputSheet() {
  if (inputSheetHeld_) {
    inputSheetAsked_ = true;
    return;
  }
  // The input sheet takes the text sheet's place, as the text sheet takes its own: the text
  // pane left open over a visit to the report stood above the input pane, which the dock cut
  // to the text's width (labels and minus buttons only).
  m_textSheet.GiveWay();
  CMONTAKDoc* doc = frame_.GetActiveDoc();
  // The pages of the system first, then a new window.
  if (doc) ShowInputPages(GetInputPages(doc->GetSelSystem()));
  m_inputSheet.Create();
}

void PropertySheets::HideInputSheet() {
  inputSheetAsked_ = false;
  m_inputSheet.ClosePane();
}

void PropertySheets::ReleaseInputSheet() {
  inputSheetHeld_ = false;
  if (std::exchange(inputSheetAsked_, false) && frame_.GetActiveDoc()) ShowInputSheet();
}

void PropertySheets::HidePropertySheets() {
  inputSheetAsked_ = false;
  for (PropSheet* sheet : {&m_inputSheet, &m_reportFormatSheet, &m_textSheet})
    if (sheet->GetWindow()) sheet->Close();
}

void PropertySheets::ShowReportFormatSheet() {
  HidePropertySheets();
  m_reportFormatSheet.Create();
}

// The text sheet takes the input sheet's place while it is open.
void PropertySheets::ShowTextSheet(DrawObj* text) {
  if (!frame_.GetActiveDoc()) return;
  static_cast<TextPage&>(*m_pTextPage).SetText(text);
  HideInputSheet();
  m_textSheet.Create();
}

void PropertySheets::ShowSystemPage(bool corbel) {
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

void PropertySheets::ShowInputPages(const InputPages& pages) {
  ShowSystemPage(pages.CorbelPage);
  if (pages.ShearPage)
    AddLoadPage();
  else
    RemoveLoadPage();
}

void PropertySheets::AddLoadPage() {
  if (!m_pLoadPage) {
    loadPageWanted_ = true;
    return;
  }
  if (m_inputSheet.GetPageIndex(m_pLoadPage.get()) < 0) m_inputSheet.AddPage(m_pLoadPage.get());
  if (m_inputSheet.GetActiveIndex() != 0) m_inputSheet.SetActivePage(0);
}

void PropertySheets::RemoveLoadPage() {
  loadPageWanted_ = false;
  if (m_pLoadPage) m_inputSheet.RemovePage(m_pLoadPage.get());
}

InputPages PropertySheets::GetSheetPages() const {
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

bool PropertySheets::IsSystemPageVisible() const {
  return IsPageVisible(m_inputSheet, m_pSystemPage.get()) || IsPageVisible(m_inputSheet, m_pCorbelPage.get());
}
bool PropertySheets::IsShearPageVisible() const { return IsPageVisible(m_inputSheet, m_pLoadPage.get()); }
bool PropertySheets::IsTextPageVisible() const { return IsPageVisible(m_textSheet, m_pTextPage.get()); }

void PropertySheets::RefreshInputPages() {
  for (CPropPage* page : {static_cast<CPropPage*>(m_pSystemPage.get()), static_cast<CPropPage*>(m_pCorbelPage.get()),
                          m_pLoadPage.get()})
    if (page && page->GetWindow()) page->Refresh();
}

bool PropertySheets::CommitPendingEdits() {
  return m_inputSheet.CommitPendingEdits() && m_reportFormatSheet.CommitPendingEdits();
}

void PropertySheets::ScrollPanesToTop() {
  for (PropSheet* sheet : {&m_inputSheet, &m_reportFormatSheet, &m_textSheet}) sheet->ScrollPaneToTop();
}

void PropertySheets::ApplyLook() {
  for (PropSheet* sheet : {&m_inputSheet, &m_reportFormatSheet, &m_textSheet}) sheet->ApplyLook();
}
