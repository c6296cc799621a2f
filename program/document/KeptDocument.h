#pragma once
// A document kept when the run ends without a question: a TERM signal (what the end of the
// session sends) cannot wait for the save question, so a modified document is written into
// a folder of the user's own, to be offered at the next start.
#include <optional>
#include <string>
#include <vector>

class CMONTAKDoc;
struct ImportView;

struct KeptDocument {
  std::string file;    // the kept document
  std::string origin;  // the file it belongs to; empty for a document never saved
  bool originChanged = false;  // origin was written after the document was kept
};

// $XDG_DATA_HOME/montak/kept, with ~/.local/share when the variable is unset, empty or not
// absolute; empty without a home folder.
std::string KeptDocumentsFolder(const char* xdgDataHome, const char* home);

// Writes the document, as Save writes it, into folder (made the user's own first, mode 0700)
// under a name no file there has ("<process id>.mtk", else "<process id>-2.mtk" and so on:
// it never replaces a kept document), and the file it belongs to beside it (".from", UTF-8):
// its path, or nothing for a document never saved or read from a damaged file (its Save then
// asks for a name). False with the reason when either could not be written.
bool KeepDocument(CMONTAKDoc& document, const ImportView* view, const std::string& folder, std::string* reason);

// The documents kept in folder, the newest first.
std::vector<KeptDocument> FindKeptDocuments(const std::string& folder);
// The document kept last in folder, if any.
std::optional<KeptDocument> FindKeptDocument(const std::string& folder);

// The kept document's files go.
void ForgetKeptDocument(const KeptDocument& kept);
