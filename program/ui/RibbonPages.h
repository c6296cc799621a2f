#pragma once
// The ribbon's categories are made when they are first shown. The ribbon's definition is
// loaded with its pages empty: each page's panels become resources of their own when the
// definition is read (SplitRibbonPages), and a page's panels are made from them the first
// time the page is to be shown or one of its buttons is looked for (BuildRibbonPage).
#include <cstddef>

class wxRibbonBar;
class wxXmlNode;

// In a resource document about to be loaded: the panels of every page of every ribbon leave
// their page and become top-level resources named RibbonPanelName(ribbon, page, panel), in
// their order.
void SplitRibbonPages(wxXmlNode* root);
// The panels of page (index among the ribbon's pages, the hidden ones counted) made from
// their resources, unless the page has panels already; true when they were made now.
bool BuildRibbonPage(wxRibbonBar& ribbon, std::size_t page);
// The page (index) whose definition holds the button of a command; -1 when none does.
int RibbonPageOfCommand(const wxRibbonBar& ribbon, int wxId);
