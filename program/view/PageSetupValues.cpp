/*
 * Moves the page-setup dialog's values, which are whole millimetres in ints, to and from the page
 * layout, which keeps metres in doubles. It also checks the values, finds a fit scale and lays out
 * the preview rectangles. LoadPageSetup fills the dialog from a layout. The document overload of
 * ApplyPageSetup validates first, then writes through the layout overload and marks the document.
 * The fit functions measure on a scratch layout built from the dialog's margins and title block,
 * so the document's layout is untouched until OK. ComputePagePreview only maps values to device
 * rectangles.
 */
#include "view/PageSetupValues.h"

#include <algorithm>

#include "document/MONTAKDoc.h"
#include "document/PageLayout.h"

namespace {

// The cast truncates toward zero: 0.0149 m gives 14 mm and -0.0155 m gives -15 mm, so a load and
// apply round trip drops fractions of a millimetre.
int Millimetres(double metres) { return static_cast<int>(metres * 1000.0); }
double Metres(int millimetres) { return millimetres / 1000.0; }

// Both flags are written each time, so an earlier choice is cleared; kNone clears both.
void SetTitleBlock(TitleBlockChoice choice, PageLayout& layout) {
  layout.TitleBlockBig = choice == TitleBlockChoice::kBig;
  layout.TitleBlockSmall = choice == TitleBlockChoice::kSmall;
}

// The scratch layout Fit measures on: the defaults, the document's paper where it has a
// size, the dialog's margins and title block.
PageLayout FitLayout(const PageSetupValues& values, double paperWidth, double paperHeight) {
  // A paper dimension of 0 keeps the scratch layout's default, so a document without a paper size
  // still gets a page to measure on.
  PageLayout scratch;
  if (paperWidth != 0.0) scratch.PaperWidth = paperWidth;
  if (paperHeight != 0.0) scratch.PaperHeight = paperHeight;
  scratch.MarginLeft = Metres(values.MarginLeft);
  scratch.MarginRight = Metres(values.MarginRight);
  scratch.MarginTop = Metres(values.MarginTop);
  scratch.MarginBottom = Metres(values.MarginBottom);
  SetTitleBlock(values.TitleBlock, scratch);
  return scratch;
}

}  // namespace

// Every length goes through Millimetres and is truncated; the scale is also truncated to an int.
PageSetupValues LoadPageSetup(const PageLayout& layout) {
  PageSetupValues v;
  v.Header = layout.Header;
  v.CompanyHeader = layout.CompanyHeader;
  v.Perp = layout.Perp;
  v.Footer = layout.Footer;
  v.Border = layout.Border;
  v.BlackAndWhite = layout.BlackAndWhite;
  v.HeaderPage = layout.HeaderPage;
  v.FooterPage = layout.FooterPage;
  v.PSComp = layout.PSComp;
  v.FooterDate = layout.FooterDate;
  v.HeaderDate = layout.HeaderDate;
  v.DotPage = layout.DotPage;
  v.Narrow = layout.Narrow;
  v.FooterFile = layout.FooterFile;
  v.MarginTop = Millimetres(layout.MarginTop);
  v.MarginRight = Millimetres(layout.MarginRight);
  v.MarginLeft = Millimetres(layout.MarginLeft);
  v.MarginBottom = Millimetres(layout.MarginBottom);
  v.HeaderDistance = Millimetres(layout.HeaderDistance);
  v.FooterDistance = Millimetres(layout.FooterDistance);
  v.HeaderText = layout.HeaderText;
  v.FooterText = layout.FooterText;
  v.FirstPage = layout.Page;
  v.Scale = static_cast<int>(layout.Scale);
  v.OriginX = Millimetres(layout.CSOrigin.x);
  v.OriginZ = Millimetres(layout.CSOrigin.z);
  // ZoomAll is set here whatever the layout holds.
  v.ZoomAll = true;
  v.TitleBlock = TitleBlockChoice::kNone;
  if (layout.TitleBlockBig) v.TitleBlock = TitleBlockChoice::kBig;
  // This test runs after the kBig test, so a layout with both flags set loads as kSmall.
  if (layout.TitleBlockSmall) v.TitleBlock = TitleBlockChoice::kSmall;
  // Metres to millimetres as a float: a height of 0.0025 gives 2.5.
  v.HeaderHeight = static_cast<float>(layout.HeaderHeight * 1000.0);
  return v;
}

PageSetupFault ValidatePageSetup(const PageSetupValues& values) {
  // The scale is tested first, so when both values are out of range only kScale is reported.
  if (values.Scale < kMinPrintScale || values.Scale > kMaxPrintScale) return PageSetupFault::kScale;
  // The negated form also refuses a NaN height, because every comparison with NaN is false.
  if (!(values.HeaderHeight >= kMinHeaderHeight && values.HeaderHeight <= kMaxHeaderHeight))
    return PageSetupFault::kHeaderHeight;
  return PageSetupFault::kNone;
}

// Paper size and orientation are not touched, and nothing here checks ranges.
void ApplyPageSetup(const PageSetupValues& values, PageLayout& layout) {
  layout.Border = values.Border;
  layout.Header = values.Header;
  layout.CompanyHeader = values.CompanyHeader;
  layout.FooterFile = values.FooterFile;
  layout.Footer = values.Footer;
  layout.BlackAndWhite = values.BlackAndWhite;
  layout.PSComp = values.PSComp;
  layout.MarginLeft = Metres(values.MarginLeft);
  layout.MarginRight = Metres(values.MarginRight);
  layout.MarginTop = Metres(values.MarginTop);
  layout.MarginBottom = Metres(values.MarginBottom);
  layout.HeaderDistance = Metres(values.HeaderDistance);
  layout.FooterDistance = Metres(values.FooterDistance);
  layout.FooterText = values.FooterText;
  layout.HeaderText = values.HeaderText;
  // Millimetres back to metres: 2.5 gives 0.0025.
  layout.HeaderHeight = values.HeaderHeight * 0.001;
  layout.Perp = values.Perp;
  layout.DotPage = values.DotPage;
  layout.Narrow = values.Narrow;
  layout.FooterPage = values.FooterPage;
  layout.HeaderPage = values.HeaderPage;
  layout.FooterDate = values.FooterDate;
  layout.HeaderDate = values.HeaderDate;
  layout.Page = values.FirstPage;
  layout.Scale = values.Scale;
  // The origin's y component is always written as 0; only x and z come from the dialog.
  layout.CSOrigin = Pt(Metres(values.OriginX), 0.0, Metres(values.OriginZ));
  SetTitleBlock(values.TitleBlock, layout);
}

bool ApplyPageSetup(const PageSetupValues& values, CMONTAKDoc& document) {
  // Validation comes before any write, so refused values leave the layout as it was.
  if (ValidatePageSetup(values) != PageSetupFault::kNone) return false;
  ApplyPageSetup(values, document.Layout);
  document.MarkEdited(CMONTAKDoc::EditReach::kViews);
  return true;
}

// Only these fields change. Texts, origin, header height and ZoomAll keep their values, and the
// distances (5, 5) differ from the struct's fresh defaults (7, 10).
void DefaultPageSetup(PageSetupValues& v) {
  v.TitleBlock = TitleBlockChoice::kSmall;
  v.Border = v.Footer = v.CompanyHeader = v.Perp = v.FooterPage = v.FooterDate = v.DotPage = true;
  v.Header = v.FooterFile = v.HeaderPage = v.HeaderDate = v.BlackAndWhite = v.Narrow = v.PSComp = false;
  v.MarginTop = v.MarginRight = v.MarginLeft = v.MarginBottom = 15;
  v.HeaderDistance = 5;
  v.FooterDistance = 5;
  v.FirstPage = 1;
  v.Scale = 10;
}

// The comparisons are strict, so a scale already on a step moves to the next one. Going up, 7
// gives 10, 10 gives 20, and anything at 20 or above gives 25. Going down, 22 gives 20, 20 gives
// 10, and anything at 10 or below gives 5.
int SnapScale(int scale, bool up) {
  if (up) {
    if (scale < 5) return 5;
    if (scale < 10) return 10;
    if (scale < 20) return 20;
    return 25;
  }
  if (scale > 25) return 25;
  if (scale > 20) return 20;
  if (scale > 10) return 10;
  return 5;
}

int FitScaleOfExtent(const PageSetupValues& values, double paperWidth, double paperHeight, double extentX,
                     double extentY) {
  PageLayout scratch = FitLayout(values, paperWidth, paperHeight);
  // The fitted value is stored into the scratch layout, then truncated on return.
  scratch.Scale = scratch.FittedScale(extentX, extentY);
  return static_cast<int>(scratch.Scale);
}

void FitPageSetup(PageSetupValues& values, CMONTAKDoc& document) {
  PageLayout scratch = FitLayout(values, document.Layout.PaperWidth, document.Layout.PaperHeight);
  // The scale comes from the scratch layout, not the document's own; it is not clamped, so OK may
  // later refuse it.
  scratch.FitScale(document);
  values.Scale = static_cast<int>(scratch.Scale);
  values.OriginX = 0;
  values.OriginZ = 0;
}

PagePreview ComputePagePreview(const PageSetupValues& values, PageSetupMode mode, bool landscape, double paperWidth,
                               double paperHeight, int clientWidth, int clientHeight) {
  PagePreview p;
  const double W = paperWidth;
  const double H = paperHeight;
  // The negated tests also reject NaN as well as zero or negative paper.
  if (!(W > 0.0) || !(H > 0.0)) return p;
  const bool drawing = mode == PageSetupMode::kDrawing;
  // Only a drawing in landscape lies across the control; a report page is always upright.
  const bool across = drawing && landscape;
  const bool vertical = across && values.Perp;
  // r is the short side over the long side, at most 1. For 0.297 × 0.210 m paper in a 400 × 300
  // client: across gives w = 400 and h = 282, upright gives h = 300 and w = 212.
  const double r = std::min(H / W, W / H);
  int w = 0;
  int h = 0;
  if (across) {
    w = clientWidth;
    h = static_cast<int>(w * r);
  } else {
    h = clientHeight;
    w = static_cast<int>(h * r);
  }
  // A client area too small to give a pixel in either direction paints nothing.
  if (w <= 0 || h <= 0) return p;
  p.Drawn = true;
  // These lambdas turn millimetres into pixels along the page: a 15 mm margin on 0.297 m over 400
  // px gives 15/297·400 ≈ 20.2, truncated to 20.
  const auto sx = [&](double mm) { return static_cast<int>(mm / (W * 1000.0) * w); };
  const auto sy = [&](double mm) { return static_cast<int>(mm / (H * 1000.0) * h); };
  // The page is centred in the client area.
  const int left = (clientWidth - w) / 2;
  const int top = (clientHeight - h) / 2;
  p.Page = {left, top, left + w, top + h};
  p.Margins = {left + sx(values.MarginLeft), top + sy(values.MarginTop), left + w - sx(values.MarginRight),
               top + h - sy(values.MarginBottom)};
  p.SolidMargins = values.Border;

  // With a vertical layout the header becomes a 2 px column inside the right page edge and the
  // footer one inside the left edge, both running between the top and bottom margins.
  if (vertical) {
    const int right = p.Page.right - sx(values.HeaderDistance);
    p.HeaderLine = {right - 2, p.Margins.top, right, p.Margins.bottom};
    const int footerLeft = p.Page.left + sx(values.FooterDistance);
    p.FooterLine = {footerLeft, p.Margins.top, footerLeft + 2, p.Margins.bottom};
  } else {
    const int headerTop = p.Page.top + sy(values.HeaderDistance);
    p.HeaderLine = {p.Margins.left, headerTop, p.Margins.right, headerTop + 2};
    const int footerBottom = p.Page.bottom - sy(values.FooterDistance);
    p.FooterLine = {p.Margins.left, footerBottom - 2, p.Margins.right, footerBottom};
  }
  p.ShowHeader = values.Header || values.CompanyHeader;
  p.ShowFooter = values.Footer;

  p.ShowTitleBlock = values.TitleBlock != TitleBlockChoice::kNone;
  // The title block is 25 mm high and sits on the bottom margin. A small block is 90 mm wide at
  // the right margin; otherwise it spans the margins. The rectangle is set even for kNone, where
  // ShowTitleBlock stays false.
  const int blockTop = p.Margins.bottom - sy(25);
  if (values.TitleBlock == TitleBlockChoice::kSmall)
    p.TitleBlock = {p.Margins.right - sx(90), blockTop, p.Margins.right, p.Margins.bottom};
  else
    p.TitleBlock = {p.Margins.left, blockTop, p.Margins.right, p.Margins.bottom};
  return p;
}
