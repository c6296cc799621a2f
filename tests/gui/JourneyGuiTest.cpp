// One journey through the program as a user makes it, in classic mode: the start, a new
// document, each of the seven joint systems from the dialog bar, the zoom commands, the
// print preview, the drawing printed to PDF, and the close with the save prompt answered
// Yes; the saved file then holds what was chosen.
#include <gtest/gtest.h>
#include <wx/listctrl.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/choice.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/MONTAK.h"
#include "app/SettingsStore.h"
#include "base/Messages.h"
#include "document/MONTAKDoc.h"
#include "view/MONTAKView.h"
#include "ui/CommandIds.h"
#include "input/SystemPage2.h"
#include "ui/MainFrm.h"
#include "GuiTesting.h"
#include "ui/PreviewFrame.h"
#include "ui/WxStartupHost.h"

namespace {

class Answers : public MessageSink {
public:
  Answers() : previous_(&Messages()) { SetMessageSink(this); }
  ~Answers() override { SetMessageSink(previous_); }
  void Warning(const std::string& text) override { ADD_FAILURE() << "warning: " << text; }
  void Info(const std::string&) override {}
  bool Question(const std::string& text) override {
    ++questions;
    return true;  // Yes: save
  }
  int questions = 0;

private:
  MessageSink* previous_;
};

}  // namespace

TEST(Journey, StartNewSevenSystemsZoomPreviewPdfAndCloseWithSave) {
  const auto folder = std::filesystem::temp_directory_path() / ("montak_journey_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  {
    SettingsStore store(SettingsStore::DefaultPath());
    store.Load();
    store.SetInt(CMONTAKApp::SettingsKey(), "Ribbons", 0);
    ASSERT_TRUE(store.Save());
  }
  ResetApp();
  Answers answers;
  WxStartupHost host;
  host.CheckUpdatesAtStart = false;
  ASSERT_TRUE(theApp().InitInstance({"-en"}, host));
  wxWeakRef<CMainFrame> frame = host.GetMainFrame();
  ASSERT_TRUE(frame);
  if (IntroDlg* splash = frame->GetSplash()) splash->Destroy();
  frame->Show();
  Settle();
  ASSERT_NE(frame->GetActiveDoc(), nullptr);

  // A new document, then each joint system chosen in the dialog bar's combo box.
  SendCommand(*frame, cmd::kFileNew2);
  Settle();
  CMONTAKDoc* doc = frame->GetActiveDoc();
  ASSERT_NE(doc, nullptr);
  ASSERT_NE(frame->Bars().GetDialogBar(), nullptr);
  auto* combo = dynamic_cast<wxChoice*>(frame->Bars().GetDialogBar()->FindWindow(1015));
  ASSERT_NE(combo, nullptr);
  int entry = 0;  // the list's entries in row order
  for (const JointSystemCode system : JointSystemCodes()) {
    SCOPED_TRACE(FindJointSystem(system)->key.text);
    combo->SetSelection(entry);
    wxCommandEvent choice(wxEVT_CHOICE, combo->GetId());
    choice.SetEventObject(combo);
    choice.SetInt(entry++);
    combo->GetEventHandler()->ProcessEvent(choice);
    Settle();
    EXPECT_EQ(doc->GetSelSystem(), system);
  }
  combo->SetSelection(3);
  wxCommandEvent choice(wxEVT_CHOICE, combo->GetId());
  choice.SetEventObject(combo);
  choice.SetInt(3);
  combo->GetEventHandler()->ProcessEvent(choice);
  EXPECT_TRUE(doc->IsModified());

  // The input sheet shows the joint's element chosen in the result list from its first showing.
  frame->ShowInputSheet();
  Settle();
  ASSERT_TRUE(frame->Sheets().m_pSystemPage && frame->Sheets().m_pSystemPage->GetWindow());
  auto* results = dynamic_cast<wxListCtrl*>(frame->Sheets().m_pSystemPage->GetWindow()->FindWindow(1044));
  ASSERT_NE(results, nullptr);
  ASSERT_GE(results->GetItemCount(), 1);
  const long chosen = results->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
  ASSERT_GE(chosen, 0);
  EXPECT_EQ(results->GetItemText(chosen).utf8_string(), doc->GetCurrentJoint()->Element.GetName());
  frame->Sheets().HideInputSheet();
  Settle();

  // Zoom all, in, out and back.
  CMONTAKView* view = frame->GetActiveDrawingView();
  ASSERT_NE(view, nullptr);
  SendCommand(*frame, CMONTAKView::kZoomAll);
  const double all = view->GetCurrentZoom()->Factor;
  SendCommand(*frame, CMONTAKView::kZoomEnlarge);
  EXPECT_GT(view->GetCurrentZoom()->Factor, all);
  SendCommand(*frame, CMONTAKView::kZoomShrink);
  SendCommand(*frame, CMONTAKView::kZoomPrevious);
  EXPECT_GT(view->GetCurrentZoom()->Factor, all);  // back on the enlarged entry

  // The print preview, closed again; then the drawing printed to PDF.
  SendCommand(*frame, 33050);
  Settle();
  ASSERT_NE(frame->Printer().GetPreviewFrame(), nullptr);
  EXPECT_TRUE(frame->Printing);
  frame->Printer().ClosePrintPreview();
  Settle();
  EXPECT_FALSE(frame->Printing);
  doc->Layout.SetProject("Journey hall");
  const std::string pdf = (folder / "journey.pdf").string();
  frame->Printer().AskPdfPath = [&pdf](const std::string&) { return pdf; };
  SendCommand(*frame, 32887);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_NE(ToolOutput("pdftotext -q '" + pdf + "' -").find("Journey hall"), std::string::npos);

  // Closing asks about the modified document; Yes saves it to the chosen file.
  const std::string saved = (folder / "journey.mtk").string();
  frame->AskPath = [&saved](bool) { return saved; };
  frame->AskSave = [&answers](const std::string& question) {
    return answers.Question(question) ? wxYES : wxNO;
  };
  EXPECT_TRUE(frame->Close());
  Settle();
  EXPECT_FALSE(frame);
  EXPECT_EQ(answers.questions, 1);
  theApp().ExitInstance();
  // Nothing lost: the file holds the system chosen last.
  ResetApp();
  CMONTAKDoc reread;
  ASSERT_TRUE(reread.ReadDocFile(saved));
  EXPECT_EQ(reread.GetSelSystem(), kSSD);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  ResetApp();
}
