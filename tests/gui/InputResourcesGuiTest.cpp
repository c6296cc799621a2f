// The shear page, the text page and the two editors at the cursor as their built-in German
// resources make them: every control by its id, the labels of each interface language, and
// pictures of each for looking at (build/pictures).
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <string>

#include "app/MONTAK.h"
#include "base/TextFile.h"
#include "document/MONTAKDoc.h"
#include "input/EditOneDlg.h"
#include "input/LoadPage.h"
#include "input/MontakDlg.h"
#include "input/TextPage.h"
#include "model/Joint.h"
#include "GuiTesting.h"
#include "RequiredJoint.h"

namespace {

class InputResourcesGui : public EnglishClassicFrameTest {
protected:
  // The shear page of wall–slab c, active in the input sheet.
  LoadPage* ActiveShearPage() {
    frame_->Systems().SelectJointSystem(kWSC, SystemSelection::kView);
    frame_->ShowInputSheet();
    Settle();
    auto* page = dynamic_cast<LoadPage*>(frame_->Sheets().m_pLoadPage.get());
    if (!page) return nullptr;
    const int index = frame_->Sheets().m_inputSheet.GetPageIndex(page);
    if (index < 0 || !frame_->Sheets().m_inputSheet.SetActivePage(index)) return nullptr;
    Settle();
    return page->GetWindow() ? page : nullptr;
  }
  // The shipped language files, as the program reads them (the kind and option lists show
  // their texts).
  static void LoadShippedTexts() {
    theApp().Texts.clear();
    const char* const files[] = {"language.en.txt", "language.de.txt", "language.hr.txt"};
    for (int column = 0; column < 3; ++column) {
      std::string bytes;
      ASSERT_TRUE(ReadFileBytes(std::filesystem::path(MONTAK_SOURCE_DIR) / "language" / files[column], bytes));
      const std::string text = DecodeUtf16LE(bytes);
      theApp().ReadLanguageLines(std::string_view(text).substr(text.find('\n') + 1), column);
    }
  }
  static void SelectKind(LoadPage& page, int kind) { SelectRowIn(*page.GetWindow(), 1172, kind); }

};

// Every control of the shear page's dialog 391 is there, with its German text.
TEST_F(InputResourcesGui, ShearPageHoldsEveryControl) {
  UseLanguage(kLanguageGerman);
  LoadPage* page = ActiveShearPage();
  ASSERT_NE(page, nullptr);
  for (int id : {1062, 1177, 1172, 1090, 1092, 1091, 1176, 1178, 1034, 1153, 1055, 1056, 1157, 1088, 1155, 1001,
                 1072, 1073, 1154, 1000, 1071, 1053, 1054, 1156, 1158, 1010, 1159, 1130, 1160, 1161, 1175, 1179,
                 1180, 1181, 1192, 1184, 1185, 1182, 1183, 1191, 1174, 1173, 1186, 1187, 1199, 1201, 1202, 1074,
                 1188, 1189, 1190, 1196, 1203, 1011}) {
    SCOPED_TRACE(id);
    EXPECT_NE(page->Control(id), nullptr);
  }
  const struct {
    int id;
    const char* label;
  } labels[] = {
      {1062, " Querkraftbewehrung in der Decke:"},
      {1034, "Konstante Querkraftlinie"},
      {1153, "Querkraftlinie über Koordinaten eingeben"},
      {1155, "Länge l ="},
      {1186, "Sekundäre Querbewehrung in % der Hauptbewehrung"},
      {1202, "mm\n(auto = 0)"},
      {1203, "System"},
      {1011, "Querkraftbewehrung"},
  };
  for (const auto& l : labels) {
    SCOPED_TRACE(l.id);
    EXPECT_EQ(page->Control(l.id)->GetLabel().utf8_string(), l.label);
  }
  // The kind list and the option lists are filled; the up and down buttons never show.
  EXPECT_EQ(static_cast<wxListBox*>(page->Control(1172))->GetCount(), 5u);
  EXPECT_EQ(static_cast<wxChoice*>(page->Control(1181))->GetCount(), 7u);
  EXPECT_EQ(static_cast<wxChoice*>(page->Control(1192))->GetCount(), 6u);
  EXPECT_FALSE(page->Control(1160)->IsShown());
  EXPECT_FALSE(page->Control(1161)->IsShown());
}

// Bars (kind 1) and QSR elements (kind 4), each with its group box shown or hidden; the
// pictures of both are kept for looking at.
TEST_F(InputResourcesGui, ShearPageKindsOneAndFour) {
  UseLanguage(kLanguageGerman);
  LoadShippedTexts();
  LoadPage* page = ActiveShearPage();
  ASSERT_NE(page, nullptr);
  const struct {
    const char* name;
    int kind;
    bool qsrBox;
    const char* picture;
  } rows[] = {
      {"bars", 1, false, "shear-page-bars.png"},
      {"QSR", 4, true, "shear-page-qsr.png"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    SelectKind(*page, r.kind);
    EXPECT_EQ(SelectedJoint(*doc_).ShearReinfType, r.kind);
    EXPECT_EQ(page->Control(1179)->IsShown(), r.qsrBox);
    for (int id : {1178, 1189, 1190, 1201}) EXPECT_TRUE(page->Control(id)->IsShown()) << id;
    EXPECT_FALSE(static_cast<wxTextCtrl*>(page->Control(1190))->GetValue().empty());
    page->GetWindow()->Layout();
    page->GetWindow()->Update();
    Settle();
    SaveWindowPicture(*page->GetWindow(), r.picture);
  }
}

// The text page's labels are the German resource's, or the English ones in the English
// program.
TEST_F(InputResourcesGui, TextPageLabelsByLanguage) {
  const struct {
    const char* name;
    int language;
    int id;
    const char* label;
  } rows[] = {
      {"German apply", kLanguageGerman, 1206, "&Anwenden"},
      {"German strikeout", kLanguageGerman, 1210, "&Durchgestrichen"},
      {"English apply", kLanguageEnglish, 1206, "&Apply"},
      {"English colour", kLanguageEnglish, 1010, "Color..."},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    UseLanguage(r.language);
    frame_->ShowTextPage(nullptr);
    Settle();
    auto* page = dynamic_cast<TextPage*>(frame_->Sheets().m_pTextPage.get());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->GetWindow(), nullptr);
    for (int id : {1150, 1207, 1000, 1001, 1064, 1143, 1210, 1212, 1010, 1211, 1159, 1213, 1206})
      EXPECT_NE(page->Control(id), nullptr) << id;
    EXPECT_EQ(page->Control(r.id)->GetLabel().utf8_string(), r.label);
    if (r.language == kLanguageGerman) SaveWindowPicture(*page->GetWindow(), "text-page-german.png");
  }
}

// The two editors with their controls and German texts; the English program's Cancel.
TEST_F(InputResourcesGui, EditorsHoldTheirControls) {
  UseLanguage(kLanguageGerman);
  {
    EditOneDlg editor(frame_);
    EXPECT_EQ(editor.GetTitle(), "Bearbeiten");
    ASSERT_NE(editor.GetEdit(), nullptr);
    ASSERT_NE(editor.GetSpin(), nullptr);
    EXPECT_EQ(editor.GetEdit()->GetId(), 1112);
    EXPECT_EQ(editor.GetSpin()->GetId(), 1205);
    ASSERT_NE(editor.FindWindow(wxID_OK), nullptr);
    EXPECT_EQ(editor.FindWindow(wxID_CANCEL)->GetLabel(), "Ab&brechen");
    editor.Value = 12.5;
    editor.Show();
    Settle();
    EXPECT_EQ(editor.GetEdit()->GetValue(), "12.5");
    SaveWindowPicture(editor, "value-editor-german.png");
  }
  {
    MontakDlg editor(frame_);
    EXPECT_EQ(editor.GetTitle().utf8_string(), "MONTAK®");
    ASSERT_NE(editor.GetDiameterList(), nullptr);
    ASSERT_NE(editor.GetSpacingList(), nullptr);
    EXPECT_EQ(editor.GetDiameterList()->GetCount(), 4u);
    EXPECT_EQ(editor.GetSpacingList()->GetString(3), "250");
    EXPECT_EQ(editor.FindWindow(1058)->GetLabel().utf8_string(), "Stabdurchmesser Ø");
    EXPECT_EQ(editor.FindWindow(1059)->GetLabel(), "Abstand &e =");
    EXPECT_EQ(editor.FindWindow(1063)->GetLabel(), "mm");
    editor.SpacingIndex = 3;
    editor.Show();
    Settle();
    EXPECT_EQ(editor.GetSpacingList()->GetStringSelection(), "250");
    SaveWindowPicture(editor, "element-editor-german.png");
  }
  UseLanguage(kLanguageEnglish);
  MontakDlg english(frame_);
  EXPECT_EQ(english.FindWindow(1058)->GetLabel().utf8_string(), "Bar diameter Ø");
  EXPECT_EQ(english.FindWindow(wxID_CANCEL)->GetLabel(), "&Cancel");
}

}  // namespace
