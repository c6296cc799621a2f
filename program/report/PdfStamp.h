#pragma once
// Header and footer on the pages of a printed report. The report's page is printed into a PDF
// file with the paper and margins of the page setup but without header and footer; the
// stamp writes the header above and the footer below each page's body, as text that stays
// extractable, and lays the printed pages under them as they are: their drawing and their
// pictures are copied, never decoded and encoded again (qpdf, report/QpdfLibrary.h).
#include <filesystem>
#include <string>

#include "report/HeaderFooterCodes.h"
#include "report/PdfMetadata.h"

class BrowserPageSetup;

// What the stamp writes on each page.
struct PageStampSetup {
  std::string Header;           // lines of codes (HeaderFooterCodes.h), expanded per page
  std::string Footer;
  HeaderFooterFields Fields;    // what &w, &u and &d stand for
  double MarginTop = 0.75;      // inches: the header sits in the middle of the top margin,
  double MarginBottom = 0.75;   // the footer in the middle of the bottom margin, both
  double MarginLeft = 0.6;      // between the left and right margins
  double MarginRight = 0.4;
  std::string FontName = "Microsoft Sans Serif";  // as the page setup names it
  int FontPoints = 9;
  PdfMetadata Metadata;         // the document information of the stamped file
};

// The stamp of the program's values of a page setup: its lines, margins (a margin text that
// is not a number, or is negative, gives 0), font name and size in whole points.
PageStampSetup PageStampSetupOf(const BrowserPageSetup& setup, const HeaderFooterFields& fields);
// The family that draws a font the page setup names: "Arial Narrow" by "Liberation Sans
// Narrow", "Microsoft Sans Serif" and "Arial" by "Liberation Sans" (of the same widths);
// other names as they are (fontconfig finds the nearest).
std::string StampFontFamily(const std::string& fontName);

// Writes to output the pages of the PDF file input, each in its own size and with its streams
// unchanged, with header and footer of page n of N, and the setup's document information. The output is written whole
// or not at all (a temporary file renamed over it); input and output may be the same file.
// False, with the reason in error, when the input cannot be read as PDF or the output cannot
// be written; the output then is unchanged.
bool StampHeaderFooter(const std::filesystem::path& input, const std::filesystem::path& output,
                       const PageStampSetup& setup, std::string* error = nullptr);
