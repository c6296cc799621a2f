#include "input/ResourceSet.h"

#include <wx/artprov.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xh_ribbon.h>
#include <wx/xrc/xmlres.h>

#include <memory>
#include <vector>

#include "app/CommandStrings.h"
#include "archive/ResourceArchive.h"
#include "input/SpinButtonSize.h"
#include "input/StaticTextXmlHandler.h"

namespace {

// The resource set of the run: its archive (none: the built-in set), the names under which
// its documents went to the toolkit's resources, and what it added to the toolkit once per
// run (readers and pictures stay when the set changes).
class RunResources {
public:
  ResourceSet Use(const std::string& path) {
    Reset();  // never both: whatever another set loaded goes
    if (path.empty()) return ResourceSet::BuiltIn;
    auto archive = std::make_unique<ResourceArchive>();
    std::string error;
    if (!ReadResourceArchive(path, *archive, error)) return ResourceSet::BuiltIn;
    // Pictures the documents name are read from inside the archive.
    if (!archiveHandlerAdded_) {
      archiveHandlerAdded_ = true;
      wxFileSystem::AddHandler(new wxArchiveFSHandler);
    }
    archive_ = std::move(archive);
    return ResourceSet::Archive;
  }

  const ResourceArchive* Archive() const { return archive_.get(); }

  bool IsLoaded(const wxString& name) const {
    for (const wxString& loaded : loadedNames_)
      if (loaded == name) return true;
    return false;
  }

  void Add(wxXmlDocument* document, const wxString& name) {
    wxXmlResource::Get()->LoadDocument(document, name);  // takes the document
    loadedNames_.push_back(name);
  }

  void Reset() {
    for (const wxString& name : loadedNames_) wxXmlResource::Get()->Unload(name);
    loadedNames_.clear();
    archive_.reset();
  }

  void AddHandlers() {
    if (handlersAdded_) return;
    handlersAdded_ = true;
    wxXmlResource::Get()->InitAllHandlers();
    // Before wx's own: spin buttons at least as large as GTK needs them.
    wxXmlResource::Get()->InsertHandler(new SpinButtonXmlHandler);
    // Static texts measured once, in their parent.
    wxXmlResource::Get()->InsertHandler(new StaticTextXmlHandler);
    wxXmlResource::Get()->AddHandler(new wxRibbonXmlHandler);
  }

  void AddArtProvider(wxArtProvider* (*make)()) {
    if (artAdded_) return;
    artAdded_ = true;
    wxArtProvider::Push(make());
  }

private:
  std::unique_ptr<ResourceArchive> archive_;
  std::vector<wxString> loadedNames_;
  bool archiveHandlerAdded_ = false;
  bool handlersAdded_ = false;
  bool artAdded_ = false;
};

// The one set of the run.
RunResources& Run() {
  static RunResources resources;
  return resources;
}

}  // namespace

bool IsLoadedInRunSet(const wxString& name) { return Run().IsLoaded(name); }

void AddToRunSet(wxXmlDocument* document, const wxString& name) { Run().Add(document, name); }

ResourceSet UseResourceArchive(const std::string& path) { return Run().Use(path); }

ResourceSet RunResourceSet() { return Run().Archive() ? ResourceSet::Archive : ResourceSet::BuiltIn; }

const CommandStrings& RunCommandStrings() {
  return Run().Archive() ? Run().Archive()->Strings : BuiltInCommandStrings();
}

const ResourceArchive* RunArchive() { return Run().Archive(); }

void AddResourceHandlers() { Run().AddHandlers(); }

void AddResourceArtProvider(wxArtProvider* (*make)()) { Run().AddArtProvider(make); }

void ResetResourceSet() { Run().Reset(); }
