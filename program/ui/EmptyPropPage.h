#pragma once
// A property page without content (panel 406, title " "): the main window keeps one as a
// placeholder; no sheet shows it. The English resources have no panel 406: its window is
// then null.
#include "input/PropSheet.h"

class EmptyPropPage : public CPropPage {
public:
  EmptyPropPage() : CPropPage(nullptr) {}
  wxWindow* CreateWindow(wxWindow* parent) override;
  wxString GetTitle() const override { return " "; }
};
