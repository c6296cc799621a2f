#include "ui/ResourceSet.h"

#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <cstring>
#include <memory>
#include <vector>

#include "app/CommandStrings.h"
#include "archive/ResourceArchive.h"
#include "ui/BuiltInXrc.h"

namespace {

std::unique_ptr<ResourceArchive>& Archive() {
  static std::unique_ptr<ResourceArchive> archive;
  return archive;
}

// The names under which documents went to the toolkit's resources, for ResetResourceSet.
std::vector<wxString>& LoadedNames() {
  static std::vector<wxString> names;
  return names;
}

}  // namespace

ResourceSet UseResourceArchive(const std::string& path) {
  Archive().reset();
  if (path.empty()) return ResourceSet::BuiltIn;
  auto archive = std::make_unique<ResourceArchive>();
  std::string error;
  if (!ReadResourceArchive(path, *archive, error)) return ResourceSet::BuiltIn;
  // Pictures the documents name are read from inside the archive.
  static bool archiveHandler = false;
  if (!archiveHandler) {
    archiveHandler = true;
    wxFileSystem::AddHandler(new wxArchiveFSHandler);
  }
  Archive() = std::move(archive);
  return ResourceSet::Archive;
}

ResourceSet RunResourceSet() { return Archive() ? ResourceSet::Archive : ResourceSet::BuiltIn; }

const CommandStrings& RunCommandStrings() {
  return Archive() ? Archive()->Strings : BuiltInCommandStrings();
}

const ResourceArchive* RunArchive() { return Archive().get(); }

void ResetResourceSet() {
  for (const wxString& name : LoadedNames()) wxXmlResource::Get()->Unload(name);
  LoadedNames().clear();
  Archive().reset();
}

void LoadBuiltInXrc(const char* text, const char* name, void (*prepare)(wxXmlNode* root)) {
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
  // Once per set: later calls find the document loaded.
  for (const wxString& loaded : LoadedNames())
    if (loaded == documentName) return;
  wxMemoryInputStream stream(text, std::strlen(text));
  auto* document = new wxXmlDocument;
  if (!document->Load(stream, "UTF-8") || !document->GetRoot()) {
    delete document;
    wxFAIL_MSG(wxString("resource document does not load: ") + name);
    return;
  }
  if (prepare) prepare(document->GetRoot());
  wxXmlResource::Get()->LoadDocument(document, documentName);  // takes the document
  LoadedNames().push_back(documentName);
}
