#pragma once
// The report writer of one document. So far its report settings: the sections of the full
// report, the look of the page (fonts in points, borders and images in pixels, decimals,
// alignments), the output target and form of the next report run, and their record
// [PROTOCOL] in the document file. The language of the report texts is program-wide
// (CMONTAKApp::ReportLanguage).
#include <array>
#include <string>

class CMONTAKDoc;
class TextStream;
class TextWriter;

class Protocol {
public:
  // Output targets of a report run.
  enum BrowserTarget { kReportView = 0, kBrowserProgram = 1, kWord = 2, kOfficeWriter = 3, kReportViewAndPrint = 4 };
  // Report forms: only the full form is reached by the program's own commands.
  enum Form { kShortForm = 0, kShortFormWithDrawing = 1, kFullForm = 2 };
  // Alignment of table cells.
  enum CellAlign { kAlignLeft = 0, kAlignCenter = 1, kAlignRight = 2, kAlignNone = 3 };

  // Every setting at its default. (The document's reset of its calculation defaults calls
  // ResetSettings, which also sets the report language.)
  Protocol() = default;

  // Every setting to its default except FramedReport, the buffer, the status flags and the
  // document; the report language becomes the interface language.
  void ResetSettings();

  // Section name and key lines of [PROTOCOL]: labels only; the values go by position.
  static constexpr const char* kSectionName = "[PROTOCOL]";
  static const std::array<std::string, 3> kKeyLines;
  // Two lines of values: the section switches and Browser; then the look, the interface
  // language, the image values, the report language and the form.
  void WriteSettings(TextWriter& out) const;
  // What WriteSettings wrote, for a document of the file version being read
  // (AppSettings::GetFileVersion) or the given one. A value outside the range the
  // report-format page allows keeps the previous value (decimals 0–9, fonts 6–36 pt,
  // borders 0–10 px, alignments 0–3, image width at least 1 px, report language 0–2,
  // switches 0 or 1); a word that is not a number stops the record there. Afterwards
  // Browser is the report view and the form the full form, whatever the file held.
  // False when the record was not read whole.
  bool ReadSettings(TextStream& in);
  bool ReadSettings(TextStream& in, double fileVersion);

  bool InputData = true;          // full form: input-data section
  bool MaterialData = true;       // full form: material-data section
  bool MONTAKElements = true;     // full form: verification of the selected joint
  bool BillOfMaterials = true;    // full form: element table
  bool Image = true;              // full form: the drawings; the run renders the images
  int Browser = kReportView;      // output target of the next report run
  int ProtocolType = kFullForm;   // report form
  bool PageBreak = true;          // page break before every h4 heading and the drawings
  bool FramedReport = false;      // request for the framed variant (CanUseFrames only)
  int Precision = 2;              // decimals of the report's numbers
  int TableHeader = 10;           // pt, th cells
  int TableData = 10;             // pt, td cells
  int Caption = 10;               // pt, table captions
  int H4 = 12;                    // pt
  int H5 = 11;                    // pt
  int Text = 10;                  // pt, paragraphs and the project note
  int BorderSize = 0;             // px, border of the report tables
  int CellSpacing = 0;            // px, border of th and td cells
  bool BlackBorder = false;       // borders black instead of grey
  bool CssPageMargins = true;     // the page layout's margins for the report page
  int ImgWidth = 600;             // px, report images
  int ImgHeight = 400;            // px, first drawing; not stored
  int ImgSize = 100;              // drawing size; stored, used by no writer
  int EndImgHeight = 400;         // px, shear-reinforcement drawing at the end; not stored
  bool EnhQual = false;           // render the report images in the better quality
  std::string Buffer;             // the report text of the last run; never stored
  int THPos = kAlignNone;         // alignment of th cells
  int TDPos = kAlignNone;         // alignment of td cells
  bool Valid = true;
  bool Outdated = true;           // the report no longer matches the document
  bool Generated = false;         // a report was generated for the current data
  CMONTAKDoc* Document = nullptr; // the owning document, set by it; not owned

  // Ranges of the report-format page.
  static constexpr int kMaxPrecision = 9;
  static constexpr int kMinFontPt = 6;
  static constexpr int kMaxFontPt = 36;
  static constexpr int kMaxBorderPx = 10;
  static constexpr int kMaxReportLanguage = 2;
};
