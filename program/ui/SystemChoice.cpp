#include "ui/SystemChoice.h"

#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/panel.h>
#include <wx/weakref.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/CommandStrings.h"
#include "app/MONTAK.h"
#include "document/MONTAKDoc.h"
#include "model/DesignSettings.h"
#include "view/MONTAKView.h"
#include "input/SystemPage2.h"
#include "ui/ChildFrm.h"
#include "ui/CommandIds.h"
#include "ui/FrameBars.h"
#include "ui/PropertySheets.h"
#include "ui/MainFrmBars.h"
#include "ui/SystemCommands.h"

namespace {

// Controls of the dialog bar.
// The controls that send a command carry its number.
constexpr int kLogo = cmd::kDialogBarLogo;
constexpr int kSystemCombo = 1015;
constexpr int kCodeTitle = 1016;
constexpr int kCodeLogo = cmd::kDialogBarCodeLogo;
constexpr int kCodeCombo = 1018;
constexpr int kLanguageLogo = cmd::kDialogBarLanguageLogo;
constexpr int kAdminField = cmd::kAdminMode;
constexpr int kSplitTest = cmd::kNextWindowZoomAll;
constexpr int kInputButton = cmd::kSystemDialogBar;
constexpr int kReportButton = cmd::kResults;

// The rows of the design-code box: language texts Eurocode 36 and SIA 33; the systems' are
// in their rows.
constexpr unsigned kCodeTexts[] = {36, 33};

// The row of the box that holds a design code: SIA its own, every other code (Eurocode with
// its national annexes) Eurocode's.
int CodeRow(int designCode) { return designCode == kDesignCodeSia ? 1 : 0; }

template <class T>
T* Control(wxWindow* bar, int id) {
  return bar ? dynamic_cast<T*>(bar->FindWindow(id)) : nullptr;
}

// Loads a picture file into a static bitmap and shows it; a file that does not load leaves
// the control as it is.
bool ShowPicture(wxStaticBitmap* control, const std::string& path) {
  if (!control || !std::filesystem::is_regular_file(path)) return false;
  wxLogNull quiet;
  wxImage image;
  if (!image.LoadFile(Utf8(path))) return false;
  if (image.GetHeight() > 40) image.Rescale(image.GetWidth() * 40 / image.GetHeight(), 40, wxIMAGE_QUALITY_HIGH);
  control->SetBitmap(wxBitmap(image));
  control->Show();
  return true;
}

}  // namespace

void SystemChoice::BindDialogBar() {
  wxWindow* bar = bars_.GetDialogBar();
  if (wxChoice* combo = Control<wxChoice>(bar, kSystemCombo)) {
    // Each entry holds its system's command row (FillSystemCombo).
    combo->Bind(wxEVT_CHOICE, [this, combo](wxCommandEvent& e) {
      const int entry = e.GetSelection();
      if (entry < 0 || entry >= static_cast<int>(combo->GetCount())) return;
      if (const auto* row = static_cast<const ui::SystemCommand*>(combo->GetClientData(static_cast<unsigned>(entry))))
        SelectJointSystem(row->system, SystemSelection::kEdit);
    });
    // A system is chosen for a document, and not while the drawing is printed.
    combo->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(frame_.GetActiveDoc() && !frame_.IsPrinting()); });
  }
  if (wxChoice* combo = Control<wxChoice>(bar, kCodeCombo))
    combo->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) {
      theApp().Settings.DesignCode = e.GetSelection();
      frame_.NewDocument();
    });
  // The logo opens the about box, the small field 1126 the administrator mode: both send
  // their command.
  for (int id : {kLogo, kAdminField})
    if (wxWindow* control = bar ? bar->FindWindow(id) : nullptr)
      control->Bind(wxEVT_LEFT_DOWN, [this, id](wxMouseEvent&) {
        wxCommandEvent command(wxEVT_MENU, WxCommandId(id == kLogo ? cmd::kAppAbout : id));
        command.SetEventObject(&frame_.Window());
        frame_.Window().ProcessWindowEvent(command);
      });
  // The dialog bar shows no context menu.
  if (bar) bar->Bind(wxEVT_CONTEXT_MENU, [](wxContextMenuEvent&) {});
  // Its buttons (1009 input, 1010 report, 1137 hidden) send their command to the frame.
  for (int id : {kInputButton, kReportButton, kSplitTest})
    if (wxWindow* button = bar ? bar->FindWindow(id) : nullptr)
      button->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) {
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(&frame_.Window());
        frame_.Window().ProcessWindowEvent(command);
      });
  UpdateDialogBarImages();
}

void SystemChoice::UpdateDialogBarImages() {
  wxWindow* bar = bars_.GetDialogBar();
  if (!bar) return;
  const AppSettings& settings = theApp().Settings;
  auto* logo = Control<wxStaticBitmap>(bar, kLogo);
  if (logo && !logo->IsShown()) ShowPicture(logo, settings.GetLogoPath());
  auto* language = Control<wxStaticBitmap>(bar, kLanguageLogo);
  if (language && !language->IsShown()) ShowPicture(language, settings.GetLanguageLogoPath(theApp().GuiLanguage));
  ShowPicture(Control<wxStaticBitmap>(bar, kCodeLogo), settings.GetCodeLogoPath());
  // The boxes are as wide as the resource makes them, or as their longest entry in the
  // interface's font needs (a larger desktop font cut "Wand–Wand-Fuge a" to "Wand–Wand-F…").
  for (const int id : {kSystemCombo, kCodeCombo})
    if (auto* box = Control<wxChoice>(bar, id)) {
      box->InvalidateBestSize();
      box->SetMinSize(wxSize(std::max(box->GetMinSize().x, box->GetBestSize().x), box->GetMinSize().y));
    }
  // Pictures and the design code's title change the controls' widths: the bar lays them out
  // again and scrolls over the whole of them.
  bars_.GetDialogBarControls()->Layout();
  bar->FitInside();
  bar->Layout();
}

void SystemChoice::RefreshDialogBar() {
  bars_.UpdateMenuBar();
  // The first refresh comes after start-up has read the language texts: the ribbon takes
  // the labels of the interface language then.
  if (!localized_) {
    localized_ = true;
    bars_.LocalizeRibbon();
  }
  CMONTAKDoc* doc = frame_.GetActiveDoc();
  if (!doc) return;
  const JointSystemCode system = doc->GetSelSystem();
  wxWindow* bar = bars_.GetDialogBar();
  if (!theApp().Settings.RibbonMode) {
    // A hidden dialog bar has nothing to show, but the input pages still follow the system.
    if (bar && bars_.IsDialogBarVisible()) {
      if (frame_.IsPrinting()) {
        EnableSystemCombo(false);
      } else {
        EnableSystemCombo(true);
        if (wxChoice* code = Control<wxChoice>(bar, kCodeCombo)) {
          code->Clear();
          for (unsigned text : kCodeTexts) code->Append(Utf8(theApp().GetText(text)));
          code->SetSelection(CodeRow(theApp().Settings.DesignCode));
          code->Disable();
        }
        if (auto* title = Control<wxStaticText>(bar, kCodeTitle)) title->SetLabel(Utf8(theApp().GetCodeTitle()));
        FillSystemCombo();
        UpdateDialogBarImages();
      }
    }
  } else {
    UpdateSystemGalleries();
  }
  // The input pages of the system.
  const InputPages pages = GetInputPages(system);
  if (SystemPage2* page = pages.CorbelPage ? sheets_.m_pCorbelPage.get() : sheets_.m_pSystemPage.get();
      page && page->GetWindow()) {
    page->UpdateLayout();
    page->FillCombos();
  }
  if (CPropPage* load = sheets_.m_pLoadPage.get(); load && load->GetWindow() && load->GetWindow()->IsShownOnScreen())
    load->Refresh();
  sheets_.ShowInputPages(pages);
}

void SystemChoice::FillSystemCombo() {
  wxChoice* combo = Control<wxChoice>(bars_.GetDialogBar(), kSystemCombo);
  CMONTAKDoc* doc = frame_.GetActiveDoc();
  if (!combo || !doc) return;
  combo->Clear();
  for (const JointSystem& system : kJointSystems) {
    const int entry = combo->Append(Utf8(theApp().GetText(system.nameText)),
                                    const_cast<ui::SystemCommand*>(RowOfSystem(ui::kSystemCommands, system.code)));
    if (system.code == doc->GetSelSystem()) combo->SetSelection(entry);
  }
}

void SystemChoice::EnableSystemCombo(bool enable) {
  if (wxChoice* combo = Control<wxChoice>(bars_.GetDialogBar(), kSystemCombo)) combo->Enable(enable);
}


void SystemChoice::SelectJointSystem(JointSystemCode system, SystemSelection how) {
  CMONTAKDoc* doc = frame_.GetActiveDoc();
  if (!doc || !FindJointSystem(system)) return;
  // A refused typed value keeps the system (the list shows it again).
  if (!frame_.TakeTypedValue()) return RefreshDialogBar();
  doc->SelectJointSystem(system, how);
  RefreshDialogBar();
  if (CMONTAKView* view = frame_.GetActiveDrawingView()) view->OnZoomAll();
  frame_.UpdateAllViews(*doc);
}

void SystemChoice::UpdateSystemGalleries() {
  wxRibbonBar* ribbon = bars_.GetRibbonBar();
  CMONTAKDoc* doc = frame_.GetActiveDoc();
  if (!ribbon) return;
  const ui::SystemCommand* chosen = RowOfSystem(ui::kSystemCommands, doc ? doc->GetSelSystem() : JointSystemCode::kNone);
  for (const int gallery : ui::kSystemGalleries) {
    // Only the categories made so far: a category made later runs this again.
    wxRibbonButtonBar* bar = FindRibbonButtonBar(ribbon, gallery, false);
    if (!bar) continue;
    // The gallery of the chosen system shows it; the others their own neutral picture.
    const int shown = chosen && chosen->gallery == gallery ? chosen->command : gallery;
    galleryPictures_[gallery] = shown;
    const wxBitmap large = CommandBitmap(shown, wxSize(24, 24));
    bar->SetButtonIcon(WxCommandId(gallery), large, CommandBitmap(shown, wxSize(16, 16)));
    bar->Refresh();
  }
}

namespace {

// The folded panels of the ribbon (at any depth) whose popup shows the button of command.
void PanelsShowingButton(wxWindow& window, int command, std::vector<wxWeakRef<wxRibbonPanel>>& found) {
  for (wxWindow* child : window.GetChildren()) {
    if (auto* panel = dynamic_cast<wxRibbonPanel*>(child); panel && panel->GetExpandedPanel())
      for (wxWindow* inside : panel->GetExpandedPanel()->GetChildren())
        if (auto* bar = dynamic_cast<wxRibbonButtonBar*>(inside); bar && bar->GetItemById(WxCommandId(command)))
          found.emplace_back(panel);
    PanelsShowingButton(*child, command, found);
  }
}

}  // namespace

void SystemChoice::CloseRibbonPanelPopup(int command) {
  wxRibbonBar* ribbon = bars_.GetRibbonBar();
  const ui::SystemCommand* row = nullptr;
  for (const ui::SystemCommand& system : ui::kSystemCommands)
    if (system.command == command) row = &system;
  if (!ribbon || !row) return;
  // A narrow window folds the galleries' panel into one button whose popup shows them; the
  // pick from a gallery closes it, as the toolkit closes it when it loses the focus. Closed
  // after the gallery's menu has ended: the popup holds the button that opened the menu.
  std::vector<wxWeakRef<wxRibbonPanel>> folded;
  PanelsShowingButton(*ribbon, row->gallery, folded);
  if (folded.empty()) return;
  frame_.Window().CallAfter([folded] {
    for (const wxWeakRef<wxRibbonPanel>& panel : folded)
      if (panel) panel->HideExpanded();
  });
}

int SystemChoice::GetGalleryPicture(int gallery) const {
  const auto it = galleryPictures_.find(gallery);
  return it == galleryPictures_.end() ? 0 : it->second;
}

void SystemChoice::BindSystemCommands() {
  auto on = [this](int command, auto handler) {
    frame_.Window().Bind(wxEVT_MENU, [handler](wxCommandEvent&) { handler(); }, WxCommandId(command));
  };
  auto update = [this](int command, auto rule) { frame_.Window().Bind(wxEVT_UPDATE_UI, rule, WxCommandId(command)); };
  // Joint systems.
  for (const ui::SystemCommand& row : ui::kSystemCommands) {
    const JointSystemCode system = row.system;
    const int command = row.command;
    on(command, [this, system, command] {
      CloseRibbonPanelPopup(command);
      SelectJointSystem(system, SystemSelection::kView);
    });
    update(command, [this, system](wxUpdateUIEvent& e) {
      e.Enable(frame_.RuleA());
      CMONTAKDoc* doc = frame_.GetActiveDoc();
      e.Check(doc && doc->GetSelSystem() == system);
    });
  }
  for (const int gallery : ui::kSystemGalleries) update(gallery, [this](wxUpdateUIEvent& e) { e.Enable(frame_.RuleA()); });
}
