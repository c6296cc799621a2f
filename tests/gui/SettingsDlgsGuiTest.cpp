// The view, analysis and file settings on both roads (classic modal, ribbon pane) and the
// program's message box.
#include <gtest/gtest.h>
#include <wx/aui/framemanager.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/SavePath.h"
#include "app/SettingsChoices.h"
#include "base/TextFile.h"
#include "document/MONTAKDoc.h"
#include "input/DockScrollPane.h"
#include "model/JointSystems.h"
#include "ui/MessageDlg.h"
#include "ui/SettingsDlgs.h"
#include "ui/WxMessageSink.h"
#include "GuiTesting.h"
#include "OwnMessageBox.h"
#include "RealInput.h"
#include "../ScratchFolder.h"
#include "RequiredJoint.h"

namespace {

wxCheckBox& Box(wxWindow& window, int id) { return *static_cast<wxCheckBox*>(window.FindWindow(id)); }

std::string EditText(wxWindow& window, int id) {
  auto* edit = dynamic_cast<wxTextCtrl*>(window.FindWindow(id));
  return edit ? edit->GetValue().utf8_string() : "(none)";
}

bool PaneShown(CMainFrame& frame, CDlgEx& dialog) {
  return dialog.GetHostingPane() && frame.GetAuiManager().GetPane(dialog.GetHostingPane()).IsShown();
}

// The answers the tests put in the dialogs' hooks; the real ones are back when the test ends.
class SettingsDlgsGui : public EnglishClassicFrameTest {
protected:
  void TearDown() override {
    SettingsDlg::RunModal = runModal_;
    MessageDlg::RunModal = messageRun_;
    FileSettingsDlg::ChooseFile = chooseFile_;
    ViewSettingsDlg::ChooseColour = chooseColour_;
    EnglishClassicFrameTest::TearDown();
  }
  MessageRecorder messages_;

private:
  const decltype(SettingsDlg::RunModal) runModal_ = SettingsDlg::RunModal;
  const decltype(MessageDlg::RunModal) messageRun_ = MessageDlg::RunModal;
  const decltype(FileSettingsDlg::ChooseFile) chooseFile_ = FileSettingsDlg::ChooseFile;
  const decltype(ViewSettingsDlg::ChooseColour) chooseColour_ = ViewSettingsDlg::ChooseColour;
};

// Classic: the dialog shows the settings; ribbons switched on, OK, the restart declined: the
// switch is stored for the next start, this run stays classic, and the document is marked
// modified. Cancel stores nothing.
TEST_F(SettingsDlgsGui, ClassicViewSettingsOkAndCancel) {
  theApp().View.DoubleBuffer = true;
  theApp().View.CS = true;
  doc_->SetModifiedFlag(false);
  int runs = 0;
  SettingsDlg::RunModal = [&](wxDialog& dialog) {
    ++runs;
    dialog.Show();
    Settle();
    EXPECT_EQ(dialog.GetTitle(), "View Settings");
    EXPECT_FALSE(Box(dialog, WxCommandId(32901)).GetValue());
    EXPECT_TRUE(Box(dialog, 1082).GetValue());
    SaveWindowPicture(dialog, "view-settings-classic.png");
    Box(dialog, WxCommandId(32901)).SetValue(true);
    Box(dialog, 1082).SetValue(false);
    Press(dialog, wxID_OK);
    return static_cast<int>(wxID_OK);
  };
  ASSERT_TRUE(SendCommand(*frame_, cmd::kSettingsApplication));
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(messages_.questions, std::vector<std::string>{theApp().GetText(192)});
  EXPECT_FALSE(theApp().Settings.RibbonMode);
  EXPECT_TRUE(theApp().Settings.GetStoredRibbonMode());
  EXPECT_FALSE(theApp().View.DoubleBuffer);
  EXPECT_TRUE(doc_->IsModified());

  doc_->SetModifiedFlag(false);
  SettingsDlg::RunModal = [&](wxDialog& dialog) {
    Box(dialog, 1082).SetValue(true);
    Box(dialog, 1461).SetValue(false);
    Press(dialog, wxID_CANCEL);
    return static_cast<int>(wxID_CANCEL);
  };
  ASSERT_TRUE(SendCommand(*frame_, cmd::kSettingsApplication));
  EXPECT_FALSE(theApp().View.DoubleBuffer);
  EXPECT_TRUE(theApp().View.CS);
  EXPECT_EQ(messages_.questions.size(), 1u);
  EXPECT_FALSE(doc_->IsModified());
}

// Classic analysis settings: Default sets exactly one on and all off; OK stores both in the
// document, which they belong to: it is modified and designs every joint once; Cancel
// stores nothing.
TEST_F(SettingsDlgsGui, ClassicAnalysisSettingsDefaultOkAndCancel) {
  doc_->Project.DesignOneElement = false;
  doc_->Project.DesignAllElements = true;
  doc_->SetModifiedFlag(false);
  SettingsDlg::RunModal = [&](wxDialog& dialog) {
    dialog.Show();
    Settle();
    EXPECT_FALSE(Box(dialog, 1064).GetValue());
    EXPECT_TRUE(Box(dialog, 1135).GetValue());
    SaveWindowPicture(dialog, "analysis-settings-classic.png");
    Press(dialog, wxID_CANCEL);
    return static_cast<int>(wxID_CANCEL);
  };
  ASSERT_TRUE(SendCommand(*frame_, cmd::kSettingsAnalysis));
  EXPECT_FALSE(doc_->Project.DesignOneElement);
  EXPECT_TRUE(doc_->Project.DesignAllElements);
  EXPECT_FALSE(doc_->IsModified());

  SettingsDlg::RunModal = [&](wxDialog& dialog) {
    Press(dialog, 1028);
    EXPECT_TRUE(Box(dialog, 1064).GetValue());
    EXPECT_FALSE(Box(dialog, 1135).GetValue());
    Press(dialog, wxID_OK);
    return static_cast<int>(wxID_OK);
  };
  const int designsBefore = doc_->GetDesignRunCount();
  ASSERT_TRUE(SendCommand(*frame_, cmd::kSettingsAnalysis));
  EXPECT_TRUE(doc_->Project.DesignOneElement);
  EXPECT_FALSE(doc_->Project.DesignAllElements);
  EXPECT_TRUE(doc_->IsModified());
  RequireJointOfEverySystem(*doc_);
  constexpr int kJointsPerRun = kSystemCount;
  EXPECT_EQ(doc_->GetDesignRunCount(), designsBefore + kJointsPerRun);
  EXPECT_TRUE(messages_.questions.empty());
}

// Ribbon: each command makes the dialog anew in a pane; Default leaves direct input, OK
// applies and closes the pane, marking the document modified; Cancel closes it.
TEST_F(SettingsDlgsGui, RibbonViewAndAnalysisPanes) {
  theApp().Settings.RibbonMode = true;
  theApp().View.DirectInput = false;
  theApp().View.CS = true;
  theApp().View.BackGroundColor = 0x123456;
  ASSERT_TRUE(SendCommand(*frame_, cmd::kSettingsApplication));
  Settle();
  wxWeakRef<wxWindow> first = frame_->Dialogs().m_viewSettingsDlg;
  ASSERT_TRUE(first);
  ASSERT_TRUE(SendCommand(*frame_, cmd::kSettingsApplication));
  Settle();
  EXPECT_FALSE(first);  // the earlier window went with its pane
  auto* view = dynamic_cast<ViewSettingsDlg*>(frame_->Dialogs().m_viewSettingsDlg.get());
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(PaneShown(*frame_, *view));
  SaveWindowPicture(*view->GetHostingPane(), "view-settings-ribbon.png");
  EXPECT_TRUE(Box(*view, WxCommandId(32901)).GetValue());
  Press(*view, 1028);
  EXPECT_FALSE(Box(*view, WxCommandId(33020)).GetValue());  // direct input kept
  EXPECT_FALSE(Box(*view, 1461).GetValue());
  EXPECT_EQ(view->Choice.BackGroundColor, 0xFFFFFFu);
  doc_->SetModifiedFlag(false);
  Press(*view, wxID_OK);
  EXPECT_FALSE(theApp().View.CS);
  EXPECT_FALSE(theApp().View.DirectInput);
  EXPECT_EQ(theApp().View.BackGroundColor, 0xFFFFFFu);
  EXPECT_TRUE(messages_.questions.empty());  // ribbons on as loaded
  EXPECT_TRUE(doc_->IsModified());
  EXPECT_FALSE(PaneShown(*frame_, *view));

  doc_->Project.DesignOneElement = false;
  ASSERT_TRUE(SendCommand(*frame_, cmd::kSettingsAnalysis));
  Settle();
  auto* analysis = dynamic_cast<AnalysisSettingsDlg*>(frame_->Dialogs().m_analysisSettingsDlg.get());
  ASSERT_NE(analysis, nullptr);
  SaveWindowPicture(*analysis->GetHostingPane(), "analysis-settings-ribbon.png");
  Box(*analysis, 1064).SetValue(true);
  Press(*analysis, wxID_CANCEL);
  EXPECT_FALSE(doc_->Project.DesignOneElement);
  EXPECT_FALSE(PaneShown(*frame_, *analysis));
}

// Ribbon: the background colour comes from the colour dialog; switching the ribbons off
// asks the restart question in the program's message box (text 192, Yes and No); No keeps
// this run's interface and stores the switch for the next start.
TEST_F(SettingsDlgsGui, RibbonSwitchedOffAsksForTheRestart) {
  WxMessageSink boxes;
  SetMessageSink(&boxes);
  theApp().Settings.RibbonMode = true;
  std::string asked;
  MessageButtons shown;
  MessageDlg::RunModal = [&](MessageDlg& dialog) {
    auto* label = dynamic_cast<wxStaticText*>(dialog.FindWindow(1132));
    asked = label ? label->GetLabel().utf8_string() : "";
    shown = {dialog.FindWindow(wxID_OK)->IsShown(), dialog.FindWindow(wxID_CANCEL)->IsShown(),
             dialog.FindWindow(wxID_YES)->IsShown(), dialog.FindWindow(wxID_NO)->IsShown()};
    Press(dialog, wxID_NO);
    return dialog.Result();
  };
  ViewSettingsDlg::ChooseColour = [](wxWindow*, std::uint32_t& colour) {
    EXPECT_EQ(colour, 0xFFFFFFu);
    colour = 0x00FF00;
    return true;
  };
  theApp().View.BackGroundColor = 0xFFFFFF;
  ASSERT_TRUE(SendCommand(*frame_, cmd::kSettingsApplication));
  Settle();
  auto* view = dynamic_cast<ViewSettingsDlg*>(frame_->Dialogs().m_viewSettingsDlg.get());
  ASSERT_NE(view, nullptr);
  Press(*view, 1191);
  Box(*view, WxCommandId(32901)).SetValue(false);
  Press(*view, wxID_OK);
  SetMessageSink(&messages_);
  EXPECT_EQ(asked, theApp().GetText(192));
  EXPECT_EQ(shown, (MessageButtons{.Yes = true, .No = true}));
  EXPECT_TRUE(theApp().Settings.RibbonMode);
  EXPECT_FALSE(theApp().Settings.GetStoredRibbonMode());
  EXPECT_EQ(theApp().View.BackGroundColor, 0x00FF00u);
}

// Moving or resizing the main window cancels the settings panes: nothing is stored.
TEST_F(SettingsDlgsGui, ResizingTheMainWindowCancelsThePanes) {
  theApp().Settings.RibbonMode = true;
  doc_->Project.DesignOneElement = true;
  ASSERT_TRUE(SendCommand(*frame_, cmd::kSettingsAnalysis));
  ASSERT_TRUE(SendCommand(*frame_, cmd::kSettingsFiles));
  Settle();
  auto* analysis = dynamic_cast<AnalysisSettingsDlg*>(frame_->Dialogs().m_analysisSettingsDlg.get());
  auto* files = dynamic_cast<FileSettingsDlg*>(frame_->Dialogs().m_fileSettingsDlg.get());
  ASSERT_NE(analysis, nullptr);
  ASSERT_NE(files, nullptr);
  ASSERT_TRUE(PaneShown(*frame_, *analysis));
  ASSERT_TRUE(PaneShown(*frame_, *files));
  Box(*analysis, 1064).SetValue(false);
  wxSizeEvent size(frame_->GetSize() + wxSize(10, 10), frame_->GetId());
  size.SetEventObject(frame_.get());
  frame_->GetEventHandler()->ProcessEvent(size);
  Settle();
  EXPECT_FALSE(PaneShown(*frame_, *analysis));
  EXPECT_FALSE(PaneShown(*frame_, *files));
  EXPECT_TRUE(doc_->Project.DesignOneElement);
}

// File settings, classic: a material file of the wrong kind is refused, the right one taken;
// a file that does not open is not taken; the shipped catalog is taken with text 176; the installed paths shown are stored empty.
TEST_F(SettingsDlgsGui, ClassicFileSettingsCheckTheFileKind) {
  theApp().Settings.SetExePath(std::string(MONTAK_SOURCE_DIR) + "/");
  const std::filesystem::path wrong = ScratchPath("wrong.txt");
  const std::filesystem::path right = ScratchPath("right.txt");
  std::ofstream(wrong, std::ios::binary) << EncodeUtf16LE("Materials of MONTAK\r\n");
  std::ofstream(right, std::ios::binary) << EncodeUtf16LE("Material of MONTAK\r\n");
  const std::string catalog = std::string(MONTAK_SOURCE_DIR) + "/section/montak.txt";
  std::string chosen;
  std::string wildcard;
  FileSettingsDlg::ChooseFile = [&](wxWindow*, const char* filter) {
    wildcard = filter;
    return chosen;
  };
  SettingsDlg::RunModal = [&](wxDialog& dialog) {
    dialog.Show();
    Settle();
    EXPECT_EQ(EditText(dialog, 1177), catalog);
    EXPECT_FALSE(dialog.FindWindow(1186)->IsShown());  // the company logo is hidden
    SaveWindowPicture(dialog, "file-settings-classic.png");
    chosen = wrong.string();
    Press(dialog, 1194);
    EXPECT_EQ(messages_.warnings, std::vector<std::string>{"This is not a material file."});
    EXPECT_NE(EditText(dialog, 1196), wrong.string());
    // A file that does not open: the system's reason, nothing taken.
    chosen = ScratchPath("missing.txt").string();
    Press(dialog, 1194);
    EXPECT_EQ(messages_.warnings.size(), 2u);
    EXPECT_NE(EditText(dialog, 1196), chosen);
    chosen = right.string();
    Press(dialog, 1194);
    EXPECT_EQ(EditText(dialog, 1196), right.string());
    chosen = catalog;
    Press(dialog, 1195);
    EXPECT_EQ(messages_.warnings.back(), theApp().GetText(176));
    // The browser program is any file: no ".exe" filter.
    chosen = "/usr/bin/firefox";
    Press(dialog, 1200);
    EXPECT_EQ(wildcard, "*");
    EXPECT_EQ(EditText(dialog, 1185), "/usr/bin/firefox");
    Press(dialog, wxID_OK);
    return static_cast<int>(wxID_OK);
  };
  ASSERT_TRUE(SendCommand(*frame_, cmd::kSettingsFiles));
  EXPECT_EQ(theApp().Settings.MaterialPath, right.string());
  EXPECT_EQ(theApp().Settings.MONTAKPath, "");  // the installed catalog
  EXPECT_EQ(theApp().Settings.BrowserPath, "/usr/bin/firefox");
  std::filesystem::remove(wrong);
  std::filesystem::remove(right);
}

// File settings, ribbon: without a document the data files' Browse does nothing; Reset then
// OK empties every choice and closes the pane.
TEST_F(SettingsDlgsGui, RibbonFileSettingsResetAndNoDocument) {
  theApp().Settings.RibbonMode = true;
  theApp().Settings.MaterialPath = "/home/u/mat.txt";
  theApp().Settings.BrowserPath = "/usr/bin/firefox";
  theApp().Settings.DefaultFilePath = "/home/u/new.mtk";
  ASSERT_TRUE(SendCommand(*frame_, cmd::kSettingsFiles));
  Settle();
  auto* files = dynamic_cast<FileSettingsDlg*>(frame_->Dialogs().m_fileSettingsDlg.get());
  ASSERT_NE(files, nullptr);
  EXPECT_EQ(EditText(*files, 1196), "/home/u/mat.txt");
  SaveWindowPicture(*files->GetHostingPane(), "file-settings-ribbon.png");
  int asked = 0;
  FileSettingsDlg::ChooseFile = [&](wxWindow*, const char*) {
    ++asked;
    return std::string("/home/u/other.txt");
  };
  ASSERT_TRUE(frame_->CloseDocument());
  for (const int button : {1194, 1195, 1197}) Press(*files, button);
  EXPECT_EQ(asked, 0);
  Press(*files, 1398);
  EXPECT_EQ(EditText(*files, 1196), "");
  Press(*files, wxID_OK);
  EXPECT_EQ(theApp().Settings.MaterialPath, "");
  EXPECT_EQ(theApp().Settings.BrowserPath, "");
  EXPECT_EQ(theApp().Settings.DefaultFilePath, "");
  EXPECT_FALSE(PaneShown(*frame_, *files));
}

// The message box: the buttons of each type and the answer of each button (OK and Yes 1,
// Cancel and No 2), through the button events.
TEST(MessageDlgGui, TypesShowTheirButtonsAndAnswerOneOrTwo) {
  ResetApp();
  const auto realRun = MessageDlg::RunModal;
  struct Row {
    const char* name;
    int type;
    MessageButtons shown;
    int button;
    int result;
  };
  const Row rows[] = {
      {"0: OK", 0, {.Ok = true}, wxID_OK, 1},
      {"1: Cancel", 1, {.Ok = true, .Cancel = true}, wxID_CANCEL, 2},
      {"3: Yes", 3, {.Cancel = true, .Yes = true, .No = true}, wxID_YES, 1},
      {"3: No", 3, {.Cancel = true, .Yes = true, .No = true}, wxID_NO, 2},
      {"3: Cancel", 3, {.Cancel = true, .Yes = true, .No = true}, wxID_CANCEL, 2},
      {"4: Yes", 4, {.Yes = true, .No = true}, wxID_YES, 1},
      {"7: No", 7, {true, true, true, true}, wxID_NO, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MessageDlg dialog(nullptr);
    dialog.SetText("Text");
    dialog.SetType(row.type);
    MessageDlg::RunModal = [&](MessageDlg& shown) {
      EXPECT_EQ(shown.FindWindow(wxID_OK)->IsShown(), row.shown.Ok);
      EXPECT_EQ(shown.FindWindow(wxID_CANCEL)->IsShown(), row.shown.Cancel);
      EXPECT_EQ(shown.FindWindow(wxID_YES)->IsShown(), row.shown.Yes);
      EXPECT_EQ(shown.FindWindow(wxID_NO)->IsShown(), row.shown.No);
      Press(shown, row.button);
      return shown.Result();
    };
    EXPECT_EQ(dialog.ShowModal(), row.result);
  }
  MessageDlg::RunModal = realRun;
}

// The real modal run ends through the button; a box left open would end with 99 instead.
TEST(MessageDlgGui, ModalRunEndsWithTheButton) {
  ResetApp();
  MessageDlg dialog(nullptr);
  dialog.SetText("Text");
  dialog.SetType(3);
  dialog.CallAfter([&dialog] { Press(dialog, wxID_YES); });
  dialog.CallAfter([&dialog] {
    if (dialog.IsModal()) dialog.EndModal(99);
  });
  EXPECT_EQ(dialog.ShowModal(), 1);
}

// The box is as high as its text: the label holds its lines whole with no empty band below
// them (it was 75 dialog units high, a one-line question in its top fifth), and the buttons
// follow right under it; a long text gets its lines.
TEST(MessageDlgGui, TheBoxIsAsHighAsItsText) {
  ResetApp();
  const std::string question = "The change takes effect after a restart. Restart now?";
  std::string longText;
  for (int i = 0; i < 12; ++i) longText += question + " ";
  for (const std::string& text : {question, longText}) {
    SCOPED_TRACE(text.size());
    MessageDlg dialog(nullptr);
    dialog.SetText(text);
    dialog.SetType(4);
    dialog.Prepare();
    auto* label = static_cast<wxStaticText*>(dialog.FindWindow(1132));
    wxClientDC dc(label);
    dc.SetFont(label->GetFont());
    const wxSize lines = dc.GetMultiLineTextExtent(label->GetLabelText());
    EXPECT_GE(label->GetSize().y, lines.y);
    EXPECT_LE(label->GetSize().y, lines.y + label->GetCharHeight() / 2);
    const wxWindow* yes = dialog.FindWindow(wxID_YES);
    const int below = yes->GetPosition().y - (label->GetPosition().y + label->GetSize().y);
    EXPECT_LE(below, yes->GetSize().y);
  }
}

namespace {

const std::pair<int, const char*> kLanguages[] = {
    {kLanguageEnglish, "english"}, {kLanguageGerman, "german"}, {kLanguageCroatian, "croatian"}};

// The questions a document asks in language before a save replaces its own file: the file was
// damaged when it was read, and the file was changed after the document was kept.
std::vector<std::string> DocumentReplaceQuestions(const std::filesystem::path& folder, int language) {
  std::vector<std::string> questions;
  wxWeakRef<CMainFrame> frame = NewEnglishClassicFrame();
  if (!frame) return questions;
  const std::string path = (folder / "Damaged.mtk").string();
  {
    MessageRecorder told;
    CMONTAKDoc* document = frame->GetDocument();
    std::string bytes;
    if (document->OnSaveJointSystem(path) && ReadFileBytes(path, bytes)) {
      std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
      frame->OpenDocument(path);
    }
  }
  theApp().GuiLanguage = language;
  CMONTAKDoc* document = frame->GetDocument();
  for (const bool damaged : {true, false}) {
    MessageRecorder asked;
    asked.answer = damaged;  // Yes: the damaged file replaced, the next question alone
    if (!damaged) document->SetFileChangedSinceKept(path);
    document->OnSaveJointSystem(path);
    questions.insert(questions.end(), asked.questions.begin(), asked.questions.end());
  }
  document->SetModifiedFlag(false);
  frame->Destroy();
  Settle();
  return questions;
}

}  // namespace

// Every question the program asks in its own box, with its real text in the three languages,
// on an 800 × 600 screen, measured once the box is on the screen and has drawn itself: the
// restart question (interface language, ribbons), the question before a save replaces a
// file, the document's questions before a save replaces its own file (read damaged, changed
// after it was kept), and the note on a file that holds no project settings. The German
// restart question, two lines, stood in a label of 400 × 159 pixels in a box of 420 × 231: the
// box cannot be resized, and GTK gave it, when it showed it, the client height the resource
// first had.
TEST(MessageDlgGui, EveryQuestionIsAsHighAsItsTextOnASmallScreen) {
  if (RanInAProcessOfItsOwn("800x600x24")) return;
  ASSERT_EQ(wxGetDisplaySize(), wxSize(800, 600));
  const std::filesystem::path folder = ScratchPath("asked");
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "Wall.mtk") << "held";
  for (const auto& [language, name] : kLanguages) {
    SCOPED_TRACE(name);
    ResetApp();
    UseLanguage(language);
    theApp().LoadLanguageFile();
    std::vector<std::string> replace;
    {
      MessageRecorder asked;
      EXPECT_EQ(WithExtensionAsked((folder / "Wall").string(), ".mtk"), "");
      replace = asked.questions;
    }
    ASSERT_EQ(replace.size(), 1u);
    ExpectOwnBoxAsHighAsItsText(theApp().GetText(192), 4, std::string("restart-question-") + name + ".png");
    ExpectOwnBoxAsHighAsItsText(replace[0], 4);
    ExpectOwnBoxAsHighAsItsText(theApp().GetText(167), 0);
    const std::vector<std::string> document = DocumentReplaceQuestions(folder, language);
    UseLanguage(language);
    ASSERT_EQ(document.size(), 2u);
    EXPECT_NE(document[0].find("Damaged.mtk\n"), std::string::npos) << document[0];
    ExpectOwnBoxAsHighAsItsText(document[0], 4, std::string("damaged-question-") + name + ".png");
    ExpectOwnBoxAsHighAsItsText(document[1], 4);
    ResetApp();
  }
  std::filesystem::remove_all(folder);
  ResetResourceSet();
  ResetApp();
}

// The box of the restart question as it shows, German and English: the caption and the
// buttons come from the run's resources.
TEST(MessageDlgGui, Picture) {
  ResetApp();
  const auto realRun = MessageDlg::RunModal;
  struct Row {
    const char* picture;
    int language;
    const char* text;
    const char* title;
    std::vector<std::string> buttons;  // OK, Yes, No, Cancel
  };
  const Row rows[] = {
      {"message-box-english.png", kLanguageEnglish, "The change takes effect after a restart. Restart now?",
       "MONTAK\xC2\xAE Design", {"OK", "&Yes", "&No", "&Cancel"}},
      {"message-box.png", kLanguageGerman,
       "Die \xC3\x84nderung wird erst nach einem Neustart des Programms wirksam. Jetzt neu starten?", "MONTAK Design",
       {"OK", "&Ja", "&Nein", "A&bbrechen"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.picture);
    UseLanguage(row.language);
    MessageDlg::RunModal = [&row](MessageDlg& dialog) {
      dialog.Show();
      Settle();
      SaveWindowPicture(dialog, row.picture);
      EXPECT_EQ(dialog.GetTitle().utf8_string(), row.title);
      std::vector<std::string> buttons;
      for (const int id : {wxID_OK, wxID_YES, wxID_NO, wxID_CANCEL})
        buttons.push_back(dialog.FindWindow(id)->GetLabel().utf8_string());
      EXPECT_EQ(buttons, row.buttons);
      Press(dialog, wxID_NO);
      return dialog.Result();
    };
    MessageDlg dialog(nullptr);
    dialog.SetText(row.text);
    dialog.SetType(3);
    EXPECT_EQ(dialog.ShowModal(), 2);
  }
  MessageDlg::RunModal = realRun;
}

}  // namespace
