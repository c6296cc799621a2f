/*
 * The user-text page loads its controls from an XRC panel and keeps what is typed in Values.
 * applied_ holds the state at opening or at the last Apply. The edited text is kept as a raw
 * pointer plus a weak mark, and EditedText checks the mark and then the document before any use.
 * Opening and activation load the text into Values, fill both choices, show the values and read
 * them back. Apply hands Values to the document and copies them into applied_, which lets the
 * sheet's Apply skip an unchanged second Apply.
 */
#include "input/TextPage.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/colordlg.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <string>

#include "app/MONTAK.h"
#include "base/Messages.h"
#include "inputrules/InputNumbers.h"
#include "document/MONTAKDoc.h"
#include "drawing/DrawUserTxt.h"
#include "input/EditOneDlg.h"
#include "input/InputResources.h"

namespace {

enum : int {
  kX = 1000, kY = 1001, kColourButton = 1010, kItalic = 1064, kUnderline = 1143, kHeightButton = 1159,
  kApply = 1206, kContent = 1207, kStrikeout = 1210, kHeights = 1211, kColours = 1212, kClose = 1213,
};

// The interface decimal separator, used both to format and to parse x and y.
char Separator() { return theApp().DecimalSeparator; }

}  // namespace

TextPage::TextPage(PropSheet* sheet) : CPropPage(sheet) {}

wxString TextPage::GetTitle() const { return "Text"; }

wxWindow* TextPage::Control(int id) const { return GetWindow() ? GetWindow()->FindWindow(id) : nullptr; }

void TextPage::SetText(DrawObj* text) {
  const bool userText = IsUserText(text);
  // Anything that is no user text clears both the pointer and the mark, which puts the page in
  // create mode.
  text_ = userText ? text : nullptr;
  textAlive_ = userText ? static_cast<DrawUserTxt*>(text)->Life.Watch() : std::weak_ptr<const void>();
}

DrawUserTxt* TextPage::EditedText() const {
  // The mark first: the address of a text that is gone is never followed, nor compared with
  // the drawings (another text may have its address now).
  if (!text_ || textAlive_.expired()) return nullptr;
  const CMONTAKDoc* document = GetDocument();
  // Also null without an active document, or once that document no longer holds the drawing.
  return document && HoldsDrawing(*document, text_) ? static_cast<DrawUserTxt*>(text_) : nullptr;
}

int TextPage::EnterButton() const { return kApply; }

wxWindow* TextPage::CreateWindow(wxWindow* parent) {
  LoadInputResources();
  wxPanel* page = wxXmlResource::Get()->LoadPanel(parent, "textpage412");
  // A missing panel resource leaves the page without a window, and the caller gets null.
  if (!page) return nullptr;
  window_ = page;
  Bind();
  if (const DrawUserTxt* text = EditedText()) LoadFromText(*text, Values);
  FillColourCombo();
  FillHeightCombo();
  ShowValues();
  // Reading back right after showing makes Values match the controls, so applied_ starts equal to
  // what is shown.
  ReadValues();
  applied_ = Values;
  return page;
}

void TextPage::Bind() {
  wxWindow* page = GetWindow();
  page->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnApply(); }, kApply);
  page->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnClose(); }, kClose);
  page->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnHeightButton(); }, kHeightButton);
  // The controls are read first, so typing is not lost when the picked height updates Values from
  // the selection and the document's own text height.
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
    // The colour comes from the selection, the document's own colour and the previous colour.
    Values.colour = TextColourOfChoice(Values.colourChoice, document->PlusTxtColor, Values.colour);
  }, kColours);
  page->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    CMONTAKDoc* document = GetDocument();
    if (!document) return;
    wxColourData data;
    // The full dialog opens on the current colour. A chosen colour becomes both the text's colour
    // and the document's own colour, and the list is rebuilt with it.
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
  const DrawUserTxt* text = EditedText();
  // Only edit mode reloads the page; create mode keeps the values from the page's last use.
  if (text && GetWindow()) {
    LoadFromText(*text, Values);
    FillColourCombo();
    FillHeightCombo();
    ShowValues();
    ReadValues();
    applied_ = Values;
  }
  return true;
}

void TextPage::ShowValues() {
  if (!GetWindow()) return;
  // ChangeValue fills the edits without sending text events.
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
  // The four colour names are consecutive application texts; without a document the own colour is
  // 0.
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
  // In edit mode the height choice loaded from the text stays unless a height was picked;
  // otherwise it follows Values.height.
  if (!EditedText() || Values.heightPicked) Values.heightChoice = TextHeightChoice(Values.height);
  list->SetSelection(Values.heightChoice);
}

bool TextPage::ReadValues() {
  double x = 0.0, y = 0.0;
  const auto read = [this](int edit, double& value) {
    return ParseInterfaceNumber(static_cast<wxTextCtrl*>(Control(edit))->GetValue().utf8_string(), Separator(), value);
  };
  // The message names the first coordinate that is no number.
  const char* missing = !read(kX, x) ? "x" : !read(kY, y) ? "y" : nullptr;
  const bool numbers = missing == nullptr;
  // Content and check boxes are stored even when a coordinate fails; x and y change only on
  // success.
  Values.content = static_cast<wxTextCtrl*>(Control(kContent))->GetValue().utf8_string();
  Values.italic = static_cast<wxCheckBox*>(Control(kItalic))->GetValue();
  Values.underline = static_cast<wxCheckBox*>(Control(kUnderline))->GetValue();
  Values.strikeout = static_cast<wxCheckBox*>(Control(kStrikeout))->GetValue();
  if (!numbers) {
    ShowWarning(ValueMessage(missing, "", ValueNotice{.german = theApp().GuiLanguage == kLanguageGerman, .separator = Separator()}));
    return false;
  }
  Values.x = static_cast<float>(x);
  Values.y = static_cast<float>(y);
  return true;
}

void TextPage::OnApply() {
  CMONTAKDoc* document = GetDocument();
  if (!document || !GetWindow() || !ReadValues()) return;
  // A null edited text makes the document place a new text instead of changing one.
  ApplyTextPage(*document, Values, EditedText());
  applied_ = Values;
  Control(kContent)->SetFocus();
}

bool TextPage::OnSheetApply() {
  // With no document or window there is nothing to apply, and true lets the sheet close.
  if (!GetDocument() || !GetWindow()) return true;
  if (!ReadValues()) return false;
  // Only a change since the last Apply is applied, so an Apply followed by the sheet's Apply
  // writes once.
  if (!(Values == applied_)) OnApply();
  return true;
}

void TextPage::OnClose() {
  // Only a text the document still holds has its EditCode set to -1.
  if (DrawUserTxt* text = EditedText()) text->EditCode = -1;
  if (GetSheet()) GetSheet()->Close();
}

void TextPage::OnHeightButton() {
  CMONTAKDoc* document = GetDocument();
  if (!document || !GetWindow()) return;
  EditOneDlg dialog(GetWindow());
  // The dialog works in millimetres: the chosen height times 1000, bounded by the text-height
  // range, stepping by 1.
  dialog.Value = TextHeightOfChoice(Values.heightChoice, document->PlusTxtHeight) * 1000.0;
  dialog.Min = kTextHeightMinMm;
  dialog.Max = kTextHeightMaxMm;
  dialog.Step = 1;
  dialog.Name = theApp().GuiLanguage == kLanguageEnglish ? "Text height" : "Texth\u00f6he";
  dialog.Unit = "mm";
  dialog.TransferDataToWindow();
  if (EditOneDlg::RunModal(dialog) != wxID_OK) return;
  SetOwnTextHeight(*document, Values, dialog.Value);
  FillHeightCombo();
}
