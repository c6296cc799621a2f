/*
 * Builds wxStaticText controls from XRC nodes. Each text is created with wxST_NO_AUTORESIZE, and
 * the resource's own choice about auto-resizing is put back only after creation.
 */
#include "input/StaticTextXmlHandler.h"

#include <wx/stattext.h>

// Registers the style names a resource may give a static text, plus the general window styles, so
// that GetStyle can read them from the node.
StaticTextXmlHandler::StaticTextXmlHandler() {
  XRC_ADD_STYLE(wxST_NO_AUTORESIZE);
  XRC_ADD_STYLE(wxALIGN_LEFT);
  XRC_ADD_STYLE(wxALIGN_RIGHT);
  XRC_ADD_STYLE(wxALIGN_CENTER);
  XRC_ADD_STYLE(wxALIGN_CENTRE);
  XRC_ADD_STYLE(wxALIGN_CENTER_HORIZONTAL);
  XRC_ADD_STYLE(wxALIGN_CENTRE_HORIZONTAL);
  XRC_ADD_STYLE(wxST_ELLIPSIZE_START);
  XRC_ADD_STYLE(wxST_ELLIPSIZE_MIDDLE);
  XRC_ADD_STYLE(wxST_ELLIPSIZE_END);
  AddWindowStyles();
}

bool StaticTextXmlHandler::CanHandle(wxXmlNode* node) { return IsOfClass(node, "wxStaticText"); }

wxObject* StaticTextXmlHandler::DoCreateResource() {
  XRC_MAKE_INSTANCE(text, wxStaticText)
  const long style = GetStyle();
  // The label's size is not taken here, whatever the resource's style says; the next step gives
  // auto-resizing back unless the resource asked for wxST_NO_AUTORESIZE.
  text->Create(m_parentAsWindow, GetID(), GetText("label"), GetPosition(), GetSize(), style | wxST_NO_AUTORESIZE,
               GetName());
  // Its first size comes from its parent's measuring; a new label resizes it unless the
  // resource says otherwise.
  if (!(style & wxST_NO_AUTORESIZE)) text->SetWindowStyleFlag(text->GetWindowStyleFlag() & ~wxST_NO_AUTORESIZE);
  SetupWindow(text);
  // Wrap is called only when the resource gives a wrap value other than -1.
  const long wrap = GetLong("wrap", -1);
  if (wrap != -1) text->Wrap(static_cast<int>(wrap));
  return text;
}
