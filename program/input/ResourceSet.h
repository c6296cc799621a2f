#pragma once
// The interface resources of the run: the resource archive of the interface language, or
// the German set built into the program. One set per run, never both: every XRC document the
// program loads by name (LoadBuiltInXrc) and every command string and accelerator comes from
// the set of the run, and a resource the set lacks is not found.
#include <string>

class CommandStrings;
class wxArtProvider;
class wxString;
class wxXmlDocument;
struct ResourceArchive;

enum class ResourceSet {
  BuiltIn,  // German, built into the program
  Archive,  // the archive named at start-up
};

// Chooses the set of the run before the first resource is loaded: the archive at path when
// it reads whole (ReadResourceArchive), else (also for an empty path) the built-in set,
// without a message. Documents another set loaded before are unloaded. Gives the set chosen.
ResourceSet UseResourceArchive(const std::string& path);
// The set of the run; the built-in one until UseResourceArchive chose the archive.
ResourceSet RunResourceSet();
// The command strings and accelerators of the run's set.
const CommandStrings& RunCommandStrings();
// The archive of the run; null with the built-in set.
const ResourceArchive* RunArchive();

// The documents of the run's set in the toolkit's resources (LoadBuiltInXrc): whether one
// of that name is there, and handing one over (the resources take the document).
bool IsLoadedInRunSet(const wxString& name);
void AddToRunSet(wxXmlDocument* document, const wxString& name);

// The toolkit's readers of the documents (every XRC handler, the ribbon's among them), added
// once per run before the first document is loaded (LoadBuiltInXrc); they stay when the set
// changes.
void AddResourceHandlers();
// The provider of the pictures the documents name ("montak:<command>"): the first call pushes
// the one make gives to the toolkit, later calls do nothing.
void AddResourceArtProvider(wxArtProvider* (*make)());

// For tests: back to the built-in set, with every document loaded so far unloaded from the
// toolkit's resources.
void ResetResourceSet();
