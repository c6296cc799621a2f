#include "ui/WxMessageSink.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

#include "app/MONTAK.h"
#include "ui/MessageDlg.h"

namespace {
int Box(const std::string& text, long style) {
  return wxMessageBox(wxString::FromUTF8(text), wxString::FromUTF8(CMONTAKApp::kTitle), style);
}
}  // namespace

void WxMessageSink::Warning(const std::string& text) { Box(text, wxOK | wxICON_EXCLAMATION); }
void WxMessageSink::Info(const std::string& text) { Box(text, wxOK | wxICON_INFORMATION); }
// The program's own message box with Yes and No.
bool WxMessageSink::Question(const std::string& text) { return AskYesNo(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, text); }
