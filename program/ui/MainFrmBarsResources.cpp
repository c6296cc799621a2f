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
#include "ui/CommandPictures.h"
#include "ui/RibbonPages.h"
#include "input/ResourceSet.h"
#include "ui/SystemCommands.h"

// The XRC files of program/ui/resources, built into the program.
extern const char kXrcMenus[];
extern const char kXrcToolbars[];
extern const char kXrcDialogBar[];
extern const char kXrcRibbon[];

namespace {

// The names the walks below look for, made once: a name written as a C string is converted
// through the C library at each use, thousands of times a start.
const wxString& NameKey() {
  static const wxString key("name");
  return key;
}
const wxString& ClassKey() {
  static const wxString key("class");
  return key;
}
const wxString& ButtonClass() {
  static const wxString name("button");
  return name;
}

// A name that is a whole number is a command id: it becomes the id wx uses for it.
void MapCommandNames(wxXmlNode* node) {
  for (; node; node = node->GetNext()) {
    if (node->GetType() != wxXML_ELEMENT_NODE) continue;
    long command = 0;
    wxString name;
    if (node->GetAttribute(NameKey(), &name) && name.ToLong(&command)) {
      node->DeleteAttribute(NameKey());
      node->AddAttribute(NameKey(), wxString::Format("%d", WxCommandId(static_cast<int>(command))));
    }
    MapCommandNames(node->GetChildren());
  }
}

void LoadXrc(const char* text, const char* name) {
  LoadBuiltInXrc(text, name, [](wxXmlNode* root) { MapCommandNames(root); });
}

// The pictures the resources name ("montak:<command>"), at the size and scale asked.
class CommandArt : public wxArtProvider {
protected:
  wxBitmap CreateBitmap(const wxArtID& id, const wxArtClient& client, const wxSize& size) override {
    const int command = CommandOfArt(id);
    return command ? CommandBitmap(command, SizeFor(client, size)) : wxNullBitmap;
  }
  wxBitmapBundle CreateBitmapBundle(const wxArtID& id, const wxArtClient& client, const wxSize& size) override {
    const int command = CommandOfArt(id);
    return command ? CommandBitmapBundle(command, SizeFor(client, size)) : wxBitmapBundle();
  }

private:
  static int CommandOfArt(const wxArtID& id) {
    long command = 0;
    return id.StartsWith("montak:") && id.Mid(7).ToLong(&command) ? static_cast<int>(command) : 0;
  }
  static wxSize SizeFor(const wxArtClient& client, const wxSize& size) {
    const wxSize wanted = size.IsFullySpecified() ? size : wxArtProvider::GetSizeHint(client);
    return wanted.IsFullySpecified() ? wanted : wxSize(24, 24);
  }
};

wxXmlNode* Picture(const char* element, int command, const char* client) {
  auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, element);
  node->AddAttribute("stock_id", wxString::Format("montak:%d", command));
  node->AddAttribute("stock_client", client);
  return node;
}

// The command of the first button below a node, 0 when there is none.
int FirstButtonOf(wxXmlNode* node) {
  for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
    long command = 0;
    if (child->GetAttribute(ClassKey()) == ButtonClass() && child->GetAttribute(NameKey()).ToLong(&command))
      return static_cast<int>(command);
    if (const int inner = FirstButtonOf(child)) return inner;
  }
  return 0;
}

// Where the ribbon's buttons take their pictures and tooltips: each button its picture in
// the small size too (the toolkit would shrink the large one), and as tooltip the command's
// prompt of the run's strings (its title when it has no prompt); each panel, shown folded
// when the window is narrow, the picture of its first button.
void GiveRibbonPicturesAndTips(wxXmlNode* node) {
  const CommandStrings& strings = RunCommandStrings();
  for (; node; node = node->GetNext()) {
    if (node->GetType() != wxXML_ELEMENT_NODE) continue;
    const wxString kind = node->GetAttribute(ClassKey());
    long command = 0;
    if (kind == ButtonClass() && node->GetAttribute(NameKey()).ToLong(&command)) {
      node->AddChild(Picture("small-bitmap", static_cast<int>(command), "wxART_MENU"));
      std::string tip = strings.GetPrompt(static_cast<int>(command));
      if (tip.empty()) tip = strings.GetRibbonLabel(static_cast<int>(command)).value_or("");
      if (!tip.empty()) {
        auto* help = new wxXmlNode(wxXML_ELEMENT_NODE, "help");
        help->AddChild(new wxXmlNode(wxXML_TEXT_NODE, "", Utf8(tip)));
        node->AddChild(help);
      }
      continue;
    }
    static const wxString kPanel("panel");
    if (kind == kPanel)
      if (const int first = FirstButtonOf(node)) node->AddChild(Picture("icon", first, "wxART_TOOLBAR"));
    GiveRibbonPicturesAndTips(node->GetChildren());
  }
}

}  // namespace

void LoadBarResources() {
  AddResourceHandlers();
  AddResourceArtProvider([]() -> wxArtProvider* { return new CommandArt; });
  // The ribbon's categories are made when first shown: their panels are resources of their own.
  LoadBuiltInXrc(kXrcRibbon, "ribbon.xrc", [](wxXmlNode* root) {
    GiveRibbonPicturesAndTips(root);
    MapCommandNames(root);
    SplitRibbonPages(root);
  });
}

void LoadClassicBarResources() {
  LoadBarResources();
  LoadXrc(kXrcMenus, "menus.xrc");
  LoadXrc(kXrcToolbars, "toolbars.xrc");
  LoadXrc(kXrcDialogBar, "dialogbar.xrc");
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
  LoadClassicBarResources();
  wxMenuBar* bar = wxXmlResource::Get()->LoadMenuBar(wxString::Format("menu%d", id));
  if (bar)
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) SetMenuHelp(*bar->GetMenu(i));
  return bar;
}

wxMenu* LoadPopupMenu(int id) {
  LoadClassicBarResources();
  wxMenu* menu = wxXmlResource::Get()->LoadMenu(wxString::Format("menu%d", id));
  if (menu) SetMenuHelp(*menu);
  return menu;
}

wxToolBar* LoadToolBar(wxWindow* parent, int id) {
  LoadClassicBarResources();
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
