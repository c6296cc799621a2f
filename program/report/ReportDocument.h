#pragma once
// What the report writer needs of its document: the selected joint, the page layout's texts
// and margins, and the modified flag of a report-format change. The document implements it;
// tests fake it. The report writer sees the document only through this.
#include <string>

class CJoint;

// The page layout's values that the report prints, all user texts as the user typed them.
struct ReportPage {
  std::string Project;
  std::string Element;      // structural element; the document's file name when empty
  std::string Engineer;
  std::string Contact;
  std::string Description;  // one line; "\n" (backslash, n) marks the user's line breaks
  double MarginLeft = 0.015;  // m
  double MarginRight = 0.015;
  double MarginTop = 0.015;
  double MarginBottom = 0.015;
};

// The element and description texts of another document file's page settings (the
// overview page).
struct ReportFileEntry {
  std::string Element;      // without fallback: empty when the file has none
  std::string Description;
};

class ReportDocument {
public:
  virtual ~ReportDocument() = default;
  // The selected joint, or null; read only: the report writes what the joint holds.
  virtual const CJoint* GetReportJoint() const = 0;
  virtual ReportPage GetReportPage() const = 0;
  // Sets the modified flag (a report-format change designs nothing).
  virtual void SetModifiedFlag(bool modified) = 0;
  // The page settings of the document file at path, read with its own file version (the
  // version in force is restored afterwards). False when the file cannot be read or has
  // no [VERSION] or no [PAGESETTINGS] section. The path is one the program found in a folder
  // that a group may share: it is read only as a regular file or through the user's own
  // links to a file of the user's own (LinksToRead::kOwn), never through another user's link.
  virtual bool ReadReportFileEntry(const std::string& path, ReportFileEntry& entry) const = 0;
};
