#include "document/MONTAKDoc.h"

#include "base/Messages.h"

bool CMONTAKDoc::OnNewDocument() {
  path_.clear();
  modified_ = false;
  return true;
}

bool CMONTAKDoc::OnOpenDocument(const std::filesystem::path& path) {
  // The document file's reader plugs in here; until then no file is taken as read.
  ShowWarning("The document cannot be read: " + path.string());
  return false;
}
