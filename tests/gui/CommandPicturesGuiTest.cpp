// The pictures and tooltips of the bars: every command a toolbar, the ribbon or the
// quick-access bar shows has a picture of its own row, drawn (not blank, not one colour) at
// 1× and 2×, with our own drawing standing in where the icon theme has none; every button
// says what it does; the joint-system galleries offer their systems with their pictures, and
// after a choice the list is closed and the gallery's button shows the chosen system.
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/button.h>
#include <wx/menu.h>
#include <wx/popupwin.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/toolbar.h>
#include <wx/tooltip.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/CommandStrings.h"
#include "app/MONTAK.h"
#include "document/MONTAKDoc.h"
#include "ui/ChildFrm.h"
#include "ui/CommandIds.h"
#include "ui/CommandPictures.h"
#include "ui/MainFrm.h"
#include "ui/MainFrmBars.h"
#include "ui/SystemCommands.h"
#include "GuiTesting.h"

namespace {

// What a picture holds: its opaque share and its distinct colours (of the opaque pixels).
struct PictureContent {
  double opaqueShare = 0.0;
  size_t colours = 0;
};
PictureContent ContentOf(const wxBitmap& bitmap) {
  PictureContent content;
  if (!bitmap.IsOk()) return content;
  const wxImage image = bitmap.ConvertToImage();
  std::set<unsigned long> colours;
  int opaque = 0;
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x) {
      if (image.HasAlpha() && image.GetAlpha(x, y) < 128) continue;
      if (image.HasMask() && image.IsTransparent(x, y)) continue;
      ++opaque;
      colours.insert((static_cast<unsigned long>(image.GetRed(x, y)) << 16) | (image.GetGreen(x, y) << 8) |
                     image.GetBlue(x, y));
    }
  content.opaqueShare = static_cast<double>(opaque) / (image.GetWidth() * image.GetHeight());
  content.colours = colours.size();
  return content;
}

// A picture someone can recognise: drawn over a fair part of its square in several colours
// (a blank, a gradient-free tile or a single glyph in one colour fails).
void ExpectRealPicture(const wxBitmap& bitmap, const wxSize& size, const std::string& what) {
  SCOPED_TRACE(what);
  ASSERT_TRUE(bitmap.IsOk());
  EXPECT_EQ(bitmap.GetSize(), size);
  const PictureContent content = ContentOf(bitmap);
  EXPECT_GE(content.opaqueShare, 0.08);
  EXPECT_GE(content.colours, 3u);
}

bool SamePixels(const wxBitmap& a, const wxBitmap& b) {
  const wxImage x = a.ConvertToImage(), y = b.ConvertToImage();
  if (x.GetSize() != y.GetSize()) return false;
  for (int j = 0; j < x.GetHeight(); ++j)
    for (int i = 0; i < x.GetWidth(); ++i)
      if (x.GetRed(i, j) != y.GetRed(i, j) || x.GetGreen(i, j) != y.GetGreen(i, j) ||
          x.GetBlue(i, j) != y.GetBlue(i, j) || (x.HasAlpha() && x.GetAlpha(i, j) != y.GetAlpha(i, j)))
        return false;
  return true;
}

// A main window in one interface mode and language with a new document.
class CommandPicturesGui : public ::testing::Test {
protected:
  void Open(bool ribbon, int language) {
    previousLog_ = wxLog::SetActiveTarget(&log_);
    ResetApp();
    theApp().LoadSettings();
    UseLanguage(language);
    theApp().Settings.RibbonMode = ribbon;
    // The category names of a run in another language than German (language texts).
    theApp().Texts.resize(200);
    const std::pair<unsigned, const char*> categories[] = {{195, "Member"},   {184, "Input"}, {189, "Calculation report"},
                                                            {186, "Settings"}, {187, "Help"},  {188, "Print preview"}};
    for (const auto& [text, english] : categories) theApp().Texts[text].SetText(english, language);
    frame_ = new CMainFrame();
    frame_->SetSize(1280, 760);
    frame_->Show();
    ASSERT_TRUE(frame_->NewDocument());
    Settle();
  }
  void Close() {
    if (!frame_) return;
    frame_->GetDocument()->SetModifiedFlag(false);
    frame_->Close(true);
    frame_ = nullptr;
    Settle();
    ResetApp();
    ResetResourceSet();
    wxLog::SetActiveTarget(previousLog_);
  }
  void TearDown() override { Close(); }

  // The commands of every button of the bars now made.
  // The toolbars of the main window and of the active document window.
  std::vector<wxToolBar*> Toolbars() const {
    std::vector<wxToolBar*> toolbars = {frame_->Bars().GetMainToolBar(), frame_->Bars().GetQuickAccessBar()};
    if (CChildFrame* child = frame_->GetActiveChildFrame()) {
      toolbars.push_back(child->ZoomToolBar);
      toolbars.push_back(child->ReportToolBar);
    }
    return toolbars;
  }

  std::vector<int> BarCommands() const {
    std::vector<int> commands;
    if (wxRibbonBar* ribbon = frame_->Bars().GetRibbonBar())
      for (wxRibbonButtonBar* bar : RibbonButtonBars(ribbon))
        for (size_t i = 0; i < bar->GetButtonCount(); ++i) commands.push_back(CommandOfWxId(bar->GetItemId(bar->GetItem(i))));
    for (wxToolBar* bar : Toolbars())
      for (size_t i = 0; bar && i < bar->GetToolsCount(); ++i) {
        const wxToolBarToolBase* tool = bar->GetToolByPos(static_cast<int>(i));
        if (!tool->IsSeparator()) commands.push_back(CommandOfWxId(tool->GetId()));
      }
    return commands;
  }

  wxLogStderr log_;
  wxLog* previousLog_ = nullptr;
  CMainFrame* frame_ = nullptr;
};

const char* LanguageName(int language) {
  return language == kLanguageEnglish ? "english" : language == kLanguageCroatian ? "croatian" : "german";
}

}  // namespace

// Every row draws our own picture, and the picture the bars take (the theme's where it has
// one), at the toolbar's and the menu's sizes and at twice them.
TEST(CommandPictures, EveryRowDrawsARealPictureAtOneAndTwoTimesTheScale) {
  for (const CommandPicture* row = CommandPicturesBegin(); row != CommandPicturesEnd(); ++row) {
    const ui::SystemCommand* system = ui::FindSystemCommand(row->command);
    const std::string name =
        std::to_string(row->command) + (system ? " (" + ::testing::PrintToString(system->system) + ")" : "");
    ASSERT_NE(row->draw, nullptr) << name;
    for (const int logical : {16, 24}) {
      for (const int scale : {1, 2}) {
        const wxSize size(logical * scale, logical * scale);
        const std::string at = name + " at " + std::to_string(logical) + " x" + std::to_string(scale);
        ExpectRealPicture(OwnCommandBitmap(row->command, size), size, "own " + at);
        ExpectRealPicture(CommandBitmap(row->command, size), size, "shown " + at);
        ExpectRealPicture(CommandBitmapBundle(row->command, wxSize(logical, logical)).GetBitmap(size), size,
                          "bundle " + at);
      }
    }
  }
  // A command without a row has no picture at all (no stand-in tile).
  EXPECT_EQ(FindCommandPicture(cmd::kAppExit), nullptr);
  EXPECT_EQ(ContentOf(CommandBitmap(cmd::kAppExit, wxSize(24, 24))).opaqueShare, 0.0);
}

// The seven joint systems look like their joints: seven different pictures, none of them the
// neutral picture of its gallery.
TEST(CommandPictures, JointSystemsHaveSevenDifferentPictures) {
  const wxSize size(24, 24);
  for (const ui::SystemCommand& a : ui::kSystemCommands) {
    const wxBitmap picture = OwnCommandBitmap(a.command, size);
    EXPECT_FALSE(SamePixels(picture, OwnCommandBitmap(a.gallery, size))) << a.command;
    for (const ui::SystemCommand& b : ui::kSystemCommands)
      if (a.command < b.command) {
        EXPECT_FALSE(SamePixels(picture, OwnCommandBitmap(b.command, size))) << a.command << " " << b.command;
      }
  }
}

// Every picture on one sheet to look at ("command-pictures.png" in the pictures folder): a
// row per command, our own at 16, 24 and 48 pixels, then the one shown at the same sizes.
TEST(CommandPictures, SheetOfEveryPicture) {
  const int rows = static_cast<int>(CommandPicturesEnd() - CommandPicturesBegin());
  const int sizes[] = {16, 24, 48};
  wxBitmap sheet(6 * 56, rows * 52);
  {
    wxMemoryDC dc(sheet);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    int y = 0;
    for (const CommandPicture* row = CommandPicturesBegin(); row != CommandPicturesEnd(); ++row, y += 52)
      for (int i = 0; i < 6; ++i) {
        const wxSize size(sizes[i % 3], sizes[i % 3]);
        dc.DrawBitmap(i < 3 ? OwnCommandBitmap(row->command, size) : CommandBitmap(row->command, size), i * 56, y, true);
      }
  }
  std::filesystem::create_directories(MONTAK_PICTURE_FOLDER);
  EXPECT_TRUE(sheet.SaveFile(std::string(MONTAK_PICTURE_FOLDER) + "/command-pictures.png", wxBITMAP_TYPE_PNG));
}

// In each language and both interfaces: every button of the bars has its picture's row and a
// tooltip, every ribbon panel a picture for when it is folded; the window's picture is left in
// the pictures folder ("bars-<language>-<ribbon|classic>.png").
TEST_F(CommandPicturesGui, EveryButtonHasAPictureAndATooltipInEachLanguage) {
  for (const int language : {kLanguageGerman, kLanguageEnglish, kLanguageCroatian})
    for (const bool ribbon : {true, false}) {
      const std::string name = std::string(LanguageName(language)) + (ribbon ? "-ribbon" : "-classic");
      SCOPED_TRACE(name);
      Open(ribbon, language);
      // Every category, as the engineer reaches them: they are made when first shown.
      if (wxRibbonBar* bar = frame_->Bars().GetRibbonBar())
        for (size_t page = 0; page < bar->GetPageCount(); ++page) MakeRibbonPage(*bar, page);
      const std::vector<int> commands = BarCommands();
      EXPECT_GE(commands.size(), ribbon ? 50u : 35u);
      for (int command : commands) EXPECT_NE(FindCommandPicture(command), nullptr) << command;
      // Toolbars: the title as tooltip.
      for (wxToolBar* bar : Toolbars())
        for (size_t i = 0; bar && i < bar->GetToolsCount(); ++i) {
          const wxToolBarToolBase* tool = bar->GetToolByPos(static_cast<int>(i));
          if (!tool->IsSeparator()) {
            EXPECT_FALSE(tool->GetShortHelp().empty()) << CommandOfWxId(tool->GetId());
          }
        }
      if (wxRibbonBar* bar = frame_->Bars().GetRibbonBar()) {
        // Each button shows its tooltip when the mouse is over it: the command's prompt.
        const CommandStrings& strings = InterfaceStrings();
        int hovered = 0;
        for (size_t p = 0; p + 1 < bar->GetPageCount(); ++p) {
          bar->SetActivePage(p);
          Settle();
          for (wxRibbonButtonBar* buttons : RibbonButtonBars(bar->GetPage(static_cast<int>(p)))) {
            auto* panel = dynamic_cast<wxRibbonPanel*>(buttons->GetParent());
            ASSERT_NE(panel, nullptr);
            ExpectRealPicture(panel->GetMinimisedIcon(), panel->GetMinimisedIcon().GetSize(),
                              "folded panel " + panel->GetLabel().utf8_string());
            if (!buttons->IsShownOnScreen()) continue;
            for (size_t i = 0; i < buttons->GetButtonCount(); ++i) {
              const int id = buttons->GetItemId(buttons->GetItem(i));
              const wxRect rect = buttons->GetItemRect(id);
              if (rect.IsEmpty()) continue;
              wxMouseEvent move(wxEVT_MOTION);
              move.SetPosition(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
              move.SetEventObject(buttons);
              buttons->GetEventHandler()->ProcessEvent(move);
              wxToolTip* tip = buttons->GetToolTip();
              ASSERT_NE(tip, nullptr) << CommandOfWxId(id);
              std::string expected = strings.GetPrompt(CommandOfWxId(id));
              if (expected.empty()) expected = strings.GetRibbonLabel(CommandOfWxId(id)).value_or("");
              EXPECT_FALSE(expected.empty()) << CommandOfWxId(id);
              EXPECT_EQ(tip->GetTip().utf8_string(), expected) << CommandOfWxId(id);
              ++hovered;
            }
            wxMouseEvent leave(wxEVT_LEAVE_WINDOW);
            leave.SetEventObject(buttons);
            buttons->GetEventHandler()->ProcessEvent(leave);
          }
        }
        EXPECT_GE(hovered, 40);
        bar->SetActivePage(static_cast<size_t>(kCategoryInput - 1));
      }
      Settle();
      SaveWindowPicture(*frame_, "bars-" + name + ".png");
      Close();
    }
}

// A gallery lists its systems with their pictures, each under the one name the system has
// (the dialog bar's list, the drawing's header); choosing one closes the list, selects the
// system, and the gallery's button shows it while the other galleries show their own picture.
TEST_F(CommandPicturesGui, ChoosingFromAGalleryClosesItAndItsButtonShowsTheSystem) {
  Open(true, kLanguageGerman);
  theApp().LoadLanguageFile();
  ASSERT_FALSE(theApp().GetText(42).empty());
  wxRibbonBar* ribbon = frame_->Bars().GetRibbonBar();
  ASSERT_NE(ribbon, nullptr);
  for (int index = kSystemCount - 1; index >= 0; --index) {
    const ui::SystemCommand& system = ui::kSystemCommands[index];
    SCOPED_TRACE(::testing::PrintToString(system.system));
    wxRibbonButtonBar* bar = FindRibbonButtonBar(ribbon, system.gallery);
    ASSERT_NE(bar, nullptr);
    wxRibbonButtonBarEvent click(wxEVT_RIBBONBUTTONBAR_CLICKED, WxCommandId(system.gallery), bar);
    click.SetEventObject(bar);
    ribbon->GetEventHandler()->ProcessEvent(click);
    // The open list: a window under the button with a picture button per system of the gallery.
    wxPopupTransientWindow* list = nullptr;
    for (wxWindow* child : bar->GetChildren())
      if (auto* popup = dynamic_cast<wxPopupTransientWindow*>(child); popup && popup->IsShown()) list = popup;
    ASSERT_NE(list, nullptr);
    std::vector<std::string> labels;
    wxButton* choice = nullptr;
    const auto nameOf = [](const ui::SystemCommand& row) { return theApp().GetText(FindJointSystem(row.system)->nameText); };
    const std::string wanted = nameOf(system);
    EXPECT_FALSE(wanted.empty());  // the language file has the row's name
    for (wxWindow* panel : list->GetChildren())
      for (wxWindow* child : panel->GetChildren())
        if (auto* button = dynamic_cast<wxButton*>(child)) {
          labels.push_back(button->GetLabel().utf8_string());
          ExpectRealPicture(button->GetBitmap(), button->GetBitmap().GetSize(), labels.back());
          if (labels.back() == wanted) choice = button;
        }
    std::vector<std::string> expected;
    for (const ui::SystemCommand& row : ui::kSystemCommands)
      if (row.gallery == system.gallery) expected.push_back(nameOf(row));
    EXPECT_EQ(labels, expected);
    ASSERT_NE(choice, nullptr);
    // The user chooses the system: the list closes and the system is the document's.
    wxCommandEvent press(wxEVT_BUTTON, choice->GetId());
    press.SetEventObject(choice);
    choice->GetEventHandler()->ProcessEvent(press);
    EXPECT_FALSE(list->IsShown());
    Settle();
    EXPECT_EQ(frame_->GetDocument()->GetSelSystem(), system.system);
    for (const int gallery : ui::kSystemGalleries)
      EXPECT_EQ(frame_->Systems().GetGalleryPicture(gallery), gallery == system.gallery ? system.command : gallery) << gallery;
  }
  Settle();
  SaveWindowPicture(*frame_, "ribbon-gallery-chosen.png");
}
