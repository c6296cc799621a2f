// What the screen shows while a message box is open over the main window: the input pane's
// fields stay painted. Input and the screen go through the X server with a window manager on
// the display (RealInput.h); each test runs in a process and on a display of its own.
#include <gtest/gtest.h>

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gdk/gdk.h>
#include <gtk/gtk.h>

#include <wx/checkbox.h>
#include <wx/log.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../ScratchFolder.h"
#include "DrawnValuePoint.h"
#include "GuiTesting.h"
#include "RealInput.h"
#include "app/MONTAK.h"
#include "document/MONTAKDoc.h"
#include "input/PropSheet.h"
#include "input/SystemPage2.h"
#include "inputrules/SystemPageRules.h"
#include "ui/MainFrm.h"
#include "ui/PreviewFrame.h"
#include "ui/WxMessageSink.h"

namespace {

// A part of the X screen as it shows now, or nullptr.
GdkPixbuf* ScreenPart(const wxRect& rect) {
  return gdk_pixbuf_get_from_window(gdk_get_default_root_window(), rect.x, rect.y, rect.width, rect.height);
}

void WritePicture(GdkPixbuf* picture, const std::string& name) {
  std::filesystem::create_directories(MONTAK_PICTURE_FOLDER);
  gdk_pixbuf_save(picture, (std::string(MONTAK_PICTURE_FOLDER) + "/" + name).c_str(), "png", nullptr, nullptr);
}

// The pixels of a field's inside that are drawn in another colour than its most frequent
// one: those of its text. A field painted empty has none.
int TextPixels(const wxRect& field) {
  GdkPixbuf* picture = ScreenPart(field.Deflate(4, 4));
  if (!picture) return 0;
  const int width = gdk_pixbuf_get_width(picture), height = gdk_pixbuf_get_height(picture);
  const int stride = gdk_pixbuf_get_rowstride(picture), channels = gdk_pixbuf_get_n_channels(picture);
  const guchar* pixels = gdk_pixbuf_get_pixels(picture);
  auto at = [&](int x, int y) {
    const guchar* p = pixels + y * stride + x * channels;
    return std::vector<int>{p[0], p[1], p[2]};
  };
  std::map<std::vector<int>, int> counts;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) ++counts[at(x, y)];
  const std::vector<int> background =
      std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
  int text = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::vector<int> c = at(x, y);
      if (std::abs(c[0] - background[0]) + std::abs(c[1] - background[1]) + std::abs(c[2] - background[2]) > 150) ++text;
    }
  g_object_unref(picture);
  return text;
}

class RealInputPainting : public WithWindowManager<::testing::Test> {
protected:
  void SetUp() override {
    WithWindowManager::SetUp();
    previousLog_ = wxLog::SetActiveTarget(&log_);
  }
  void TearDown() override {
    if (frame_) {
      frame_->GetDocument()->SetModifiedFlag(false);
      frame_->Close(true);
      Settle();
    }
    ResetApp();
    wxLog::SetActiveTarget(previousLog_);
  }

  CMainFrame* frame_ = nullptr;

private:
  wxLogStderr log_;
  wxLog* previousLog_ = nullptr;
};

// A value out of the page's range, typed and taken with Enter or Tab: while the message box
// says so, the fields of the pane under it (nx.Ed, my.Ed) show their values as before.
TEST_F(RealInputPainting, TheFieldsStayPaintedWhileAMessageBoxIsOpen) {
  if (RanInAProcessOfItsOwn()) return;
  struct Case {
    bool ribbon;
    int language;
    wxSize size;
    const char* key;  // Enter takes the value, Tab takes it as the focus leaves the field
  };
  const std::vector<Case> cases = {{false, kLanguageGerman, wxSize(1280, 700), "Return"},
                                   {true, kLanguageEnglish, wxSize(1280, 700), "Tab"},
                                   {false, kLanguageEnglish, wxSize(800, 600), "Tab"},
                                   {true, kLanguageGerman, wxSize(800, 600), "Return"}};
  int n = 0;
  for (const Case& c : cases) {
    const std::string name = std::string(c.ribbon ? "ribbon" : "classic") + "-" + std::to_string(c.size.x);
    SCOPED_TRACE(name);
    ++n;
    ResetApp();
    UseLanguage(c.language);
    theApp().Settings.RibbonMode = c.ribbon;
    theApp().DecimalSeparator = '.';
    frame_ = new CMainFrame();
    frame_->AskSave = [](const std::string&) { return static_cast<int>(wxNO); };
    frame_->SetSize(c.size);
    frame_->Show();
    frame_->Raise();
    ASSERT_TRUE(WaitFor([this] { return frame_->IsActive(); }, 30));
    ASSERT_TRUE(frame_->NewDocument());
    // Slab–slab d: the normal force and the moment on the page, the normal force with the
    // joint perpendicular.
    frame_->Systems().SelectJointSystem(kSSD, SystemSelection::kView);
    if (c.ribbon) frame_->Bars().ShowRibbonCategory(kCategoryInput);
    else frame_->ShowInputSheet();
    Settle();
    SystemPage2* page = frame_->Sheets().m_pSystemPage.get();
    ASSERT_NE(page, nullptr);
    if (auto* perp = dynamic_cast<wxCheckBox*>(page->GetWindow()->FindWindow(kCtlPerp)); perp && !perp->GetValue()) {
      perp->SetValue(true);
      wxCommandEvent click(wxEVT_CHECKBOX, kCtlPerp);
      click.SetEventObject(perp);
      click.SetInt(1);
      perp->GetEventHandler()->ProcessEvent(click);
      Settle();
    }
    auto edit = [page](int id) { return dynamic_cast<wxTextCtrl*>(page->GetWindow()->FindWindow(id)); };
    wxTextCtrl* typedInto = edit(kCtlB2Edit);
    ASSERT_NE(typedInto, nullptr);
    std::vector<wxTextCtrl*> fields;
    for (const int id : {kCtlNxEdit, kCtlMyEdit})
      if (wxTextCtrl* field = edit(id); field && field->IsShownOnScreen()) fields.push_back(field);
    ASSERT_EQ(fields.size(), 2u) << "nx.Ed and my.Ed on the page";
    const wxRect frameRect = frame_->GetScreenRect();

    WxMessageSink boxes;
    MessageSink* previous = &Messages();
    SetMessageSink(&boxes);
    typedInto->SetFocus();
    ASSERT_TRUE(WaitFor([typedInto] { return wxWindow::FindFocus() == typedInto; }, 30));
    typedInto->SelectAll();
    XdoTool("type --delay 30 9999");
    ASSERT_TRUE(WaitFor([typedInto] { return typedInto->GetValue() == "9999"; }, 20)) << typedInto->GetValue();
    Settle();
    std::vector<int> before;
    for (wxTextCtrl* field : fields) before.push_back(TextPixels(field->GetScreenRect()));
    if (GdkPixbuf* picture = ScreenPart(frameRect)) {
      WritePicture(picture, "message-box-before-" + name + ".png");
      g_object_unref(picture);
    }
    for (const int pixels : before) ASSERT_GT(pixels, 8) << "the field shows no text before the box";

    // The box runs modally: a timer of the test's own looks at the screen while it is open,
    // until every field shows its text again or half a minute has gone, then closes it.
    std::vector<int> during(fields.size(), 0);
    bool boxSeen = false, boxDrawn = false, closed = false;
    wxTimer timer;
    int ticks = 0;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
      GtkWidget* box = ShownMessageBox();
      if (!box || closed) return;
      if (!boxSeen) {
        // The fields are looked at once the box has drawn itself on the screen.
        boxSeen = true;
        g_signal_connect_after(box, "draw", G_CALLBACK(+[](GtkWidget*, cairo_t*, gpointer drawn) {
                                 *static_cast<bool*>(drawn) = true;
                                 return FALSE;
                               }), &boxDrawn);
        gtk_widget_queue_draw(box);
      }
      if (!boxDrawn) return;
      for (size_t i = 0; i < fields.size(); ++i) during[i] = TextPixels(fields[i]->GetScreenRect());
      bool painted = true;
      for (size_t i = 0; i < fields.size(); ++i) painted = painted && during[i] * 2 > before[i];
      if (!painted && ++ticks < 600) return;
      if (GdkPixbuf* picture = ScreenPart(frameRect)) {
        WritePicture(picture, "message-box-during-" + name + ".png");
        g_object_unref(picture);
      }
      closed = true;
      gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_OK);
    });
    timer.Start(50);
    XdoTool(std::string("key ") + c.key);
    EXPECT_TRUE(WaitFor([&] { return closed; }, 60));
    timer.Stop();
    SetMessageSink(previous);
    EXPECT_TRUE(boxDrawn);
    for (size_t i = 0; i < fields.size(); ++i)
      EXPECT_GT(during[i] * 2, before[i]) << "field " << fields[i]->GetId() << ": " << during[i]
                                          << " text pixels in the box's time, " << before[i] << " before";
    frame_->GetDocument()->SetModifiedFlag(false);
    frame_->Close(true);
    Settle();
    frame_ = nullptr;
  }
}

// The steps of a session after which GTK warned "Negative content height -1 (allocation 1,
// extents 1x1) while allocating gadget (node button, owner GtkButton)" and pixman reported an
// invalid rectangle, with a window manager on the display, in both interfaces and languages and
// at a large and a small window: the report-format pane opened and closed by its close button,
// Ctrl+C typed in the drawing, the DXF export, the print preview opened and closed, the
// document closed. The test program's check fails the test at any such message.
TEST_F(RealInputPainting, TheStepsOfASessionLeaveTheConsoleQuiet) {
  if (RanInAProcessOfItsOwn()) return;
  const std::filesystem::path folder = ScratchPath("quiet-session");
  std::filesystem::create_directories(folder);
  for (const bool ribbon : {true, false})
    for (const int language : {kLanguageEnglish, kLanguageGerman})
      for (const wxSize size : {wxSize(1600, 1000), wxSize(800, 600)}) {
        SCOPED_TRACE(std::string(ribbon ? "ribbon" : "classic") + (language == kLanguageEnglish ? ", English, " : ", German, ") +
                     std::to_string(size.x) + "x" + std::to_string(size.y));
        ResetApp();
        UseLanguage(language);
        theApp().DecimalSeparator = '.';
        theApp().Settings.RibbonMode = ribbon;
        wxWeakRef<CMainFrame> frame = new CMainFrame();
        frame->AskSave = [](const std::string&) { return static_cast<int>(wxNO); };
        frame->Reports().ReportFolder = [folder] { return folder.string(); };
        frame->DxfDialog = [folder](const std::string&) { return (folder / "drawing.dxf").string(); };
        frame->SetSize(size);
        frame->Show();
        frame->Raise();
        ASSERT_TRUE(WaitFor([&frame] { return frame->IsActive(); }, 30));
        ASSERT_TRUE(frame->NewDocument());
        Settle();
        if (ribbon) frame->Bars().ShowRibbonCategory(kCategoryInput);
        else frame->ShowInputSheet();
        Settle();
        if (ribbon) frame->Bars().ShowRibbonCategory(kCategoryReport);
        Settle();
        ASSERT_TRUE(SendCommand(*frame, cmd::kSettingsReport));
        ASSERT_TRUE(WaitFor([&frame] { return frame->Sheets().m_reportFormatSheet.IsPaneShown(); }, 20));
        Settle();
        frame->Sheets().m_reportFormatSheet.GetPane()->OnPressCloseButton();
        ASSERT_TRUE(WaitFor([&frame] { return !frame->Sheets().m_reportFormatSheet.IsPaneShown(); }, 20));
        Settle();
        if (ribbon) frame->Bars().ShowRibbonCategory(kCategoryInput);
        Settle();
        // Ctrl+C with the keyboard focus in the drawing.
        DrawingWindow* canvas = PaintedDrawingWindow(*frame);
        ASSERT_NE(canvas, nullptr);
        canvas->SetFocus();
        ASSERT_TRUE(WaitFor([canvas] { return wxWindow::FindFocus() == canvas; }, 20));
        XdoTool("key ctrl+c");
        Settle();
        std::error_code ignored;
        std::filesystem::remove(folder / "drawing.dxf", ignored);
        SendCommand(*frame, cmd::kExportDxf);
        Settle();
        EXPECT_TRUE(std::filesystem::exists(folder / "drawing.dxf"));
        SendCommand(*frame, cmd::kFilePrintPreview);
        ASSERT_TRUE(WaitFor([&frame] { return frame->Printer().GetPreviewFrame() && frame->Printer().GetPreviewFrame()->IsActive(); }, 30));
        Settle();
        frame->Printer().GetPreviewFrame()->DoCommand(PreviewFrame::kClose);
        ASSERT_TRUE(WaitFor([&frame] { return !frame->Printer().GetPreviewFrame() && frame->IsActive(); }, 30));
        Settle();
        frame->GetDocument()->SetModifiedFlag(false);
        SendCommand(*frame, cmd::kFileClose2);
        Settle();
        if (frame) frame->Destroy();
        Settle();
      }
  ResetApp();
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace
