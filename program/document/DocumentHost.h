#pragma once
// What the document asks of the program's windows: the drawing view of the active window,
// a repaint of its views, the default printer's page and the record of the active drawing
// view that a save keeps. The main window implements it; tests give a small fake. A
// document without a host (start-up, tests, a default document being read) has no views.
#include <string>

class CMONTAKDoc;
class DrawView;
struct DrawnValue;
struct ImportView;

// The default printer's page as the printer reports it: the whole sheet and the offset of
// its printable area in device pixels, and the resolution in pixels per inch.
struct PrinterPaperMetrics {
  double PhysicalWidth = 0.0;
  double PhysicalHeight = 0.0;
  double PhysicalOffsetX = 0.0;
  double PhysicalOffsetY = 0.0;
  double PixelsPerInchX = 0.0;
  double PixelsPerInchY = 0.0;
};

class DocumentHost {
public:
  virtual ~DocumentHost() = default;

  // The drawing view of the active document window, or null.
  virtual DrawView* GetActiveMainView() = 0;
  // The record of the document's drawing view that a save keeps: the active window's, or
  // while a report is in front the drawing window's last shown; false when there is none.
  virtual bool GetActiveDrawingViewRecord(ImportView& record) = 0;
  // Repaints every view of the document.
  virtual void UpdateAllViews(CMONTAKDoc& document) = 0;
  // The default printer's page. False when there is none (error empty) or when asking the
  // printer failed (error tells why).
  virtual bool GetPrinterPaperMetrics(PrinterPaperMetrics& metrics, std::string& error) = 0;

  // --- Editing values from the drawing (CMONTAKDoc::EditDrawnValue) ---
  // The value editor at the active view's last mouse position, modal, holding the value
  // within its limits; true with the accepted value. Without an editor: false.
  virtual bool EditDrawnValue(const DrawnValue& /*value*/, double& /*accepted*/) { return false; }
  // The element editor with the bar diameter and spacing indices preselected; true with the
  // chosen ones. Without an editor: false.
  virtual bool ChooseElement(int& /*diameterIndex*/, int& /*spacingIndex*/) { return false; }
  // What became of a value edited from the drawing where it was not taken as typed, as the
  // input page tells it (information, no question).
  virtual void TellEditedValue(const std::string& /*message*/) {}
  // The context menu of a user text at the last mouse position.
  virtual void ShowUserTextMenu() {}
  // The input pages whose windows exist load the selected joint again.
  virtual void RefreshInputPages() {}

  // --- DXF export ---
  // The DXF file the user chooses in the save dialog, which starts from the proposed path
  // and asks before an existing file is replaced; empty when cancelled (or no dialog).
  virtual std::string AskDxfPath(const std::string& proposed) { return {}; }
};
