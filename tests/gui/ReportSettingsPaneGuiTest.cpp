// The report settings opened as the engineer opens them, with the report shown: the pane
// comes up without a toolkit message (the test program's check fails the test at a
// Gtk-CRITICAL; the sections' lists were allocated at the size of an empty list before their
// page was laid out), and each of its tabs shows its controls whole, each list with all its
// rows, and scrolls over the taller page.
#include <gtk/gtk.h>
#include <gtest/gtest.h>
#include <wx/listbox.h>
#include <wx/notebook.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "../ScratchFolder.h"
#include "GuiTesting.h"
#include "document/MONTAKDoc.h"
#include "input/PropSheet.h"
#include "input/ProtocolDlg.h"
#include "ui/MainFrm.h"

namespace {

wxNotebook* TabsOf(wxWindow& sheet) {
  for (wxWindow* child : sheet.GetChildren())
    if (auto* tabs = dynamic_cast<wxNotebook*>(child)) return tabs;
  return nullptr;
}

// The controls of a page that the page does not show whole (by name), as they stand now.
void ExpectEveryControlWhole(wxWindow& page) {
  const wxRect inside(wxPoint(0, 0), page.GetClientSize());
  for (wxWindow* control : page.GetChildren()) {
    if (!control->IsShown()) continue;
    EXPECT_TRUE(inside.Contains(control->GetRect()))
        << control->GetClassInfo()->GetClassName() << " \"" << control->GetLabel() << "\" at " << control->GetRect().x
        << "," << control->GetRect().y << " " << control->GetRect().width << "x" << control->GetRect().height
        << " on a page of " << inside.width << "x" << inside.height;
  }
}

// The list shows its last row whole, below the rows before it.
void ExpectEveryRowShown(wxListBox& list) {
  auto* scrolled = static_cast<GtkWidget*>(list.GetHandle());
  ASSERT_TRUE(GTK_IS_SCROLLED_WINDOW(scrolled));
  GtkWidget* tree = gtk_bin_get_child(GTK_BIN(scrolled));
  ASSERT_TRUE(GTK_IS_TREE_VIEW(tree));
  ASSERT_GT(list.GetCount(), 1u);
  GtkTreePath* last = gtk_tree_path_new_from_indices(static_cast<int>(list.GetCount()) - 1, -1);
  GdkRectangle row{};
  gtk_tree_view_get_background_area(GTK_TREE_VIEW(tree), last, nullptr, &row);
  gtk_tree_path_free(last);
  EXPECT_GT(row.height, 0);
  EXPECT_LE(row.y + row.height, gtk_widget_get_allocated_height(tree))
      << "list " << list.GetId() << " shows " << gtk_widget_get_allocated_height(tree) << " pixels of "
      << list.GetCount() << " rows of " << row.height;
}

struct PaneRun {
  const char* name;
  int language;
  bool ribbon;
};
void PrintTo(const PaneRun& run, std::ostream* out) { *out << run.name; }

class ReportSettingsPaneGui : public ::testing::TestWithParam<PaneRun> {
protected:
  void TearDown() override {
    if (frame_) {
      if (frame_->GetDocument()) frame_->GetDocument()->SetModifiedFlag(false);
      frame_->Destroy();
    }
    Settle();
    ResetApp();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::filesystem::path folder_ = ScratchPath("report-settings");
  wxWeakRef<CMainFrame> frame_;
};

TEST_P(ReportSettingsPaneGui, OpenWithTheReportShownAndShowEachTabWhole) {
  const PaneRun& run = GetParam();
  std::filesystem::create_directories(folder_);
  ResetApp();
  UseLanguage(run.language);
  // The page's texts (the list rows) from the language file, as a start reads them.
  ASSERT_TRUE(LoadProgramData());
  theApp().Settings.RibbonMode = run.ribbon;
  frame_ = new CMainFrame();
  frame_->AskSave = [](const std::string&) { return static_cast<int>(wxNO); };
  frame_->Reports().ReportFolder = [this] { return folder_.string(); };
  frame_->SetSize(wxSize(1400, 900));
  frame_->Show();
  Settle();
  ASSERT_TRUE(frame_->NewDocument());
  Settle();
  // The report shown: the report category of the ribbon, the report command of the menus.
  if (run.ribbon) {
    frame_->Bars().ShowRibbonCategory(kCategoryInput);
    Settle();
    frame_->Bars().ShowRibbonCategory(kCategoryReport);
  } else {
    ASSERT_TRUE(SendCommand(*frame_, cmd::kReportAdd));
  }
  ASSERT_TRUE(WaitFor([this] { return frame_->Reports().GetReportView() != nullptr; }, 30));
  Settle();

  ASSERT_TRUE(SendCommand(*frame_, cmd::kSettingsReport));
  PropSheet& sheet = frame_->Sheets().m_reportFormatSheet;
  ASSERT_TRUE(WaitFor([&sheet] { return sheet.IsPaneShown() && sheet.GetWindow(); }, 30));
  Settle();

  wxNotebook* tabs = TabsOf(*sheet.GetWindow());
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->GetPageCount(), 2u);
  CPropSheetPane* pane = sheet.GetPane();
  ASSERT_NE(pane, nullptr);
  for (size_t tab = 0; tab < tabs->GetPageCount(); ++tab) {
    SCOPED_TRACE(tabs->GetPageText(tab).utf8_string());
    tabs->SetSelection(tab);
    Settle();
    ASSERT_EQ(sheet.GetActiveIndex(), static_cast<int>(tab));
    wxWindow* page = tabs->GetPage(tab);
    ASSERT_TRUE(page->IsShownOnScreen());
    ExpectEveryControlWhole(*page);
    // The pane scrolls over the whole sheet: a page taller than the pane has a scroll range.
    EXPECT_GE(pane->GetTotalSize().y, sheet.GetWindow()->GetSize().y);
    EXPECT_GE(sheet.GetWindow()->GetSize().y, page->GetBestSize().y);
    SaveWindowPicture(*frame_, std::string("report_settings_") + run.name + "_" + std::to_string(tab) + ".png");
  }
  auto* contents = dynamic_cast<ProtocolPage*>(sheet.GetPage(1));
  ASSERT_NE(contents, nullptr);
  for (int id : {ProtocolPage::kLanguages, ProtocolPage::kTargets}) {
    auto* list = dynamic_cast<wxListBox*>(contents->Control(id));
    ASSERT_NE(list, nullptr);
    ExpectEveryRowShown(*list);
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, ReportSettingsPaneGui,
                         ::testing::Values(PaneRun{"german_ribbon", kLanguageGerman, true},
                                           PaneRun{"english_ribbon", kLanguageEnglish, true},
                                           PaneRun{"german_classic", kLanguageGerman, false}),
                         [](const ::testing::TestParamInfo<PaneRun>& info) { return std::string(info.param.name); });

}  // namespace
