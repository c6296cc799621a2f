#pragma once
// The print page setup of the report view: margins, header and footer lines and their font.
// Two sets are kept: the program's values, which the report view applies to every print,
// preview and PDF, and the saved set, the user's own lines. The program keeps its page setup
// to itself (no system or browser setting is read or written), so the user's lines are the
// saved defaults, and a page layout without header or footer prints them.
//
// Header and footer are lines of page-setup codes: "&w" the window title, "&u" the address
// of the page, "&d" the date, "&p" the page number, "&P" the page count, "&b" a jump to the
// next alignment (left, centre, right), "&&" one "&" (see HeaderFooterCodes.h).
#include <string>

class BrowserPageSetup {
public:
  // Both sets at the defaults.
  BrowserPageSetup() = default;

  // The program's values: made into the print setup of the next print job. Font is rebuilt
  // from FontName and TextHeight by WriteToRegistry. Margins are texts in inches.
  std::string Font = "font-family: Microsoft Sans Serif; font-size: 10pt; color: rgb(0,0,0);";
  std::string FontName = "Microsoft Sans Serif";
  float TextHeight = 0.0025f;  // m, gives the font size by the size rule
  std::string Header = "&w&b&p/&P";
  std::string Footer = "&d&b&u";
  std::string MarginTop = "0.750000";
  std::string MarginBottom = "0.750000";
  std::string MarginLeft = "0.600000";
  std::string MarginRight = "0.400000";
  std::string ShrinkToFit = "no";

  // The user's own values.
  std::string SavedFont = "font-family: Microsoft Sans Serif; font-size: 10pt; color: rgb(0,0,0);";
  std::string SavedHeader = "&w&b&p/&P";
  std::string SavedFooter = "&d&b&u";
  std::string SavedMarginTop = "0.750000";
  std::string SavedMarginBottom = "0.750000";
  std::string SavedMarginLeft = "0.600000";
  std::string SavedMarginRight = "0.400000";
  std::string SavedShrinkToFit = "yes";

  // Completes the program's values for the next print job: Font := "font-family: " +
  // FontName + "; font-size: " + the whole points of the size rule + "pt; color:
  // rgb(0,0,0);". Always true (the values stay in the program).
  bool WriteToRegistry();
  // The report view calls these when it is made and when it goes. The program's page setup
  // is its own, so there is nothing of the user's outside to keep or put back: both leave
  // every value as it is and report success.
  bool SaveRegistry();
  bool RestoreRegistry();
  // The size rule for TextHeight, not truncated.
  float GetFontSize() const;
  // The whole points that the print job uses (the size rule truncated).
  int GetFontPoints() const;
};

// The font size in points of header and footer text of height h metres: h × 1.25 / 0.9 ×
// 2834.65 in single precision, held to 6..24 (0.0025 m gives 9.84 pt). The exports to the
// office suite use it too.
float PageSetupFontSize(float height);
// The size rule truncated to whole points, as the page setup writes it (0.0025 m gives 9).
int PageSetupFontPoints(float height);
