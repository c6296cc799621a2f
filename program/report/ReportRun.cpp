#include "report/ReportRun.h"

#include <filesystem>

#include "report/Protocol.h"

ReportOutput ChooseReportOutput(int browser, bool inWindow, bool ribbonMode) {
  ReportOutput out;
  const int target = inWindow ? Protocol::kReportView : browser;
  out.internal = inWindow || (!ribbonMode && target <= Protocol::kReportView);
  if (browser == Protocol::kReportViewAndPrint)
    out.action = ReportAction::kReportWindowPdf;
  else if (out.internal && target == Protocol::kReportView)
    out.action = ReportAction::kReportWindow;
  else if (browser == Protocol::kWord)
    out.action = ReportAction::kWord;
  else if (browser == Protocol::kOfficeWriter)
    out.action = ReportAction::kWriter;
  else
    out.action = ReportAction::kBrowserProgram;
  return out;
}

std::string NoWordText(bool english) {
  return english ? "MS Word does not exist on this system." : "MS Word gibt es auf diesem System nicht.";
}

std::string ReportDocumentPath(const std::string& documentPath, const std::string& documentsFolder,
                               const std::string& installFolder) {
  if (!documentPath.empty()) return documentPath;
  if (!documentsFolder.empty()) return (std::filesystem::path(documentsFolder) / "mtktemp.mtk").string();
  if (!installFolder.empty()) return (std::filesystem::path(installFolder) / "projects" / "mtktemp.mtk").string();
  return {};
}
