#pragma once
// The ribbon's categories are made when they are first shown. The ribbon's definition is
// loaded with its pages empty: each page's panels become resources of their own when the
// definition is read (SplitRibbonPages), and a page's panels are made from them the first
// time the page is to be shown or one of its buttons is looked for (BuildRibbonPage).
#include <cstddef>

class wxColour;
class wxFont;
class wxRibbonBar;
class wxWindow;
class wxXmlNode;

// In a resource document about to be loaded: the panels of every page of every ribbon leave
// their page and become top-level resources named RibbonPanelName(ribbon, page, panel), in
// their order. The ribbon, its panels and their button bars are made as classes of this file
// that give their windows the page's font and colours (the ribbon's, asked once) as defaults
// while they are made and measured, before FixThemeAttributes makes them their own.
void SplitRibbonPages(wxXmlNode* root);
// The ribbon draws itself with its art provider, in the theme's font and colours. A window
// without a font or colour of its own asks the theme for it each time it is read (every
// measuring of a label does), so the ribbon and its windows take them as their own, once.
void FixThemeAttributes(wxWindow& window, const wxFont& font, const wxColour& text, const wxColour& background);
// The panels of page (index among the ribbon's pages, the hidden ones counted) made from
// their resources, unless the page has panels already; true when they were made now. The
// panels take the page's font and colours; the caller lays the page out (Realize).
bool BuildRibbonPage(wxRibbonBar& ribbon, std::size_t page);
// The page (index) whose definition holds the button of a command; -1 when none does.
int RibbonPageOfCommand(const wxRibbonBar& ribbon, int wxId);
