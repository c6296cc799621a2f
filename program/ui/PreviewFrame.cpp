#include "ui/PreviewFrame.h"

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/sizer.h>

#include <algorithm>
#include <iterator>
#include <memory>

#include "app/InterfaceLanguage.h"
#include "app/MONTAK.h"
#include "ui/DisplayPlace.h"

namespace {

// The preview's size where the screen has room for it.
const wxSize kWantedSize(900, 700);

// The zoom steps of + and -, in percent.
constexpr int kZoomSteps[] = {10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70,
                              75, 80, 85, 90, 95, 100, 110, 120, 150, 200};

// A button or menu item: its command and its text in English and German.
struct Item {
  int id;
  const char* english;
  const char* german;
};

// Preview bar 312.
constexpr Item kBar[] = {
    {PreviewFrame::kPrint, "&Print", "Drucken"},
    {PreviewFrame::kClose, "&Close", "&Schlie\xC3\x9F" "en"},
    {PreviewFrame::kZoomIn, "&+", "&+"},
    {PreviewFrame::kZoomOut, "&-", "&-"},
    {PreviewFrame::kPageSetup, "Page Setup...", "Seiten&einstellungen..."},
    {PreviewFrame::kPrintSetup, "Print Setup...", "Druckereinstellungen..."},
};

// Context menu 317.
constexpr Item kMenu[] = {
    {PreviewFrame::kZoomIn, "Enlarge", "Vergr\xC3\xB6\xC3\x9F" "ern"},
    {PreviewFrame::kZoomOut, "Shrink", "Verkleinern"},
    {PreviewFrame::kPrint, "Print", "Drucken"},
    {PreviewFrame::kPageSetup, "Page Setup...", "Seiteneinstellungen..."},
    {PreviewFrame::kPrintSetup, "Print Setup...", "Druckereinstellungen..."},
    {PreviewFrame::kClose, "Close", "Schlie\xC3\x9F" "en"},
};

bool English() { return theApp().GuiLanguage == kLanguageEnglish; }

wxString Text(const Item& item, bool english) { return wxString::FromUTF8(english ? item.english : item.german); }

// The preview bar: our buttons in place of wx's page and zoom controls.
class PreviewBar : public wxPreviewControlBar {
public:
  PreviewBar(wxPrintPreviewBase* preview, wxWindow* parent) : wxPreviewControlBar(preview, 0, parent) {}

  void CreateButtons() override {
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    const bool english = English();
    for (const Item& item : kBar) {
      auto* button = new wxButton(this, item.id, Text(item, english), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
      sizer->Add(button, 0, wxALL, 4);
      if (item.id == PreviewFrame::kClose) m_closeButton = button;
    }
    SetSizer(sizer);
  }
};

}  // namespace

PreviewFrame::PreviewFrame(wxPrintPreview* preview, wxWindow* parent, const wxString& title, Actions actions)
    : wxPreviewFrame(preview, parent, title, wxDefaultPosition, kWantedSize), actions_(std::move(actions)) {
  Bind(wxEVT_CLOSE_WINDOW, &PreviewFrame::OnClose, this);
  for (const Item& item : kBar)
    Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) { DoCommand(e.GetId()); }, item.id);
  for (const Item& item : kMenu)
    Bind(wxEVT_MENU, [this](wxCommandEvent& e) { DoCommand(e.GetId()); }, item.id);
}

PreviewFrame::~PreviewFrame() {
  // A frame destroyed without closing still clears the flag.
  if (printingSet_ && actions_.Printing) actions_.Printing(false);
}

void PreviewFrame::CreateControlBar() {
  m_controlBar = new PreviewBar(m_printPreview, this);
  m_controlBar->CreateButtons();
}

void PreviewFrame::Open() {
  InitializeWithModality(wxPreviewFrame_NonModal);
  if (actions_.Printing) {
    actions_.Printing(true);
    printingSet_ = true;
  }
  // Context menu 317 on the page, at the mouse.
  auto showMenu = [this](wxMouseEvent& e) {
    std::unique_ptr<wxMenu> menu(CreateContextMenu(English()));
    m_previewCanvas->PopupMenu(menu.get(), e.GetPosition());
    e.Skip();
  };
  m_previewCanvas->Bind(wxEVT_RIGHT_DOWN, showMenu);
  m_previewCanvas->Bind(wxEVT_LEFT_DCLICK, showMenu);
  // In the middle of the main window's screen and wholly on it: where the desktop put it, its
  // bar of buttons could lie below the screen's edge.
  SetSize(CentredInWorkArea(DisplayWorkArea(GetParent()), kWantedSize));
  Show();
}

wxMenu* PreviewFrame::CreateContextMenu(bool english) {
  auto* menu = new wxMenu;
  for (const Item& item : kMenu) menu->Append(item.id, Text(item, english));
  return menu;
}

void PreviewFrame::DoCommand(int id) {
  switch (id) {
    case kClose:
      Close();
      break;
    case kZoomIn:
    case kZoomOut:
      Zoom(id == kZoomIn);
      break;
    case kPageSetup:
      if (actions_.PageSetup) actions_.PageSetup(this);
      CloseThen(actions_.Reopen);
      break;
    case kPrintSetup:
      if (actions_.PrintSetup) actions_.PrintSetup();
      CloseThen(actions_.Reopen);
      break;
    case kPrint:
      CloseThen(actions_.Print);
      break;
    default:
      break;
  }
}

void PreviewFrame::CloseThen(const std::function<void()>& after) {
  const std::function<void()> next = after;  // the frame is going
  Close(true);
  if (next) next();
}

void PreviewFrame::Zoom(bool in) {
  wxPrintPreviewBase* preview = m_printPreview;
  if (!preview) return;
  const int zoom = preview->GetZoom();
  int next = zoom;
  if (in) {
    const int* up = std::upper_bound(std::begin(kZoomSteps), std::end(kZoomSteps), zoom);
    if (up != std::end(kZoomSteps)) next = *up;
  } else {
    const int* down = std::lower_bound(std::begin(kZoomSteps), std::end(kZoomSteps), zoom);
    if (down != std::begin(kZoomSteps)) next = *std::prev(down);
  }
  if (next != zoom) preview->SetZoom(next);
}

void PreviewFrame::OnClose(wxCloseEvent& event) {
  if (printingSet_) {
    printingSet_ = false;
    if (actions_.Printing) actions_.Printing(false);
  }
  if (actions_.Closed) actions_.Closed();
  event.Skip();  // the preview frame ends the preview and goes
}
