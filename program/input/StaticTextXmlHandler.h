#pragma once
#include <wx/xrc/xmlres.h>

// Makes the static texts of the resources as wx's own handler does (the same styles, label
// and wrap), measured once: wx's static text measures its label as it is made, before it has
// its parent, and the toolkit works out the label's whole style for that alone (then again
// in its parent). A text is made here without resizing itself to its label, so that it is
// first measured in its parent, where the sizers measure it; afterwards it resizes itself
// to a new label as wx's text does.
class StaticTextXmlHandler : public wxXmlResourceHandler {
public:
  StaticTextXmlHandler();
  wxObject* DoCreateResource() override;
  bool CanHandle(wxXmlNode* node) override;
};
