#include "document/ProjectSettings.h"

#include <algorithm>

#include "app/AppSettings.h"
#include "base/TextFile.h"
#include "base/TextHelpers.h"
#include "document/MONTAKDoc.h"
#include "drawing/DrawTxt.h"
#include "document/PageLayout.h"
#include "report/ReportFile.h"

std::string DescriptionForEditing(std::string_view stored) {
  std::string edited;
  edited.reserve(stored.size());
  for (std::size_t i = 0; i < stored.size(); ++i) {
    if (stored[i] == '\\' && i + 1 < stored.size() && stored[i + 1] == 'n') {
      edited.push_back('\n');
      ++i;
    } else {
      edited.push_back(stored[i]);
    }
  }
  return edited;
}

std::string DescriptionForStoring(std::string_view edited) {
  std::string stored;
  stored.reserve(edited.size());
  for (std::size_t i = 0; i < edited.size(); ++i) {
    if (edited[i] == '\r') {
      if (i + 1 < edited.size() && edited[i + 1] == '\n') ++i;
      stored += "\\n";
    } else if (edited[i] == '\n') {
      stored += "\\n";
    } else {
      stored.push_back(edited[i]);
    }
  }
  return stored;
}

int ProjectTextOverLimit(const ProjectTexts& t) {
  const std::pair<const std::string*, int> limits[] = {
      {&t.Company, kCompanyLimit}, {&t.Element, kElementLimit}, {&t.Engineer, kEngineerLimit},
      {&t.Contact, kContactLimit}, {&t.Project, kProjectLimit}, {&t.Description, kDescriptionLimit}};
  for (const auto& [text, limit] : limits)
    if (CharacterCount(*text) > limit) return limit;
  return 0;
}

void RefreshProjectTexts(const PageLayout& layout, ProjectTexts& texts) {
  texts.Company = layout.Company;
  texts.Engineer = layout.GetEngineer();
  texts.Contact = layout.GetContact();
  texts.Project = layout.Project;
  texts.Element = layout.GetElement(true);
  texts.Description = DescriptionForEditing(layout.Description);
}

ProjectTexts LoadProjectTexts(const PageLayout& layout, const AppSettings& settings) {
  ProjectTexts texts;
  RefreshProjectTexts(layout, texts);
  texts.ProjectFile = settings.GetProjectFilePath();
  texts.AutoProject = settings.AutoProject;
  return texts;
}

void StoreProjectTexts(const ProjectTexts& texts, PageLayout& layout) {
  layout.SetCompany(texts.Company);
  layout.SetEngineer(texts.Engineer);
  layout.SetContact(texts.Contact);
  layout.SetProject(texts.Project);
  layout.SetElement(texts.Element);
  layout.SetDescription(DescriptionForStoring(texts.Description));
}

void StoreProjectSettings(const ProjectTexts& texts, AppSettings& settings) {
  settings.SetProjectFilePath(texts.ProjectFile);
  settings.AutoProject = texts.AutoProject;
}

bool ApplyProjectTexts(const ProjectTexts& texts, CMONTAKDoc& document, AppSettings& settings) {
  if (ProjectTextOverLimit(texts) != 0) return false;
  StoreProjectTexts(texts, document.Layout);
  StoreProjectSettings(texts, settings);
  document.MarkEdited(CMONTAKDoc::EditReach::kFile);
  return true;
}

bool SaveProjectTexts(const ProjectTexts& texts, CMONTAKDoc& document, const std::filesystem::path& path,
                      std::string* error) {
  StoreProjectTexts(texts, document.Layout);
  document.MarkEdited(CMONTAKDoc::EditReach::kFile);
  return SaveProjectSettingsFile(path, document.Layout, error);
}

std::string ProposedProjectFileName(const std::string& projectFile, const std::string& documentPath) {
  if (!projectFile.empty()) return projectFile;
  const std::size_t slash = documentPath.rfind('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  if (documentPath.size() >= nameStart + 4 && AsciiLower(documentPath.substr(documentPath.size() - 4)) == ".mtk")
    return documentPath.substr(0, documentPath.size() - 4) + ".txt";
  return documentPath;
}

bool SaveProjectSettingsFile(const std::filesystem::path& path, const PageLayout& layout, std::string* error) {
  TextWriter out;
  layout.WriteProjectSettings(out);
  return out.Save(path, false, error);
}

namespace {

ProjectFileRead OpenProjectFile(const std::filesystem::path& path, TextStream& in, std::string* error) {
  if (!in.Open(path)) {
    if (error) *error = in.Error();
    return ProjectFileRead::kNotOpened;
  }
  return ProjectFileRead::kRead;
}

}  // namespace

ProjectFileRead ReadProjectSettingsFile(const std::filesystem::path& path, PageLayout& layout, std::string* error) {
  TextStream in;
  if (OpenProjectFile(path, in, error) != ProjectFileRead::kRead) return ProjectFileRead::kNotOpened;
  return layout.ReadProjectSettings(in, false) ? ProjectFileRead::kRead : ProjectFileRead::kNotProjectSettings;
}

ProjectFileRead ReadProjectSettingsFile(const std::filesystem::path& path, CMONTAKDoc& document, std::string* error) {
  const ProjectFileRead result = ReadProjectSettingsFile(path, document.Layout, error);
  if (result == ProjectFileRead::kRead) document.MarkEdited(CMONTAKDoc::EditReach::kViews);
  return result;
}

ProjectFileRead CheckProjectSettingsFile(const std::filesystem::path& path, std::string* error) {
  TextStream in;
  if (OpenProjectFile(path, in, error) != ProjectFileRead::kRead) return ProjectFileRead::kNotOpened;
  std::string word;
  return in.Word(word) && word == PageLayout::kProjectSettingsHeader ? ProjectFileRead::kRead
                                                                      : ProjectFileRead::kNotProjectSettings;
}

std::string DocumentFolder(const std::string& documentPath) {
  const std::size_t slash = documentPath.rfind('/');
  return slash == std::string::npos ? std::string() : documentPath.substr(0, slash + 1);
}

std::vector<std::string> ProjectDocuments(const std::string& folder) {
  std::vector<std::string> names;
  ListFilesByExtension(folder, "mtk", names);
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return NaturalLess(a, b); });
  return names;
}

std::string WriteContentsPage(CMONTAKDoc& document, const AppSettings& settings, const std::string& privateFolder,
                              std::string* error) {
  if (error) error->clear();
  // A document without a folder (not saved yet) has no project folder.
  const std::string folder = DocumentFolder(settings.GetCurrentFilePath());
  if (folder.empty()) return {};
  document.Report.WriteOverviewPage(ProjectDocuments(folder));
  // With the byte-order mark of the report pages: a browser finds the encoding by it.
  return WriteShownReport(privateFolder, {{kContentsPageName, ReportFileBytes(document.Report.Buffer)}}, error);
}

std::string WriteContentsPage(CMONTAKDoc& document, const std::vector<std::pair<std::string, ReportFileEntry>>& entries,
                              const std::string& privateFolder, std::string* error) {
  if (error) error->clear();
  document.Report.WriteOverviewEntries(entries);
  return WriteShownReport(privateFolder, {{kContentsPageName, ReportFileBytes(document.Report.Buffer)}}, error);
}
