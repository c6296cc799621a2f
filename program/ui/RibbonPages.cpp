#include "ui/RibbonPages.h"

#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <optional>
#include <vector>

namespace {

bool IsObjectOf(const wxXmlNode* node, const char* type) {
  // Made once: a C string is converted through the C library at each comparison.
  static const wxString kObject("object"), kClass("class");
  return node && node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == kObject &&
         node->GetAttribute(kClass) == type;
}

// The name of the resource of a page's panel.
wxString RibbonPanelName(const wxString& ribbon, std::size_t page, std::size_t panel) {
  return wxString::Format("%s.page%zu.panel%zu", ribbon, page, panel);
}

// The font and colours of the nearest window above that has colours of its own (the ribbon's
// page, which has the theme's), if any.
const wxWindow* ThemedAbove(const wxWindow& window) {
  for (const wxWindow* above = window.GetParent(); above; above = above->GetParent())
    if (above->UseBgCol() && above->UseForegroundColour()) return above;
  return nullptr;
}

wxVisualAttributes AttributesOf(const wxWindow& window) {
  return wxVisualAttributes{window.GetFont(), window.GetForegroundColour(), window.GetBackgroundColour()};
}

}  // namespace

// A panel and a button bar of a page, made from the resources while their buttons are added
// and measured (each measuring reads the window's colours): until FixThemeAttributes gives
// them the page's font and colours, those are their defaults, instead of asking the toolkit
// for a widget's style at every read. What they draw is the same: they take the page's
// attributes as their own once made.
template <class Window>
class PageThemed : public Window {
public:
  wxVisualAttributes GetDefaultAttributes() const override {
    const wxWindow* themed = ThemedAbove(*this);
    return themed ? AttributesOf(*themed) : Window::GetDefaultAttributes();
  }
};

class ThemedRibbonPanel : public PageThemed<wxRibbonPanel> {
  wxDECLARE_DYNAMIC_CLASS(ThemedRibbonPanel);
};
wxIMPLEMENT_DYNAMIC_CLASS(ThemedRibbonPanel, wxRibbonPanel);

class ThemedRibbonButtonBar : public PageThemed<wxRibbonButtonBar> {
  wxDECLARE_DYNAMIC_CLASS(ThemedRibbonButtonBar);
};
wxIMPLEMENT_DYNAMIC_CLASS(ThemedRibbonButtonBar, wxRibbonButtonBar);

// The ribbon itself, while its pages are added and measured: its defaults asked of the
// toolkit once (FixThemeAttributes then makes them its own).
class ThemedRibbonBar : public wxRibbonBar {
public:
  wxVisualAttributes GetDefaultAttributes() const override {
    if (!defaults_) defaults_ = wxRibbonBar::GetDefaultAttributes();
    return *defaults_;
  }

private:
  mutable std::optional<wxVisualAttributes> defaults_;
  wxDECLARE_DYNAMIC_CLASS(ThemedRibbonBar);
};
wxIMPLEMENT_DYNAMIC_CLASS(ThemedRibbonBar, wxRibbonBar);

namespace {

// The panels and button bars below a node are made as the classes above.
void MakeThemed(wxXmlNode* node) {
  static const wxString kSubclass("subclass");
  for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
    if (IsObjectOf(child, "wxRibbonPanel")) child->AddAttribute(kSubclass, "ThemedRibbonPanel");
    if (IsObjectOf(child, "wxRibbonButtonBar")) child->AddAttribute(kSubclass, "ThemedRibbonButtonBar");
    MakeThemed(child);
  }
}

}  // namespace

void SplitRibbonPages(wxXmlNode* root) {
  if (!root) return;
  std::vector<wxXmlNode*> panels;
  for (wxXmlNode* ribbon = root->GetChildren(); ribbon; ribbon = ribbon->GetNext()) {
    if (!IsObjectOf(ribbon, "wxRibbonBar")) continue;
    const wxString name = ribbon->GetAttribute("name");
    ribbon->AddAttribute("subclass", "ThemedRibbonBar");
    std::size_t page = 0;
    for (wxXmlNode* child = ribbon->GetChildren(); child; child = child->GetNext()) {
      if (!IsObjectOf(child, "page")) continue;
      std::vector<wxXmlNode*> own;
      for (wxXmlNode* node = child->GetChildren(); node; node = node->GetNext())
        if (IsObjectOf(node, "panel")) own.push_back(node);
      for (std::size_t i = 0; i < own.size(); ++i) {
        child->RemoveChild(own[i]);
        // On its own a panel is read by the ribbon's reader under its class name.
        own[i]->DeleteAttribute("class");
        own[i]->AddAttribute("class", "wxRibbonPanel");
        own[i]->DeleteAttribute("name");
        own[i]->AddAttribute("name", RibbonPanelName(name, page, i));
        panels.push_back(own[i]);
      }
      ++page;
    }
  }
  for (wxXmlNode* panel : panels) {
    panel->AddAttribute("subclass", "ThemedRibbonPanel");
    MakeThemed(panel);
    root->AddChild(panel);
  }
}

void FixThemeAttributes(wxWindow& window, const wxFont& font, const wxColour& text, const wxColour& background) {
  // Each of the toolkit window's setters gives the window a new style sheet of all three
  // (parsed, and the window's style worked out anew): the font and the text colour are
  // kept first, the background's setter gives the sheet once.
  window.wxWindowBase::SetFont(font);
  window.wxWindowBase::SetForegroundColour(text);
  window.SetBackgroundColour(background);
  for (wxWindow* child : window.GetChildren()) FixThemeAttributes(*child, font, text, background);
}

bool BuildRibbonPage(wxRibbonBar& ribbon, std::size_t index) {
  if (index >= ribbon.GetPageCount()) return false;
  wxRibbonPage* page = ribbon.GetPage(static_cast<int>(index));
  for (wxWindow* child : page->GetChildren())
    if (wxDynamicCast(child, wxRibbonPanel)) return false;
  bool made = false;
  for (std::size_t i = 0;; ++i) {
    const wxString name = RibbonPanelName(ribbon.GetName(), index, i);
    if (!wxXmlResource::Get()->GetResourceNode(name)) break;
    if (auto* panel = dynamic_cast<wxWindow*>(wxXmlResource::Get()->LoadObject(page, name, "wxRibbonPanel"))) {
      FixThemeAttributes(*panel, page->GetFont(), page->GetForegroundColour(), page->GetBackgroundColour());
      made = true;
    }
  }
  return made;
}

int RibbonPageOfCommand(const wxRibbonBar& ribbon, int wxId) {
  const wxString id = wxString::Format("%d", wxId);
  for (std::size_t page = 0; page < ribbon.GetPageCount(); ++page)
    for (std::size_t i = 0;; ++i) {
      const wxXmlNode* panel = wxXmlResource::Get()->GetResourceNode(RibbonPanelName(ribbon.GetName(), page, i));
      if (!panel) break;
      // The buttons of the panel's button bars, named by their wx ids.
      std::vector<const wxXmlNode*> open{panel};
      while (!open.empty()) {
        const wxXmlNode* node = open.back();
        open.pop_back();
        for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext()) {
          if (IsObjectOf(child, "button") && child->GetAttribute("name") == id) return static_cast<int>(page);
          open.push_back(child);
        }
      }
    }
  return -1;
}
