#include "ui/BuiltInXrc.h"

#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <cstring>

void LoadBuiltInXrc(const char* text, const char* name, void (*prepare)(wxXmlNode* root)) {
  wxMemoryInputStream stream(text, std::strlen(text));
  auto* document = new wxXmlDocument;
  if (!document->Load(stream, "UTF-8") || !document->GetRoot()) {
    delete document;
    wxFAIL_MSG(wxString("built-in resource does not load: ") + name);
    return;
  }
  if (prepare) prepare(document->GetRoot());
  wxXmlResource::Get()->LoadDocument(document, name);  // takes the document
}
