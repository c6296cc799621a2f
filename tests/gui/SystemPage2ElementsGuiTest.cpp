// The element part on the input sheet's system page: showing the page runs the design (design
// time, the list's columns); every accepted value runs it again; h typed with Enter is stored.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/MONTAK.h"
#include "base/Messages.h"
#include "base/TextFile.h"
#include "inputrules/ElementChoice.h"
#include "document/MONTAKDoc.h"
#include "input/PropSheet.h"
#include "input/SystemPage2.h"
#include "model/Joint.h"
#include "ui/MainFrm.h"
#include "GuiTesting.h"

namespace {

TEST(SystemPage2Elements, ThePageRunsTheDesignAndStoresTheAnchorage) {
  ResetApp();
  theApp().Settings.RibbonMode = false;
  theApp().DecimalSeparator = '.';
  auto* frame = new CMainFrame();
  frame->SetSize(1280, 900);
  frame->Show();
  ASSERT_TRUE(frame->NewDocument());
  Settle();
  theApp().LastDesignTime = -1.0;
  frame->Systems().SelectJointSystem(kWSC, SystemSelection::kView);
  frame->ShowInputSheet();
  Settle();
  SystemPage2* page = frame->Sheets().m_pSystemPage.get();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->GetWindow(), nullptr);
  EXPECT_GE(theApp().LastDesignTime, 0.0);
  auto* list = dynamic_cast<wxListCtrl*>(page->GetWindow()->FindWindow(1044));
  ASSERT_NE(list, nullptr);
  EXPECT_GE(list->GetColumnCount(), 8);
  CJoint& joint = *frame->GetDocument()->GetCurrentJoint();
  // An accepted B2 runs the design again.
  theApp().LastDesignTime = -1.0;
  auto* b2 = dynamic_cast<wxTextCtrl*>(page->GetWindow()->FindWindow(1026));
  ASSERT_NE(b2, nullptr);
  b2->ChangeValue("300");
  wxCommandEvent enterB2(wxEVT_TEXT_ENTER, 1026);
  enterB2.SetEventObject(b2);
  b2->GetEventHandler()->ProcessEvent(enterB2);
  EXPECT_NEAR(joint.B2, 0.3, 1e-9);
  EXPECT_GE(theApp().LastDesignTime, 0.0);
  frame->GetDocument()->SetModifiedFlag(false);
  auto* h = dynamic_cast<wxTextCtrl*>(page->GetWindow()->FindWindow(1048));
  ASSERT_NE(h, nullptr);
  const LengthLimits limits = GetElementLengthLimits(joint, ElementLength::kAnchorage);
  const double wanted = std::max(limits.lo, std::min(limits.hi, 0.15));
  const bool changes = std::abs(joint.Element.hist - wanted) >= 1e-9;
  h->ChangeValue("150");
  wxCommandEvent enter(wxEVT_TEXT_ENTER, 1048);
  enter.SetEventObject(h);
  h->GetEventHandler()->ProcessEvent(enter);
  EXPECT_NEAR(joint.Element.hist, wanted, 1e-9);
  EXPECT_EQ(frame->GetDocument()->IsModified(), changes);
  frame->GetDocument()->SetModifiedFlag(false);
  frame->Close(true);
  Settle();
  ResetApp();
}

// The program's language texts as shipped (the result list's headings).
void LoadShippedTexts() {
  theApp().Texts.clear();
  const char* const files[] = {"language.en.txt", "language.de.txt", "language.hr.txt"};
  for (int column = 0; column < 3; ++column) {
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(std::filesystem::path(MONTAK_SOURCE_DIR) / "language" / files[column], bytes));
    const std::string text = DecodeUtf16LE(bytes);
    theApp().ReadLanguageLines(std::string_view(text).substr(text.find('\n') + 1), column);
  }
}

// Shown controls of the page whose rows overlap the control's, other than itself.
std::vector<wxWindow*> RowNeighbours(wxWindow& page, wxWindow& control) {
  const wxRect rect(control.GetScreenPosition(), control.GetSize());
  std::vector<wxWindow*> found;
  std::function<void(wxWindow&)> walk = [&](wxWindow& parent) {
    for (wxWindow* child : parent.GetChildren()) {
      if (!child->IsShown()) continue;
      const wxRect other(child->GetScreenPosition(), child->GetSize());
      if (child != &control && other.GetHeight() > 0 && other.GetTop() < rect.GetBottom() &&
          rect.GetTop() < other.GetBottom())
        found.push_back(child);
      walk(*child);
    }
  };
  walk(page);
  return found;
}

// The element part as an engineer reads it, in both languages and interfaces: the three
// element boxes are labelled, every shown column of the result list is as wide as its
// heading and cells, the element count is there from the first showing, and the sign
// pictogram shares its line with the forces it explains.
TEST(SystemPage2Elements, TheElementPartReadsWhole) {
  const struct {
    const char* name;
    int language;
    bool ribbon;
    const char* picture;
  } cases[] = {
      {"German classic", kLanguageGerman, false, "system-page-german-classic"},
      {"English ribbon", kLanguageEnglish, true, "system-page-english-ribbon"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetApp();
    UseLanguage(c.language);
    LoadShippedTexts();
    theApp().Settings.RibbonMode = c.ribbon;
    theApp().DecimalSeparator = c.language == kLanguageEnglish ? '.' : ',';
    const std::filesystem::path root = MONTAK_SOURCE_DIR;
    theApp().LoadMaterials(root / "material" / "material.txt");
    theApp().LoadElementCatalog(root / "section" / "montak.txt");
    wxWeakRef<CMainFrame> frame = new CMainFrame();
    frame->SetSize(1280, 900);
    frame->Show();
    ASSERT_TRUE(frame->NewDocument());
    frame->Systems().SelectJointSystem(kWWA, SystemSelection::kView);  // wall–wall a: the sign pictogram is enabled
    frame->ShowInputSheet();
    Settle();
    SystemPage2* page = frame->Sheets().m_pSystemPage.get();
    ASSERT_NE(page, nullptr);
    wxWindow* window = page->GetWindow();
    ASSERT_NE(window, nullptr);

    for (int id : {1045, 1056, 1057}) {
      SCOPED_TRACE(id);
      wxWindow* box = window->FindWindow(id);
      ASSERT_NE(box, nullptr);
      bool labelled = false;
      for (wxWindow* other : RowNeighbours(*window, *box))
        if (auto* label = dynamic_cast<wxStaticText*>(other))
          labelled = labelled || (!label->GetLabel().empty() && label->GetScreenPosition().x < box->GetScreenPosition().x);
      EXPECT_TRUE(labelled);
    }

    auto* list = dynamic_cast<wxListCtrl*>(window->FindWindow(1044));
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->GetItemCount(), 0);
    for (int column = 0; column < list->GetColumnCount(); ++column) {
      wxListItem item;
      item.SetMask(wxLIST_MASK_TEXT);
      ASSERT_TRUE(list->GetColumn(column, item));
      if (item.GetText().empty()) continue;  // the hidden column
      SCOPED_TRACE(item.GetText().utf8_string());
      int needed = list->GetTextExtent(item.GetText()).x;
      for (long row = 0; row < list->GetItemCount(); ++row)
        needed = std::max(needed, list->GetTextExtent(list->GetItemText(row, column)).x);
      EXPECT_GE(list->GetColumnWidth(column), needed + 8);
    }

    auto* count = dynamic_cast<wxStaticText*>(window->FindWindow(1113));
    ASSERT_NE(count, nullptr);
    EXPECT_FALSE(count->GetLabel().empty());
    EXPECT_TRUE(count->IsShown());
    EXPECT_GE(count->GetSize().x, count->GetTextExtent(count->GetLabel()).x);

    wxWindow* sign = window->FindWindow(1112);
    ASSERT_NE(sign, nullptr);
    if (sign->IsShown()) {
      EXPECT_FALSE(RowNeighbours(*window, *sign).empty());
    }

    SaveWindowPicture(*frame, std::string(c.picture) + ".png");
    // The element part with the result list, scrolled into the pane.
    CPropSheetPane* pane = frame->Sheets().m_inputSheet.GetPane();
    ASSERT_NE(pane, nullptr);
    pane->ScrollToPosition(wxPoint(0, window->FindWindow(1045)->GetPosition().y));
    Settle();
    SaveWindowPicture(*frame, std::string(c.picture) + "-list.png");
    frame->GetDocument()->SetModifiedFlag(false);
    frame->Close(true);
    Settle();
  }
  ResetApp();
}

}  // namespace
