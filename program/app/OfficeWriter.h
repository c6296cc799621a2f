#pragma once
// The settings of the export of the report to the office suite's text module (LibreOffice
// Writer): the texts, switches, text height and margins with which the report's page style
// is given its margins, header and footer. The application object keeps one; before each
// export they are reset and filled from the document's page layout (SetupWriterPrintHeader).
#include <string>

class CWriter {
public:
  // Texts, switches, the two integers, text height and margins to their defaults.
  void ResetDefaults();
  // The size rule of the page setup (PageSetupFontSize) for TextHeight.
  float GetFontSize() const;

  // --- Texts, in the order of the exporter's settings ---
  std::string UnusedText;        // not read by the export
  std::string HeaderPrefix;      // the company header, then a blank, when ShowHeaderPrefix
  std::string HeaderText;        // left part of the header, after the prefix
  std::string HeaderRightText;   // right part of the header, before the page number
  std::string FooterLeftText;    // left part of the footer
  std::string FooterRightText;   // right part of the footer, before the page number
  std::string ElementText;       // element text of the page numbers; not read by the export

  // --- Switches ---
  bool Layout = false;           // format the page style at all
  bool ShowHeaderPrefix = false;
  bool NarrowFont = false;       // "Arial Narrow", else "Microsoft Sans Serif"
  bool Header = false;
  bool HeaderDate = false;       // not read by the export (the date is in HeaderRightText)
  bool HeaderPageNumber = false;
  bool Footer = false;
  bool FooterFile = false;       // not read (the path is in FooterLeftText)
  bool FooterDate = false;       // not read (the date is in FooterLeftText)
  bool FooterPageNumber = false;
  bool DotPage = false;          // not read (the element text is in the right texts)

  // --- Integers ---
  int FirstPage = 1;             // number of the first page
  int DateFormat = 0;            // the report language

  // --- Text height and margins (m) ---
  float TextHeight = 10.0f;
  float MarginLeft = 0.015f;
  float MarginRight = 0.010f;
  float MarginTop = 0.012f;
  float MarginBottom = 0.015f;
  float HeaderDistance = 0.007f;
  float FooterDistance = 0.010f;
};
