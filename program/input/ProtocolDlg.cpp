#include "input/ProtocolDlg.h"

#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "app/MONTAK.h"
#include "document/MONTAKDoc.h"
#include "input/SheetHost.h"

namespace {

bool English() { return theApp().GuiLanguage == kLanguageEnglish; }
wxString Label(const char* german, const char* english) { return wxString::FromUTF8(English() ? english : german); }
wxString PageText(unsigned n) { return wxString::FromUTF8(theApp().GetText(n)); }

// Language texts of the three report languages (English, German, Croatian).
constexpr unsigned kLanguageTexts[] = {0, 1, 5};
// Texts of the output targets 0 to 4.
constexpr unsigned kTargetTexts[] = {177, 178, 179, 180, 181};

// Made here, with the toolkit's colour.
constexpr DialogDescription kProtocolDialog{};

void Fill(wxListBox& list, const unsigned* texts, size_t count) {
  for (size_t i = 0; i < count; ++i) list.Append(PageText(texts[i]));
}

// The list at least as high as all its rows with its frame: wx reckons a row as high as the
// text and 4 pixels, less than GTK's row, and the last row showed cut in half.
void ShowEveryRow(wxListBox& list) {
  auto* scrolled = static_cast<GtkWidget*>(list.GetHandle());
  if (!GTK_IS_SCROLLED_WINDOW(scrolled)) return;
  GtkWidget* tree = gtk_bin_get_child(GTK_BIN(scrolled));
  if (!tree) return;
  int least = 0, natural = 0;
  // GTK measures the rows when asked for the width.
  gtk_widget_get_preferred_width(tree, &least, &natural);
  gtk_scrolled_window_set_propagate_natural_height(GTK_SCROLLED_WINDOW(scrolled), TRUE);
  gtk_widget_get_preferred_height(scrolled, &least, &natural);
  if (natural > list.GetBestSize().y) list.SetMinSize(wxSize(-1, natural));
}

int Selection(const wxListBox* list) { return list && list->GetSelection() >= 0 ? list->GetSelection() : 0; }

void Select(wxListBox* list, int index) {
  if (list && index >= 0 && index < static_cast<int>(list->GetCount())) list->SetSelection(index);
}

}  // namespace

// --- ProtocolDlg ---

ProtocolDlg::ProtocolDlg(wxWindow* parent, SheetHost* host)
    : ProgramDlg(parent, kProtocolDialog, Label("Ergebnisprotokoll", "Report")), host_(host) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  auto* forms = new wxStaticBoxSizer(wxVERTICAL, this, Label("Ausgabeprogramm", "Output"));
  forms->Add(new wxRadioButton(this, kShort, Label("&Kurzversion ohne Systemzeichnung", "&Short without drawing"),
                               wxDefaultPosition, wxDefaultSize, wxRB_GROUP), 0, wxALL, 2);
  forms->Add(new wxRadioButton(this, kShortWithDrawing, Label("Kurzversion mit &Systemzeichnung", "Short with &drawing")),
             0, wxALL, 2);
  forms->Add(new wxRadioButton(this, kFull, Label("&Langversion", "&Full")), 0, wxALL, 2);
  forms->Add(new wxButton(this, kUserDefined, Label("Benutzer&definierte Ausgabe...", "&User-defined...")), 0, wxALL, 2);
  // The four are hidden: the dialog offers the language only.
  for (int id : {kShort, kShortWithDrawing, kFull, kUserDefined}) FindWindow(id)->Hide();
  column->Add(forms, 0, wxALL | wxEXPAND, 4);
  auto* languageBox = new wxStaticBoxSizer(wxVERTICAL, this, Label("&Ausgabesprache:", "&Report language:"));
  languages_ = new wxListBox(this, kLanguages);
  Fill(*languages_, kLanguageTexts, std::size(kLanguageTexts));
  languageBox->Add(languages_, 1, wxALL | wxEXPAND, 2);
  column->Add(languageBox, 1, wxALL | wxEXPAND, 4);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  auto* ok = new wxButton(this, wxID_OK, Label("&OK", "&OK"));
  ok->SetDefault();
  buttons->Add(ok, 0, wxRIGHT, 4);
  buttons->Add(new wxButton(this, wxID_CANCEL, Label("Ab&brechen", "&Cancel")));
  column->Add(buttons, 0, wxALL | wxALIGN_RIGHT, 4);
  SetSizerAndFit(column);

  for (int id : {kShort, kShortWithDrawing, kFull}) Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnForm(); }, id);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnUserDefined(); }, kUserDefined);
  Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnLanguageChanged(); }, kLanguages);
  Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) {
    if (Validate() && TransferDataFromWindow()) EndModal(wxID_OK);
  }, kLanguages);
}

bool ProtocolDlg::TransferDataToWindow() {
  const int ids[] = {kShort, kShortWithDrawing, kFull};
  for (int i = 0; i < 3; ++i) static_cast<wxRadioButton*>(FindWindow(ids[i]))->SetValue(Form == i);
  Select(languages_, Language);
  return true;
}

bool ProtocolDlg::TransferDataFromWindow() {
  const int ids[] = {kShort, kShortWithDrawing, kFull};
  for (int i = 0; i < 3; ++i)
    if (static_cast<wxRadioButton*>(FindWindow(ids[i]))->GetValue()) Form = i;
  Language = Selection(languages_);
  return true;
}

void ProtocolDlg::OnForm() {
  TransferDataFromWindow();
  if (IsModal()) EndModal(wxID_OK);
}

void ProtocolDlg::OnLanguageChanged() {
  TransferDataFromWindow();
  if (CMONTAKDoc* document = host_ ? host_->GetActiveDoc() : nullptr) document->Report.Language = Language;
}

void ProtocolDlg::OnUserDefined() {
  if (!host_ || !host_->GetActiveDoc()) return;
  TransferDataFromWindow();
  host_->ShowReportFormatSheet();
  Form = 2;
  TransferDataToWindow();
}

// --- ProtocolPage ---

ProtocolPage::ProtocolPage(PropSheet* sheet) : CPropPage(sheet) {}

wxString ProtocolPage::GetTitle() const { return Label("Protokoll", "Report"); }

wxWindow* ProtocolPage::Control(int id) const { return GetWindow() ? GetWindow()->FindWindow(id) : nullptr; }

wxWindow* ProtocolPage::CreateWindow(wxWindow* parent) {
  auto* page = new wxPanel(parent, wxID_ANY);
  auto* column = new wxBoxSizer(wxVERTICAL);
  auto* contents = new wxStaticBoxSizer(wxVERTICAL, page, Label("&Inhalte:", "&Contents:"));
  const struct {
    int id;
    const char* german;
    const char* english;
  } checks[] = {{kImage, "System&bild", "System &drawing"},
                {kInputData, "&Systemkennwerte", "&System data"},
                {kMaterialData, "&Materialkennwerte", "&Material data"},
                {kMONTAKElements, "Nachweis des &MONTAK\xC2\xAE R\xC3\xBC" "ckbiegeanschlusses",
                 "Verification of the &MONTAK\xC2\xAE rebend connection"},
                {kBillOfMaterials, "St\xC3\xBC" "ck&liste", "&Bill of materials"}};
  for (const auto& check : checks) contents->Add(new wxCheckBox(page, check.id, Label(check.german, check.english)), 0, wxALL, 2);
  column->Add(contents, 0, wxALL | wxEXPAND, 4);
  auto* languageBox = new wxStaticBoxSizer(wxVERTICAL, page, Label("&Ausgabesprache:", "&Report language:"));
  auto* languages = new wxListBox(page, kLanguages);
  Fill(*languages, kLanguageTexts, std::size(kLanguageTexts));
  ShowEveryRow(*languages);
  languageBox->Add(languages, 0, wxALL | wxEXPAND, 2);
  column->Add(languageBox, 0, wxALL | wxEXPAND, 4);
  auto* targetBox = new wxStaticBoxSizer(wxVERTICAL, page, Label("Ausgabe&programm:", "Output &program:"));
  auto* targets = new wxListBox(page, kTargets);
  Fill(*targets, kTargetTexts, std::size(kTargetTexts));
  ShowEveryRow(*targets);
  targetBox->Add(targets, 0, wxALL | wxEXPAND, 2);
  column->Add(targetBox, 0, wxALL | wxEXPAND, 4);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(page, kDefaults, Label("&Vorgabe", "&Default")), 0, wxRIGHT, 4);
  auto* ok = new wxButton(page, wxID_OK, "OK");
  ok->Show(theApp().Settings.RibbonMode);
  buttons->Add(ok);
  column->Add(buttons, 0, wxALL, 4);
  page->SetSizer(column);
  window_ = page;

  page->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDefaults(); }, kDefaults);
  page->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  page->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnLanguageChanged(); }, kLanguages);
  page->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { DoDataExchange(true); }, kTargets);
  for (int id : {kLanguages, kTargets}) page->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnOK(); }, id);
  if (GetDocument())
    LoadFromDocument();
  else
    DoDataExchange(false);
  return page;
}

void ProtocolPage::DoDataExchange(bool save) {
  if (!GetWindow()) return;
  const std::pair<int, int*> checks[] = {{kImage, &Image},
                                         {kInputData, &InputData},
                                         {kMaterialData, &MaterialData},
                                         {kMONTAKElements, &MONTAKElements},
                                         {kBillOfMaterials, &BillOfMaterials}};
  for (const auto& [id, value] : checks) {
    auto* box = static_cast<wxCheckBox*>(Control(id));
    if (save)
      *value = box->GetValue() ? 1 : 0;
    else
      box->SetValue(*value != 0);
  }
  auto* languages = static_cast<wxListBox*>(Control(kLanguages));
  auto* targets = static_cast<wxListBox*>(Control(kTargets));
  if (save) {
    Language = Selection(languages);
    Target = Selection(targets);
  } else {
    Select(languages, Language);
    Select(targets, Target);
  }
}

void ProtocolPage::LoadFromDocument() {
  CMONTAKDoc* document = GetDocument();
  if (!document) return;
  const Protocol& p = document->Report;
  BillOfMaterials = p.BillOfMaterials;
  InputData = p.InputData;
  MaterialData = p.MaterialData;
  MONTAKElements = p.MONTAKElements;
  Image = p.Image;
  Language = p.Language;
  Target = p.Browser;
  DoDataExchange(false);
}

bool ProtocolPage::OnOK() {
  CMONTAKDoc* document = GetSheet() ? GetDocument() : nullptr;
  if (!document || !GetWindow()) return false;
  DoDataExchange(true);
  Protocol& p = document->Report;
  p.BillOfMaterials = BillOfMaterials != 0;
  p.InputData = InputData != 0;
  p.MaterialData = MaterialData != 0;
  p.MONTAKElements = MONTAKElements != 0;
  p.Image = Image != 0;
  p.Language = Language;
  p.Browser = Target;
  p.SetModified(true);
  return true;
}

void ProtocolPage::OnDefaults() {
  Image = InputData = MaterialData = MONTAKElements = BillOfMaterials = 1;
  Target = 0;
  DoDataExchange(false);
}

void ProtocolPage::OnLanguageChanged() {
  DoDataExchange(true);
  if (CMONTAKDoc* document = GetDocument()) document->Report.Language = Language;
}
