/*
 * Loads the page-setup controls from a built-in resource into a host window, fills them from
 * `Values` and reads them back. Tables pair each check box or edit with a `PageSetupValues` member
 * pointer, so the fill, take and check passes walk the same lists. The switch, spin and button
 * handlers first take the controls into `Values`, then change `Values`, write it back and repaint
 * a preview computed from `Values` and the active document's paper. `PgSpDlg` hosts the controls
 * in two ways: `RunClassic` runs a modal `ProgramDlg` and applies `Values` after OK, while
 * `ShowInPane` builds a pane dialog whose OK applies and whose Cancel closes.
 */
#include "ui/PgSpDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <climits>

#include "app/MONTAK.h"
#include "base/Messages.h"
#include "base/TextFile.h"
#include "inputrules/InputNumbers.h"
#include "document/MONTAKDoc.h"
#include "input/ProgramDlg.h"
#include "input/PageNumbers.h"
#include "input/TextFormat.h"
#include "input/BuiltInXrc.h"
#include "ui/MainFrm.h"

// The `pgspdlg.xrc` resource built into the program, handed to `LoadBuiltInXrc` before the title
// or panel is read.
extern const char kXrcPgSpDlg[];

namespace {

// The controls of pgspdlg.xrc.
enum Control : int {
  // Switches.
  kHeader = 1080,
  kCompanyHeader = 1146,
  kPerp = 1143,
  kFooter = 1081,
  kBorder = 1075,
  kBlackAndWhite = 1419,
  kHeaderPage = 1102,
  kFooterPage = 1097,
  kZoomAll = 1399,
  kPsCompatible = 1420,
  kFooterDate = 1134,
  kHeaderDate = 1064,
  kDotPage = 1149,
  kNarrow = 1147,
  kFooterFile = 1145,
  // Numbers: edit and spin.
  kOriginX = 1092,
  kOriginXSpin = 1093,
  kOriginZ = 1094,
  kOriginZSpin = 1095,
  kFirstPage = 1074,
  kFirstPageSpin = 1076,
  kMarginTop = 1068,
  kMarginTopSpin = 1105,
  kMarginRight = 1070,
  kMarginRightSpin = 1104,
  kMarginLeft = 1067,
  kMarginLeftSpin = 1103,
  kMarginBottom = 1069,
  kMarginBottomSpin = 1106,
  kHeaderDistance = 1098,
  kHeaderDistanceSpin = 1099,
  kFooterDistance = 1100,
  kFooterDistanceSpin = 1101,
  kScale = 1071,
  kScaleSpin = 1073,
  // Texts, groups, labels and buttons.
  kHeaderText = 1090,
  kFooterText = 1091,
  kHeaderHeight = 1148,
  kPreview = 1020,
  kBig = 1078,
  kSmall = 1079,
  kNone = 1077,
  kCenter = 1096,
  kFit = 1072,
  kDefault = 1028,
  kDefaultReport = 1029,
  kDrawingHeadGroup = 1082,
  kOriginGroup = 1507,
  kOriginLabel = 1498,
  kOriginXLabel = 1499,
  kOriginZLabel = 1500,
  kScaleLabel = 1501,
  kScaleOneLabel = 1502,
  kFirstPageLabel = 1503,
};
// Ids of the report-mode OK and Cancel buttons, and the language-file text numbers that both pairs
// of buttons take as labels in the ribbon interface.
constexpr int kOkReport = 3;
constexpr int kCancelReport = 4;
constexpr int kOkText = 27;
constexpr int kCancelText = 29;

// The switches and the check box that shows each.
struct Switch {
  int id;
  // A member pointer, so `ToControls` and `TakeControls` read and write the same field through one
  // table.
  bool PageSetupValues::*member;
};
constexpr Switch kSwitches[] = {
    {kHeader, &PageSetupValues::Header},         {kCompanyHeader, &PageSetupValues::CompanyHeader},
    {kPerp, &PageSetupValues::Perp},             {kFooter, &PageSetupValues::Footer},
    {kBorder, &PageSetupValues::Border},         {kBlackAndWhite, &PageSetupValues::BlackAndWhite},
    {kHeaderPage, &PageSetupValues::HeaderPage}, {kFooterPage, &PageSetupValues::FooterPage},
    {kZoomAll, &PageSetupValues::ZoomAll},       {kPsCompatible, &PageSetupValues::PSComp},
    {kFooterDate, &PageSetupValues::FooterDate}, {kHeaderDate, &PageSetupValues::HeaderDate},
    {kDotPage, &PageSetupValues::DotPage},       {kNarrow, &PageSetupValues::Narrow},
    {kFooterFile, &PageSetupValues::FooterFile},
};

// The whole numbers, their edits and the spin buttons beside them. The margin and distance
// edits are read-only: their spins step them by 1 mm within 0 to 1000 mm.
struct Number {
  int edit;
  int spin;
  int PageSetupValues::*member;
  // True for margins and distances: the spin clamps these to 0..kMaxMargin and repaints the
  // preview after each step.
  bool margin;
};
constexpr Number kNumbers[] = {
    {kOriginX, kOriginXSpin, &PageSetupValues::OriginX, false},
    {kOriginZ, kOriginZSpin, &PageSetupValues::OriginZ, false},
    {kFirstPage, kFirstPageSpin, &PageSetupValues::FirstPage, false},
    {kMarginTop, kMarginTopSpin, &PageSetupValues::MarginTop, true},
    {kMarginRight, kMarginRightSpin, &PageSetupValues::MarginRight, true},
    {kMarginLeft, kMarginLeftSpin, &PageSetupValues::MarginLeft, true},
    {kMarginBottom, kMarginBottomSpin, &PageSetupValues::MarginBottom, true},
    {kHeaderDistance, kHeaderDistanceSpin, &PageSetupValues::HeaderDistance, true},
    {kFooterDistance, kFooterDistanceSpin, &PageSetupValues::FooterDistance, true},
    {kScale, kScaleSpin, &PageSetupValues::Scale, false},
};
constexpr int kMaxMargin = 1000;  // mm

// What the header and footer switches enable.
constexpr int kHeaderControls[] = {kHeaderDate, kHeaderPage, kHeaderText};
constexpr int kFooterControls[] = {kFooterDate, kFooterPage, kFooterText};
// What report mode does not show.
constexpr int kHiddenInReport[] = {kFirstPage, kFirstPageSpin, kDrawingHeadGroup, kBig, kSmall, kNone, kOriginGroup};
// Hidden by `ArrangeControls` in report mode, including the dialog's own OK, Cancel and default
// buttons; the `kReportOnly` buttons take their place.
constexpr int kDrawingOnly[] = {kFirstPage,    kFirstPageSpin, kDrawingHeadGroup, kBig,          kSmall,
                                kNone,         kCenter,        kOriginX,          kOriginXSpin,  kOriginZ,
                                kOriginZSpin,  kScale,         kScaleSpin,        kFit,          kBorder,
                                kBlackAndWhite, kPsCompatible, kOriginLabel,      kOriginXLabel, kOriginZLabel,
                                kScaleLabel,   kScaleOneLabel, kFirstPageLabel,   kOriginGroup,  wxID_OK,
                                wxID_CANCEL,   kDefault};
// Shown only in report mode and hidden in drawing mode.
constexpr int kReportOnly[] = {kOkReport, kCancelReport, kDefaultReport};

bool English() { return theApp().GuiLanguage == kLanguageEnglish; }
char Separator() { return theApp().DecimalSeparator; }
wxString Utf8(const std::string& text) { return wxString::FromUTF8(text); }

std::string IntegerMessage() { return English() ? "Enter an integer." : "Geben Sie eine ganze Zahl ein."; }

std::string NumberRangeMessage(double min, double max) {
  const std::string lo = FormatInterfaceNumber(min, Separator());
  const std::string hi = FormatInterfaceNumber(max, Separator());
  return English() ? "Enter a number between " + lo + " and " + hi + "."
                   : "Geben Sie eine Zahl zwischen " + lo + " und " + hi + " ein.";
}

// Parsing as `long long` makes a text outside the int range fail instead of wrapping; for example
// "3000000000" returns false. On failure `value` is left untouched, and `TakeControls` relies on
// this to keep the old value.
bool ReadInteger(const wxString& text, int& value) {
  long long parsed = 0;
  if (!ParseInteger(text.utf8_string(), parsed) || parsed < INT_MIN || parsed > INT_MAX) return false;
  value = static_cast<int>(parsed);
  return true;
}

void LoadPgSpResources() {
  LoadBuiltInXrc(kXrcPgSpDlg, "pgspdlg.xrc");
}

// The classic interface's modal dialog round the panel, with the toolkit's colour.
constexpr DialogDescription kClassicHost{};

// `PgSpDlg`'s constructor and `RunClassic` both use this, so the resource must be loaded before
// the panel exists.
wxString Title() {
  LoadPgSpResources();
  return PanelTitle("pgspdlg160");
}

// The panel of the controls inside host, filling it.
void LoadPanel(wxWindow& host) {
  LoadPgSpResources();
  LoadPanelFilling(host, "pgspdlg160");
}

wxWindow* Find(const wxWindow& host, int id) { return host.FindWindow(id); }
// These casts are unchecked: each id must name a control of that kind in the resource.
wxTextCtrl& Edit(const wxWindow& host, int id) { return *static_cast<wxTextCtrl*>(host.FindWindow(id)); }
wxCheckBox& Check(const wxWindow& host, int id) { return *static_cast<wxCheckBox*>(host.FindWindow(id)); }
wxRadioButton& Radio(const wxWindow& host, int id) { return *static_cast<wxRadioButton*>(host.FindWindow(id)); }

// The controls of ids shown or hidden.
template <size_t N>
void ShowAll(wxWindow& host, const int (&ids)[N], bool show) {
  // Ids not found in the panel are skipped.
  for (int id : ids)
    if (wxWindow* control = Find(host, id)) control->Show(show);
}

// The host takes the size of what is shown.
void FitToShown(wxWindow& host) {
  // Children lay out first so the groups' sizes are current. `SetSizeHints` then makes the host
  // fit what is shown, and hidden controls give up their space.
  for (wxWindow* child : host.GetChildren()) child->Layout();
  host.Layout();
  if (wxSizer* sizer = host.GetSizer()) {
    sizer->Layout();
    sizer->SetSizeHints(&host);
  }
}

// The scale edit takes digits only.
void DigitsOnly(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  // Only digits, control codes below space (such as Backspace, Tab and Enter), Delete and special
  // keys above `WXK_START` (such as the arrows) are skipped on to the edit. A minus sign, a
  // separator or a letter is dropped.
  if ((key >= '0' && key <= '9') || key < WXK_SPACE || key == WXK_DELETE || key > WXK_START) event.Skip();
}

}  // namespace

PageSetupControls::PageSetupControls(wxWindow& host, CMainFrame& frame, PageSetupMode mode, bool ribbon)
    : host_(host), frame_(frame), mode_(mode), ribbon_(ribbon) {
  // This must come first: every binding below finds its control by id in the loaded panel.
  LoadPanel(host);
  // The spins step their edits themselves; the controls never stop them.
  for (const Number& number : kNumbers) {
    auto* spin = static_cast<wxSpinButton*>(Find(host, number.spin));
    // The spin's own position is never read, because each handler steps the number in the edit.
    // The wide range keeps the up and down events coming.
    spin->SetRange(-1000000, 1000000);
    const int edit = number.edit;
    // The scale spin snaps to scale steps from `Values`; every other spin steps its edit by one.
    if (number.spin == kScaleSpin) {
      spin->Bind(wxEVT_SPIN_UP, [this](wxSpinEvent&) { OnScaleSpin(true); });
      spin->Bind(wxEVT_SPIN_DOWN, [this](wxSpinEvent&) { OnScaleSpin(false); });
    } else {
      spin->Bind(wxEVT_SPIN_UP, [this, edit](wxSpinEvent& e) { OnMarginSpin(e, edit); });
      spin->Bind(wxEVT_SPIN_DOWN, [this, edit](wxSpinEvent& e) { OnMarginSpin(e, edit); });
    }
  }
  Edit(host, kScale).Bind(wxEVT_CHAR, DigitsOnly);
  wxWindow* preview = Find(host, kPreview);
  // The paint-style background suits a handler that clears the whole area itself. Disabling the
  // preview keeps it from taking clicks or focus.
  preview->SetBackgroundStyle(wxBG_STYLE_PAINT);
  preview->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { PaintPreview(); });
  preview->Disable();
  // These switches change only the picture. The four below also pass true, so the enabled and
  // hidden states are worked out again.
  for (int id : {kBig, kSmall, kNone})
    host.Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnSwitch(false); }, id);
  for (int id : {kPerp, kBorder}) host.Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnSwitch(false); }, id);
  for (int id : {kHeader, kFooter, kCompanyHeader, kFooterFile})
    host.Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnSwitch(true); }, id);
  // Each action is copied into its binding, so this helper may go out of scope when the
  // constructor ends.
  const auto on = [&host](int id, std::function<void()> action) {
    host.Bind(wxEVT_BUTTON, [action](wxCommandEvent&) { action(); }, id);
  };
  on(kCenter, [this] { OnCenter(); });
  on(kFit, [this] { OnFit(); });
  // Both default buttons do the same work; the mode decides which one is visible.
  on(kDefault, [this] { OnDefault(); });
  on(kDefaultReport, [this] { OnDefault(); });
}

// `ChangeValue` sends no text event, unlike `SetValue`. Integers are written with "%d"; only the
// header height uses the interface's decimal separator.
void PageSetupControls::ToControls() {
  for (const Switch& s : kSwitches) Check(host_, s.id).SetValue(Values.*s.member);
  for (const Number& number : kNumbers)
    Edit(host_, number.edit).ChangeValue(wxString::Format("%d", Values.*number.member));
  // When `TitleBlock` holds one of the three choices, exactly one radio button ends up set.
  Radio(host_, kBig).SetValue(Values.TitleBlock == TitleBlockChoice::kBig);
  Radio(host_, kSmall).SetValue(Values.TitleBlock == TitleBlockChoice::kSmall);
  Radio(host_, kNone).SetValue(Values.TitleBlock == TitleBlockChoice::kNone);
  Edit(host_, kHeaderText).ChangeValue(Utf8(Values.HeaderText));
  Edit(host_, kFooterText).ChangeValue(Utf8(Values.FooterText));
  Edit(host_, kHeaderHeight).ChangeValue(Utf8(FormatInterfaceNumber(Values.HeaderHeight, Separator())));
}

void PageSetupControls::TakeControls() {
  for (const Switch& s : kSwitches) Values.*s.member = Check(host_, s.id).GetValue();
  // An edit that does not parse keeps the member's previous value.
  for (const Number& number : kNumbers) ReadInteger(Edit(host_, number.edit).GetValue(), Values.*number.member);
  // With no radio button selected, `TitleBlock` stays as it was.
  if (Radio(host_, kBig).GetValue()) Values.TitleBlock = TitleBlockChoice::kBig;
  if (Radio(host_, kSmall).GetValue()) Values.TitleBlock = TitleBlockChoice::kSmall;
  if (Radio(host_, kNone).GetValue()) Values.TitleBlock = TitleBlockChoice::kNone;
  Values.HeaderText = Edit(host_, kHeaderText).GetValue().utf8_string();
  Values.FooterText = Edit(host_, kFooterText).GetValue().utf8_string();
  // An unreadable height keeps the old one; a readable height is stored as float.
  double height = 0.0;
  if (ParseInterfaceNumber(Edit(host_, kHeaderHeight).GetValue().utf8_string(), Separator(), height))
    Values.HeaderHeight = static_cast<float>(height);
}

bool PageSetupControls::FromControls() {
  // This snapshot lets every refusal restore `Values` fully, including fields already taken.
  const PageSetupValues before = Values;
  const auto refuse = [&](const std::string& message, int focus) {
    Values = before;
    ShowWarning(message);
    Find(host_, focus)->SetFocus();
    return false;
  };
  // The texts are checked before `TakeControls`, so an edit holding "abc" is refused here rather
  // than silently keeping its old value.
  for (const Number& number : kNumbers) {
    int value = 0;
    if (!ReadInteger(Edit(host_, number.edit).GetValue(), value)) return refuse(IntegerMessage(), number.edit);
  }
  double height = 0.0;
  if (!ParseInterfaceNumber(Edit(host_, kHeaderHeight).GetValue().utf8_string(), Separator(), height))
    return refuse(PageNumberMessage(), kHeaderHeight);
  TakeControls();
  // The range checks run on the taken values. For example, an out-of-range scale restores
  // `before`, shows the range message and puts the focus on the scale edit.
  switch (ValidatePageSetup(Values)) {
    case PageSetupFault::kScale:
      return refuse(IntegerRangeMessage(kMinPrintScale, kMaxPrintScale), kScale);
    case PageSetupFault::kHeaderHeight:
      return refuse(NumberRangeMessage(kMinHeaderHeight, kMaxHeaderHeight), kHeaderHeight);
    case PageSetupFault::kNone:
      break;
  }
  return true;
}

void PageSetupControls::UpdateControlStates() {
  for (int id : kHeaderControls) Find(host_, id)->Enable(Values.Header);
  for (int id : kFooterControls) Find(host_, id)->Enable(Values.Footer);
  // In report mode `FitToShown` then shrinks the host to the controls that are left.
  if (mode_ == PageSetupMode::kReport) {
    ShowAll(host_, kHiddenInReport, false);
    FitToShown(host_);
  }
}

void PageSetupControls::ArrangeControls() {
  if (ribbon_) {
    // The language file's texts; a missing text leaves the resource's label.
    const auto label = [this](int id, int text) {
      const std::string words = theApp().GetText(text);
      if (!words.empty()) Find(host_, id)->SetLabel(Utf8(words));
    };
    // The dialog's OK and the report's OK get the same text, and likewise the two Cancel buttons.
    for (int id : {static_cast<int>(wxID_OK), kOkReport}) label(id, kOkText);
    for (int id : {static_cast<int>(wxID_CANCEL), kCancelReport}) label(id, kCancelText);
  }
  const bool report = mode_ == PageSetupMode::kReport;
  ShowAll(host_, kReportOnly, report);
  // Nothing here shows the drawing-only controls again; only report mode touches them.
  if (report) ShowAll(host_, kDrawingOnly, false);
  FitToShown(host_);
}

PagePreview PageSetupControls::Preview() const {
  CMONTAKDoc* document = frame_.GetActiveDoc();
  // Without an active document, a default-built preview is returned.
  if (!document) return {};
  const wxSize client = Find(host_, kPreview)->GetClientSize();
  const PageLayout& layout = document->Layout;
  // The preview control's client size in pixels is passed so the page is scaled to fit it.
  return ComputePagePreview(Values, mode_, layout.Landscape, layout.PaperWidth, layout.PaperHeight, client.x,
                            client.y);
}

void PageSetupControls::PaintPreview() {
  wxWindow* preview = Find(host_, kPreview);
  wxPaintDC dc(preview);
  // The preview is cleared with its parent's colour so it blends into the dialog.
  dc.SetBackground(wxBrush(preview->GetParent()->GetBackgroundColour()));
  dc.Clear();
  const PagePreview p = Preview();
  // When nothing is drawn, only the cleared background remains.
  if (!p.Drawn) return;
  // `DeviceRect` holds edges; for example left 10 and right 110 give a width of 100.
  const auto draw = [&dc](const DeviceRect& r) { dc.DrawRectangle(r.left, r.top, r.right - r.left, r.bottom - r.top); };
  const wxPen black(*wxBLACK, 1, wxPENSTYLE_SOLID);
  dc.SetPen(black);
  dc.SetBrush(*wxWHITE_BRUSH);
  draw(p.Page);
  // Margins are drawn solid black when `SolidMargins` is set, otherwise grey and dotted.
  dc.SetPen(p.SolidMargins ? black : wxPen(wxColour(0x64, 0x64, 0x64), 1, wxPENSTYLE_DOT));
  // A transparent brush keeps the page visible inside the margin frame. The title block and the
  // header and footer lines are then drawn over it in white.
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  draw(p.Margins);
  dc.SetPen(black);
  dc.SetBrush(*wxWHITE_BRUSH);
  if (p.ShowTitleBlock) draw(p.TitleBlock);
  if (p.ShowHeader) draw(p.HeaderLine);
  if (p.ShowFooter) draw(p.FooterLine);
}

void PageSetupControls::RefreshPreview() { Find(host_, kPreview)->Refresh(); }

void PageSetupControls::OnSwitch(bool updateStates) {
  TakeControls();
  if (updateStates) UpdateControlStates();
  RefreshPreview();
}

void PageSetupControls::OnMarginSpin(wxSpinEvent& event, int edit) {
  // The step starts from the edit: a number typed into the origin or first-page edit.
  const Number* number = std::find_if(std::begin(kNumbers), std::end(kNumbers),
                                      [edit](const Number& n) { return n.edit == edit; });
  // The step starts from `Values` and then from the edit, if it parses. For example, margin "12"
  // stepped down gives 11, and margin "0" stepped down stays 0. Origin "-5" stepped down gives -6,
  // because it is not clamped.
  int value = Values.*number->member;
  ReadInteger(Edit(host_, edit).GetValue(), value);
  value += event.GetEventType() == wxEVT_SPIN_UP ? 1 : -1;
  if (number->margin) value = std::clamp(value, 0, kMaxMargin);
  Edit(host_, edit).ChangeValue(wxString::Format("%d", value));
  TakeControls();
  // Origin and first-page steps leave the preview unchanged.
  if (number->margin) RefreshPreview();
}

void PageSetupControls::OnScaleSpin(bool up) {
  // From the scale as last taken from the controls, not from the edit.
  Values.Scale = SnapScale(Values.Scale, up);
  Edit(host_, kScale).ChangeValue(wxString::Format("%d", Values.Scale));
}

void PageSetupControls::OnCenter() {
  // `ToControls` rewrites every control, so the other edits are taken first to keep what was
  // typed.
  TakeControls();
  Values.OriginX = 0;
  Values.OriginZ = 0;
  ToControls();
  RefreshPreview();
}

void PageSetupControls::OnDefault() {
  // Without an active document the button does nothing.
  if (!frame_.GetActiveDoc()) return;
  TakeControls();
  DefaultPageSetup(Values);
  // The enabled states follow the default header and footer switches before the controls are
  // filled.
  UpdateControlStates();
  ToControls();
  RefreshPreview();
}

void PageSetupControls::OnFit() {
  CMONTAKDoc* document = frame_.GetActiveDoc();
  if (!document) return;
  TakeControls();
  // `FitPageSetup` needs the document, hence the check above.
  FitPageSetup(Values, *document);
  ToControls();
  RefreshPreview();
}

// By default the dialog's own `ShowModal`.
std::function<int(wxDialog&)> PgSpDlg::RunModal = [](wxDialog& dialog) { return dialog.ShowModal(); };

// `Title` loads the resource before the base dialog is built.
PgSpDlg::PgSpDlg(CMainFrame* owner) : CDlgEx(owner, Title()), owner_(owner) {}

int PgSpDlg::RunClassic(CMainFrame& frame, PageSetupMode mode, wxWindow* over) {
  CMONTAKDoc* document = frame.GetActiveDoc();
  if (!document) return wxID_CANCEL;
  ProgramDlg dialog(over ? over : &frame, kClassicHost, Title());
  // These controls live on the stack and reference `dialog`; both last only for this call.
  PageSetupControls controls(dialog, frame, mode, false);
  controls.Values = LoadPageSetup(document->Layout);
  controls.ToControls();
  controls.UpdateControlStates();
  // Arranging comes last so the dialog fits the controls left shown by the mode.
  controls.ArrangeControls();
  // Values out of range keep the dialog open; else the dialog's own OK ends it.
  dialog.Bind(wxEVT_BUTTON, [&](wxCommandEvent& event) {
    // Skipping lets the dialog's default OK handling end it with `wxID_OK`; not skipping keeps it
    // open after the warning.
    if (controls.FromControls()) event.Skip();
  }, wxID_OK);
  // The report's row of buttons acts as OK and Cancel.
  const auto forward = [&dialog](int from, int to) {
    // The report buttons send a click under the real OK or Cancel id. This routes the report's OK
    // through the check above even while `wxID_OK` is hidden.
    dialog.Bind(wxEVT_BUTTON, [&dialog, to](wxCommandEvent&) {
      wxCommandEvent click(wxEVT_BUTTON, to);
      click.SetEventObject(dialog.FindWindow(to));
      dialog.GetEventHandler()->ProcessEvent(click);
    }, from);
  };
  forward(kOkReport, wxID_OK);
  forward(kCancelReport, wxID_CANCEL);
  const int result = RunModal(dialog);
  if (result == wxID_OK) {
    // The document may have gone while the dialog was open.
    if (CMONTAKDoc* active = frame.GetActiveDoc()) ApplyPageSetup(controls.Values, *active);
  }
  return result;
}

PgSpDlg* PgSpDlg::ShowInPane(CMainFrame& frame, wxWeakRef<PgSpDlg>& current, PageSetupMode mode) {
  // The weak reference is null once the earlier dialog has been destroyed.
  if (current) {
    wxWindow* pane = current->GetHostingPane();
    if (pane) {
      // The pane is detached before it is destroyed, so the manager keeps no pointer to it.
      frame.GetAuiManager().DetachPane(pane);
      pane->Destroy();
      frame.GetAuiManager().Update();
    }
  }
  auto* dialog = new PgSpDlg(&frame);
  if (!dialog->Create()) {
    delete dialog;
    return nullptr;
  }
  // The controls are built only after `Create` succeeds, so the panel loads into a created dialog.
  dialog->controls_ = std::make_unique<PageSetupControls>(*dialog, frame, mode, true);
  for (int id : {static_cast<int>(wxID_OK), kOkReport})
    dialog->Bind(wxEVT_BUTTON, [dialog](wxCommandEvent&) { dialog->OnOK(); }, id);
  for (int id : {static_cast<int>(wxID_CANCEL), kCancelReport})
    dialog->Bind(wxEVT_BUTTON, [dialog](wxCommandEvent&) { dialog->OnCancel(); }, id);
  dialog->LoadFromDocument();
  dialog->controls_->ArrangeControls();
  // Once more, now that the controls give the dialog its size: the pane takes that size.
  dialog->Create();
  dialog->SetFocus();
  // Storing the new dialog here lets the next call remove this pane.
  current = dialog;
  return dialog;
}

void PgSpDlg::LoadFromDocument() {
  CMONTAKDoc* document = owner_->GetActiveDoc();
  // Without an active document the controls keep what they show.
  if (!document) return;
  controls_->Values = LoadPageSetup(document->Layout);
  controls_->ToControls();
  controls_->UpdateControlStates();
  controls_->RefreshPreview();
}

void PgSpDlg::OnOK() {
  // Refused values leave the pane open with the warning shown; accepted values also leave it open.
  if (!controls_->FromControls()) return;
  CMONTAKDoc* document = owner_->GetActiveDoc();
  if (!document) return;
  ApplyPageSetup(controls_->Values, *document);
}

void PgSpDlg::OnCancel() { ClosePane(); }
