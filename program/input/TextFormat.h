#pragma once
// The report-format page, the only page of the report-format sheet: font sizes, decimals,
// border widths and colour, cell alignments, image width, image quality and page breaks of
// the report. It edits the active document's report settings and writes them back only on
// OK (the page's own button or the sheet's default button).
#include <string>

#include <wx/string.h>

#include "input/PropSheet.h"

class Protocol;

class TextFormat : public CPropPage {
public:
  // Control ids (dialog "Textformat").
  enum : int {
    kOk = 1, kCancel = 2, kBlackBorder = 1012, kImgWidth = 1013, kDefaults = 1028, kEnhQual = 1064,
    kText = 1112, kPrecision = 1176, kH4 = 1177, kH5 = 1178, kCaption = 1179, kTableHeader = 1180,
    kTableData = 1181, kBorderSize = 1182, kCellSpacing = 1183, kTHLeft = 1329, kTHCenter = 1289,
    kTHRight = 1290, kTHNone = 1294, kTDLeft = 1330, kTDCenter = 1292, kTDRight = 1293, kTDNone = 1295,
    kPageBreak = 1453,
  };

  explicit TextFormat(PropSheet* sheet = nullptr);

  wxWindow* CreateWindow(wxWindow* parent) override;
  wxString GetTitle() const override;
  // The sheet refreshes its pages: the active document's values.
  void Refresh() override { LoadFromDocument(); }
  // The sheet's default button: the OK step.
  bool OnSheetApply() override { return OnOK() || !GetDocument(); }

  // Values into the controls (save false) or the controls into the values (save true). A
  // value outside its range stops the reading with the range message and the focus on its
  // field; false then.
  bool DoDataExchange(bool save);
  // The document's report settings into the page and the controls.
  void LoadFromDocument();
  // OK: the controls into the document's report settings (marking the document modified);
  // nothing without sheet or document, or when a value is out of range. In ribbon mode the
  // sheet closes. False when nothing was written.
  bool OnOK();
  // Cancel: the document is not touched.
  void OnCancel() {}
  // The defaults button: the default look into the controls; the document changes only
  // with OK.
  void OnDefaults();

  // The page's values into a report-settings record and back.
  void CopyFrom(const Protocol& protocol);
  void CopyTo(Protocol& protocol) const;

  wxWindow* Control(int id) const;

  int Caption = 0;
  int H4 = 0;
  int H5 = 0;
  int TableData = 0;
  int Text = 0;
  int TableHeader = 0;
  int Precision = 0;
  int CellSpacing = 0;
  int BorderSize = 0;
  int THPos = -1;
  int TDPos = -1;
  int ImgWidth = 600;
  int BlackBorder = 0;
  int PageBreak = 1;
  int EnhQual = 0;
};

// The message for an integer outside min … max (or not an integer) in the interface
// language.
std::string IntegerRangeMessage(int min, int max);
