// Stand-in of the report view until the WebKit view comes: an empty page that counts as
// loaded at once and writes no PDF.
#include "ui/BrowserView.h"

CBrowserView::CBrowserView(wxWindow* parent, CMONTAKDoc* doc) : wxPanel(parent, wxID_ANY), document_(doc) {
  SetBackgroundColour(*wxWHITE);
}
CBrowserView::~CBrowserView() = default;
void CBrowserView::SetReportPath(const std::string& path) { reportPath_ = path; }
void CBrowserView::SetPrintOnOpen(bool on) { printOnOpen_ = on; }
void CBrowserView::InitialUpdate() { navigationDone_ = true; }
void CBrowserView::NavigateUri(const std::string&) { navigationDone_ = true; }
bool CBrowserView::IsNavigationDone() const { return navigationDone_; }
const std::string& CBrowserView::GetReportPath() const { return reportPath_; }
bool CBrowserView::PrintToPdf(const std::string&) { return false; }
void CBrowserView::OnCommand(int) {}
bool CBrowserView::IsCommandEnabled(int) const { return false; }
