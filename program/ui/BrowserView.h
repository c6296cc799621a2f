#pragma once
// The report view: the HTML report of a document shown inside the program on wxWebView
// (WebKitGTK). It zooms, copies, finds, shows the page source, switches between the framed
// and the plain report and prints: WebKit prints the page into a temporary PDF with the
// page setup's paper and margins, the stamp adds header and footer to each page, and that
// file is the report's PDF; printing, direct print and preview draw the PDF's pages.
#include <wx/panel.h>

#include <string>

class CMONTAKDoc;
class wxWebView;
class wxWebViewEvent;

class CBrowserView : public wxPanel {
public:
  CBrowserView(wxWindow* parent, CMONTAKDoc* doc);  // doc may be null (help pages)
  ~CBrowserView() override;

  void SetReportPath(const std::string& path);  // before InitialUpdate
  void SetPrintOnOpen(bool on);
  void InitialUpdate();                         // navigates to the report
  void NavigateUri(const std::string& uri);     // help pages, anchors
  bool IsNavigationDone() const;
  const std::string& GetReportPath() const;
  bool PrintToPdf(const std::string& pdfPath);  // the report's PDF with header/footer
  void OnCommand(int programCommand);           // zoom, copy, find, print, ... by command id
  bool IsCommandEnabled(int programCommand) const;

private:
  CMONTAKDoc* document_ = nullptr;
  wxWebView* web_ = nullptr;
  std::string reportPath_;
  bool printOnOpen_ = false;
  bool navigationDone_ = false;
  bool framedAvailable_ = false;
  bool framedShown_ = false;
  int navigateCount_ = 0;
};
