#include "input/TextPage.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/colordlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>

#include "app/MONTAK.h"
#include "base/Messages.h"
#include "input/PageNumbers.h"
#include "document/InputNumbers.h"
#include "document/MONTAKDoc.h"
#include "input/EditOneDlg.h"

namespace {

enum : int {
  kX = 1000, kY = 1001, kColourButton = 1010, kItalic = 1064, kUnderline = 1143, kHeightButton = 1159,
  kApply = 1206, kContent = 1207, kStrikeout = 1210, kHeights = 1211, kColours = 1212, kClose = 1213,
};

bool English() { return theApp().GuiLanguage == kLanguageEnglish; }
wxString Text(const char* german, const char* english) { return wxString::FromUTF8(English() ? english : german); }
char Separator() { return theApp().DecimalSeparator; }

}  // namespace

TextPage::TextPage(PropSheet* sheet) : CPropPage(sheet) {}

wxString TextPage::GetTitle() const { return "Text"; }

wxWindow* TextPage::Control(int id) const { return GetWindow() ? GetWindow()->FindWindow(id) : nullptr; }

void TextPage::SetText(DrawObj* text) {
  EditedText = text;
  EditMode = text ? 1 : 0;
}

wxWindow* TextPage::CreateWindow(wxWindow* parent) {
  auto* page = new wxPanel(parent, wxID_ANY);
  auto* grid = new wxFlexGridSizer(2, 4, 4);
  grid->AddGrowableCol(1);
  const auto add = [&](wxWindow* left, wxWindow* right) {
    grid->Add(left ? left : new wxStaticText(page, wxID_ANY, wxString()), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(right, 1, wxEXPAND);
  };
  add(new wxStaticText(page, wxID_ANY, Text("&Text:", "&Text:")), new wxTextCtrl(page, kContent));
  auto* point = new wxBoxSizer(wxHORIZONTAL);
  auto* pointPanel = page;
  (void)pointPanel;
  grid->Add(new wxStaticText(page, wxID_ANY, Text("Einf\xC3\xBCge-\n&punkt:", "Insertion\n&Point:")), 0,
            wxALIGN_CENTER_VERTICAL);
  point->Add(new wxTextCtrl(page, kX, wxString(), wxDefaultPosition, wxSize(80, -1)), 1, wxRIGHT, 4);
  point->Add(new wxTextCtrl(page, kY, wxString(), wxDefaultPosition, wxSize(80, -1)), 1);
  grid->Add(point, 1, wxEXPAND);
  add(nullptr, new wxCheckBox(page, kItalic, Text("&Kursiv", "&Italic")));
  add(nullptr, new wxCheckBox(page, kUnderline, Text("&Unterstrichen", "&Underline")));
  add(nullptr, new wxCheckBox(page, kStrikeout, Text("&Durchgestrichen", "&Strike Out")));
  add(new wxStaticText(page, wxID_ANY, Text("&Farbe:", "Co&lor:")), new wxChoice(page, kColours));
  add(nullptr, new wxButton(page, kColourButton, Text("Farbe...", "Color...")));
  add(new wxStaticText(page, wxID_ANY, Text("Schrift&gr\xC3\xB6\xC3\x9F" "e:", "&Height:")), new wxChoice(page, kHeights));
  add(nullptr, new wxButton(page, kHeightButton, Text("Gr\xC3\xB6\xC3\x9F" "e...", "Height...")));
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(page, kClose, Text("Schlie\xC3\x9F" "en", "&Close")), 0, wxRIGHT, 4);
  auto* apply = new wxButton(page, kApply, Text("&Anwenden", "&Apply"));
  apply->SetDefault();
  buttons->Add(apply);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(new wxStaticText(page, 1150, wxString()), 0, wxALL, 2);
  column->Add(grid, 0, wxALL | wxEXPAND, 4);
  column->Add(buttons, 0, wxALL | wxALIGN_RIGHT, 4);
  page->SetSizer(column);
  window_ = page;
  Bind();
  if (EditMode && EditedText) LoadFromText(*EditedText, Values);
  FillColourCombo();
  FillHeightCombo();
  ShowValues();
  return page;
}

void TextPage::Bind() {
  wxWindow* page = GetWindow();
  page->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnApply(); }, kApply);
  page->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnClose(); }, kClose);
  page->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnHeightButton(); }, kHeightButton);
  page->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
    CMONTAKDoc* document = GetDocument();
    if (!document) return;
    ReadValues();
    PickTextHeight(Values, static_cast<wxChoice*>(Control(kHeights))->GetSelection(), document->PlusTxtHeight);
  }, kHeights);
  page->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
    CMONTAKDoc* document = GetDocument();
    if (!document) return;
    ReadValues();
    Values.colourChoice = static_cast<wxChoice*>(Control(kColours))->GetSelection();
    Values.colour = TextColourOfChoice(Values.colourChoice, document->PlusTxtColor, Values.colour);
  }, kColours);
  page->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    CMONTAKDoc* document = GetDocument();
    if (!document) return;
    wxColourData data;
    data.SetChooseFull(true);
    data.SetColour(wxColour(static_cast<unsigned long>(Values.colour)));
    wxColourDialog dialog(GetWindow(), &data);
    if (EditOneDlg::RunModal(dialog) != wxID_OK) return;
    const wxColour chosen = dialog.GetColourData().GetColour();
    Values.colour = Rgb(chosen.Red(), chosen.Green(), chosen.Blue());
    document->PlusTxtColor = Values.colour;
    FillColourCombo();
  }, kColourButton);
}

bool TextPage::OnSetActive() {
  if (EditMode && EditedText && GetWindow()) {
    LoadFromText(*EditedText, Values);
    FillColourCombo();
    FillHeightCombo();
    ShowValues();
  }
  return true;
}

void TextPage::ShowValues() {
  if (!GetWindow()) return;
  static_cast<wxTextCtrl*>(Control(kContent))->ChangeValue(wxString::FromUTF8(Values.content));
  static_cast<wxTextCtrl*>(Control(kX))->ChangeValue(wxString::FromUTF8(FormatInterfaceNumber(Values.x, Separator())));
  static_cast<wxTextCtrl*>(Control(kY))->ChangeValue(wxString::FromUTF8(FormatInterfaceNumber(Values.y, Separator())));
  static_cast<wxCheckBox*>(Control(kItalic))->SetValue(Values.italic);
  static_cast<wxCheckBox*>(Control(kUnderline))->SetValue(Values.underline);
  static_cast<wxCheckBox*>(Control(kStrikeout))->SetValue(Values.strikeout);
}

void TextPage::FillColourCombo() {
  auto* list = static_cast<wxChoice*>(Control(kColours));
  if (!list) return;
  CMONTAKDoc* document = GetDocument();
  list->Clear();
  std::array<std::string, 4> names;
  for (unsigned i = 0; i < 4; ++i) names[i] = theApp().GetText(258 + i);
  for (const std::string& entry : TextColourEntries(names, document ? document->PlusTxtColor : 0))
    list->Append(wxString::FromUTF8(entry));
  Values.colourChoice = TextColourChoice(Values.colour);
  list->SetSelection(Values.colourChoice);
}

void TextPage::FillHeightCombo() {
  auto* list = static_cast<wxChoice*>(Control(kHeights));
  if (!list) return;
  CMONTAKDoc* document = GetDocument();
  list->Clear();
  for (const std::string& entry : TextHeightEntries(document ? document->PlusTxtHeight : kDefaultTextHeight, Separator()))
    list->Append(wxString::FromUTF8(entry));
  if (!EditMode || Values.heightPicked) Values.heightChoice = TextHeightChoice(Values.height);
  list->SetSelection(Values.heightChoice);
}

bool TextPage::ReadValues() {
  double x = 0.0, y = 0.0;
  const bool numbers =
      ParseInterfaceNumber(static_cast<wxTextCtrl*>(Control(kX))->GetValue().utf8_string(), Separator(), x) &&
      ParseInterfaceNumber(static_cast<wxTextCtrl*>(Control(kY))->GetValue().utf8_string(), Separator(), y);
  Values.content = static_cast<wxTextCtrl*>(Control(kContent))->GetValue().utf8_string();
  Values.italic = static_cast<wxCheckBox*>(Control(kItalic))->GetValue();
  Values.underline = static_cast<wxCheckBox*>(Control(kUnderline))->GetValue();
  Values.strikeout = static_cast<wxCheckBox*>(Control(kStrikeout))->GetValue();
  if (!numbers) {
    ShowWarning(PageNumberMessage());
    return false;
  }
  Values.x = static_cast<float>(x);
  Values.y = static_cast<float>(y);
  return true;
}

void TextPage::OnApply() {
  CMONTAKDoc* document = GetDocument();
  if (!document || !GetWindow() || !ReadValues()) return;
  ApplyTextPage(*document, Values, EditMode ? EditedText : nullptr);
  Control(kContent)->SetFocus();
}

void TextPage::OnClose() {
  if (EditMode && EditedText) EditedText->EditCode = -1;
  if (GetSheet()) GetSheet()->Close();
}

void TextPage::OnHeightButton() {
  CMONTAKDoc* document = GetDocument();
  if (!document || !GetWindow()) return;
  EditOneDlg dialog(GetWindow());
  dialog.Value = TextHeightOfChoice(Values.heightChoice, document->PlusTxtHeight) * 1000.0;
  dialog.Min = kTextHeightMinMm;
  dialog.Max = kTextHeightMaxMm;
  dialog.Step = 1;
  dialog.TransferDataToWindow();
  if (EditOneDlg::RunModal(dialog) != wxID_OK) return;
  SetOwnTextHeight(*document, Values, dialog.Value);
  FillHeightCombo();
}
