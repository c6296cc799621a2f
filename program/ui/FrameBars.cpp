#include "ui/FrameBars.h"

#include <gtk/gtk.h>
#include <wx/aui/framemanager.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/popupwin.h>
#include <wx/sizer.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/statusbr.h>
#include <wx/scrolwin.h>
#include <wx/toolbar.h>
#include <wx/weakref.h>
#include <wx/wupdlock.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <functional>

#include "app/CommandStrings.h"
#include "app/LookColor.h"
#include "app/MONTAK.h"
#include "app/SettingsStore.h"
#include "app/WorkMode.h"
#include "base/Messages.h"
#include "document/MONTAKDoc.h"
#include "input/DockScrollPane.h"
#include "input/SystemPage2.h"
#include "report/ReportRun.h"
#include "ui/ChildFrm.h"
#include "ui/CommandIds.h"
#include "ui/DrawingWindow.h"
#include "ui/PropertySheets.h"
#include "ui/MainFrmBars.h"
#include "ui/RibbonPages.h"
#include "ui/SystemCommands.h"

namespace {

// The toolkit's messages while the ribbon loads: they say why it failed.
class RibbonLoadLog : public wxLog {
public:
  wxString text;

protected:
  void DoLogTextAtLevel(wxLogLevel, const wxString& message) override {
    if (!text.empty()) text += "; ";
    text += message;
  }
};

// A wheel movement scrolls a window that scrolls only sideways (the dialog bar): turned away
// from the user or to the left it moves the window's view leftwards, a notch its lines of
// scroll units, held within the scroll range.
void ScrollSideways(wxScrolledWindow& window, const wxMouseEvent& event) {
  if (event.GetWheelDelta() <= 0) return;
  const int notches = event.GetWheelRotation() / event.GetWheelDelta();
  const int lines = std::max(1, event.GetLinesPerAction());
  const int step = (event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL ? notches : -notches) * lines;
  const int last = std::max(0, window.GetScrollRange(wxHORIZONTAL) - window.GetScrollThumb(wxHORIZONTAL));
  window.Scroll(std::clamp(window.GetViewStart().x + step, 0, last), -1);
}

// The dialog bar as high as its controls, and its scroll bar below them while the window is
// narrower than they are. The bar decides itself when its scroll bar shows (GTK would show it
// in the middle of a layout, in the height the controls have): it shows the scroll bar only
// with the height for it, and takes the height back only once the scroll bar is gone. Hidden,
// the bar still scrolls (the wheel, a control reached with Tab).
void FitDialogBarHeight(wxAuiManager& manager, wxScrolledWindow& bar, const wxWindow& controls) {
  wxAuiPaneInfo& pane = manager.GetPane(&bar);
  if (!pane.IsOk()) return;
  auto* scrolled = GTK_SCROLLED_WINDOW(bar.GetHandle());
  const wxSize content = controls.GetBestSize();
  const bool narrow = content.x > bar.GetSize().x;
  int height = content.y;
  if (narrow) {
    int least = 0, natural = 0;
    if (GtkWidget* scrollBar = gtk_scrolled_window_get_hscrollbar(scrolled))
      gtk_widget_get_preferred_height(scrollBar, &least, &natural);
    height += natural;
  }
  gtk_scrolled_window_set_policy(scrolled, narrow ? GTK_POLICY_ALWAYS : GTK_POLICY_EXTERNAL, GTK_POLICY_NEVER);
  if (pane.min_size.y == height && pane.best_size.y == height) return;
  pane.MinSize(pane.min_size.x, height).BestSize(pane.best_size.x, height);
  manager.Update();
}

// A control of the dialog bar that takes the keyboard focus (Tab) is scrolled into view. GTK
// hands the focus to a part of its own inside some boxes, which the toolkit's wx side never
// hears of; the bar's container hears of every child it holds.
void ScrollFocusedControlIntoView(wxScrolledWindow& bar, wxWindow& controls) {
  using FocusChild = void (*)(GtkContainer*, GtkWidget*, gpointer);
  const FocusChild focused = [](GtkContainer*, GtkWidget* child, gpointer data) {
    auto* bar = static_cast<wxScrolledWindow*>(data);
    wxWindow* controls = bar->GetChildren().empty() ? nullptr : bar->GetChildren().front();
    if (!child || !controls) return;
    for (wxWindow* control : controls->GetChildren()) {
      if (static_cast<GtkWidget*>(control->GetHandle()) != child) continue;
      int unit = 1, unused = 0;
      bar->GetScrollPixelsPerUnit(&unit, &unused);
      unit = std::max(1, unit);
      const int left = control->GetPosition().x, right = left + control->GetSize().x;
      const int shown = bar->GetViewStart().x * unit, width = bar->GetClientSize().x;
      if (left < shown) bar->Scroll(left / unit, -1);
      else if (right > shown + width) bar->Scroll((right - width + unit - 1) / unit, -1);
      return;
    }
  };
  g_signal_connect(static_cast<GtkWidget*>(controls.GetHandle()), "set-focus-child", G_CALLBACK(focused), &bar);
}

// Pane names of the bars in the frame's pane manager.
constexpr const char* kQuickAccessPane = "quickaccess";
constexpr const char* kRibbonPane = "ribbon";
constexpr const char* kToolBarPane = "toolbar128";
constexpr const char* kDialogBarPane = "dialogbar311";
// The ribbon's buttons that open a list: the three joint-system galleries, the design code,
// the interface language, the report language and the recent files.
constexpr int kRibbonListButtons[] = {cmd::kGalleryAlong,          cmd::kGalleryAcross,      cmd::kGalleryCorbel,
                                      cmd::kDesignCodeMenu,        cmd::kInterfaceLanguageMenu,
                                      cmd::kReportLanguageMenu,    cmd::kRecentList};
// Height of the ribbon: room for large buttons with their labels.
constexpr int kRibbonHeight = 120;
// The layer of the bars: the layer of the toolbars, outside the docked panes (layer 1), so
// that the ribbon and the dialog bar span the whole window however wide a pane is.
constexpr int kBarsLayer = 10;

// Language texts of the ribbon's category names, by the German names of the definition.
struct CategoryText {
  const char* german;
  unsigned text;
};
constexpr CategoryText kCategoryTexts[] = {
    {"Bauteil", 195}, {"Eingabe", 184}, {"Ergebnisprotokoll", 189}, {"Einstellungen", 186}, {"Hilfe", 187},
    {"Druckvorschau", 188},
};

wxColour ToColour(ColorRef c) { return wxColour(RedOf(c), GreenOf(c), BlueOf(c)); }

// A joint-system gallery: the toolkit's menus show no pictures here, so the list opens as a
// small window under its button with one button per system (its picture and title). A choice
// closes the window and sends the system's command to the frame; a click elsewhere closes it.
class SystemGallery : public wxPopupTransientWindow {
public:
  SystemGallery(wxWindow* parent, wxEvtHandler& frame, const wxMenu& systems)
      : wxPopupTransientWindow(parent, wxBORDER_SIMPLE) {
    auto* panel = new wxPanel(this);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    for (const wxMenuItem* item : systems.GetMenuItems()) {
      auto* button = new wxButton(panel, wxID_ANY, item->GetItemLabelText(), wxDefaultPosition, wxDefaultSize,
                                  wxBU_LEFT | wxBORDER_NONE);
      button->SetBitmap(CommandBitmapBundle(CommandOfWxId(item->GetId()), wxSize(48, 48)));
      button->SetToolTip(item->GetHelp());
      button->Bind(wxEVT_BUTTON, [this, &frame, id = item->GetId()](wxCommandEvent&) {
        DismissAndNotify();
        wxCommandEvent choice(wxEVT_MENU, id);
        choice.SetEventObject(this);
        frame.ProcessEvent(choice);
      });
      sizer->Add(button, 0, wxEXPAND | wxALL, 2);
    }
    panel->SetSizerAndFit(sizer);
    SetClientSize(panel->GetSize());
  }

protected:
  // Closed: gone once the event that closed it is handled.
  void OnDismiss() override {
    CallAfter([this] { Destroy(); });
  }
};

}  // namespace

// Every button bar of the ribbon.
std::vector<wxRibbonButtonBar*> RibbonButtonBars(wxWindow* window) {
  std::vector<wxRibbonButtonBar*> bars;
  for (wxWindow* child : window->GetChildren()) {
    if (auto* bar = dynamic_cast<wxRibbonButtonBar*>(child)) bars.push_back(bar);
    for (wxRibbonButtonBar* inner : RibbonButtonBars(child)) bars.push_back(inner);
  }
  return bars;
}

// The button bar holding a command's button, or null; its category is made when it was not.
wxRibbonButtonBar* FindRibbonButtonBar(wxRibbonBar* ribbon, int command, bool make) {
  if (!ribbon) return nullptr;
  if (make) {
    const int page = RibbonPageOfCommand(*ribbon, WxCommandId(command));
    if (page >= 0) MakeRibbonPage(*ribbon, static_cast<size_t>(page));
  }
  for (wxRibbonButtonBar* bar : RibbonButtonBars(ribbon))
    if (bar->GetItemById(WxCommandId(command))) return bar;
  return nullptr;
}

namespace {

// What the frame adds to a category it makes (its labels, the galleries), kept with the
// ribbon so that whoever makes a category runs it.
class RibbonPageMade : public wxClientData {
public:
  explicit RibbonPageMade(std::function<void(size_t)> made) : made_(std::move(made)) {}
  void Run(size_t page) const {
    if (made_) made_(page);
  }

private:
  std::function<void(size_t)> made_;
};

}  // namespace

void MakeRibbonPage(wxRibbonBar& ribbon, size_t page) {
  if (!BuildRibbonPage(ribbon, page)) return;
  // The frame's additions end with the ribbon laid out, the pages it shows with it: a shown
  // page is laid out once (each time takes some ten million instructions of the start).
  auto* made = dynamic_cast<RibbonPageMade*>(ribbon.GetClientObject());
  if (made) made->Run(page);
  if (!made || !ribbon.IsPageShown(page)) ribbon.GetPage(static_cast<int>(page))->Realize();
}

FrameBars::~FrameBars() {
  // The frame deletes the menu bar it shows; the other one goes here.
  for (wxMenuBar* bar : {menu128_, menu130_})
    if (bar && !bar->IsAttached()) delete bar;
}

// --- Creation ---

void FrameBars::CreateBars() {
  if (created_) return;
  created_ = true;
  LoadBarResources();
  if (!PopupContextMenu)
    PopupContextMenu = [this](wxMenu& menu, int, const wxPoint& point) { frame_.Window().PopupMenu(&menu, point); };
  frame_.Window().SetAcceleratorTable(LoadAccelerators(false));
  frame_.BindSystemCommands();
}

// The menus, the main toolbar and the dialog bar: made when the classic interface is first
// shown (a ribbon start never shows them).
void FrameBars::CreateClassicBars() {
  CreateBars();
  if (classicCreated_) return;
  classicCreated_ = true;
  LoadClassicBarResources();
  menu128_ = LoadMenuBar(128);
  menu130_ = LoadMenuBar(130);
  for (wxMenuBar* bar : {menu128_, menu130_})
    if (bar && bar->FindItem(WxCommandId(cmd::kRecentFile1)))
      recentPlaceholders_[bar] = bar->GetLabel(WxCommandId(cmd::kRecentFile1));
  frame_.UpdateRecentFileMenus();
  if (wxToolBar* bar = LoadToolBar(&frame_.Window(), 128)) {
    toolBar_ = bar;
    bar->Realize();
    frame_.GetAuiManager().AddPane(bar, wxAuiPaneInfo().Name(kToolBarPane).ToolbarPane().Top().Row(2).Gripper());
    OpenBarsMenuOnRightClick(*bar);
    // The frame's own background in the rows of the main toolbar and the dialog bar (their
    // grippers, the strip beside a bar shorter than the window) belongs to the bars too.
    frame_.GetAuiManager().Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent& event) {
      event.Skip();
      const wxPoint at = frame_.Window().ClientToScreen(event.GetPosition());
      for (wxWindow* shown : {static_cast<wxWindow*>(toolBar_), dialogBar_}) {
        if (!shown || !shown->IsShownOnScreen()) continue;
        const wxRect row = shown->GetScreenRect();
        if (at.y < row.y || at.y > row.GetBottom()) continue;
        event.Skip(false);
        ShowContextMenu(frame_.GetActiveDoc() ? 315 : 316, at);
        return;
      }
    });
  }
  // In a window narrower than its controls the dialog bar scrolls sideways: the panel of its
  // controls stands in a scrolled window, which moves it as a whole (GTK refuses to move the
  // hidden controls one by one).
  auto* bar = new wxScrolledWindow(&frame_.Window(), wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHSCROLL);
  if (wxPanel* panel = wxXmlResource::Get()->LoadPanel(bar, "dialogbar311")) {
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(panel, 1, wxEXPAND);
    bar->SetSizer(sizer);
    bar->SetScrollRate(10, 0);
    dialogBar_ = bar;
    dialogBarControls_ = panel;
    OpenBarsMenuOnRightClick(*panel);
    frame_.GetAuiManager().AddPane(bar, wxAuiPaneInfo()
                                       .Name(kDialogBarPane)
                                       .Caption(" ")
                                       .CaptionVisible(false)
                                       .Top()
                                       .Layer(kBarsLayer)
                                       .Row(3)
                                       .TopDockable()
                                       .BottomDockable()
                                       .LeftDockable(false)
                                       .RightDockable(false)
                                       .MinSize(bar->GetBestSize()));
    const CommandStrings& strings = InterfaceStrings();
    for (wxWindow* control : panel->GetChildren()) {
      const std::string* tip = strings.Find(control->GetId());
      if (tip) control->SetToolTip(Utf8(*tip));
    }
    frame_.BindDialogBar();
    // The wheel over its boxes scrolls the bar sideways and never chooses in them: a wheel
    // passing over the joint-system box would switch the system.
    PassWheelFromLists(*panel, [bar](wxMouseEvent& event) { ScrollSideways(*bar, event); }, false);
    // The sideways scroll bar is a bar of its own below the controls, not GTK's indicator,
    // which floats over them and shows only while the pointer moves over the bar.
    gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(bar->GetHandle()), FALSE);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(bar->GetHandle()), GTK_POLICY_EXTERNAL, GTK_POLICY_NEVER);
    ScrollFocusedControlIntoView(*bar, *panel);
    bar->Bind(wxEVT_SIZE, [this, bar, panel](wxSizeEvent& event) {
      event.Skip();
      frame_.Window().CallAfter([this, bar = wxWeakRef<wxScrolledWindow>(bar), panel = wxWeakRef<wxPanel>(panel)] {
        if (bar && panel) FitDialogBarHeight(frame_.GetAuiManager(), *bar, *panel);
      });
    });
  } else {
    bar->Destroy();
  }
  // The look chosen last (kept from the run before).
  ApplyLook(theApp().Settings.ApplicationLook);
}

bool FrameBars::CreateRibbon() {
  CreateBars();
  theApp().DialogBarShown = false;
  HideBars();
  if (!ribbon_) {
    RibbonLoadLog log;
    wxLog* previous = wxLog::SetActiveTarget(&log);
    auto* ribbon = dynamic_cast<wxRibbonBar*>(wxXmlResource::Get()->LoadObject(&frame_.Window(), "ribbon373", "wxRibbonBar"));
    wxLog::SetActiveTarget(previous);
    if (!ribbon) {
      FallBackToClassicInterface(log.text.empty() ? "The ribbon could not be loaded" : log.text.utf8_string());
      return false;
    }
    ribbon_ = ribbon;
    // Its pages made now and its panels made later keep the theme's font and colours.
    FixThemeAttributes(*ribbon, ribbon->GetFont(), ribbon->GetForegroundColour(), ribbon->GetBackgroundColour());
    // The categories are made when they are first shown (RibbonPages.h): the ribbon carries
    // the name of its resource, and what the frame adds to each category it makes.
    ribbon->SetName("ribbon373");
    ribbon->SetClientObject(new RibbonPageMade([this](size_t page) { OnRibbonPageMade(page); }));
    // The print preview's category shows only while the drawing's print preview runs.
    ribbon->HidePage(kPrintPreviewCategory - 1);
    ribbon->Realize();
    // The category on view once the start has chosen one (New shows the input category) is
    // made when the events run; until then no category has been on the screen.
    frame_.Window().CallAfter([this] {
      if (ribbon_ && ribbon_->GetActivePage() >= 0)
        MakeRibbonPage(*ribbon_, static_cast<size_t>(ribbon_->GetActivePage()));
    });
    // A category the user chooses is made before it shows.
    ribbon->Bind(wxEVT_RIBBONBAR_PAGE_CHANGING, [this, ribbon](wxRibbonBarEvent& e) {
      // A typed value is taken before the work mode changes; a refused one keeps the category.
      if (!frame_.TakeTypedValue()) {
        e.Veto();
        return;
      }
      e.Skip();
      if (const int page = e.GetPage() ? ribbon->GetPageNumber(e.GetPage()) : -1; page >= 0)
        MakeRibbonPage(*ribbon, static_cast<size_t>(page));
    });
    ribbon->Bind(wxEVT_RIBBONBAR_PAGE_CHANGED, [this](wxRibbonBarEvent&) {
      if (ribbon_ && ribbon_->GetActivePage() >= 0)
        MakeRibbonPage(*ribbon_, static_cast<size_t>(ribbon_->GetActivePage()));
      if (frame_.GetActiveDoc() && ribbon_ && theApp().Settings.RibbonMode)
        SwitchWorkMode(GetActiveCategoryIndex(), true);
    });
    // The ribbon ignores the wheel: it neither scrolls nor changes the category.
    ribbon->Bind(wxEVT_MOUSEWHEEL, [](wxMouseEvent&) {});
    ribbon->Bind(wxEVT_RIBBONBUTTONBAR_CLICKED, [this](wxRibbonButtonBarEvent& e) {
      // The list buttons open their list wherever they are clicked.
      for (int list : kRibbonListButtons)
        if (e.GetId() == WxCommandId(list)) return ShowRibbonDropDown(e);
      wxCommandEvent command(wxEVT_MENU, e.GetId());
      command.SetEventObject(&frame_.Window());
      frame_.Window().ProcessWindowEvent(command);
    });
    ribbon->Bind(wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED, [this](wxRibbonButtonBarEvent& e) { ShowRibbonDropDown(e); });
    frame_.GetAuiManager().AddPane(ribbon, wxAuiPaneInfo()
                                        .Name(kRibbonPane)
                                        .CaptionVisible(false)
                                        .Top()
                                        .Layer(kBarsLayer)
                                        .Row(1)
                                        .Floatable(false)
                                        .Movable(false)
                                        .Gripper(false)
                                        .PaneBorder(false)
                                        .MinSize(wxSize(-1, kRibbonHeight)));
    // The quick-access bar: a small toolbar above the ribbon.
    auto* quick = new wxToolBar(&frame_.Window(), wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTB_FLAT | wxTB_NODIVIDER);
    quick->SetToolBitmapSize(wxSize(16, 16));
    quickAccess_ = quick;
    frame_.GetAuiManager().AddPane(quick, wxAuiPaneInfo()
                                       .Name(kQuickAccessPane)
                                       .ToolbarPane()
                                       .Top()
                                       .Row(0)
                                       .Gripper(false)
                                       .Floatable(false)
                                       .Movable(false));
    RefreshQuickAccessToolbar();
    frame_.UpdateSystemGalleries();
    OnButtonRecent2();
    // A look other than the first one, kept from the run before, colours the ribbon as its
    // command did.
    if (theApp().Settings.ApplicationLook != AppSettings::kDefaultLook) ApplyLook(theApp().Settings.ApplicationLook);
  }
  frame_.GetAuiManager().GetPane(kRibbonPane).Show();
  frame_.GetAuiManager().GetPane(kQuickAccessPane).Show();
  frame_.GetAuiManager().Update();
  // Laid out again at its width, so that its panels open up as far as there is room.
  ribbon_->Realize();
  return true;
}

void FrameBars::FallBackToClassicInterface(const std::string& error) {
  AppSettings& settings = theApp().Settings;
  settings.RibbonMode = false;
  settings.RibbonModeNextStart.reset();
  // Stored at once: whatever becomes of this run, the next start is a classic one.
  SettingsStore store(theApp().Registry.File());
  if (store.Load()) {
    store.SetInt(CMONTAKApp::SettingsKey(), "Ribbons", 0);
    store.Save();
  }
  ShowWarning(error +
              ". Sorry, ribbons are not working correctly on your computer. Restarting with classical menus and "
              "toolbars. ");
  // Once the frame is whole and the event loop runs.
  frame_.Window().CallAfter([this] { frame_.RestartProgram(std::string()); });
}

void FrameBars::ShowClassicBars() {
  CreateClassicBars();
  if (ribbon_) {
    frame_.GetAuiManager().GetPane(kRibbonPane).Hide();
    frame_.GetAuiManager().GetPane(kQuickAccessPane).Hide();
  }
  ShowBars();
}

// --- Showing and hiding ---

void FrameBars::UpdateMenuBar() {
  // The classic menus whenever the ribbon is not shown (also when it could not be made).
  const bool ribbonShown = ribbon_ && frame_.GetAuiManager().GetPane(ribbon_).IsShown();
  wxMenuBar* wanted = nullptr;
  if (MenuBarVisible && !ribbonShown) wanted = frame_.GetDocument() ? menu130_ : menu128_;
  wxMenuBar* shown = frame_.Window().GetMenuBar();
  if (shown == wanted) return;
  if (shown) {
    frame_.TakeOffMenuBar();
    // A menu bar that is not ours (the frame's first one) goes.
    if (shown != menu128_ && shown != menu130_) delete shown;
  }
  if (wanted) frame_.Window().SetMenuBar(wanted);
}

void FrameBars::ShowPane(wxWindow* window, bool show) { ShowPanes({{window, show}}); }

void FrameBars::ShowPanes(std::initializer_list<std::pair<wxWindow*, bool>> panes) {
  // One layout of the frame for all of them: each lays out the input sheet anew.
  bool changed = false;
  for (const auto& [window, show] : panes) {
    if (!window) continue;
    wxAuiPaneInfo& pane = frame_.GetAuiManager().GetPane(window);
    if (!pane.IsOk() || pane.IsShown() == show) continue;
    pane.Show(show);
    changed = true;
  }
  if (!changed) return;
  // The frame paints once, when the toolkit next draws, not within the layout: the manager's
  // layout would paint every window (the drawing too) at once.
  const wxWindowUpdateLocker noPaint(&frame_.Window());
  frame_.GetAuiManager().Update();
}

bool FrameBars::IsDialogBarVisible() const {
  if (!dialogBar_) return false;
  wxAuiPaneInfo& pane = frame_.GetAuiManager().GetPane(dialogBar_);
  return pane.IsOk() && pane.IsShown();
}

bool FrameBars::IsMainToolBarVisible() const {
  if (!toolBar_) return false;
  wxAuiPaneInfo& pane = frame_.GetAuiManager().GetPane(toolBar_);
  return pane.IsOk() && pane.IsShown();
}

void FrameBars::ShowBars() {
  UpdateMenuBar();
  // While the ribbon is shown the classic bars stay hidden (a closed report window brings
  // them back in the classic interface only).
  const bool classic = !ribbon_ || !frame_.GetAuiManager().GetPane(ribbon_).IsShown();
  ShowPanes({{dialogBar_, classic && theApp().DialogBarShown}, {toolBar_, classic && theApp().ToolBarShown}});
  if (theApp().SkipChildToolbarsOnce)
    theApp().SkipChildToolbarsOnce = false;
  else
    UpdateChildToolbars();
}

void FrameBars::HideBars() {
  if (wxMenuBar* shown = frame_.Window().GetMenuBar()) {
    frame_.TakeOffMenuBar();
    if (shown != menu128_ && shown != menu130_) delete shown;
  }
  ShowPanes({{dialogBar_, false}, {toolBar_, false}});
}

void FrameBars::UpdateChildToolbars() {
  for (CChildFrame* child : frame_.GetChildFrames()) {
    if (child->IsReportMode()) continue;
    child->ShowDrawingToolbars();
    LayoutChildToolbars(*child);
  }
}

void FrameBars::CreateChildToolbars(CChildFrame& child) {
  // The plain keys of the accelerator table act in the document windows.
  child.SetAcceleratorTable(LoadAccelerators(true));
  if (theApp().Settings.RibbonMode || child.ZoomToolBar) return;
  child.ZoomToolBar = LoadToolBar(&child, 133);
  child.ReportToolBar = LoadToolBar(&child, 134);
  // MS Word cannot run on this system: its button stays disabled and says so.
  if (child.ReportToolBar)
    child.ReportToolBar->SetToolShortHelp(WxCommandId(cmd::kReportWord), NoWordText(theApp().GuiLanguage == kLanguageEnglish));
  for (wxToolBar* bar : {child.ZoomToolBar, child.ReportToolBar}) {
    if (!bar) continue;
    bar->Realize();
    OpenBarsMenuOnRightClick(*bar);
  }
  if (child.ReportToolBar) child.ReportToolBar->Hide();
  // The window lays out its page first; the toolbars then take their strip of it.
  CChildFrame* frame = &child;
  child.Bind(wxEVT_SIZE, [this, frame](wxSizeEvent& e) {
    e.Skip();
    frame_.Window().CallAfter([this, frame] {
      for (CChildFrame* known : frame_.GetChildFrames())
        if (known == frame) LayoutChildToolbars(*frame);
    });
  });
  LayoutChildToolbars(child);
}

void FrameBars::LayoutChildToolbars(CChildFrame& child) {
  const wxSize size = child.GetClientSize();
  int left = 0;
  int right = size.x;
  if (child.ReportToolBar && child.ReportToolBar->IsShown()) {
    const int width = child.ReportToolBar->GetBestSize().x;
    child.ReportToolBar->SetSize(0, 0, width, size.y);
    left = width;
  }
  if (child.ZoomToolBar && child.ZoomToolBar->IsShown()) {
    const int width = child.ZoomToolBar->GetBestSize().x;
    child.ZoomToolBar->SetSize(size.x - width, 0, width, size.y);
    right = size.x - width;
  }
  wxWindow* page = child.IsReportMode() && child.GetReportPage() ? child.GetReportPage()
                                                                  : static_cast<wxWindow*>(child.GetDrawingWindow());
  if (page) page->SetSize(left, 0, std::max(0, right - left), size.y);
}

// --- Ribbon categories and work modes ---

int FrameBars::GetActiveCategoryIndex() const {
  if (!ribbon_) return -1;
  const int page = ribbon_->GetActivePage();
  return page < 0 ? -1 : page + 1;
}

void FrameBars::ShowRibbonCategory(int index) {
  wxRibbonBar* ribbon = ribbon_;
  if (!ribbon || index < 1 || index > static_cast<int>(ribbon->GetPageCount())) return;
  bool changed = false;
  if (index != GetActiveCategoryIndex()) {
    MakeRibbonPage(*ribbon, static_cast<size_t>(index - 1));
    ribbon->ShowPage(static_cast<size_t>(index - 1), true);
    ribbon->SetActivePage(static_cast<size_t>(index - 1));
    // A change made by the program sends no notification: it is run here as the ribbon's
    // own change would.
    if (frame_.GetActiveDoc() && theApp().Settings.RibbonMode) {
      SwitchWorkMode(index, true);
      changed = true;
    }
  }
  // The run that follows in every case keeps the input sheet the change's run has just made
  // (making it again at once would show the same sheet).
  keepNewInputSheet_ = changed;
  SwitchWorkMode(index, false);
  keepNewInputSheet_ = false;
}

void FrameBars::SwitchWorkMode(int category, bool runReport) {
  LastWorkMode = category;
  ++WorkModeRuns;
  const WorkModeSteps steps = GetWorkModeSteps(category, runReport);
  if (steps.HideInputSheet) sheets_.HideInputSheet();
  if (steps.CloseReportWindows) {
    // Report windows close; a drawing window becomes the active one.
    frame_.CloseReportWindows();
    for (CChildFrame* child : frame_.GetChildFrames())
      if (!child->IsReportMode()) {
        child->Activate();
        break;
      }
  }
  // The report-format pane gives way whenever the report category is left (the settings'
  // dialogs too), so that the pane shown next docks at its own width.
  if (category != kCategoryReport) sheets_.m_reportFormatSheet.ClosePane();
  if (steps.CloseSettingsDialogs) frame_.CloseSettingsDialogs();
  if (steps.ShowInputSheet && frame_.GetActiveDoc() && !(keepNewInputSheet_ && sheets_.m_inputSheet.IsPaneShown()))
    sheets_.ShowInputSheet();
  if (steps.RunReport) frame_.RunReport(true, true);
}

void FrameBars::LocalizeRibbonButtons(wxWindow& scope) {
  const CommandStrings& strings = InterfaceStrings();
  for (wxRibbonButtonBar* bar : RibbonButtonBars(&scope))
    for (size_t i = 0; i < bar->GetButtonCount(); ++i) {
      wxRibbonButtonBarButtonBase* button = bar->GetItem(i);
      const int id = bar->GetItemId(button);
      const std::optional<std::string> label = strings.GetRibbonLabel(CommandOfWxId(id));
      if (!label) continue;
      bar->SetButtonText(id, Utf8(*label));
      ribbonLabels_[CommandOfWxId(id)] = Utf8(*label);
    }
}

void FrameBars::OnRibbonPageMade(size_t page) {
  wxRibbonBar* ribbon = ribbon_;
  if (!ribbon) return;
  // The labels of the interface language once the ribbon has taken them (LocalizeRibbon).
  if (page >= ribbon->GetPageCount()) return;
  wxRibbonPage* made = ribbon->GetPage(static_cast<int>(page));
  if (ribbonLocalized_) LocalizeRibbonButtons(*made);
  // A disabled button says what it would do as well.
  for (wxRibbonButtonBar* bar : RibbonButtonBars(made)) bar->SetShowToolTipsForDisabled(true);
  frame_.UpdateSystemGalleries();
  ribbon->Realize();
  // Its buttons take their enabled and checked states at once, not at the next idle time.
  made->UpdateWindowUI(wxUPDATE_UI_RECURSE);
}

void FrameBars::LocalizeRibbon() {
  wxRibbonBar* ribbon = ribbon_;
  if (!ribbon || theApp().GuiLanguage == kLanguageGerman) return;
  // The categories made so far now; the others as they are made.
  ribbonLocalized_ = true;
  LocalizeRibbonButtons(*ribbon);
  for (size_t i = 0; i < ribbon->GetPageCount(); ++i) {
    wxRibbonPage* page = ribbon->GetPage(static_cast<int>(i));
    const std::string name = page->GetLabel().utf8_string();
    // A text the language file lacks leaves the category its name (a tab without one is
    // drawn as a blank stub).
    for (const CategoryText& entry : kCategoryTexts)
      if (const std::string text = theApp().GetText(entry.text); name == entry.german && !text.empty())
        page->SetLabel(Utf8(text));
  }
  ribbon->Realize();
  frame_.GetAuiManager().GetPane(ribbon).MinSize(wxSize(-1, kRibbonHeight));
  frame_.GetAuiManager().Update();
}

wxString FrameBars::GetLocalizedRibbonLabel(int command) const {
  const auto it = ribbonLabels_.find(command);
  return it == ribbonLabels_.end() ? wxString() : it->second;
}

void FrameBars::ShowPrintPreviewCategory(bool show) {
  wxRibbonBar* ribbon = ribbon_;
  if (!ribbon) return;
  const size_t preview = kPrintPreviewCategory - 1;
  if (show) {
    MakeRibbonPage(*ribbon, preview);
    ribbon->ShowPage(preview, true);
    ribbon->SetActivePage(preview);
  } else {
    // A hidden page that is still the active one would stay on view: the input category
    // takes its place (the end of the preview then runs its work mode).
    if (ribbon->GetActivePage() == static_cast<int>(preview)) {
      MakeRibbonPage(*ribbon, static_cast<size_t>(kCategoryInput - 1));
      ribbon->SetActivePage(static_cast<size_t>(kCategoryInput - 1));
    }
    ribbon->HidePage(preview);
    RefreshQuickAccessToolbar();
  }
  ribbon->Realize();
}

void FrameBars::RefreshQuickAccessToolbar() {
  wxToolBar* quick = quickAccess_;
  if (!quick) return;
  quick->ClearTools();
  const CommandStrings& strings = InterfaceStrings();
  for (int command : theApp().QuickAccessCommands) {
    const std::optional<std::string> tip = strings.GetRibbonLabel(command);
    quick->AddTool(WxCommandId(command), Utf8(tip.value_or("")), CommandBitmapBundle(command, wxSize(16, 16)),
                   Utf8(tip.value_or("")));
  }
  quick->Realize();
  const wxSize size(std::max<int>(1, static_cast<int>(quick->GetToolsCount())) * 26, 26);
  frame_.GetAuiManager().GetPane(quick).BestSize(size).MinSize(size);
  frame_.GetAuiManager().Update();
}

void FrameBars::OnButtonRecent2() {
  // The list is built when the button opens (ShowRibbonDropDown); nothing is kept here.
}

void FrameBars::ShowRibbonDropDown(wxRibbonButtonBarEvent& event) {
  const int command = CommandOfWxId(event.GetId());
  const CommandStrings& strings = InterfaceStrings();
  auto add = [&strings](wxMenu& menu, int item, wxItemKind kind = wxITEM_NORMAL) {
    menu.Append(WxCommandId(item), Utf8(strings.GetRibbonLabel(item).value_or("")), Utf8(strings.GetPrompt(item)),
                kind);
  };
  wxMenu menu;
  switch (command) {
    case ui::kWallWallGallery:
    case ui::kSlabGallery:
    case ui::kCorbelGallery:
      // The gallery's systems (shown with their pictures, SystemGallery), each named as the
      // dialog bar and the drawing name it (the command's title without language texts).
      for (const ui::SystemCommand& system : ui::kSystemCommands) {
        if (system.gallery != command) continue;
        const auto row = FindJointSystem(system.system);
        std::string name = row ? theApp().GetText(row->nameText) : std::string();
        if (name.empty()) name = strings.GetRibbonLabel(system.command).value_or("");
        menu.Append(WxCommandId(system.command), Utf8(name), Utf8(strings.GetPrompt(system.command)));
      }
      break;
    case cmd::kDesignCodeMenu:
      for (int item : {cmd::kDesignEurocode, cmd::kDesignSia}) add(menu, item, wxITEM_RADIO);
      break;
    case cmd::kInterfaceLanguageMenu:
      for (int item : {cmd::kLanguageGerman, cmd::kLanguageEnglish, cmd::kLanguageCroatian})
        add(menu, item, wxITEM_RADIO);
      add(menu, cmd::kLanguageStandard);
      break;
    case cmd::kReportLanguageMenu:
      for (int item : {cmd::kReportGerman, cmd::kReportEnglish, cmd::kReportCroatian}) add(menu, item, wxITEM_RADIO);
      break;
    case cmd::kRecentList:
      // The recent files: each opens with its command 57616 + i.
      for (int i = 0; i < theApp().GetRecentFileCount(); ++i) {
        const std::string name = theApp().GetRecentFileName(i);
        if (name.size() < 3) break;
        menu.Append(WxCommandId(cmd::kRecentFile1 + i), Utf8(name));
      }
      break;
    default: return;
  }
  if (menu.GetMenuItemCount() == 0) return;
  wxRibbonButtonBar* bar = event.GetBar();
  if (bar) bar->UnsetToolTip();  // the button's tooltip would cover the list
  if (bar && ui::FindSystemCommand(CommandOfWxId(menu.FindItemByPosition(0)->GetId()))) {
    auto* gallery = new SystemGallery(bar, *frame_.Window().GetEventHandler(), menu);
    const wxRect button = bar->GetItemRect(event.GetId());
    gallery->Position(bar->ClientToScreen(button.GetBottomLeft()), wxSize(0, 0));
    gallery->Popup();
    return;
  }
  event.PopupMenu(&menu);
}

// --- Context menus, looks, restart ---

void FrameBars::OpenBarsMenuOnRightClick(wxWindow& bar) {
  auto open = [this](const wxPoint& at) { ShowContextMenu(frame_.GetActiveDoc() ? 315 : 316, at); };
  if (auto* toolbar = dynamic_cast<wxToolBar*>(&bar)) {
    // A tool's right click as wx reports it (the press below takes the mouse's first).
    toolbar->Bind(wxEVT_TOOL_RCLICKED, [open](wxCommandEvent&) { open(wxGetMousePosition()); });
    GtkWidget* box = static_cast<GtkWidget*>(toolbar->GetHandle());
    GtkWidget* gtkBar = box && GTK_IS_BIN(box) ? gtk_bin_get_child(GTK_BIN(box)) : nullptr;
    if (!gtkBar || !GTK_IS_TOOLBAR(gtkBar)) return;
    // A right click anywhere on the toolbar, taken on its way down to the part clicked: a
    // separator keeps its clicks, and a disabled tool stops them, before the toolbar or the
    // tool would hear them.
    GtkGesture* press = gtk_gesture_multi_press_new(gtkBar);
    gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(press), GDK_BUTTON_SECONDARY);
    gtk_event_controller_set_propagation_phase(GTK_EVENT_CONTROLLER(press), GTK_PHASE_CAPTURE);
    g_object_set_data_full(G_OBJECT(gtkBar), "montak-bars-menu", press, g_object_unref);  // goes with the bar
    using Pressed = void (*)(GtkGestureMultiPress*, gint, gdouble, gdouble, gpointer);
    const Pressed pressed = [](GtkGestureMultiPress* gesture, gint, gdouble, gdouble, gpointer bars) {
      gtk_gesture_set_state(GTK_GESTURE(gesture), GTK_EVENT_SEQUENCE_CLAIMED);
      auto* self = static_cast<FrameBars*>(bars);
      // Opened once the press is over: the menu takes the mouse.
      self->frame_.Window().CallAfter(
          [self] { self->ShowContextMenu(self->frame_.GetActiveDoc() ? 315 : 316, wxGetMousePosition()); });
    };
    g_signal_connect(press, "pressed", G_CALLBACK(pressed), this);
    // The menu asked from the keyboard (Shift+F10, the menu key) is GTK's request for the
    // toolbar's context menu (button -1), at the mouse.
    using Callback = gboolean (*)(GtkToolbar*, gint, gint, gint, gpointer);
    const Callback asked = [](GtkToolbar*, gint x, gint y, gint button, gpointer bars) -> gboolean {
      auto* self = static_cast<FrameBars*>(bars);
      self->ShowContextMenu(self->frame_.GetActiveDoc() ? 315 : 316, button < 0 ? wxGetMousePosition() : wxPoint(x, y));
      return TRUE;
    };
    g_signal_connect(gtkBar, "popup-context-menu", G_CALLBACK(asked), this);
    return;
  }
  // The dialog bar: a right click on a control is the control's context menu, which rises to
  // the bar; one on the bar's free space is the bar's own.
  bar.Bind(wxEVT_RIGHT_DOWN, [open](wxMouseEvent&) { open(wxGetMousePosition()); });
  bar.Bind(wxEVT_CONTEXT_MENU, [open](wxContextMenuEvent&) { open(wxGetMousePosition()); });
}

void FrameBars::ShowContextMenu(int menuId, const wxPoint& screenPoint) {
  std::unique_ptr<wxMenu> menu(LoadPopupMenu(menuId));
  if (!menu) return;
  if (const wxMenuItem* recent = menu->FindItem(WxCommandId(cmd::kRecentFile1)))
    frame_.FillRecentFiles(*menu, recent->GetItemLabel());
  PopupContextMenu(*menu, menuId, frame_.Window().ScreenToClient(screenPoint));
}

void FrameBars::ApplyLook(int look) {
  const wxColour background = ToColour(LookColorOf(look, 0));
  const wxColour second = ToColour(LookColorOf(look, 1));
  if (dialogBar_) {
    dialogBar_->SetBackgroundColour(second);
    // Text on the look's colours is black.
    for (wxWindow* control : dialogBarControls_->GetChildren()) control->SetForegroundColour(*wxBLACK);
  }
  if (ribbon_) {
    ribbon_->GetArtProvider()->SetColourScheme(background, second, ToColour(LookColorOf(look, 1)));
    ribbon_->Realize();
  }
  // The sheets' pages take the look's colour once, not at every paint.
  sheets_.ApplyLook();
  frame_.Window().Refresh(true);
  frame_.Window().Update();
}

bool FrameBars::AskRestart() {
  if (!Messages().Question(theApp().GetText(192))) return false;
  return frame_.RestartProgram(std::string());
}
