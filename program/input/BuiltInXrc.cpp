/*
 * Gets interface resources into wxWidgets' XRC system. LoadBuiltInXrc takes the archive's document
 * in place of the built-in text when an archive is present. It skips a name already in the run's
 * set, parses the document, lets prepare edit it and hands it to the set. PanelTitle reads a
 * loaded panel's title element. LoadPanelFilling places a loaded panel so that it fills its host.
 */
#include "input/BuiltInXrc.h"

#include <wx/filesys.h>
#include <wx/mstream.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <cstring>

#include "archive/ResourceArchive.h"
#include "input/ResourceSet.h"

void LoadBuiltInXrc(const char* text, const char* name, void (*prepare)(wxXmlNode* root)) {
  AddResourceHandlers();
  wxString documentName = name;
  const ResourceArchive* archive = RunArchive();
  if (archive) {
    // The archive's document of that name, or nothing: no German document in an English run.
    const auto it = archive->Documents.find(name);
    if (it == archive->Documents.end()) return;
    text = it->second.c_str();
    // Named by its place in the archive, so that the pictures it names are found there.
    documentName = wxFileSystem::FileNameToURL(wxString::FromUTF8(archive->Path)) + "#zip:xrc/" + name;
  }
  // With an archive this is the archive URL, so built-in and archive documents are tracked apart.
  if (IsLoadedInRunSet(documentName)) return;  // once per set
  wxMemoryInputStream stream(text, std::strlen(text));
  auto* document = new wxXmlDocument;
  if (!document->Load(stream, "UTF-8") || !document->GetRoot()) {
    // The set never received it, so it is freed here.
    delete document;
    wxFAIL_MSG(wxString("resource document does not load: ") + name);
    return;
  }
  if (prepare) prepare(document->GetRoot());
  // Handed over after prepare, so its edits are what the toolkit loads.
  AddToRunSet(document, documentName);
}

wxString PanelTitle(const char* name) {
  const wxXmlNode* panel = wxXmlResource::Get()->GetResourceNode(name);
  // Only direct children are searched, and the first title element wins.
  for (const wxXmlNode* child = panel ? panel->GetChildren() : nullptr; child; child = child->GetNext())
    if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == "title") return child->GetNodeContent();
  return wxString();
}

bool LoadPanelFilling(wxWindow& host, const char* name) {
  wxPanel* panel = wxXmlResource::Get()->LoadPanel(&host, name);
  if (!panel) return false;
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  // Proportion 1 with wxEXPAND gives the panel the whole client area. SetSizeHints then makes the
  // panel's minimum size the host's.
  sizer->Add(panel, 1, wxEXPAND);
  host.SetSizer(sizer);
  sizer->SetSizeHints(&host);
  return true;
}
