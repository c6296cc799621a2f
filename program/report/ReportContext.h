#pragma once
// What one report run knows, built once by the writer and handed to every section: the
// report language's texts and decimal separator, the report settings, the page layout's
// texts and the selected joint with its element, materials and first shear element.
// Nothing program-wide is switched for the run (interface language, separator, locale).
#include <string>
#include <string_view>

#include "base/TextHelpers.h"
#include "model/QSROptions.h"
#include "report/ReportDocument.h"

class CJoint;
class Function;
class Material;
class Montak;
class QSRS;
class Protocol;
struct TextForm;

struct ReportContext {
  // --- Language ---
  int Language = 0;        // report language (0 English, 1 German, 2 Croatian)
  char Separator = '.';    // its decimal separator: "," German and Croatian, "." otherwise
  // Text n of the report language; empty without a language table row.
  std::string Text(unsigned n) const;
  // value with n decimals (0 to 9) and the report language's separator, no grouping.
  std::string Number(double value, int decimals) const;
  // text with each point between two digits written as the separator: the program's own
  // formulas in the report language ("1-0.4•v" gives "1-0,4•v" in German).
  std::string Formula(std::string_view text) const;
  // The language, separator and texts for the joint model's result texts.
  TextForm Form() const;

  // --- Settings ---
  int Precision = 2;       // P: the decimals of the report's numbers
  std::string VersionText; // "2021.025"
  bool Beta = false;
  std::string LogoPath;    // "./" + the file name of the logo's copy beside the report
  bool WordMode = false;   // the page is for MS Word
  bool OfficeMode = false; // the page is for the office-suite writer
  std::string Image1Path;  // "./" + the section drawing's file name; empty without a file
  std::string Image2Path;  // "./" + the shear-reinforcement drawing's file name
  int DesignCode = 0;
  ReportPage Page;

  // --- The selected joint (all null without one) ---
  const CJoint* Joint = nullptr;
  const Montak* Element = nullptr;
  const Material* Concrete = nullptr;
  const Material* Steel = nullptr;
  const QSRS* ShearElement = nullptr;     // the joint's first shear element
  const Function* ShearFunction = nullptr;  // the shear-force line
  QSROptions Qsr;
  double GammaC = 1.5;                    // partial factor of the concrete
  double CoverAllowance = 0.0125;         // SIA line: cover allowance of the box (m)

  // The section needs a joint with both materials.
  bool HasJointAndMaterials() const { return Joint && Element && Concrete && Steel; }
};

// The context of a run of writer: the application's language table and settings, the
// writer's settings, the document's page and selected joint.
ReportContext MakeReportContext(const Protocol& writer);

// --- Texts the page carries ---
// A user text for HTML: & < > " and ' written as references.
std::string HtmlEscape(const std::string& text);
// Paths for src attributes and file URIs: PercentEncodePath and FileUri (base/TextHelpers.h).
// A length in m as centimetres for CSS: up to two decimals, "." always, no exponent and no
// trailing zeros (1 m gives "100", 0.105 m "10.5", 0.015 m "1.5").
std::string CssCentimetres(double metres);
