#pragma once
// The values of the page-setup dialog and their way to and from the document's page
// layout. The dialog shows whole millimetres; the page layout keeps metres.
#include "drawing/DrawDevice.h"

#include <string>

class CMONTAKDoc;
class PageLayout;

// What the page-setup dialog is set up for: printing the drawing or the report.
enum class PageSetupMode { kDrawing = 0, kReport = 1 };

enum class TitleBlockChoice { kBig = 0, kSmall = 1, kNone = 2 };

// The dialog's values, at the defaults of a freshly made dialog.
struct PageSetupValues {
  bool Header = false;
  bool CompanyHeader = true;
  bool Perp = true;
  bool Footer = true;
  bool Border = true;
  bool BlackAndWhite = false;
  bool HeaderPage = false;
  bool FooterPage = true;
  bool ZoomAll = false;  // shown nowhere, read by nothing
  int Scale = 10;        // N of 1:N
  TitleBlockChoice TitleBlock = TitleBlockChoice::kBig;
  std::string HeaderText;
  std::string FooterText;
  int OriginX = 0;  // mm
  int OriginZ = 0;  // mm
  int FirstPage = 1;
  int MarginTop = 15;  // mm
  int MarginRight = 15;
  int MarginLeft = 15;
  int MarginBottom = 15;
  int HeaderDistance = 7;  // mm
  int FooterDistance = 10;
  bool PSComp = false;
  bool FooterDate = true;
  bool HeaderDate = false;
  bool DotPage = true;
  bool Narrow = false;
  bool FooterFile = false;
  float HeaderHeight = 2.5f;  // mm
};

// The page layout's values in millimetres, truncated toward zero; a layout with both title
// blocks set loads as small.
PageSetupValues LoadPageSetup(const PageLayout& layout);

// The ranges OK checks before anything is written.
constexpr int kMinPrintScale = 2;
constexpr int kMaxPrintScale = 25;
constexpr float kMinHeaderHeight = 1.8f;
constexpr float kMaxHeaderHeight = 5.0f;
enum class PageSetupFault { kNone, kScale, kHeaderHeight };
PageSetupFault ValidatePageSetup(const PageSetupValues& values);

// The values into the page layout (paper and orientation stay). Does not validate.
void ApplyPageSetup(const PageSetupValues& values, PageLayout& layout);
// Validates, applies, marks the document modified and updates its views; false, with
// nothing written, when the values are out of range.
bool ApplyPageSetup(const PageSetupValues& values, CMONTAKDoc& document);

// The Default button: small title block, the standard switches, 15 mm margins, 5 mm header
// and footer distances, first page 1, scale 10. Texts, origin and text height stay.
void DefaultPageSetup(PageSetupValues& values);

// The scale spin snaps to 5, 10, 20 and 25 from the scale last exchanged.
int SnapScale(int scale, bool up);
// The spin's own position so that its step lands on the snapped scale.
inline int ScaleSpinPosition(int snapped, bool up) { return up ? snapped - 1 : snapped + 1; }

// The Fit button on the document: a scratch layout with the document's paper, the dialog's
// margins and title block gives the scale (Fit of the page layout), truncated; the origin
// goes to 0, 0. Nothing is clamped: OK refuses a scale out of range.
void FitPageSetup(PageSetupValues& values, CMONTAKDoc& document);
// The same for a drawing extent of extentX × extentY metres on paper of the given size;
// without a usable page the scale stays at the scratch layout's 10.
int FitScaleOfExtent(const PageSetupValues& values, double paperWidth, double paperHeight, double extentX,
                     double extentY);

// The rectangles of the page preview in the client area of the preview control.
struct PagePreview {
  bool Drawn = false;  // false: paper or client area without size, nothing is painted
  DeviceRect Page;
  DeviceRect Margins;
  bool SolidMargins = true;  // drawing frame on; else a dotted grey outline
  bool ShowTitleBlock = false;
  DeviceRect TitleBlock;
  bool ShowHeader = false;
  DeviceRect HeaderLine;
  bool ShowFooter = false;
  DeviceRect FooterLine;
};
// paperWidth, paperHeight in metres; landscape from the document; in report mode the page
// is always upright with horizontal header and footer.
PagePreview ComputePagePreview(const PageSetupValues& values, PageSetupMode mode, bool landscape, double paperWidth,
                               double paperHeight, int clientWidth, int clientHeight);
