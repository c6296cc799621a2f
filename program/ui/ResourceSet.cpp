#include "ui/ResourceSet.h"

#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <memory>
#include <vector>

#include "app/CommandStrings.h"
#include "archive/ResourceArchive.h"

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

bool IsLoadedInRunSet(const wxString& name) {
  for (const wxString& loaded : LoadedNames())
    if (loaded == name) return true;
  return false;
}

void AddToRunSet(wxXmlDocument* document, const wxString& name) {
  wxXmlResource::Get()->LoadDocument(document, name);  // takes the document
  LoadedNames().push_back(name);
}

ResourceSet UseResourceArchive(const std::string& path) {
  ResetResourceSet();  // never both: whatever another set loaded goes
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
