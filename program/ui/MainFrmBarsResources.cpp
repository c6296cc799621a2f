// The built-in resources of the bars: XRC documents, command strings, accelerators and the
// pictures of the commands.
#include <wx/artprov.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>
#include <wx/mstream.h>
#include <wx/toolbar.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <cstring>

#include "input/BuiltInXrc.h"
#include <vector>

#include "app/CommandStrings.h"
#include "app/MONTAK.h"
#include "ui/CommandIds.h"
#include "ui/CommandTable.h"
#include "view/MONTAKView.h"
#include "ui/MainFrmBars.h"
#include "ui/RibbonPages.h"
#include "input/ResourceSet.h"
#include "ui/SystemCommands.h"

// The XRC files of program/ui/resources, built into the program.
extern const char kXrcMenus[];
extern const char kXrcToolbars[];
extern const char kXrcDialogBar[];
extern const char kXrcRibbon[];

namespace {

// A name that is a whole number is a command id: it becomes the id wx uses for it.
void MapCommandNames(wxXmlNode* node) {
  for (; node; node = node->GetNext()) {
    if (node->GetType() != wxXML_ELEMENT_NODE) continue;
    long command = 0;
    wxString name;
    if (node->GetAttribute("name", &name) && name.ToLong(&command)) {
      node->DeleteAttribute("name");
      node->AddAttribute("name", wxString::Format("%d", WxCommandId(static_cast<int>(command))));
    }
    MapCommandNames(node->GetChildren());
  }
}

void LoadXrc(const char* text, const char* name) {
  LoadBuiltInXrc(text, name, [](wxXmlNode* root) { MapCommandNames(root); });
}

// The few commands with a picture of the toolkit's own.
wxArtID StockArtOf(int command) {
  switch (command) {
    case cmd::kFileNew2: return wxART_NEW;
    case cmd::kFileOpen2: return wxART_FILE_OPEN;
    case cmd::kFileSave2: return wxART_FILE_SAVE;
    case cmd::kFileSaveAs2: return wxART_FILE_SAVE_AS;
    case cmd::kFileClose2:
    case cmd::kCloseReportView:
    case cmd::kPopupClose:
    case cmd::kPreviewClose: return wxART_CLOSE;
    case cmd::kFilePrint:
    case cmd::kReportPrint:
    case cmd::kFilePrintReport: return wxART_PRINT;
    case cmd::kAppAbout:
    case cmd::kDialogBarLogo: return wxART_INFORMATION;
    case cmd::kHelpTopics: return wxART_HELP;
    case cmd::kCopyDrawing:
    case cmd::kEditCopy: return wxART_COPY;
    case cmd::kEditFind: return wxART_FIND;
    case cmd::kTextDelete: return wxART_DELETE;
    case cmd::kRecentList: return wxART_FILE_OPEN;
    default: return wxArtID();
  }
}

// The glyph of a command without a picture of the toolkit: the first letters of the first
// two words of its German short name ("Zoom Alles" gives "ZA"), the joint systems their
// case letter.
wxString GlyphOf(int command) {
  if (const ui::SystemCommand* system = ui::FindSystemCommand(command)) return system->glyph;
  switch (command) {
    case CMONTAKView::kZoomEnlarge:
    case cmd::kPreviewZoomIn: return "+";
    case CMONTAKView::kZoomShrink:
    case cmd::kPreviewZoomOut: return wxString(L"\u2212");
    default: break;
  }
  std::optional<std::string> label = BuiltInCommandStrings().GetRibbonLabel(command);
  const wxString text = label ? Utf8(*label) : wxString::Format("%d", command % 100);
  wxString glyph;
  bool wordStart = true;
  for (wxUniChar c : text) {
    if (c == ' ' || c == '-' || c == '(') {
      wordStart = true;
      continue;
    }
    if (wordStart && c != '&') {
      glyph += c;
      wordStart = false;
      if (glyph.length() == 2) break;
    }
  }
  return glyph;
}

wxColour GlyphColour(int command) {
  if (ui::FindSystemCommand(command)) return wxColour(40, 110, 60);          // joint systems
  if (command >= cmd::kViewFirst && command <= cmd::kViewLast) return wxColour(30, 80, 150);  // zoom and view
  if (command >= cmd::kDrawDim && command <= cmd::kDirectInput) return wxColour(150, 90, 20);  // display
  if (command >= cmd::kLookFirst && command <= cmd::kLookLast) return wxColour(120, 60, 140);  // looks
  return wxColour(90, 90, 100);
}

class CommandArt : public wxArtProvider {
protected:
  wxBitmap CreateBitmap(const wxArtID& id, const wxArtClient& client, const wxSize& size) override {
    long command = 0;
    if (!id.StartsWith("montak:") || !id.Mid(7).ToLong(&command)) return wxNullBitmap;
    const wxSize wanted = size.IsFullySpecified() ? size : wxArtProvider::GetSizeHint(client);
    return CommandBitmap(static_cast<int>(command), wanted.IsFullySpecified() ? wanted : wxSize(24, 24));
  }
};

}  // namespace

wxBitmap CommandBitmap(int command, const wxSize& size) {
  const wxArtID stock = StockArtOf(command);
  if (!stock.empty()) {
    wxBitmap bitmap = wxArtProvider::GetBitmap(stock, wxART_TOOLBAR, size);
    if (bitmap.IsOk()) return bitmap;
  }
  wxImage image(size);
  image.InitAlpha();
  std::memset(image.GetAlpha(), 0, static_cast<std::size_t>(size.x) * size.y);
  wxBitmap bitmap(image);
  {
    wxMemoryDC dc(bitmap);
    const wxColour colour = GlyphColour(command);
    dc.SetPen(wxPen(colour));
    dc.SetBrush(wxBrush(colour));
    dc.DrawRoundedRectangle(1, 1, size.x - 2, size.y - 2, size.x / 6);
    wxFont font(wxFontInfo(std::max(6, size.y * 9 / 24)).Bold());
    dc.SetFont(font);
    dc.SetTextForeground(*wxWHITE);
    const wxString glyph = GlyphOf(command);
    const wxSize extent = dc.GetTextExtent(glyph);
    dc.DrawText(glyph, (size.x - extent.x) / 2, (size.y - extent.y) / 2);
  }
  return bitmap;
}

void LoadBarResources() {
  AddResourceHandlers();
  AddResourceArtProvider([]() -> wxArtProvider* { return new CommandArt; });
  LoadXrc(kXrcMenus, "menus.xrc");
  LoadXrc(kXrcToolbars, "toolbars.xrc");
  LoadXrc(kXrcDialogBar, "dialogbar.xrc");
  // The ribbon's categories are made when first shown: their panels are resources of their own.
  LoadBuiltInXrc(kXrcRibbon, "ribbon.xrc", [](wxXmlNode* root) {
    MapCommandNames(root);
    SplitRibbonPages(root);
  });
}

const CommandStrings& InterfaceStrings() { return RunCommandStrings(); }

void SetMenuHelp(wxMenu& menu) {
  for (wxMenuItem* item : menu.GetMenuItems()) {
    if (item->IsSubMenu()) {
      SetMenuHelp(*item->GetSubMenu());
    } else if (!item->IsSeparator()) {
      item->SetHelp(Utf8(InterfaceStrings().GetPrompt(CommandOfWxId(item->GetId()))));
    }
  }
}

wxMenuBar* LoadMenuBar(int id) {
  LoadBarResources();
  wxMenuBar* bar = wxXmlResource::Get()->LoadMenuBar(wxString::Format("menu%d", id));
  if (bar)
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) SetMenuHelp(*bar->GetMenu(i));
  return bar;
}

wxMenu* LoadPopupMenu(int id) {
  LoadBarResources();
  wxMenu* menu = wxXmlResource::Get()->LoadMenu(wxString::Format("menu%d", id));
  if (menu) SetMenuHelp(*menu);
  return menu;
}

wxToolBar* LoadToolBar(wxWindow* parent, int id) {
  LoadBarResources();
  wxToolBar* bar = wxXmlResource::Get()->LoadToolBar(parent, wxString::Format("toolbar%d", id));
  if (!bar) return nullptr;
  const CommandStrings& strings = InterfaceStrings();
  for (size_t i = 0; i < bar->GetToolsCount(); ++i) {
    const wxToolBarToolBase* tool = bar->GetToolByPos(static_cast<int>(i));
    if (tool->IsSeparator()) continue;
    const int command = CommandOfWxId(tool->GetId());
    const std::optional<std::string> tip = strings.GetRibbonLabel(command);
    bar->SetToolShortHelp(tool->GetId(), Utf8(tip.value_or("")));
    bar->SetToolLongHelp(tool->GetId(), Utf8(strings.GetPrompt(command)));
  }
  return bar;
}

std::vector<wxAcceleratorEntry> AcceleratorEntries() {
  std::vector<wxAcceleratorEntry> entries;
  for (const CommandRow& row : CommandTable()) {
    const int id = WxCommandId(row.id);
    for (const std::string& keys : AcceleratorKeysOf(row)) {
      wxAcceleratorEntry entry;
      if (keys.size() == 1)
        entry.Set(wxACCEL_NORMAL, static_cast<unsigned char>(keys[0]), id);
      else if (!entry.FromString(Utf8(keys)))
        continue;
      entry.Set(entry.GetFlags(), entry.GetKeyCode(), id);
      entries.push_back(entry);
    }
  }
  return entries;
}

bool IsPlainKey(const wxAcceleratorEntry& entry) {
  const int key = entry.GetKeyCode();
  return entry.GetFlags() == wxACCEL_NORMAL && !(key >= WXK_F1 && key <= WXK_F24);
}

wxAcceleratorTable LoadAccelerators(bool plainKeys) {
  std::vector<wxAcceleratorEntry> entries;
  for (const wxAcceleratorEntry& entry : AcceleratorEntries())
    if (IsPlainKey(entry) == plainKeys) entries.push_back(entry);
  return wxAcceleratorTable(static_cast<int>(entries.size()), entries.data());
}
