// The small editors (company header, password), the empty property page, the host of an
// embedded sheet, and the look colour and picture rules of the language dialog and splash.
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include "app/LookColor.h"
#include "ui/DlgEx.h"
#include "ui/EditTextDlg.h"
#include "ui/EmptyPropPage.h"
#include "ui/IntroDlg.h"
#include "ui/LanguageDlg.h"
#include "ui/LeftBarDlg.h"
#include "ui/PwdDlg.h"
#include "GuiTesting.h"

namespace {

constexpr int kAdminMode = 1126;


wxColour LookColour(int look) {
  const ColorRef c = LookColorOf(look, 0);
  return wxColour(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

class SmallEditorsGui : public EnglishClassicFrameTest {
protected:
  void TearDown() override {
    EditTextDlg::RunModal = [](wxDialog& dialog) { return dialog.ShowModal(); };
    PwdDlg::RunModal = [](wxDialog& dialog) { return dialog.ShowModal(); };
    EnglishClassicFrameTest::TearDown();
  }
  MessageRecorder messages_;
};

// Company header (32981): the editor shows text 190 as title, text 191 with ":" as prompt and
// the stored header; OK stores the edited line, Cancel nothing. The edit takes 250
// characters at most.
TEST_F(SmallEditorsGui, CompanyHeaderEditsOneLine) {
  theApp().Settings.CompanyHeader = "Alt GmbH";
  int runs = 0;
  EditTextDlg::RunModal = [&](wxDialog& dialog) {
    ++runs;
    dialog.Show();
    Settle();
    // Text 190 as title; without language texts the caption stays.
    const std::string title = theApp().GetText(190);
    EXPECT_EQ(dialog.GetTitle().utf8_string(), title.empty() ? std::string("Edit") : title);
    EXPECT_EQ(static_cast<wxStaticText*>(dialog.FindWindow(1150))->GetLabel().utf8_string(),
              theApp().GetText(191) + ":");
    EXPECT_EQ(Edit(dialog, 1112).GetValue(), "Alt GmbH");
    EXPECT_EQ(dialog.GetBackgroundColour(), CDlgEx::LookBackground());
    SaveWindowPicture(dialog, "edit-text.png");
    // Typing stops at 250 characters.
    Edit(dialog, 1112).SetValue(wxString(250, 'x'));
    Edit(dialog, 1112).AppendText("y");
    Press(dialog, wxID_OK);
    EXPECT_FALSE(dialog.IsShown());
    return static_cast<int>(wxID_OK);
  };
  ASSERT_TRUE(SendCommand(*frame_, cmd::kCompanyHeader));
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(theApp().Settings.CompanyHeader, std::string(250, 'x'));

  EditTextDlg::RunModal = [&](wxDialog& dialog) {
    dialog.Show();
    Settle();
    Edit(dialog, 1112).SetValue("Verworfen");
    Press(dialog, wxID_CANCEL);
    return static_cast<int>(wxID_CANCEL);
  };
  ASSERT_TRUE(SendCommand(*frame_, cmd::kCompanyHeader));
  EXPECT_EQ(theApp().Settings.CompanyHeader, std::string(250, 'x'));
}

// Without a title the resource's caption stays: "Bearbeiten" in German, "Edit" in English.
TEST_F(SmallEditorsGui, EditTextWithoutTitleKeepsTheCaption) {
  const std::pair<int, const char*> rows[] = {{kLanguageEnglish, "Edit"}, {kLanguageGerman, "Bearbeiten"}};
  for (const auto& [language, caption] : rows) {
    SCOPED_TRACE(caption);
    UseLanguage(language);
    EditTextDlg dialog(frame_);
    dialog.Prompt = "Eingabe";
    dialog.TransferDataToWindow();
    EXPECT_EQ(dialog.GetTitle(), caption);
    EXPECT_EQ(dialog.FindWindow(wxID_CANCEL)->GetLabel(), language == kLanguageEnglish ? "&Cancel" : "Ab&brechen");
  }
}

// Administrator mode (1126): the password dialog hides what is typed; "840527" switches the
// mode on, another text off, each with its message; Cancel changes nothing.
TEST_F(SmallEditorsGui, PasswordDialogSwitchesAdministratorMode) {
  struct Case {
    const char* name;
    const char* typed;
    int result;
    bool before, after;
    std::vector<std::string> infos;
  };
  const Case cases[] = {
      {"right", "840527", wxID_OK, false, true, {"Kennwort ist richtig. Administratormodus ist eingeschaltet."}},
      {"wrong", "840528", wxID_OK, true, false, {"Kennwort ist falsch. Administratormodus ist ausgeschaltet."}},
      {"cancelled", "840528", wxID_CANCEL, true, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages_.infos.clear();
    theApp().AdminMode = c.before;
    PwdDlg::RunModal = [&](wxDialog& dialog) {
      dialog.Show();
      Settle();
      EXPECT_TRUE(Edit(dialog, 1127).HasFlag(wxTE_PASSWORD));
      EXPECT_EQ(dialog.GetTitle(), "Password:");
      if (c.result == wxID_OK) SaveWindowPicture(dialog, "password.png");
      Edit(dialog, 1127).SetValue(c.typed);
      Press(dialog, c.result);
      EXPECT_FALSE(dialog.IsShown());
      return c.result;
    };
    ASSERT_TRUE(SendCommand(*frame_, kAdminMode));
    EXPECT_EQ(theApp().AdminMode, c.after);
    EXPECT_EQ(messages_.infos, c.infos);
  }
}

// The frame keeps an empty page: title " ", a window without controls; the English
// resources have no page 406, so there it has no window (and no message).
TEST_F(SmallEditorsGui, FrameKeepsAnEmptyPage) {
  ASSERT_NE(frame_->m_pEmptyPage, nullptr);
  EXPECT_EQ(frame_->m_pEmptyPage->GetTitle(), " ");
  EXPECT_EQ(frame_->m_pEmptyPage->CreateWindow(frame_), nullptr);
  UseLanguage(kLanguageGerman);
  wxWindow* window = frame_->m_pEmptyPage->CreateWindow(frame_);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->GetChildren().empty());
  window->Destroy();
}

// A page of a test sheet: a panel with one label.
class LabelPage : public CPropPage {
public:
  explicit LabelPage(const char* title) : CPropPage(nullptr), title_(title) {}
  wxWindow* CreateWindow(wxWindow* parent) override {
    auto* panel = new wxPanel(parent);
    new wxStaticText(panel, wxID_ANY, title_, wxPoint(10, 10));
    return panel;
  }
  wxString GetTitle() const override { return title_; }

private:
  wxString title_;
};

// The sheet host: the notebook takes the place of the hidden frame 1136, every page window
// exists, every page was active once and the page active before is active again; with the
// parent as host the place moves by the host's position. Without pages nothing is made.
TEST(LeftBarDlgGui, EmbedsTheSheetOnItsPlaceholder) {
  auto* top = new wxFrame(nullptr, wxID_ANY, "host", wxDefaultPosition, wxSize(900, 700));
  auto* host = new wxPanel(top);  // the frame would stretch its only child
  auto* bar = new LeftBarDlg(host);
  bar->Move(20, 30);
  top->Show();
  Settle();
  EXPECT_FALSE(bar->EmbedSheet());  // no sheet
  EXPECT_EQ(bar->GetSheetWindow(), nullptr);

  LabelPage first("Eins"), second("Zwei"), third("Drei");
  bar->SetSheet({&first, &second, &third}, 1);
  ASSERT_TRUE(bar->EmbedSheet());
  wxNotebook* sheet = bar->GetSheetWindow();
  ASSERT_NE(sheet, nullptr);
  const wxRect place = bar->FindWindow(1136)->GetRect();
  EXPECT_EQ(sheet->GetParent(), bar);
  EXPECT_EQ(sheet->GetRect(), place);
  EXPECT_EQ(bar->GetPageWindows().size(), 3u);
  EXPECT_EQ(sheet->GetPageCount(), 3u);
  EXPECT_EQ(sheet->GetSelection(), 1);
  EXPECT_EQ(bar->GetActivations(), 4);  // three pages once, then the one before
  SaveWindowPicture(*top, "left-bar.png");

  ASSERT_TRUE(bar->EmbedSheetInParent());
  sheet = bar->GetSheetWindow();
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->GetParent(), host);
  EXPECT_EQ(sheet->GetRect(), wxRect(place.x + 20, place.y + 30, place.width, place.height));
  top->Destroy();
  Settle();
}

// The language dialog is painted in the look's colour.
TEST(LookColourGui, LanguageDialogHasTheLookBackground) {
  ResetApp();
  theApp().Settings.ApplicationLook = 364;
  CLanguageDlg dialog(nullptr, true, 1);
  EXPECT_EQ(dialog.GetBackgroundColour(), LookColour(364));
  dialog.Show();
  SaveWindowPicture(dialog, "language-dialog.png");
  ResetApp();
}

// The splash shows the shipped picture of the interface language on the look's colour.
TEST(SplashPictureGui, SplashShowsThePicture) {
  ResetApp();
  theApp().Settings.ApplicationLook = 361;
  auto* frame = new CMainFrame();
  frame->ShowSplash();
  wxWeakRef<IntroDlg> splash = frame->GetSplash();
  ASSERT_TRUE(splash);
  EXPECT_TRUE(splash->HasPicture());
  EXPECT_TRUE(splash->IsShown());
  EXPECT_EQ(splash->GetChildren().front()->GetBackgroundColour(), LookColour(361));
  SaveWindowPicture(*splash, "splash.png");
  frame->Close(true);
  Settle();
  EXPECT_FALSE(splash);
  ResetApp();
}

// A splash picture that cannot be loaded: no splash, the hidden main window shows at once,
// nothing is reported.
TEST(SplashPictureGui, MissingPictureShowsTheMainWindowAtOnce) {
  ResetApp();
  MessageRecorder messages;
  theApp().Settings.SetBigLogoPath("/nonexistent/splash.jpg");
  auto* frame = new CMainFrame();
  ASSERT_FALSE(frame->IsShown());
  frame->ShowSplash();
  EXPECT_EQ(frame->GetSplash(), nullptr);
  EXPECT_TRUE(frame->IsShown());
  Settle();
  EXPECT_TRUE(messages.warnings.empty());
  theApp().Settings.SetBigLogoPath("");  // closing stores the settings
  frame->Close(true);
  Settle();
  ResetApp();
}

}  // namespace
