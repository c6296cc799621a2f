#pragma once
// A property page without content (panel 406, title " "): the main window keeps one as a
// placeholder; no sheet shows it.
#include "input/PropSheet.h"

class EmptyPropPage : public CPropPage {
public:
  EmptyPropPage() : CPropPage(nullptr) {}
  wxWindow* CreateWindow(wxWindow* parent) override;
  wxString GetTitle() const override { return " "; }
};
