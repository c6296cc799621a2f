// The pictures of the commands: the table, our own drawings on cairo, and the joint-system
// pictures from the section geometry of the joint drawings.
#include "ui/CommandPictures.h"

#include <wx/artprov.h>
#include <wx/image.h>
#include <wx/log.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "app/MONTAK.h"
#include "document/MONTAKDoc.h"
#include "jointdrawing/ChildOutput.h"
#include "jointdrawing/DrawCJoint.h"
#include "ui/CommandIds.h"
#include "ui/SystemCommands.h"
#include "view/MONTAKView.h"

namespace {

// --- Colours (r, g, b in 0 … 1) ---
struct Rgb {
  double r, g, b;
};
constexpr Rgb kInk{0.18, 0.20, 0.24};         // outlines
constexpr Rgb kPaper{1.0, 1.0, 1.0};          // pages
constexpr Rgb kConcrete{0.80, 0.78, 0.75};    // members in section
constexpr Rgb kSteel{0.0, 0.55, 0.32};        // bars and the element: the drawing's green
constexpr Rgb kBlue{0.16, 0.42, 0.75};        // views and zoom
constexpr Rgb kOrange{0.90, 0.52, 0.12};      // display switches, marks
constexpr Rgb kRed{0.78, 0.16, 0.14};         // PDF, closing
constexpr Rgb kGrey{0.55, 0.57, 0.60};        // settings
constexpr Rgb kNeutral{0.70, 0.70, 0.70};     // a gallery with no system of its own chosen

void Colour(cairo_t* cr, Rgb c, double alpha = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// A filled shape with an outline of the ink colour.
void FillAndOutline(cairo_t* cr, Rgb fill, double width = 1.2) {
  Colour(cr, fill);
  cairo_fill_preserve(cr);
  Colour(cr, kInk);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void Stroke(cairo_t* cr, Rgb c, double width) {
  Colour(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void Line(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
}

// --- Shapes our pictures share ---

// A sheet of paper with a folded corner, x, y its top left.
void Page(cairo_t* cr, double x, double y, double w, double h) {
  const double fold = w / 3.5;
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + w - fold, y);
  cairo_line_to(cr, x + w, y + fold);
  cairo_line_to(cr, x + w, y + h);
  cairo_line_to(cr, x, y + h);
  cairo_close_path(cr);
  FillAndOutline(cr, kPaper);
  cairo_move_to(cr, x + w - fold, y);
  cairo_line_to(cr, x + w - fold, y + fold);
  cairo_line_to(cr, x + w, y + fold);
  Stroke(cr, kInk, 1.0);
}

// Lines of text on a page from y down, n of them.
void TextLines(cairo_t* cr, double x, double y, double w, int n, Rgb c = kGrey) {
  for (int i = 0; i < n; ++i) Line(cr, x, y + 3.0 * i, x + (i % 2 ? w * 0.7 : w), y + 3.0 * i);
  Stroke(cr, c, 1.4);
}

// A gear of radius r about cx, cy.
void Gear(cairo_t* cr, double cx, double cy, double r, Rgb c) {
  constexpr int kTeeth = 8;
  cairo_new_path(cr);
  for (int i = 0; i < 2 * kTeeth; ++i) {
    const double a0 = M_PI * i / kTeeth, a1 = M_PI * (i + 1) / kTeeth;
    const double radius = i % 2 ? r * 0.72 : r;
    cairo_arc(cr, cx, cy, radius, a0, a1);
  }
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, cx, cy, r * 0.3, 2 * M_PI, 0);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  FillAndOutline(cr, c, 1.0);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// A magnifier: lens about cx, cy, radius r, handle to the lower right.
void Magnifier(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  Colour(cr, {0.85, 0.92, 1.0});
  cairo_fill_preserve(cr);
  Stroke(cr, kInk, 2.0);
  const double d = r * 0.72;
  Line(cr, cx + d, cy + d, cx + d + 6.5, cy + d + 6.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Stroke(cr, kInk, 3.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// A plus or minus sign about cx, cy.
void Sign(cairo_t* cr, double cx, double cy, double half, bool plus, Rgb c, double width = 2.2) {
  Line(cr, cx - half, cy, cx + half, cy);
  if (plus) Line(cr, cx, cy - half, cx, cy + half);
  Stroke(cr, c, width);
}

// A badge: a small plus in a filled circle at the lower right.
void PlusBadge(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_arc(cr, 18.5, 18.5, 5.0, 0, 2 * M_PI);
  FillAndOutline(cr, kSteel, 1.0);
  Sign(cr, 18.5, 18.5, 2.8, true, kPaper, 1.8);
}

// An arrow from x0, y0 to x1, y1 with its head at the end.
void Arrow(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double width = 2.0) {
  Line(cr, x0, y0, x1, y1);
  Stroke(cr, c, width);
  const double a = std::atan2(y1 - y0, x1 - x0), s = 4.0;
  cairo_move_to(cr, x1 + std::cos(a) * 1.0, y1 + std::sin(a) * 1.0);
  cairo_line_to(cr, x1 - s * std::cos(a - 0.5), y1 - s * std::sin(a - 0.5));
  cairo_line_to(cr, x1 - s * std::cos(a + 0.5), y1 - s * std::sin(a + 0.5));
  cairo_close_path(cr);
  Colour(cr, c);
  cairo_fill(cr);
}

// A window with its title bar, x, y its top left.
void Window(cairo_t* cr, double x, double y, double w, double h) {
  cairo_rectangle(cr, x, y, w, h);
  FillAndOutline(cr, kPaper, 1.2);
  cairo_rectangle(cr, x, y, w, std::min(4.0, h / 3));
  FillAndOutline(cr, kBlue, 1.2);
}

// A printer.
void Printer(cairo_t* cr) {
  cairo_rectangle(cr, 6, 2.5, 12, 8);
  FillAndOutline(cr, kPaper);
  cairo_rectangle(cr, 2.5, 9, 19, 9);
  FillAndOutline(cr, kGrey);
  cairo_rectangle(cr, 6, 15, 12, 6.5);
  FillAndOutline(cr, kPaper);
  TextLines(cr, 8, 17.5, 8, 2, kInk);
}

// A member in section: a grey slab with its concrete outline.
void Member(cairo_t* cr, double x, double y, double w, double h) {
  cairo_rectangle(cr, x, y, w, h);
  FillAndOutline(cr, kConcrete, 1.0);
}

// The product element: a box with a green bar looped through the joint.
void Element(cairo_t* cr, double x, double y, double w, double h) {
  cairo_rectangle(cr, x, y, w, h);
  FillAndOutline(cr, {0.85, 0.95, 0.88}, 1.0);
  cairo_move_to(cr, x + w + 5, y + 1.5);
  cairo_line_to(cr, x + 2, y + 1.5);
  cairo_curve_to(cr, x - 1, y + 1.5, x - 1, y + h - 1.5, x + 2, y + h - 1.5);
  cairo_line_to(cr, x + w + 5, y + h - 1.5);
  Stroke(cr, kSteel, 2.0);
}

// --- The joint systems, from the joint drawings ---

// The section of one system as the joint drawing builds it for a new document: the members'
// concrete outlines, the element's boxes and the bar lines, in m, y upward.
struct SystemSection {
  std::vector<std::vector<Pt>> concrete;
  std::vector<std::vector<Pt>> boxes;
  std::vector<std::vector<Pt>> bars;
  std::vector<std::vector<Pt>> edges;  // the members' edge and level lines the drawing paints
  int moment = 0;  // the moment the system takes: −1 hogging, +1 sagging, 0 none
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
};

std::vector<Pt> PointsOf(const DrawPolyLine& outline) {
  std::vector<Pt> points;
  for (int i = 0; i < outline.polyline.GetCount(); ++i) points.push_back(outline.polyline.GetPoint(i));
  return points;
}

// The sections of the joint systems of a new document, built once: a document of the
// defaults, only for its geometry (the program's undo document stays the one it was).
const std::map<JointSystemCode, SystemSection>& SystemSections() {
  static const std::map<JointSystemCode, SystemSection> sections = [] {
    std::map<JointSystemCode, SystemSection> result;
    CMONTAKDoc* undo = theApp().g_undoDocument;
    {
      wxLogNull quiet;
      CMONTAKDoc doc;
      for (const JointSystem& system : kJointSystems) {
        auto* drawing = dynamic_cast<DrawCJoint*>(doc.GetJointDrawing(system.code));
        const std::optional<JointSystem> row = drawing ? drawing->System() : std::nullopt;
        if (!row) continue;
        doc.SelectJointSystem(row->code, SystemSelection::kView);
        drawing->Build();
        drawing->LeftSection.Build();
        drawing->RightSection.Build();
        drawing->ElementSection.Build();
        drawing->ElementSection.Reinf.Build();
        SystemSection& s = result[row->code];
        for (const DrawPolyLine* outline : {&drawing->LeftSection.Outline, &drawing->LeftSection.SlabOutline,
                                            &drawing->RightSection.Outline, &drawing->RightSection.CorbelPlate})
          if (outline->polyline.GetCount() >= 3) s.concrete.push_back(PointsOf(*outline));
        const DrawMontakSection& element = drawing->ElementSection;
        for (int b = 0; b < (element.TwoBoxes ? 2 : 1); ++b)
          if (element.Boxes[b].polyline.GetCount() >= 3) s.boxes.push_back(PointsOf(element.Boxes[b]));
        const DrawReinf& reinf = element.Reinf;
        for (int l = 0; l < reinf.LineCount && l < DrawReinf::kMaxLines; ++l)
          s.bars.push_back({reinf.Lines[l].GetFrom(), reinf.Lines[l].GetTo()});
        for (int a = 0; a < reinf.ArcCount && a < DrawReinf::kMaxArcs; ++a) {
          const DrawArc& arc = reinf.Arcs[a];
          double start = arc.StartAngle, end = arc.EndAngle;
          if (end <= start) end += 360.0;
          std::vector<Pt> chord;
          for (int k = 0; k <= 12; ++k) {
            const double t = (start + (end - start) * k / 12.0) * M_PI / 180.0;
            chord.push_back(Pt(arc.Center.x + arc.Radius * std::cos(t), arc.Center.y + arc.Radius * std::sin(t), 0));
          }
          s.bars.push_back(chord);
        }
        s.moment = row->Shows(kPageHogging) ? -1 : row->Shows(kPageSagging) ? 1 : 0;
        // The members' bars that the system shows.
        DrawLeftSection& left = drawing->LeftSection;
        DrawRightSection& right = drawing->RightSection;
        for (DrawObj* child : PaintedChildren(left.Children()))
          for (const DrawLine& edge : left.Edges)
            if (child == &edge) s.edges.push_back({edge.GetFrom(), edge.GetTo()});
        for (DrawObj* child : PaintedChildren(right.Children()))
          for (const DrawLine& edge : right.Edges)
            if (child == &edge) s.edges.push_back({edge.GetFrom(), edge.GetTo()});
        const std::pair<const DrawBar*, bool> bars[] = {
            {&left.TopBar, left.TopBarOn},     {&left.BottomBar, left.BottomBarOn}, {&left.WallBar, left.WallBarOn},
            {&left.ExtraBar, left.ExtraBarOn}, {&right.TopBar, right.TopBarOn},     {&right.BottomBar, right.BottomBarOn}};
        for (const auto& [bar, on] : bars) {
          if (!on) continue;
          const double a = bar->Angle * M_PI / 180.0, half = bar->Length / 2;
          const Pt along(std::cos(a) * half, std::sin(a) * half, 0);
          s.bars.push_back({bar->Position - along, bar->Position + along});
        }
        // The picture shows the joint: a square about the middle of the joint face, three
        // member thicknesses wide, the members cut off beyond it.
        const double side = 3.2 * std::max(drawing->GetJoint()->B2, 0.05);
        const double cx = right.Origin.x, cy = right.Origin.y;
        s.minX = cx - side / 2;
        s.maxX = cx + side / 2;
        s.minY = cy - side / 2;
        s.maxY = cy + side / 2;
      }
    }
    theApp().g_undoDocument = undo;
    return result;
  }();
  return sections;
}

// Draws the section of a system, fitted into the square with a margin; neutral draws it in
// grey without the element (a gallery whose own system is not chosen).
void DrawSystem(cairo_t* cr, JointSystemCode system, bool neutral) {
  const auto found = SystemSections().find(system);
  if (found == SystemSections().end()) return;
  const SystemSection& s = found->second;
  const double w = s.maxX - s.minX, h = s.maxY - s.minY;
  if (s.concrete.empty() || w <= 0 || h <= 0) return;
  constexpr double kMargin = 1.0, kBox = 24.0 - 2 * kMargin;
  const double k = kBox / std::max(w, h);
  const double ox = kMargin + (kBox - w * k) / 2, oy = kMargin + (kBox - h * k) / 2;
  cairo_save(cr);
  cairo_rectangle(cr, ox, oy, w * k, h * k);
  cairo_clip(cr);
  auto path = [&](const std::vector<Pt>& points, bool close) {
    cairo_new_path(cr);
    for (const Pt& p : points) cairo_line_to(cr, ox + (p.x - s.minX) * k, oy + (s.maxY - p.y) * k);
    if (close) cairo_close_path(cr);
  };
  for (const std::vector<Pt>& outline : s.concrete) {
    path(outline, true);
    FillAndOutline(cr, neutral ? kNeutral : kConcrete, 1.1);
  }
  for (const std::vector<Pt>& edge : s.edges) {
    path(edge, false);
    Stroke(cr, kInk, 0.8);
  }
  if (neutral) return cairo_restore(cr);
  for (const std::vector<Pt>& box : s.boxes) {
    path(box, true);
    Stroke(cr, kSteel, 0.8);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (const std::vector<Pt>& bar : s.bars) {
    path(bar, false);
    Stroke(cr, kSteel, 1.3);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_restore(cr);
  // The moment the joint takes, as the drawing's moment arrow: hogging turns the slab end
  // up (anticlockwise on the right member), sagging down.
  if (s.moment != 0) {
    const double cx = 18.5, cy = 5.5, r = 4.0;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, M_PI * 0.15, M_PI * 1.15);
    Stroke(cr, kOrange, 1.8);
    const double end = s.moment < 0 ? M_PI * 0.15 : M_PI * 1.15;
    const double ex = cx + r * std::cos(end), ey = cy + r * std::sin(end);
    const double dir = s.moment < 0 ? -1.0 : 1.0;  // the tangent's turn at the head
    const double tx = -std::sin(end) * dir, ty = std::cos(end) * dir;
    cairo_move_to(cr, ex + tx * 3.2, ey + ty * 3.2);
    cairo_line_to(cr, ex - ty * 2.2, ey + tx * 2.2);
    cairo_line_to(cr, ex + ty * 2.2, ey - tx * 2.2);
    cairo_close_path(cr);
    Colour(cr, kOrange);
    cairo_fill(cr);
  }
}

// The system of the command row I, and the first of a gallery without its colours.
template <std::size_t I>
void SystemPicture(cairo_t* cr) {
  DrawSystem(cr, ui::kSystemCommands[I].system, false);
}
constexpr JointSystemCode FirstOfGallery(int gallery);
template <int gallery>
void NeutralSystemPicture(cairo_t* cr) {
  DrawSystem(cr, FirstOfGallery(gallery), true);
}

// --- Our own pictures, one routine per kind of command ---

void NewPicture(cairo_t* cr) {
  Page(cr, 4, 2, 14, 19);
  PlusBadge(cr);
}
void OpenPicture(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 2, 6);
  cairo_line_to(cr, 9, 6);
  cairo_line_to(cr, 11, 8);
  cairo_line_to(cr, 21, 8);
  cairo_line_to(cr, 21, 20);
  cairo_line_to(cr, 2, 20);
  cairo_close_path(cr);
  FillAndOutline(cr, {0.95, 0.78, 0.40});
  cairo_move_to(cr, 2, 20);
  cairo_line_to(cr, 6, 11);
  cairo_line_to(cr, 23, 11);
  cairo_line_to(cr, 21, 20);
  cairo_close_path(cr);
  FillAndOutline(cr, {0.98, 0.86, 0.55});
}
void SavePicture(cairo_t* cr) {
  cairo_rectangle(cr, 3, 3, 18, 18);
  FillAndOutline(cr, kBlue);
  cairo_rectangle(cr, 7, 3, 10, 7);
  FillAndOutline(cr, kPaper, 1.0);
  cairo_rectangle(cr, 6, 13, 12, 8);
  FillAndOutline(cr, {0.9, 0.9, 0.9}, 1.0);
}
void SaveAsPicture(cairo_t* cr) {
  SavePicture(cr);
  Line(cr, 14, 21, 22, 13);
  Stroke(cr, kOrange, 2.4);
}
void ClosePicture(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_arc(cr, 12, 12, 10, 0, 2 * M_PI);
  FillAndOutline(cr, kRed);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Line(cr, 8, 8, 16, 16);
  Line(cr, 16, 8, 8, 16);
  Stroke(cr, kPaper, 2.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}
void PrintPicture(cairo_t* cr) { Printer(cr); }
void PrintReportPicture(cairo_t* cr) {
  Printer(cr);
  Line(cr, 8, 5, 16, 5);
  Line(cr, 8, 7.5, 14, 7.5);
  Stroke(cr, kSteel, 1.2);
}
void PreviewPicture(cairo_t* cr) {
  Page(cr, 3, 2, 14, 19);
  TextLines(cr, 5, 7, 8, 3);
  Magnifier(cr, 14, 14, 4.5);
}
void PageSetupPicture(cairo_t* cr) {
  Page(cr, 4, 2, 15, 20);
  cairo_rectangle(cr, 6.5, 7, 8.5, 11);
  cairo_set_dash(cr, std::array<double, 1>{1.5}.data(), 1, 0);
  Stroke(cr, kBlue, 1.0);
  cairo_set_dash(cr, nullptr, 0, 0);
}
void PrinterSetupPicture(cairo_t* cr) {
  Printer(cr);
  Gear(cr, 18, 18, 5, kGrey);
}
void CopyPicture(cairo_t* cr) {
  Page(cr, 3, 2, 12, 15);
  Page(cr, 9, 7, 12, 15);
}
void FindPicture(cairo_t* cr) { Magnifier(cr, 10, 10, 6); }
void SelectAllPicture(cairo_t* cr) {
  Page(cr, 4, 2, 15, 20);
  cairo_rectangle(cr, 6.5, 7, 10, 11);
  Colour(cr, kBlue, 0.35);
  cairo_fill(cr);
  TextLines(cr, 7.5, 9, 8, 3, kInk);
}
void ZoomInPicture(cairo_t* cr) {
  Magnifier(cr, 10, 10, 7);
  Sign(cr, 10, 10, 3.5, true, kBlue);
}
void ZoomOutPicture(cairo_t* cr) {
  Magnifier(cr, 10, 10, 7);
  Sign(cr, 10, 10, 3.5, false, kBlue);
}
// Four corner marks around the frame x0 … x1, y0 … y1.
void Corners(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c) {
  const double l = 4;
  for (const auto& [x, y, dx, dy] : {std::array<double, 4>{x0, y0, 1, 1}, {x1, y0, -1, 1}, {x0, y1, 1, -1}, {x1, y1, -1, -1}}) {
    cairo_move_to(cr, x, y + dy * l);
    cairo_line_to(cr, x, y);
    cairo_line_to(cr, x + dx * l, y);
  }
  Stroke(cr, c, 2.0);
}
void ZoomAllPicture(cairo_t* cr) {
  Corners(cr, 2, 2, 22, 22, kBlue);
  Member(cr, 6, 9, 7, 6);
  Member(cr, 13, 9, 5, 6);
}
void ZoomWindowPicture(cairo_t* cr) {
  cairo_rectangle(cr, 2, 2, 14, 11);
  cairo_set_dash(cr, std::array<double, 1>{2.0}.data(), 1, 0);
  Stroke(cr, kBlue, 1.4);
  cairo_set_dash(cr, nullptr, 0, 0);
  Magnifier(cr, 13, 13, 4.5);
}
void ZoomLimitsPicture(cairo_t* cr) {
  cairo_rectangle(cr, 7, 7, 10, 10);
  FillAndOutline(cr, kConcrete, 1.0);
  for (const auto& [x, y] : {std::array<double, 2>{3, 3}, {21, 3}, {3, 21}, {21, 21}})
    Arrow(cr, 12 + (x - 12) * 0.45, 12 + (y - 12) * 0.45, x, y, kBlue, 1.6);
}
void ZoomPreviousPicture(cairo_t* cr) {
  Magnifier(cr, 13, 10, 6);
  Arrow(cr, 11, 20, 2, 20, kBlue, 2.2);
}
void ZoomNextPicture(cairo_t* cr) {
  Magnifier(cr, 10, 10, 6);
  Arrow(cr, 13, 20, 22, 20, kBlue, 2.2);
}
void RedrawPicture(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_arc(cr, 12, 12, 7.5, -M_PI * 0.35, M_PI * 1.45);
  Stroke(cr, kBlue, 2.6);
  const double a = -M_PI * 0.35;
  const double x = 12 + 7.5 * std::cos(a), y = 12 + 7.5 * std::sin(a);
  cairo_move_to(cr, x + 4, y - 3);
  cairo_line_to(cr, x + 1, y + 4);
  cairo_line_to(cr, x - 4, y - 2);
  cairo_close_path(cr);
  Colour(cr, kBlue);
  cairo_fill(cr);
}
void HelpPicture(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_arc(cr, 12, 12, 10, 0, 2 * M_PI);
  FillAndOutline(cr, kBlue);
  // The question mark as strokes.
  cairo_new_path(cr);
  cairo_arc(cr, 12, 9.5, 3.5, M_PI, M_PI * 2.4);
  cairo_line_to(cr, 12, 14.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Stroke(cr, kPaper, 2.4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_arc(cr, 12, 18, 1.4, 0, 2 * M_PI);
  Colour(cr, kPaper);
  cairo_fill(cr);
}
void AboutPicture(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_arc(cr, 12, 12, 10, 0, 2 * M_PI);
  FillAndOutline(cr, kBlue);
  Line(cr, 12, 10.5, 12, 18);
  Stroke(cr, kPaper, 2.6);
  cairo_arc(cr, 12, 6.8, 1.5, 0, 2 * M_PI);
  Colour(cr, kPaper);
  cairo_fill(cr);
}
void LicencePicture(cairo_t* cr) {
  Page(cr, 3, 2, 15, 20);
  TextLines(cr, 5, 7, 9, 3);
  cairo_new_path(cr);
  cairo_arc(cr, 16, 17, 4, 0, 2 * M_PI);
  FillAndOutline(cr, kOrange, 1.0);
}
void UpdatesPicture(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_arc(cr, 12, 12, 10, 0, 2 * M_PI);
  FillAndOutline(cr, kSteel);
  Arrow(cr, 12, 5, 12, 17, kPaper, 2.6);
}
void DevelopmentPicture(cairo_t* cr) {
  Gear(cr, 9, 9, 7, kGrey);
  Gear(cr, 17, 17, 5, kBlue);
}
void ReportSourcePicture(cairo_t* cr) {
  Page(cr, 3, 2, 16, 20);
  cairo_move_to(cr, 9, 9);
  cairo_line_to(cr, 6, 12);
  cairo_line_to(cr, 9, 15);
  cairo_move_to(cr, 13, 9);
  cairo_line_to(cr, 16, 12);
  cairo_line_to(cr, 13, 15);
  Stroke(cr, kBlue, 1.8);
}
void BrowserPicture(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_arc(cr, 12, 12, 10, 0, 2 * M_PI);
  FillAndOutline(cr, {0.75, 0.88, 1.0});
  cairo_save(cr);
  cairo_translate(cr, 12, 12);
  cairo_scale(cr, 0.45, 1.0);
  cairo_arc(cr, 0, 0, 10, 0, 2 * M_PI);
  cairo_restore(cr);
  Line(cr, 2, 12, 22, 12);
  Line(cr, 4, 7, 20, 7);
  Line(cr, 4, 17, 20, 17);
  Stroke(cr, kBlue, 1.0);
}
// A page with a coloured band: the report in an office program or as a PDF.
void BandPage(cairo_t* cr, Rgb band) {
  Page(cr, 4, 2, 16, 20);
  cairo_rectangle(cr, 4, 13, 16, 6);
  FillAndOutline(cr, band, 1.0);
  TextLines(cr, 6.5, 6.5, 8, 2);
}
void WordPicture(cairo_t* cr) { BandPage(cr, kBlue); }
void WriterPicture(cairo_t* cr) { BandPage(cr, {0.10, 0.55, 0.80}); }
void PdfPicture(cairo_t* cr) { BandPage(cr, kRed); }
void OneWindowPicture(cairo_t* cr) { Window(cr, 2, 3, 20, 18); }
void FourWindowsPicture(cairo_t* cr) {
  for (const auto& [x, y] : {std::array<double, 2>{2, 3}, {12.5, 3}, {2, 13}, {12.5, 13}}) Window(cr, x, y, 9.5, 8.5);
}
void LanguagePicture(cairo_t* cr) {
  // Two speech bubbles.
  cairo_rectangle(cr, 2, 3, 13, 9);
  FillAndOutline(cr, kBlue);
  cairo_move_to(cr, 5, 12);
  cairo_line_to(cr, 5, 15);
  cairo_line_to(cr, 9, 12);
  FillAndOutline(cr, kBlue);
  cairo_rectangle(cr, 9, 11, 13, 9);
  FillAndOutline(cr, kOrange);
  cairo_move_to(cr, 18, 20);
  cairo_line_to(cr, 18, 23);
  cairo_line_to(cr, 15, 20);
  FillAndOutline(cr, kOrange);
  TextLines(cr, 11.5, 14, 8, 2, kPaper);
}
void ReportLanguagePicture(cairo_t* cr) {
  Page(cr, 2, 2, 13, 17);
  TextLines(cr, 4, 7, 7, 3);
  cairo_rectangle(cr, 11, 12, 11, 8);
  FillAndOutline(cr, kOrange);
  TextLines(cr, 13, 15, 7, 2, kPaper);
}
void CodePicture(cairo_t* cr) {
  // A bound book of rules with its band.
  cairo_rectangle(cr, 5, 2.5, 14, 19);
  FillAndOutline(cr, {0.20, 0.35, 0.62});
  cairo_rectangle(cr, 5, 2.5, 3, 19);
  FillAndOutline(cr, {0.12, 0.22, 0.42}, 1.0);
  cairo_rectangle(cr, 10, 6, 7, 4);
  FillAndOutline(cr, {0.98, 0.86, 0.35}, 0.8);
  TextLines(cr, 10, 14, 7, 2, kPaper);
}
void CalculatePicture(cairo_t* cr) {
  cairo_rectangle(cr, 4, 2, 16, 20);
  FillAndOutline(cr, kGrey);
  cairo_rectangle(cr, 6.5, 4.5, 11, 4.5);
  FillAndOutline(cr, {0.85, 0.95, 0.88}, 1.0);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      cairo_rectangle(cr, 6.5 + col * 4, 11 + row * 3.6, 3, 2.6);
      Colour(cr, row == 2 && col == 2 ? kOrange : kPaper);
      cairo_fill(cr);
    }
}
// A capital T of two strokes, with lines of text beside it: a text of the drawing.
void TextMark(cairo_t* cr, double x, double y, double s, Rgb c) {
  Line(cr, x, y, x + 8 * s, y);
  Line(cr, x + 4 * s, y, x + 4 * s, y + 10 * s);
  Stroke(cr, c, 2.4 * s);
}
void TextPicture(cairo_t* cr) {
  cairo_rectangle(cr, 1.5, 2.5, 21, 19);
  FillAndOutline(cr, kPaper, 1.0);
  TextMark(cr, 4, 6, 1.0, kInk);
  TextLines(cr, 13.5, 9, 7, 3, kBlue);
}
void DimensionPicture(cairo_t* cr) {
  Line(cr, 3, 6, 3, 20);
  Line(cr, 21, 6, 21, 20);
  Line(cr, 2, 14, 22, 14);
  Stroke(cr, kInk, 1.2);
  Line(cr, 1.5, 16, 4.5, 12);
  Line(cr, 19.5, 16, 22.5, 12);
  Stroke(cr, kInk, 1.8);
  TextLines(cr, 8, 10, 8, 1, kOrange);
}
void DimensionAddPicture(cairo_t* cr) {
  DimensionPicture(cr);
  PlusBadge(cr);
}
void AddTextPicture(cairo_t* cr) {
  TextMark(cr, 2, 3, 1.0, kInk);
  TextLines(cr, 11, 6, 9, 2, kBlue);
  PlusBadge(cr);
}
void ReinforcementPicture(cairo_t* cr) {
  Member(cr, 2, 5, 20, 14);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Line(cr, 4, 8.5, 20, 8.5);
  Line(cr, 4, 15.5, 20, 15.5);
  Stroke(cr, kSteel, 2.4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}
void ElementPicture(cairo_t* cr) {
  Member(cr, 1.5, 4, 10, 16);
  Member(cr, 11.5, 4, 11, 16);
  Element(cr, 8, 8, 7, 8);
}
void ElementTextPicture(cairo_t* cr) {
  Member(cr, 1.5, 9, 21, 12);
  Element(cr, 8, 11, 6, 7);
  TextLines(cr, 3, 3, 16, 2, kSteel);
}
void ShearCoursePicture(cairo_t* cr) {
  Line(cr, 2, 20, 22, 20);
  Line(cr, 3, 21, 3, 3);
  Stroke(cr, kInk, 1.2);
  cairo_move_to(cr, 3, 6);
  cairo_curve_to(cr, 9, 6, 12, 16, 21, 18);
  Stroke(cr, kOrange, 2.2);
  Line(cr, 3, 10, 21, 10);
  cairo_set_dash(cr, std::array<double, 1>{2.0}.data(), 1, 0);
  Stroke(cr, kSteel, 1.2);
  cairo_set_dash(cr, nullptr, 0, 0);
}
void DirectInputPicture(cairo_t* cr) {
  cairo_rectangle(cr, 2, 4, 17, 8);
  FillAndOutline(cr, kPaper);
  Line(cr, 5, 8, 11, 8);
  Stroke(cr, kInk, 1.6);
  // A mouse pointer.
  cairo_move_to(cr, 12, 9);
  cairo_line_to(cr, 12, 22);
  cairo_line_to(cr, 15, 19);
  cairo_line_to(cr, 17.5, 23);
  cairo_line_to(cr, 19.5, 22);
  cairo_line_to(cr, 17, 18);
  cairo_line_to(cr, 21, 18);
  cairo_close_path(cr);
  FillAndOutline(cr, kPaper, 1.1);
}
void InputPicture(cairo_t* cr) {
  cairo_rectangle(cr, 2, 2, 20, 20);
  FillAndOutline(cr, {0.93, 0.93, 0.93});
  for (int i = 0; i < 3; ++i) {
    Line(cr, 4, 6.5 + 5.5 * i, 8, 6.5 + 5.5 * i);
    Stroke(cr, kGrey, 1.4);
    cairo_rectangle(cr, 10, 4.5 + 5.5 * i, 10, 4);
    FillAndOutline(cr, kPaper, 1.0);
  }
}
void ResultsPicture(cairo_t* cr) {
  Page(cr, 3, 2, 16, 20);
  TextLines(cr, 5.5, 7, 9, 2);
  cairo_move_to(cr, 7, 16);
  cairo_line_to(cr, 10, 19);
  cairo_line_to(cr, 16, 12);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  Stroke(cr, kSteel, 2.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}
void ReportSettingsPicture(cairo_t* cr) {
  Page(cr, 2, 2, 15, 20);
  TextLines(cr, 4.5, 7, 8, 3);
  Gear(cr, 17, 17, 5.5, kGrey);
}
void CompanyHeaderPicture(cairo_t* cr) {
  Page(cr, 3, 2, 17, 20);
  cairo_rectangle(cr, 5, 5, 10, 4);
  FillAndOutline(cr, kBlue, 1.0);
  TextLines(cr, 5.5, 13, 11, 3);
}
void AnalysisSettingsPicture(cairo_t* cr) {
  CalculatePicture(cr);
  Gear(cr, 18, 18, 5.5, kBlue);
}
void FileSettingsPicture(cairo_t* cr) {
  OpenPicture(cr);
  Gear(cr, 18, 18, 5.5, kGrey);
}
void ViewSettingsPicture(cairo_t* cr) {
  // An eye.
  cairo_new_path(cr);
  cairo_move_to(cr, 1.5, 11);
  cairo_curve_to(cr, 7, 3, 15, 3, 20.5, 11);
  cairo_curve_to(cr, 15, 19, 7, 19, 1.5, 11);
  cairo_close_path(cr);
  FillAndOutline(cr, kPaper);
  cairo_arc(cr, 11, 11, 3.8, 0, 2 * M_PI);
  FillAndOutline(cr, kBlue, 1.0);
  Gear(cr, 18.5, 18.5, 5, kGrey);
}
void ProjectSettingsPicture(cairo_t* cr) {
  cairo_rectangle(cr, 3, 3.5, 15, 18.5);
  FillAndOutline(cr, {0.82, 0.66, 0.45});
  cairo_rectangle(cr, 5, 6, 11, 14);
  FillAndOutline(cr, kPaper, 1.0);
  cairo_rectangle(cr, 7.5, 2, 6, 3);
  FillAndOutline(cr, kGrey, 1.0);
  TextLines(cr, 7, 10, 7, 2);
  Gear(cr, 18.5, 18.5, 5, kGrey);
}
void DxfExportPicture(cairo_t* cr) {
  Page(cr, 2, 2, 15, 20);
  Member(cr, 4.5, 9, 5, 7);
  Member(cr, 9.5, 11, 5, 5);
  Arrow(cr, 13, 6, 22, 6, kSteel, 2.2);
}
void ReloadPicture(cairo_t* cr) { RedrawPicture(cr); }

// Pictures of the theme: the freedesktop names.
constexpr const char* kNew = "document-new";
constexpr const char* kOpen = "document-open";
constexpr const char* kRecent = "document-open-recent";
constexpr const char* kSave = "document-save";
constexpr const char* kSaveAs = "document-save-as";
constexpr const char* kClose = "window-close";
constexpr const char* kPrint = "document-print";
constexpr const char* kPreview = "document-print-preview";
constexpr const char* kPageSetup = "document-page-setup";
constexpr const char* kCopy = "edit-copy";
constexpr const char* kZoomIn = "zoom-in";
constexpr const char* kZoomOut = "zoom-out";
constexpr const char* kZoomFit = "zoom-fit-best";
constexpr const char* kRefresh = "view-refresh";
constexpr const char* kHelp = "help-contents";
constexpr const char* kAbout = "help-about";

// The first system a gallery offers.
constexpr JointSystemCode FirstOfGallery(int gallery) {
  for (const ui::SystemCommand& row : ui::kSystemCommands)
    if (row.gallery == gallery) return row.system;
  return JointSystemCode::kNone;
}

// The command of each joint system with the picture of its sections.
template <std::size_t... I>
constexpr std::array<CommandPicture, sizeof...(I)> SystemPictureRows(std::index_sequence<I...>) {
  return {{{ui::kSystemCommands[I].command, nullptr, SystemPicture<I>}...}};
}

template <std::size_t A, std::size_t B, std::size_t C>
constexpr std::array<CommandPicture, A + B + C> Joined(const CommandPicture (&a)[A], const std::array<CommandPicture, B>& b,
                                                       const CommandPicture (&c)[C]) {
  std::array<CommandPicture, A + B + C> out{};
  std::size_t n = 0;
  for (const CommandPicture& row : a) out[n++] = row;
  for (const CommandPicture& row : b) out[n++] = row;
  for (const CommandPicture& row : c) out[n++] = row;
  return out;
}

// clang-format off
constexpr CommandPicture kPicturesBeforeSystems[] = {
    // File
    {cmd::kFileNew2,           kNew,       NewPicture},
    {cmd::kFileOpen2,          kOpen,      OpenPicture},
    {cmd::kRecentList,         kRecent,    OpenPicture},
    {cmd::kFileSave2,          kSave,      SavePicture},
    {cmd::kFileSaveAs2,        kSaveAs,    SaveAsPicture},
    {cmd::kFileClose2,         kClose,     ClosePicture},
    {cmd::kExportDxf,          nullptr,    DxfExportPicture},
    {cmd::kCopyDrawing,        kCopy,      CopyPicture},
    // Printing
    {cmd::kFilePrint,          kPrint,     PrintPicture},
    {cmd::kFilePrintReport,    nullptr,    PrintReportPicture},
    {cmd::kFilePrintPreview,   kPreview,   PreviewPicture},
    {cmd::kPageSetup,          kPageSetup, PageSetupPicture},
    {cmd::kPageSetupButton,    kPageSetup, PageSetupPicture},
    {cmd::kPageSetupReport,    kPageSetup, PageSetupPicture},
    {cmd::kPreviewPrintSetup,  "printer",  PrinterSetupPicture},
    {cmd::kPreviewZoomIn,      kZoomIn,    ZoomInPicture},
    {cmd::kPreviewZoomOut,     kZoomOut,   ZoomOutPicture},
    {cmd::kPreviewClose,       kClose,     ClosePicture},
    // Input, joint systems, code of practice, calculation
    {cmd::kSystem,             nullptr,    InputPicture},
};
// (the joint systems' commands follow, one a system, from ui/SystemCommands.h)
constexpr CommandPicture kPicturesAfterSystems[] = {
    {cmd::kGalleryAlong,       nullptr,    NeutralSystemPicture<ui::kWallWallGallery>},
    {cmd::kGalleryAcross,      nullptr,    NeutralSystemPicture<ui::kSlabGallery>},
    {cmd::kGalleryCorbel,      nullptr,    NeutralSystemPicture<ui::kCorbelGallery>},
    {cmd::kDesignCodeMenu,     nullptr,    CodePicture},
    {cmd::kDialogBarCodeLogo,  nullptr,    CodePicture},  // the dialog bar's code logo until its file loads
    {cmd::kResults,            nullptr,    CalculatePicture},
    {cmd::kText,               nullptr,    TextPicture},
    // Display switches
    {cmd::kDrawDim,            nullptr,    DimensionPicture},
    {cmd::kDrawDimAdd,         nullptr,    DimensionAddPicture},
    {cmd::kDrawAddText,        nullptr,    AddTextPicture},
    {cmd::kDrawReinf,          nullptr,    ReinforcementPicture},
    {cmd::kDrawMontak,         nullptr,    ElementPicture},
    {cmd::kDrawMontakText,     nullptr,    ElementTextPicture},
    {cmd::kDrawVed,            nullptr,    ShearCoursePicture},
    {cmd::kDirectInput,        nullptr,    DirectInputPicture},
    // Zoom
    {CMONTAKView::kZoomAll,    kZoomFit,   ZoomAllPicture},
    {CMONTAKView::kZoomEnlarge, kZoomIn,   ZoomInPicture},
    {CMONTAKView::kZoomShrink, kZoomOut,   ZoomOutPicture},
    {CMONTAKView::kZoomWindow, nullptr,    ZoomWindowPicture},
    {CMONTAKView::kZoomExtents, nullptr,   ZoomLimitsPicture},
    {CMONTAKView::kZoomPrevious, "go-previous", ZoomPreviousPicture},
    {CMONTAKView::kZoomNext,   "go-next",  ZoomNextPicture},
    {CMONTAKView::kRedraw,     kRefresh,   RedrawPicture},
    // Report
    {cmd::kReportAdd,          nullptr,    ResultsPicture},
    {cmd::kSettingsReport,     nullptr,    ReportSettingsPicture},
    {cmd::kCompanyHeader,      nullptr,    CompanyHeaderPicture},
    {cmd::kReportLanguageMenu, nullptr,    ReportLanguagePicture},
    {cmd::kReportBrowser,      "web-browser", BrowserPicture},
    {cmd::kReportWord,         nullptr,    WordPicture},
    {cmd::kReportWriter,       nullptr,    WriterPicture},
    {cmd::kExportPdfReport,    nullptr,    PdfPicture},
    {cmd::kExportPdf,          nullptr,    PdfPicture},
    {cmd::kReportReload,       kRefresh,   ReloadPicture},
    {cmd::kReportPrint,        kPrint,     PrintPicture},
    {cmd::kReportPreview,      kPreview,   PreviewPicture},
    {cmd::kReportSelectAll,    "edit-select-all", SelectAllPicture},
    {cmd::kEditCopy,           kCopy,      CopyPicture},
    {cmd::kEditFind,           "edit-find", FindPicture},
    {cmd::kReportSource,       nullptr,    ReportSourcePicture},
    {cmd::kCloseReportView,    kClose,     ClosePicture},
    // Settings
    {cmd::kSettingsAnalysis,   nullptr,    AnalysisSettingsPicture},
    {cmd::kSettingsFiles,      nullptr,    FileSettingsPicture},
    {cmd::kSettingsApplication, nullptr,   ViewSettingsPicture},
    {cmd::kSettingsProject,    nullptr,    ProjectSettingsPicture},
    {cmd::kInterfaceLanguageMenu, nullptr, LanguagePicture},
    {cmd::kDialogBarLanguageLogo, nullptr, LanguagePicture},  // the dialog bar's language logo until its file loads
    {cmd::kWindowOne,          nullptr,    OneWindowPicture},
    {cmd::kWindowFour,         nullptr,    FourWindowsPicture},
    // Help
    {cmd::kHelpTopics,         kHelp,      HelpPicture},
    {cmd::kAppAbout,           kAbout,     AboutPicture},
    {cmd::kDialogBarLogo,      kAbout,     AboutPicture},
    {cmd::kSoftwareDevelopment, nullptr,   DevelopmentPicture},
    {cmd::kLicence,            nullptr,    LicencePicture},
    {cmd::kUpdates,            "software-update-available", UpdatesPicture},
};
// clang-format on

constexpr auto kPictures = Joined(kPicturesBeforeSystems, SystemPictureRows(std::make_index_sequence<kSystemCount>()),
                                  kPicturesAfterSystems);

constexpr bool UniqueCommands() {
  for (size_t i = 0; i < std::size(kPictures); ++i)
    for (size_t j = i + 1; j < std::size(kPictures); ++j)
      if (kPictures[i].command == kPictures[j].command) return false;
  return true;
}
static_assert(UniqueCommands(), "one picture per command");

// Draws a routine into a bitmap of the size (device pixels).
wxBitmap Render(PictureDrawing draw, const wxSize& size) {
  const int w = std::max(1, size.x), h = std::max(1, size.y);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  const double scale = std::min(w, h) / 24.0;
  cairo_translate(cr, (w - 24.0 * scale) / 2, (h - 24.0 * scale) / 2);
  cairo_scale(cr, scale, scale);
  if (draw) draw(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  // Cairo keeps premultiplied ARGB in native words; the image wants plain RGB and alpha.
  // Written straight into the image's buffers: a start draws some forty pictures, and two
  // checked calls per pixel cost more than the drawing of most of them.
  wxImage image(w, h, false);
  image.InitAlpha();
  unsigned char* rgb = image.GetData();
  unsigned char* alpha = image.GetAlpha();
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      const uint32_t p = row[x];
      const unsigned a = p >> 24;
      auto plain = [a](unsigned c) { return static_cast<unsigned char>(a ? std::min(255u, (c * 255 + a / 2) / a) : 0); };
      *rgb++ = plain((p >> 16) & 0xFF);
      *rgb++ = plain((p >> 8) & 0xFF);
      *rgb++ = plain(p & 0xFF);
      *alpha++ = static_cast<unsigned char>(a);
    }
  }
  cairo_surface_destroy(surface);
  return wxBitmap(image);
}

// A command's picture at every size: the theme's or ours, drawn for the size asked.
class CommandBundle : public wxBitmapBundleImpl {
public:
  CommandBundle(int command, const wxSize& size) : command_(command), size_(size) {}
  wxSize GetDefaultSize() const override { return size_; }
  wxSize GetPreferredBitmapSizeAtScale(double scale) const override { return size_ * scale; }
  wxBitmap GetBitmap(const wxSize& size) override { return CommandBitmap(command_, size); }

private:
  int command_;
  wxSize size_;
};

}  // namespace

const CommandPicture* FindCommandPicture(int command) {
  for (const CommandPicture& row : kPictures)
    if (row.command == command) return &row;
  return nullptr;
}

const CommandPicture* CommandPicturesBegin() { return kPictures.data(); }
const CommandPicture* CommandPicturesEnd() { return kPictures.data() + kPictures.size(); }

wxBitmap OwnCommandBitmap(int command, const wxSize& size) {
  const CommandPicture* row = FindCommandPicture(command);
  return Render(row ? row->draw : nullptr, size);
}

wxBitmap CommandBitmap(int command, const wxSize& size) {
  const CommandPicture* row = FindCommandPicture(command);
  if (row && row->themeIcon) {
    wxLogNull quiet;  // a theme without the picture: ours stands in
    wxBitmap bitmap = wxArtProvider::GetBitmap(row->themeIcon, wxART_TOOLBAR, size);
    if (bitmap.IsOk()) {
      if (bitmap.GetSize() == size) return bitmap;
      wxImage image = bitmap.ConvertToImage();
      return wxBitmap(image.Rescale(size.x, size.y, wxIMAGE_QUALITY_HIGH));
    }
  }
  return Render(row ? row->draw : nullptr, size);
}

wxBitmapBundle CommandBitmapBundle(int command, const wxSize& size) {
  return wxBitmapBundle::FromImpl(new CommandBundle(command, size));
}
