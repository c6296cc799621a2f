#include "input/PropSheet.h"

#include <gtk/gtk.h>
#include <wx/aui/dockart.h>
#include <wx/aui/framemanager.h>

#include <algorithm>
#include <map>
#include <wx/notebook.h>
#include <wx/simplebook.h>
#include <wx/sizer.h>

#include "app/MONTAK.h"
#include "document/MONTAKDoc.h"
#include "input/DialogKeys.h"
#include "input/ProgramDlg.h"

namespace {

// Language texts of the sheet's buttons and of the pane caption.
constexpr unsigned kTextApply = 28;
constexpr unsigned kTextClose = 29;
constexpr unsigned kTextPaneCaption = 242;
// The ribbon category of the input.
constexpr int kInputCategory = 2;

wxString Text(unsigned n) { return wxString::FromUTF8(theApp().GetText(n)); }

// A sheet's pane width when a mouse button went down on the main window (its sashes), and
// the width the engineer gave the pane with the sash (0: none yet), which every later pane
// of the sheet takes.
struct PaneWidths {
  int atPress = 0;
  int engineer = 0;
};
std::map<const PropSheet*, PaneWidths>& Widths() {
  static std::map<const PropSheet*, PaneWidths> widths;
  return widths;
}

// A page's number fields take Enter and the keypad's decimal key as every dialog's do, and
// Tab goes from field to field past the spin buttons.
void TakeNumberKeys(wxWindow& page, int enterButton) {
  MapDialogKeys(page, enterButton);
  KeepSpinsOffTabChain(page);
}

}  // namespace

// --- CPropPage ---

CMONTAKDoc* CPropPage::GetDocument() const { return sheet_ ? sheet_->GetDocument() : nullptr; }

// --- CPropSheetPane ---

CPropSheetPane::CPropSheetPane(wxWindow* parent) : CScrollDockablePane(parent) {
  Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
    event.Skip();
    AdjustLayout();
  });
  // Escape in a page of a docked sheet does nothing; every other key goes on.
  Bind(wxEVT_CHAR_HOOK, [](wxKeyEvent& event) {
    if (!SwallowsKey(event.GetKeyCode())) event.Skip();
  });
}

bool CPropSheetPane::SwallowsKey(int keyCode) { return keyCode == WXK_ESCAPE; }

void CPropPage::FitPane() {
  if (sheet_ && sheet_->GetPane()) sheet_->GetPane()->AdjustLayout();
}

int CPropSheetPane::ScrollHeight(int paneHeight, int viewHeight, bool printing) {
  // While printing, or without a drawing view, the sheet gets twice the pane's height.
  if (printing || viewHeight < 0) return 2 * paneHeight;
  // A view height of 0 gives no scale.
  if (viewHeight == 0 || paneHeight <= viewHeight) return paneHeight;
  return static_cast<int>(static_cast<long long>(paneHeight) * paneHeight / viewHeight);
}

namespace {

// Clears the best sizes that the windows holding other windows below window keep. A book keeps
// the size it measured last, and a control shown or hidden on one of its pages does not clear
// it (only a new label or font does): the pane then gave a page that shows more controls now
// its old height, and the last controls (the buttons at the foot of the system page) lay below
// the scroll range. Controls keep theirs: their own size does not change with what is shown.
void ForgetHoldersBestSizes(wxWindow& window) {
  for (wxWindow* child : window.GetChildren()) {
    if (child->GetChildren().empty()) continue;
    child->InvalidateBestSize();
    ForgetHoldersBestSizes(*child);
  }
}

}  // namespace

wxSize SheetNeededSize(wxWindow& sheet) {
  ForgetHoldersBestSizes(sheet);
  return sheet.GetBestSize();
}

void CPropSheetPane::AdjustLayout() {
  if (!host_) return;
  ++layouts_;
  wxWindow* hosted = sheet_ ? sheet_->GetWindow() : nullptr;
  const wxSize bars = GetScrollBarSizes();
  const wxSize client = GetClientSize();
  const int height = ScrollHeight(client.y, host_->GetDrawingWindowHeight(), host_->IsPrinting());
  if (hosted) {
    // As tall as the tallest page needs, no narrower than its controls. A page wider than any
    // before widens the pane where it may, and a narrowed pane scrolls sideways under a real
    // scroll bar: GTK's indicator shows only while the pointer moves over the pane, and no
    // mouse reached the hidden part.
    const wxSize needed = SheetNeededSize(*hosted);
    if (needed.x > widest_ && needed.x > client.x && sheet_) sheet_->WidenPane(needed.x);
    widest_ = std::max(widest_, needed.x);
    const int width = std::max(client.x, needed.x);
    if (GTK_IS_SCROLLED_WINDOW(GetHandle()))
      gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(GetHandle()), width <= client.x);
    // At the top of the scrolled area, wherever the pane is scrolled to now.
    const wxPoint top = CalcScrolledPosition(wxPoint(0, 0));
    hosted->SetSize(top.x, top.y, width, std::max(height, needed.y));
  }
  const int total = hosted ? hosted->GetSize().y : height;
  const int wide = hosted && hosted->GetSize().x > client.x ? hosted->GetSize().x : std::max(0, client.x - bars.x);
  SetScrollSizes(wxSize(wide, std::max(0, total)));
}

void CPropSheetPane::OnPressCloseButton() {
  if (host_) {
    wxAuiPaneInfo& info = host_->GetAuiManager().GetPane(this);
    if (info.IsOk()) {
      info.Hide();
      host_->GetAuiManager().Update();
    }
  }
  if (sheet_) sheet_->OnPaneClosed();
}

// --- PropSheet ---

PropSheet::PropSheet(SheetHost* owner) : owner_(owner) {}

// The pages may be gone already; the frame closes the sheets before its pages go.
PropSheet::~PropSheet() { Widths().erase(this); }

CMONTAKDoc* PropSheet::GetDocument() const { return owner_ ? owner_->GetActiveDoc() : nullptr; }

bool PropSheet::IsPaneShown() const {
  if (!owner_ || !pane_) return false;
  wxAuiPaneInfo& info = owner_->GetAuiManager().GetPane(pane_);
  return info.IsOk() && info.IsShown();
}

void PropSheet::DestroyWindow() {
  for (CPropPage* page : pages_) page->window_ = nullptr;
  if (owner_ && pane_) {
    owner_->GetAuiManager().DetachPane(pane_);
    pane_->Destroy();  // the sheet window with it
  } else if (window_) {
    window_->Destroy();
  }
  pane_ = nullptr;
  window_ = nullptr;
  book_ = nullptr;
}

void PropSheet::MakeWindow(wxWindow* parent) {
  auto* window = new wxPanel(parent, wxID_ANY);
  wxBookCtrlBase* book = nullptr;
  if (Tabbed) {
    book = new wxNotebook(window, wxID_ANY);
    book->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, &PropSheet::OnTabChanging, this);
    book->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &PropSheet::OnTabChanged, this);
  } else {
    book = new wxSimplebook(window, wxID_ANY);
  }
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(book, 1, wxEXPAND);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  if (HasDefaultButton) {
    defaultButton_ = new wxButton(window, kDefaultButtonId, Text(kTextApply));
    defaultButton_->SetDefault();
    buttons->Add(defaultButton_, 0, wxALL, 4);
    defaultButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnApplyAndClose(); });
  }
  // The close button exists but stays hidden while the sheets dock.
  closeButton_ = new wxButton(window, kCloseButtonId, Text(kTextClose));
  buttons->Add(closeButton_, 0, wxALL, 4);
  closeButton_->Hide();
  sizer->Add(buttons, 0, wxEXPAND);
  window->SetSizer(sizer);
  window_ = window;
  book_ = book;
}

bool PropSheet::CreateIn(wxWindow* parent) {
  if (!parent) return false;
  const bool hadPane = pane_;
  DestroyWindow();
  if (hadPane && owner_) owner_->GetAuiManager().Update();
  MakeWindow(parent);
  if (active_ >= GetPageCount()) active_ = 0;
  ShowActivePage();
  window_->Layout();
  return true;
}

bool PropSheet::Create() {
  if (!owner_) return false;
  owner_->EnableRedraw(false, false);
  DestroyWindow();
  wxWindow* hostWindow = owner_->GetAuiManager().GetManagedWindow();  // the panes' parent
  auto* pane = new CPropSheetPane(hostWindow);
  pane->SetHost(owner_);
  MakeWindow(pane);
  wxWindow* window = window_;
  pane_ = pane;
  // Only the active page is made now; each other page is made when it is first shown.
  if (active_ >= GetPageCount()) active_ = 0;
  ShowActivePage();
  pane->SetSheet(this);
  window->Layout();
  // As wide as the pages need with the pane's gripper and borders (the main window's pane
  // manager gives a dock no more than its share of the window: on a small screen the
  // drawing keeps its room and the pane scrolls sideways).
  wxAuiDockArt* art = owner_->GetAuiManager().GetArtProvider();
  wxSize size = window->GetBestSize();
  size.x += art->GetMetric(wxAUI_DOCKART_GRIPPER_SIZE) + 2 * art->GetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE);
  // The width the engineer gave the pane with the sash stays (the system changed, the
  // report was shown in between).
  if (const int engineer = Widths()[this].engineer; engineer > 0)
    // The dock gives its pane window the best width with the bar, less the gripper.
    size.x = std::max(1, engineer - CScrollDockablePane::GetScrollBarSizes().x + art->GetMetric(wxAUI_DOCKART_GRIPPER_SIZE));
  const wxString caption = wxString::FromUTF8(CMONTAKApp::kTitle) + " - " + Text(kTextPaneCaption);
  owner_->GetAuiManager().AddPane(pane, CScrollDockablePane::LeftPaneInfo(caption, 0, size, 100));
  if (!paneCloseBound_) {
    // The pane's close button: the pane hides (the manager does it), then the sheet hears.
    paneCloseBound_ = true;
    hostWindow->Bind(wxEVT_AUI_PANE_CLOSE, [this](wxAuiManagerEvent& event) {
      event.Skip();
      if (pane_ && event.GetPane() && event.GetPane()->window == pane_) OnPaneClosed();
    });
    // A press and release on the main window itself (not on a pane's controls) that changed
    // the pane's width: the engineer moved the sash. The manager handles the mouse before
    // the window and sizes the panes on the release; the width is read after that.
    wxAuiManager& manager = owner_->GetAuiManager();
    manager.Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
      event.Skip();
      Widths()[this].atPress = pane_ && IsPaneShown() ? pane_->GetSize().x : 0;
    });
    manager.Bind(wxEVT_LEFT_UP, [this, hostWindow](wxMouseEvent& event) {
      event.Skip();
      if (Widths()[this].atPress <= 0) return;
      hostWindow->CallAfter([this] {
        if (pane_ && IsPaneShown() && Widths()[this].atPress > 0 && pane_->GetSize().x != Widths()[this].atPress)
          Widths()[this].engineer = pane_->GetSize().x;
        Widths()[this].atPress = 0;
      });
    });
  }
  // The manager sizes the new pane, which places the sheet at its size. Placed again here
  // only when it did not: the toolkit's scroll bars float over the pane, but the client
  // size asked right after the scroll range grew leaves the bar's width out, and the page
  // was laid out once more at that width and again at the full one.
  const int layouts = pane->LayoutCount();
  owner_->GetAuiManager().Update();
  if (pane->LayoutCount() == layouts) pane->AdjustLayout();
  owner_->EnableRedraw(true, true);
  return true;
}

bool PropSheet::WidenPane(int sheetWidth) {
  if (!pane_ || !owner_ || Widths()[this].engineer > 0) return false;
  wxAuiManager& manager = owner_->GetAuiManager();
  wxAuiPaneInfo& info = manager.GetPane(pane_);
  if (!info.IsOk() || !info.IsShown() || !info.IsDocked()) return false;
  // The dock is as wide as the pane window with the gripper and borders; the pane window as
  // wide as the page with the vertical bar.
  wxAuiDockArt* art = manager.GetArtProvider();
  const int gripper = art->GetMetric(wxAUI_DOCKART_GRIPPER_SIZE);
  const int borders = 2 * art->GetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE);
  double share = 1.0, heightShare = 1.0;
  manager.GetDockSizeConstraint(&share, &heightShare);
  const int room = static_cast<int>(share * manager.GetManagedWindow()->GetClientSize().x);
  const int wanted = std::min(room, sheetWidth + CScrollDockablePane::GetScrollBarSizes().x + gripper + borders);
  if (wanted <= pane_->GetSize().x + gripper + borders) return false;
  // The manager widens a dock to its panes' least width and keeps that width after; the pane's
  // own least width is given back, so that the engineer may narrow it again.
  const wxSize least = info.min_size;
  info.MinSize(wanted - borders, least.y);
  manager.Update();
  manager.GetPane(pane_).MinSize(least);
  return true;
}

void PropSheet::Close() {
  ClosePane();
  DestroyWindow();
  if (owner_) owner_->GetAuiManager().Update();
}

void PropSheet::OnApplyAndClose() {
  if (!GetDocument()) return;
  // The report-format page writes its values first; the text page places (or changes) the
  // text as typed unless its own Apply did so already.
  if (Mode == kModeReportFormat || Mode == kModeText)
    for (CPropPage* page : pages_)
      if (page->GetWindow() && !page->OnSheetApply()) return;
  Close();
}

void PropSheet::ClosePane() {
  if (pane_ && IsPaneShown()) pane_->OnPressCloseButton();
}

void PropSheet::GiveWay() {
  if (!IsPaneShown()) return;
  owner_->GetAuiManager().GetPane(pane_).Hide();
  owner_->GetAuiManager().Update();
}

void PropSheet::ScrollPaneToTop() {
  if (pane_) pane_->ScrollToPosition(wxPoint(0, 0));
}

void PropSheet::OnPaneClosed() {
  if (Mode != kModeText || !owner_) return;
  if (owner_->GetActiveCategoryIndex() != kInputCategory) return;
  CMONTAKDoc* document = GetDocument();
  if (!document) return;  // a pane closed without a document touches none
  document->UnselectAll();
  owner_->ShowInputSheet();
}

void PropSheet::AddPage(CPropPage* page) {
  if (!page || GetPageIndex(page) >= 0) return;
  page->SetSheet(this);
  pages_.push_back(page);
  // Made when it is shown (a sheet whose only page it is shows it now).
  if (GetActivePage() == page) ShowActivePage();
}

bool PropSheet::BuildPage(CPropPage* page) {
  if (!book_ || !page) return false;
  if (page->window_) return true;
  page->window_ = page->CreateWindow(book_);
  if (!page->window_) return false;
  page->window_->SetBackgroundColour(ProgramDlg::LookBackground());
  // The page's controls stand where they were made, each at the size it had then (a list at
  // the size of an empty list), until the page's sizer places them. A tabbed book (GTK's
  // notebook) sizes a page only when the toolkit allocates it, and the toolkit allocates the
  // controls as they stand first: the report contents' lists got less than their scroll bars'
  // least length (a Gtk-CRITICAL). The page takes its controls' size and places them now.
  page->window_->Fit();
  page->window_->Layout();
  book_->AddPage(page->window_, page->GetTitle());
  if (pane_) pane_->KeepWheelFromLists(*page->window_);
  TakeNumberKeys(*page->window_, page->EnterButton());
  return true;
}

void PropSheet::ShowActivePage() {
  CPropPage* page = GetActivePage();
  if (!book_ || !page) return;
  const bool made = !page->window_;
  // Every tab shows from the start, in the pages' order.
  if (Tabbed) {
    addingTabs_ = true;
    for (CPropPage* other : pages_) BuildPage(other);
    addingTabs_ = false;
  }
  if (!BuildPage(page)) return;
  // The keyboard focus in the sheet (on the button that changed the page, say) goes with the
  // page it was on: the toolkit leaves a hidden window's focus to no window at all, and the
  // frame's keys then reach nobody until a field is clicked. The page shown takes it.
  wxWindow* focus = wxWindow::FindFocus();
  const bool focused = focus && window_ && (focus == window_ || window_->IsDescendant(focus));
  for (size_t i = 0; i < book_->GetPageCount(); ++i)
    if (book_->GetPage(i) == page->window_) book_->ChangeSelection(i);
  if (focused) page->window_->SetFocus();
  // A page made after the sheet was laid out: the sheet and its pane take its size.
  if (made && pane_ && window_) {
    window_->Layout();
    pane_->AdjustLayout();
  }
}

void PropSheet::ApplyLook() {
  for (CPropPage* page : pages_)
    if (wxWindow* window = page->GetWindow()) {
      window->SetBackgroundColour(ProgramDlg::LookBackground());
      window->Refresh();
    }
}

void PropSheet::RemovePage(CPropPage* page) {
  const int index = GetPageIndex(page);
  if (index < 0) return;
  if (book_ && page->window_) {
    for (size_t i = 0; i < book_->GetPageCount(); ++i)
      if (book_->GetPage(i) == page->window_) {
        book_->DeletePage(i);
        break;
      }
  }
  page->window_ = nullptr;
  const bool wasActive = index == active_;
  pages_.erase(pages_.begin() + index);
  if (active_ >= GetPageCount()) active_ = 0;
  else if (active_ > index) --active_;
  ShowActivePage();
  // The page that takes the removed one's place is activated as a page chosen is (the
  // system page after the shear-reinforcement page shows the system's drawing).
  if (CPropPage* now = GetActivePage(); wasActive && book_ && now && now->window_) now->OnSetActive();
}

int PropSheet::GetPageIndex(const CPropPage* page) const {
  for (size_t i = 0; i < pages_.size(); ++i)
    if (pages_[i] == page) return static_cast<int>(i);
  return -1;
}

CPropPage* PropSheet::GetPage(int index) const {
  return index >= 0 && index < GetPageCount() ? pages_[index] : nullptr;
}

bool PropSheet::SetActivePage(int index) {
  if (index < 0 || index >= GetPageCount()) return false;
  if (index == active_) return true;
  if (CPropPage* old = GetPage(active_); old && old->window_ && !old->OnKillActive()) return false;
  active_ = index;
  if (book_) {
    CPropPage* page = GetPage(index);
    ShowActivePage();
    if (page->window_) page->OnSetActive();
  }
  return true;
}

bool PropSheet::CommitPendingEdits() {
  for (CPropPage* page : pages_)
    if (page->GetWindow() && !page->CommitPendingEdit()) return false;
  return true;
}

int PropSheet::GetActiveIndex() const { return GetPageCount() > 0 ? active_ : -1; }

namespace {

// The page whose window the book shows at index, or -1.
int PageAtTab(const std::vector<CPropPage*>& pages, const wxBookCtrlBase* book, int tab) {
  if (!book || tab < 0 || tab >= static_cast<int>(book->GetPageCount())) return -1;
  for (size_t i = 0; i < pages.size(); ++i)
    if (pages[i]->GetWindow() == book->GetPage(static_cast<size_t>(tab))) return static_cast<int>(i);
  return -1;
}

}  // namespace

void PropSheet::OnTabChanging(wxBookCtrlEvent& event) {
  if (event.GetEventObject() != book_.get() || addingTabs_) {
    event.Skip();
    return;
  }
  CPropPage* old = GetPage(active_);
  if (old && old->GetWindow() && !old->OnKillActive()) event.Veto();
}

void PropSheet::OnTabChanged(wxBookCtrlEvent& event) {
  event.Skip();
  if (event.GetEventObject() != book_.get() || addingTabs_) return;
  const int index = PageAtTab(pages_, book_, event.GetSelection());
  if (index < 0 || index == active_) return;
  active_ = index;
  if (CPropPage* page = GetPage(index); page && page->GetWindow()) page->OnSetActive();
}
