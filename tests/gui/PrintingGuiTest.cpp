// The printer state on wx's print data, the print-setup command with its dialog answered
// here, GTK's printer list and the non-modal print preview with its bar and menu. No
// system printer setting is read or changed: the dialogs are the tests' own.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/print.h>

#include <memory>
#include <string>
#include <vector>

#include "app/InterfaceLanguage.h"
#include "app/MONTAK.h"
#include "document/MONTAKDoc.h"
#include "ui/PreviewFrame.h"
#include "ui/Printers.h"

namespace {

void Settle() {
  for (int i = 0; i < 5; ++i) {
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
    wxYield();
  }
}

class Printing : public ::testing::Test {
protected:
  void SetUp() override {
    ResetApp();
    theApp().GuiLanguage = kLanguageEnglish;
  }
  void TearDown() override {
    Settle();
    ResetApp();
  }
};

}  // namespace

TEST_F(Printing, SettingsOnPrintData) {
  struct Case {
    const char* name;
    PrinterSettings settings;
    wxPrintOrientation orientation;
    wxPaperSize paper;
    wxPrintBin bin;
  };
  const Case cases[] = {
      {"landscape A4, automatic", {"Office", 2, 9, 7}, wxLANDSCAPE, wxPAPER_A4, wxPRINTBIN_AUTO},
      {"portrait A3, manual", {"Plotter", 1, 8, 4}, wxPORTRAIT, wxPAPER_A3, wxPRINTBIN_MANUAL},
      {"portrait Letter", {"", 1, 1, 7}, wxPORTRAIT, wxPAPER_LETTER, wxPRINTBIN_AUTO},
      {"landscape A5", {"", 2, 11, 7}, wxLANDSCAPE, wxPAPER_A5, wxPRINTBIN_AUTO},
      {"portrait Legal, lower", {"", 1, 5, 2}, wxPORTRAIT, wxPAPER_LEGAL, wxPRINTBIN_LOWER},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wxPrintData data;
    ApplyPrinterSettings(data, c.settings);
    EXPECT_EQ(data.GetPrinterName().utf8_string(), c.settings.DeviceName);
    EXPECT_EQ(data.GetOrientation(), c.orientation);
    EXPECT_EQ(data.GetPaperId(), c.paper);
    EXPECT_EQ(data.GetBin(), c.bin);
    const PrinterSettings back = PrinterSettingsOf(data);
    EXPECT_EQ(back.DeviceName, c.settings.DeviceName);
    EXPECT_EQ(back.Orientation, c.settings.Orientation);
    EXPECT_EQ(back.PaperSize, c.settings.PaperSize);
    EXPECT_EQ(back.PaperSource, c.settings.PaperSource);
  }
  // A paper the drivers do not number keeps the paper size the settings had.
  wxPrintData a0;
  a0.SetPaperId(wxPAPER_A0);
  EXPECT_EQ(PrinterSettingsOf(a0, PrinterSettings{"", 1, 8, 7}).PaperSize, 8);
}

TEST_F(Printing, PrintSetupTakesTheDocumentsSetupAndGivesItBack) {
  CMONTAKDoc doc(nullptr);
  ASSERT_TRUE(doc.OnNewDocument());
  doc.Layout.SetPaperSetup(PaperSetup{true, 8, 7});  // landscape A3
  theApp().UserPrinter = "Office";

  // The dialog opens on the document's setup and answers portrait A5 on "Plotter".
  std::vector<wxPrintData> shown;
  auto dialog = [&shown](wxWindow*, wxPrintData& data) {
    shown.push_back(data);
    data.SetPrinterName("Plotter");
    data.SetOrientation(wxPORTRAIT);
    data.SetPaperId(wxPAPER_A5);
    return true;
  };
  ASSERT_TRUE(RunPrintSetup(nullptr, &doc, dialog));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].GetOrientation(), wxLANDSCAPE);
  EXPECT_EQ(shown[0].GetPaperId(), wxPAPER_A3);
  EXPECT_EQ(theApp().UserPrinter, "Plotter");
  ASSERT_TRUE(theApp().Printer);
  EXPECT_EQ(theApp().Printer->PaperSize, 11);
  const PaperSetup after = doc.Layout.GetPaperSetup();
  EXPECT_FALSE(after.Landscape);
  EXPECT_EQ(after.PaperSize, 11);
  EXPECT_EQ(after.PaperSource, 7);

  // Cancelled: the user's printer and the document stay.
  auto cancel = [](wxWindow*, wxPrintData& data) {
    data.SetPaperId(wxPAPER_A3);
    return false;
  };
  EXPECT_FALSE(RunPrintSetup(nullptr, &doc, cancel));
  EXPECT_EQ(theApp().UserPrinter, "Plotter");
  EXPECT_EQ(doc.Layout.GetPaperSetup().PaperSize, 11);

  // Without a document the dialog still runs on the application's settings.
  shown.clear();
  ASSERT_TRUE(RunPrintSetup(nullptr, nullptr, dialog));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].GetPaperId(), wxPAPER_A5);
}

TEST_F(Printing, PrinterListOfGtk) {
  std::string defaultPrinter;
  const std::vector<std::string> printers = EnumeratePrinters(&defaultPrinter);
  // Whatever the machine has, a name that is no printer is not selected.
  EXPECT_FALSE(SelectPrinterByName("No such printer \xE2\x80\x94 MONTAK test"));
  EXPECT_FALSE(theApp().Printer);
  for (const std::string& name : printers) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(SelectPrinterByName(name));
    EXPECT_EQ(theApp().Printer->DeviceName, name);
    break;
  }
}

namespace {

// A printout of one blank page that counts its pages.
class BlankPrintout : public wxPrintout {
public:
  bool HasPage(int page) override { return page == 1; }
  void GetPageInfo(int* minPage, int* maxPage, int* from, int* to) override { *minPage = *maxPage = *from = *to = 1; }
  bool OnPrintPage(int) override {
    ++pages;
    return true;
  }
  int pages = 0;
};

}  // namespace

TEST_F(Printing, PreviewIsNonModalAndClosingClearsPrinting) {
  auto* main = new wxFrame(nullptr, wxID_ANY, "main");
  main->Show();
  bool printing = false;
  std::vector<std::string> log;
  PreviewFrame::Actions actions;
  actions.Printing = [&](bool on) {
    printing = on;
    log.push_back(on ? "printing on" : "printing off");
  };
  actions.Closed = [&] { log.push_back("closed"); };
  actions.Print = [&] { log.push_back("print"); };
  actions.Reopen = [&] { log.push_back("reopen"); };
  actions.PageSetup = [&] { log.push_back("page setup"); };
  actions.PrintSetup = [&] { log.push_back("print setup"); };
  bool ribbon = false;
  actions.RibbonMode = [&] { return ribbon; };

  // Opens the preview of a blank page; the frame as long as it lives.
  auto open = [&] {
    auto* printout = new BlankPrintout;
    wxPrintDialogData data(GetApplicationPrintData());
    auto* preview = new wxPrintPreview(printout, nullptr, &data);
    EXPECT_TRUE(preview->IsOk());
    auto* frame = new PreviewFrame(preview, main, "Preview", actions);
    frame->Open();
    Settle();
    return wxWeakRef<PreviewFrame>(frame);
  };

  wxWeakRef<PreviewFrame> frame = open();
  ASSERT_TRUE(frame);
  EXPECT_TRUE(frame->IsShown());
  EXPECT_TRUE(printing);
  EXPECT_TRUE(main->IsEnabled());  // not modal: the main window goes on working

  // + and - step the zoom.
  wxPrintPreviewBase* preview = frame->GetControlBar()->GetPrintPreview();
  const int zoom = preview->GetZoom();
  frame->DoCommand(PreviewFrame::kZoomIn);
  EXPECT_GT(preview->GetZoom(), zoom);
  frame->DoCommand(PreviewFrame::kZoomOut);
  frame->DoCommand(PreviewFrame::kZoomOut);
  EXPECT_LT(preview->GetZoom(), zoom);

  // The bar's Close button.
  wxCommandEvent close(wxEVT_BUTTON, PreviewFrame::kClose);
  frame->GetEventHandler()->ProcessEvent(close);
  Settle();
  EXPECT_FALSE(frame);
  EXPECT_FALSE(printing);
  EXPECT_EQ(log, (std::vector<std::string>{"printing on", "printing off", "closed"}));

  // Print from menu 317: the preview closes first, then the drawing is printed.
  log.clear();
  frame = open();
  wxCommandEvent print(wxEVT_MENU, PreviewFrame::kPrint);
  frame->GetEventHandler()->ProcessEvent(print);
  Settle();
  EXPECT_FALSE(frame);
  EXPECT_FALSE(printing);
  EXPECT_EQ(log, (std::vector<std::string>{"printing on", "printing off", "closed", "print"}));

  // Page setup: the setup, then the preview again; in ribbon mode the preview stays.
  log.clear();
  frame = open();
  frame->DoCommand(PreviewFrame::kPageSetup);
  Settle();
  EXPECT_EQ(log, (std::vector<std::string>{"printing on", "page setup", "printing off", "closed", "reopen"}));
  log.clear();
  ribbon = true;
  frame = open();
  frame->DoCommand(PreviewFrame::kPageSetup);
  frame->DoCommand(PreviewFrame::kPrintSetup);
  Settle();
  EXPECT_EQ(log, (std::vector<std::string>{"printing on", "page setup", "print setup", "printing off", "closed",
                                           "reopen"}));
  main->Destroy();
  Settle();
}

TEST_F(Printing, ContextMenuInBothLanguages) {
  std::unique_ptr<wxMenu> german(PreviewFrame::CreateContextMenu(false));
  std::unique_ptr<wxMenu> english(PreviewFrame::CreateContextMenu(true));
  ASSERT_EQ(german->GetMenuItemCount(), 6u);
  EXPECT_EQ(german->GetLabel(PreviewFrame::kZoomIn).utf8_string(), "Vergr\xC3\xB6\xC3\x9F" "ern");
  EXPECT_EQ(german->GetLabel(PreviewFrame::kClose).utf8_string(), "Schlie\xC3\x9F" "en");
  EXPECT_EQ(english->GetLabel(PreviewFrame::kZoomOut), "Shrink");
  EXPECT_EQ(english->GetLabel(PreviewFrame::kPrintSetup), "Print Setup...");
}
