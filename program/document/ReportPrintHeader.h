#pragma once
// The page header and footer of the printed report, made from the document's page layout in
// the form of each road the report leaves the program by: the report view's print page
// setup (codes "&b", "&w", "&p") and the office suite's page style. The same switches of the
// page layout drive the header and footer of the printed drawing, so the user sets them once.
#include <ctime>
#include <string>

#include "model/Language.h"
#include "report/PdfMetadata.h"

class BrowserPageSetup;
class CMONTAKDoc;
class CWriter;
class PageLayout;

// What the builders read besides the page layout.
struct ReportHeaderInputs {
  bool UsePageLayout = true;   // the report settings' switch for the page layout's margins
  std::string CompanyHeader;   // the application's company header
  std::string ReportPath;      // the report file; empty for a document never saved, whose
                               // report lies under a temporary name in the user's cache
  std::string ElementText;     // the element text with the file-name fallback
  // The date is "dd.mm.yyyy" in German and Croatian, else "dd/mm/yyyy".
  int ReportLanguage = kLanguageGerman;
  std::tm Today{};             // the date printed
};

// The inputs of the document as they stand: its report settings, the application's company
// header, report path (none for a document never saved) and report language, the layout's
// element text; today as given.
ReportHeaderInputs ReportHeaderInputsOf(const CMONTAKDoc& document, const std::tm& today);

// Fills the program's values of setup (header, footer, margins in inches, text height, font
// name) and completes them (BrowserPageSetup::WriteToRegistry). Without UsePageLayout nothing
// changes and the result is false. User texts (company header, header and footer text,
// file name, element text) have every "&" doubled, so they print as written. Page numbers
// with DotPage follow the element text and a point ("Wall_A.3"), as on the printed drawing;
// without element text they stand alone.
bool SetupBrowserPrintHeader(const PageLayout& layout, const ReportHeaderInputs& in, BrowserPageSetup& setup);
// Resets writer and fills its texts, switches and margins.
void SetupWriterPrintHeader(const PageLayout& layout, const ReportHeaderInputs& in, CWriter& writer);

// The document information of the document's PDF files (report and drawing): the element text
// (with the file-name fallback) as title, the engineer as author, project and element text
// joined by " - " as subject (either alone when the other is empty), and the program with its
// version as creator ("MONTAK® Design R 2021.025").
PdfMetadata PdfMetadataOf(const CMONTAKDoc& document);
