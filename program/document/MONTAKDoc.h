#pragma once
// The document: one joint-connection project, kept in a .mtk file. Only what start-up
// needs stands here so far: a new, empty document and the opening of a file.
#include <filesystem>
#include <string>

class CMONTAKDoc {
public:
  // A new, empty document. (The calculation defaults and the default document plug in here.)
  bool OnNewDocument();
  // Opens the document file; false with a warning when it cannot be read.
  bool OnOpenDocument(const std::filesystem::path& path);

  const std::filesystem::path& GetPathName() const { return path_; }
  bool IsModified() const { return modified_; }

private:
  std::filesystem::path path_;
  bool modified_ = false;
};
