/*
 * Builds the report-format page's controls in code and moves the page's int members between those
 * controls and a Protocol record. CreateWindow lays out the panel and binds the buttons and spin
 * buttons. It then fills the controls from the document's report, or from the members' initial
 * values when there is no document. DoDataExchange moves values between members and controls, and
 * CopyFrom and CopyTo move them between members and the record. So OK runs exchange and then copy,
 * while loading and defaults run copy and then exchange. The kSpinFields table drives both the
 * spin handlers and the exchange, so each field's range is the same for stepping and for saving.
 */
#include "input/TextFormat.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <climits>
#include <utility>
#include <string>

#include "app/MONTAK.h"
#include "base/Messages.h"
#include "base/TextFile.h"
#include "input/SpinButtonSize.h"
#include "document/MONTAKDoc.h"
#include "report/Protocol.h"

namespace {

// Any interface language other than English gets the German label.
bool English() { return theApp().GuiLanguage == kLanguageEnglish; }
wxString Label(const char* german, const char* english) { return wxString::FromUTF8(English() ? english : german); }

// An edit with its spin button and the range the exchange checks.
// The spin buttons beside the edits.
enum : int {
  kCaptionSpin = 1275,
  kH4Spin = 1273,
  kH5Spin = 1274,
  kTableDataSpin = 1277,
  kTextSpin = 1278,
  kTableHeaderSpin = 1276,
  kPrecisionSpin = 1272,
  kCellSpacingSpin = 1280,
  kBorderSizeSpin = 1279,
};

struct SpinField {
  int edit;
  int spin;
  // Points at the member the edit shows, so one loop serves every row through this->*value.
  int TextFormat::*value;
  int min;
  int max;
};

// Every font-size edit shares the report's font range; precision and both border widths start at
// 0.
constexpr int kFontMin = Protocol::kMinFontPt;
constexpr int kFontMax = Protocol::kMaxFontPt;
// Exchange order of the edits with spin buttons.
const SpinField kSpinFields[] = {
    {TextFormat::kCaption, kCaptionSpin, &TextFormat::Caption, kFontMin, kFontMax},
    {TextFormat::kH4, kH4Spin, &TextFormat::H4, kFontMin, kFontMax},
    {TextFormat::kH5, kH5Spin, &TextFormat::H5, kFontMin, kFontMax},
    {TextFormat::kTableData, kTableDataSpin, &TextFormat::TableData, kFontMin, kFontMax},
    {TextFormat::kText, kTextSpin, &TextFormat::Text, kFontMin, kFontMax},
    {TextFormat::kTableHeader, kTableHeaderSpin, &TextFormat::TableHeader, kFontMin, kFontMax},
    {TextFormat::kPrecision, kPrecisionSpin, &TextFormat::Precision, 0, Protocol::kMaxPrecision},
    {TextFormat::kCellSpacing, kCellSpacingSpin, &TextFormat::CellSpacing, 0, Protocol::kMaxBorderPx},
    {TextFormat::kBorderSize, kBorderSizeSpin, &TextFormat::BorderSize, 0, Protocol::kMaxBorderPx},
};
// The image width has no upper limit; below 1 px there would be no image.
constexpr int kImgWidthMin = 1;

// An entry's position in the array is the value stored in THPos or TDPos: 0 left, 1 centred, 2
// right, 3 default.
const int kTHButtons[] = {TextFormat::kTHLeft, TextFormat::kTHCenter, TextFormat::kTHRight, TextFormat::kTHNone};
const int kTDButtons[] = {TextFormat::kTDLeft, TextFormat::kTDCenter, TextFormat::kTDRight, TextFormat::kTDNone};
const struct {
  int id;
  int TextFormat::*value;
} kCheckBoxes[] = {{TextFormat::kPageBreak, &TextFormat::PageBreak},
                   {TextFormat::kEnhQual, &TextFormat::EnhQual},
                   {TextFormat::kBlackBorder, &TextFormat::BlackBorder}};

// The whole text as an int; false for anything else.
bool ReadInteger(const wxString& text, int& value) {
  long long parsed = 0;
  // Parsing into a long long first means text beyond the int range, such as "3000000000", is
  // refused instead of wrapped.
  if (!ParseInteger(text.utf8_string(), parsed) || parsed < INT_MIN || parsed > INT_MAX) return false;
  value = static_cast<int>(parsed);
  return true;
}

}  // namespace

// The bounds go in as decimal integers; for example, (6, 72) gives "Enter an integer between 6 and
// 72." in English.
std::string IntegerRangeMessage(int min, int max) {
  return English() ? "Enter an integer between " + std::to_string(min) + " and " + std::to_string(max) + "."
                   : "Geben Sie eine ganze Zahl zwischen " + std::to_string(min) + " und " + std::to_string(max) +
                         " ein.";
}

TextFormat::TextFormat(PropSheet* sheet) : CPropPage(sheet) {}

wxString TextFormat::GetTitle() const { return "Textformat"; }

wxWindow* TextFormat::Control(int id) const { return GetWindow() ? GetWindow()->FindWindow(id) : nullptr; }

wxWindow* TextFormat::CreateWindow(wxWindow* parent) {
  auto* page = new wxPanel(parent, wxID_ANY);
  auto* column = new wxBoxSizer(wxVERTICAL);
  // Puts a label in the grid's first column, and in the second the edit with an optional spin
  // button; spin 0 leaves the edit alone, as for the image width.
  const auto field = [&](wxSizer* grid, int edit, int spin, const char* german, const char* english) {
    grid->Add(new wxStaticText(page, wxID_ANY, Label(german, english)), 0, wxALIGN_CENTER_VERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxTextCtrl(page, edit, wxString(), wxDefaultPosition, wxSize(60, -1)), 1);
    if (spin) {
      auto* button = new wxSpinButton(page, spin, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
      // The handlers below veto every step and write into the edit, so the button's own position
      // never carries the value; the wide range keeps it from stopping at an end.
      button->SetRange(-1000000, 1000000);
      GiveToolkitMinimum(*button);
      row->Add(button, 0);
    }
    grid->Add(row, 1, wxEXPAND);
  };
  const auto group = [&](const char* german, const char* english) {
    auto* box = new wxStaticBoxSizer(wxVERTICAL, page, Label(german, english));
    column->Add(box, 0, wxALL | wxEXPAND, 4);
    return box;
  };

  auto* sizes = new wxFlexGridSizer(2, 4, 4);
  sizes->AddGrowableCol(1);
  field(sizes, kH4, kH4Spin, "Haupt\xC3\xBC" "berschr.:", "Main headings:");
  field(sizes, kH5, kH5Spin, "\xC3\x9C" "berschriften:", "Headings:");
  field(sizes, kText, kTextSpin, "Text:", "Text:");
  field(sizes, kCaption, kCaptionSpin, "Tab.-Beschr.:", "Table captions:");
  field(sizes, kTableHeader, kTableHeaderSpin, "Tabellenkopf:", "Table headers:");
  field(sizes, kTableData, kTableDataSpin, "Tab.-Daten:", "Table data:");
  group("Text&gr\xC3\xB6\xC3\x9F" "e (pt):", "Text &size (pt):")->Add(sizes, 0, wxALL | wxEXPAND, 4);

  auto* borders = new wxFlexGridSizer(2, 4, 4);
  borders->AddGrowableCol(1);
  field(borders, kBorderSize, kBorderSizeSpin, "Tab.-Rahmen:", "Table border:");
  field(borders, kCellSpacing, kCellSpacingSpin, "Zellenrahmen:", "Cell border:");
  wxStaticBoxSizer* borderBox = group("Rahmen&dicke (pt):", "Border &width (pt):");
  borderBox->Add(borders, 0, wxALL | wxEXPAND, 4);
  borderBox->Add(new wxCheckBox(page, kBlackBorder, Label("Schwarzer Rahmen", "Black border")), 0, wxALL, 4);

  // The first button of each set carries wxRB_GROUP, so the header and data alignments form two
  // separate exclusive groups.
  const auto radios = [&](const int (&ids)[4], const char* german, const char* english) {
    wxStaticBoxSizer* box = group(german, english);
    const char* labels[4][2] = {{"links", "left"}, {"zentriert", "centred"}, {"rechts", "right"}, {"vorgabe", "default"}};
    for (int i = 0; i < 4; ++i)
      box->Add(new wxRadioButton(page, ids[i], Label(labels[i][0], labels[i][1]), wxDefaultPosition, wxDefaultSize,
                                 i == 0 ? wxRB_GROUP : 0), 0, wxALL, 2);
  };
  radios(kTHButtons, "&K\xC3\xB6pfe ausrichten", "Align &headers");
  radios(kTDButtons, "Daten ausrichten", "Align data");

  auto* more = new wxFlexGridSizer(2, 4, 4);
  more->AddGrowableCol(1);
  field(more, kImgWidth, 0, "Bildbreite [px]:", "Image width [px]:");
  field(more, kPrecision, kPrecisionSpin, "&Nachkommastellen:", "&Decimals:");
  column->Add(more, 0, wxALL | wxEXPAND, 4);
  column->Add(new wxCheckBox(page, kEnhQual, Label("Bessere Bildqualit\xC3\xA4t", "Better image quality")), 0, wxALL, 4);
  column->Add(new wxCheckBox(page, kPageBreak, Label("&Seitenumbruch", "&Page break")), 0, wxALL, 4);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(page, kDefaults, Label("&Vorgabe", "&Default")), 0, wxRIGHT, 4);
  buttons->AddStretchSpacer();
  auto* ok = new wxButton(page, kOk, Label("&OK", "&OK"));
  auto* cancel = new wxButton(page, kCancel, Label("A&bbrechen", "&Cancel"));
  buttons->Add(ok, 0, wxRIGHT, 4);
  buttons->Add(cancel, 0);
  // Hidden: the sheet confirms; in ribbon mode (no default button on the sheet) OK shows.
  ok->Show(theApp().Settings.RibbonMode);
  // Cancel stays hidden in both modes; OnCancel changes nothing.
  cancel->Hide();
  column->Add(buttons, 0, wxALL | wxEXPAND, 4);
  page->SetSizer(column);
  window_ = page;

  // The page's buttons call the same OnOK, OnCancel and OnDefaults that the sheet reaches, so both
  // paths act alike.
  page->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, kOk);
  page->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, kCancel);
  page->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDefaults(); }, kDefaults);
  for (const SpinField& f : kSpinFields) {
    // Unreadable text counts as the field's minimum; the value then moves by delta and is held to
    // min..max. For precision, "3" up gives 4 if within range, "abc" up gives 0 + 1 = 1, and "0"
    // down gives -1, held to 0.
    const auto step = [this, f](int delta) {
      auto* edit = static_cast<wxTextCtrl*>(Control(f.edit));
      int value = 0;
      if (!ReadInteger(edit->GetValue(), value)) value = f.min;
      value = std::min(f.max, std::max(f.min, value + delta));
      edit->ChangeValue(std::to_string(value));
    };
    // ChangeValue sends no text event, and the veto keeps the button's position where it was.
    page->Bind(wxEVT_SPIN_UP, [step](wxSpinEvent& e) { step(1); e.Veto(); }, f.spin);
    page->Bind(wxEVT_SPIN_DOWN, [step](wxSpinEvent& e) { step(-1); e.Veto(); }, f.spin);
  }

  // Without a document the controls show the members' initial values, for example image width 600
  // and page break on.
  if (GetDocument())
    LoadFromDocument();
  else
    DoDataExchange(false);
  return page;
}

bool TextFormat::DoDataExchange(bool save) {
  if (!GetWindow()) return false;
  // Loading always succeeds. Saving trims the text and needs a whole int in min..max; otherwise it
  // warns, focuses the field and selects its text for retyping.
  const auto exchangeInt = [&](int id, int& value, int min, int max) {
    auto* edit = static_cast<wxTextCtrl*>(Control(id));
    if (!save) {
      edit->ChangeValue(std::to_string(value));
      return true;
    }
    int read = 0;
    if (!ReadInteger(edit->GetValue().Strip(wxString::both), read) || read < min || read > max) {
      ShowWarning(IntegerRangeMessage(min, max));
      edit->SetFocus();
      edit->SelectAll();
      return false;
    }
    value = read;
    return true;
  };
  // Saving stops at the first bad field, so members of earlier fields already hold their new
  // values while later ones keep their old values.
  for (const SpinField& f : kSpinFields)
    if (!exchangeInt(f.edit, this->*f.value, f.min, f.max)) return false;
  // Radio index i is the stored position. When saving, an alignment with no checked button keeps
  // its old value; when loading, a value outside 0..3, such as the initial -1, leaves all four
  // buttons unchecked.
  for (auto [ids, value] : {std::pair{&kTHButtons, &THPos}, std::pair{&kTDButtons, &TDPos}}) {
    for (int i = 0; i < 4; ++i) {
      auto* radio = static_cast<wxRadioButton*>(Control((*ids)[i]));
      if (save && radio->GetValue()) *value = i;
      if (!save) radio->SetValue(*value == i);
    }
  }
  for (const auto& box : kCheckBoxes) {
    auto* check = static_cast<wxCheckBox*>(Control(box.id));
    if (save)
      this->*box.value = check->GetValue() ? 1 : 0;
    else
      check->SetValue(this->*box.value != 0);
  }
  // The image width runs last, so its result is the result of the whole exchange.
  return exchangeInt(kImgWidth, ImgWidth, kImgWidthMin, INT_MAX);
}

// Record flags become 0 or 1, so the check-box exchange treats every flag as an int.
void TextFormat::CopyFrom(const Protocol& p) {
  PageBreak = p.PageBreak ? 1 : 0;
  EnhQual = p.EnhQual ? 1 : 0;
  BlackBorder = p.BlackBorder ? 1 : 0;
  Precision = p.Precision;
  Caption = p.Caption;
  H4 = p.H4;
  H5 = p.H5;
  TableHeader = p.TableHeader;
  THPos = p.THPos;
  TableData = p.TableData;
  TDPos = p.TDPos;
  Text = p.Text;
  BorderSize = p.BorderSize;
  CellSpacing = p.CellSpacing;
  ImgWidth = p.ImgWidth;
}

// Any nonzero flag becomes true; the int fields are copied with no range check here.
void TextFormat::CopyTo(Protocol& p) const {
  p.PageBreak = PageBreak != 0;
  p.EnhQual = EnhQual != 0;
  p.BlackBorder = BlackBorder != 0;
  p.Precision = Precision;
  p.Caption = Caption;
  p.H4 = H4;
  p.H5 = H5;
  p.TableHeader = TableHeader;
  p.THPos = THPos;
  p.TableData = TableData;
  p.TDPos = TDPos;
  p.Text = Text;
  p.BorderSize = BorderSize;
  p.CellSpacing = CellSpacing;
  p.ImgWidth = ImgWidth;
}

// The copy runs before the exchange, so the controls show the document's record rather than
// earlier typing.
void TextFormat::LoadFromDocument() {
  CMONTAKDoc* document = GetDocument();
  if (!document) return;
  CopyFrom(document->Report);
  DoDataExchange(false);
}

bool TextFormat::OnOK() {
  CMONTAKDoc* document = GetSheet() ? GetDocument() : nullptr;
  if (!document || !GetWindow()) return false;
  // A value out of range returns here, before CopyTo, so the document's record stays unchanged.
  if (!DoDataExchange(true)) return false;
  CopyTo(document->Report);
  // The record is marked modified after every successful OK, even when no value differs.
  document->Report.SetModified(true);
  if (theApp().Settings.RibbonMode && GetSheet()) GetSheet()->ClosePane();
  return true;
}

void TextFormat::OnDefaults() {
  // A default-constructed record supplies the defaults; only the members and controls change until
  // OK.
  const Protocol defaults;
  CopyFrom(defaults);
  DoDataExchange(false);
}
