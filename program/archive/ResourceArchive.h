#pragma once
// The resource archive of a non-German interface ("montak.en.xrs"): a zip holding the XRC
// documents under xrc/, the command strings and accelerators (strings.txt), the version
// entry (version.txt) and the pictures the documents name under pictures/. Read whole and
// checked before anything of it is used, so a broken archive is never half used. Needs no
// display.
#include <map>
#include <set>
#include <string>

#include "app/CommandStrings.h"

struct ResourceArchive {
  std::string Path;                              // the archive file, absolute
  std::map<std::string, std::string> Documents;  // XRC text (UTF-8) by file name: "menus.xrc"
  CommandStrings Strings;
  std::map<std::string, std::string> Version;   // "FileDescription" → "MONTAK® Design - English"
  std::set<std::string> Members;                // every member's name in the zip
};

// Reads the archive at path. False, with the reason in error, when it cannot be read, is
// not a zip, lacks strings.txt or version.txt, or one of its parts does not read (an XRC
// document that is no well-formed <resource> document, a broken string line).
bool ReadResourceArchive(const std::string& path, ResourceArchive& archive, std::string& error);

// The fields of a version entry: lines "name<TAB>value"; ";" starts a comment line. False on
// a line without a tab.
bool ReadVersionEntry(const std::string& text, std::map<std::string, std::string>& fields);
