// Writes the seed corpora of the fuzz targets: records made by the program's own writers,
// the shipped data files, and the shipped files cut down to a few records per section (the
// fuzzers mutate small inputs much faster). Usage: montak_fuzz_seeds <source folder> <out>;
// seeds go to <out>/<target>/.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "DrawBench.h"
#include "ShapeRecords.h"
#include "app/MONTAK.h"
#include "base/TextFile.h"
#include "drawing/DimensionStyle.h"
#include "drawing/DrawArc.h"
#include "drawing/DrawLine.h"
#include "drawing/DrawLinearDimension.h"
#include "drawing/DrawPoint.h"
#include "drawing/DrawPolyLine.h"
#include "drawing/DrawTxt.h"
#include "drawing/DrawUserTxt.h"
#include "drawing/Layer.h"
#include "base/Matrix.h"
#include "drawing/RCS.h"
#include "drawing/TextStyle.h"
#include "model/Function.h"
#include "model/Material.h"

namespace fs = std::filesystem;

namespace {

// Root folder for all seeds. main sets it before any writer runs, and every Put writes beneath it,
// so no seed function may be called before that assignment.
fs::path g_out;

// Creates <out>/<target> when it is missing and writes the bytes unchanged, replacing an older
// seed of the same name. Binary mode keeps each "\r\n" as two bytes on every platform.
void Put(const std::string& target, const std::string& name, const std::string& bytes) {
  const fs::path folder = g_out / target;
  fs::create_directories(folder);
  std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Reads the whole file as raw bytes with no decoding. The UTF-16LE data files reach the corpora
// exactly as they ship.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A data file with every section cut to its first few records: a line holding only a count
// becomes min(count, keep) and only that many lines follow it.
std::string Shortened(const std::string& text, int keep) {
  std::string result;
  std::size_t pos = 0;
  int skip = 0;
  while (pos < text.size()) {
    // A last line without a line feed gets its final index as the end, so the substring takes the
    // rest of the text and pos reaches the size, which ends the loop.
    std::size_t nl = text.find('\n', pos);
    if (nl == std::string::npos) nl = text.size() - 1;
    const std::string line = text.substr(pos, nl + 1 - pos);
    pos = nl + 1;
    // Drops the records beyond the kept ones, counted from the section's last count line.
    if (skip > 0) {
      --skip;
      continue;
    }
    long long count = 0;
    // Trailing line ends are stripped first so a count line such as "12\r\n" parses as an integer.
    std::string word = line;
    while (!word.empty() && (word.back() == '\n' || word.back() == '\r')) word.pop_back();
    // Every line that is a positive integer is taken as a count, including a record line that
    // holds only a number. Zero or negative counts are copied unchanged.
    if (ParseInteger(word, count) && count > 0) {
      // Example with keep 2: a count of 5 is written as "2\r\n", the next two lines are copied,
      // and skip becomes 3, which drops the following three lines.
      const int kept = count < keep ? static_cast<int>(count) : keep;
      // The count line is rewritten with "\r\n", whatever line end it had.
      result += std::to_string(kept) + "\r\n";
      // Keep the first records, skip the rest of the section's records.
      for (int i = 0; i < kept && pos < text.size(); ++i) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size() - 1;
        result += text.substr(pos, end + 1 - pos);
        pos = end + 1;
      }
      skip = static_cast<int>(count - kept);
      continue;
    }
    result += line;
  }
  return result;
}

// Runs the record's own WriteText into a fresh writer and returns the writer's text. Unlike the
// file seeds, this text is not passed through EncodeUtf16LE here.
template <class T>
std::string Written(T& record) {
  TextWriter out;
  record.WriteText(out);
  return out.Text();
}

// The attributes the document's objects carry when drawn on the default layer and styles;
// an object in a document knows it (without one it writes no layer and style names).
template <class T>
T& Named(T& obj) {
  // The bench is static, so the document every named object points at lives until the program ends
  // and stays valid after Named returns.
  static fuzz::DrawBench bench;
  obj.Doc = &bench.doc;
  obj.SetLayer("Layer0");
  obj.SetTextStyle("TextStyle");
  obj.SetDimStyle("DimStyle");
  return obj;
}

// Each shipped file feeds its own corpus, and the language and material files also feed the codec
// corpus. The cut copies are decoded first, because Shortened works on text lines, and then
// encoded back to UTF-16LE.
void ShippedFiles(const fs::path& source) {
  for (const char* language : {"en", "de", "hr"}) {
    const std::string file = std::string("language.") + language + ".txt";
    const std::string bytes = ReadBytes(source / "language" / file);
    Put("language", file, bytes);
    Put("textfile", file, bytes);
  }
  const std::string material = ReadBytes(source / "material/material.txt");
  Put("material", "material.txt", material);
  Put("textfile", "material.txt", material);
  const std::string catalog = ReadBytes(source / "section/montak.txt");
  Put("catalog", "montak.txt", catalog);
  // The catalog corpus gets two records per section, while the codec corpus gets an even smaller
  // copy with one record per section.
  Put("catalog", "montak-short.txt", EncodeUtf16LE(Shortened(DecodeUtf16LE(catalog), 2)));
  Put("textfile", "montak-short.txt", EncodeUtf16LE(Shortened(DecodeUtf16LE(catalog), 1)));
  const std::string qsrs = ReadBytes(source / "section/qsrs.txt");
  Put("qsrs", "qsrs.txt", qsrs);
  Put("qsrs", "qsrs-short.txt", EncodeUtf16LE(Shortened(DecodeUtf16LE(qsrs), 4)));
}

// A material file as the program would write its classes.
void Materials() {
  // The file header, the factor lines and the class counts are written by hand around the records.
  // The counts 2 and 1 match the number of records that follow each of them.
  TextWriter out;
  out << "Material file\r\n\r\n[CONCRETE]\r\nfactors\r\n\r\n0.85 0.85 1.5\r\n2\r\n";
  Material c2530;
  c2530.Name = "C25/30";
  c2530.Fck = 25;
  c2530.WriteText(out);
  Material c90;
  c90.Name = "C90/105";
  c90.Fck = 90;
  c90.E = 4.4e7;
  c90.WriteText(out);
  out << "\r\n[REINFORCEMENT]\r\nfactors\r\n\r\n1.15 0.8\r\n1\r\n";
  Material b500;
  b500.Kind = Material::kReinforcement;
  b500.Name = "B500B";
  b500.E = 2e8;
  b500.WriteText(out);
  out << "\r\nEOF\r\n";
  Put("material", "written.txt", EncodeUtf16LE(out.Text()));
}

void Settings() {
  // The application is reset before and after, so the saved file holds only the values set here,
  // and the functions that run later start from a fresh application object.
  ResetApp();
  CMONTAKApp& app = theApp();
  app.Settings.Start = "-en";
  app.Settings.Engineer = "Dipl.-Ing. M\xC3\xBCller\nStatik";
  app.Settings.MaterialPath = "/opt/montak/material/material.txt";
  app.View.GripSize = 6;
  app.View.Calibrate = 1.25;
  const fs::path path = g_out / "settings.conf.tmp";
  // Removing any leftover file from an earlier run means the save writes into an empty file and
  // does not merge with old content.
  fs::remove(path);
  app.Registry.SetFile(path);
  std::vector<int> quickAccess{33037, 33038, 33053};
  app.SaveSettings(&quickAccess);
  // The saved file is read back before the temporary file is removed again.
  Put("settings", "saved.conf", ReadBytes(path));
  fs::remove(path);
  ResetApp();
}

void Functions() {
  Function value;
  value.Type = Function::kValue;
  value.Value = 45.5;
  Function constant;  // the default: 10 kN/m over 0.5 m
  Function linear;
  linear.Type = Function::kLinear;
  linear.LValue = 120.0;
  linear.RValue = 30.0;
  linear.Length = 2.4;
  Function points;
  points.Type = Function::kPoints;
  points.ConstInterpol = false;
  // Twelve points at x = 0, 0.25 … 2.75, with values falling by 6.5 each step, from 80 down to
  // 8.5.
  for (int i = 0; i <= 11; ++i) points.AddPoint(0.25 * i, 80.0 - 6.5 * i);
  int n = 0;
  // Each of the four functions is written once with flag 0 and once with flag 1, giving eight
  // seeds. n counts functions, not files, so it appears in two names each.
  for (Function* f : {&value, &constant, &linear, &points}) {
    for (int flag : {0, 1}) {
      TextWriter out;
      f->WriteText(out, flag);
      Put("function", "function-" + std::to_string(n) + "-flag" + std::to_string(flag) + ".txt", out.Text());
    }
    ++n;
  }
}

void Styles() {
  Layer zero;
  zero.Name = "Layer0";
  zero.Color = 0x00FF00;
  zero.LineType = 3;
  zero.LineTypeScale = 0.5;
  Layer reinf;
  reinf.Name = "Reinf";
  reinf.Color = 0xFF0000;
  reinf.LineThickness = 8;
  reinf.Active = false;
  reinf.Locked = true;
  Put("layer", "layer0.txt", Written(zero));
  Put("layer", "reinf.txt", Written(reinf));

  TextStyle plain;
  TextStyle bold;
  bold.Name = "SectionSmall";
  bold.Height = 0.0018;
  bold.Width = 0.0007;
  bold.Angle = 90;
  bold.Weight = 700;
  bold.Italic = true;
  bold.Color = 0x0000FF;
  bold.ModelSpace = false;
  bold.SetFaceName("Arial Narrow");
  Put("textstyle", "plain.txt", Written(plain));
  Put("textstyle", "bold.txt", Written(bold));

  DimensionStyle ticks;
  DimensionStyle circles;
  circles.ArrowKind = 2;
  circles.Decimals = 0;
  circles.MeasurementFactor = 1000;
  DimensionStyle arrows;
  arrows.ArrowKind = 3;
  arrows.Adaptive = true;
  arrows.Factor = 1.5;
  Put("dimstyle", "ticks.txt", Written(ticks));
  Put("dimstyle", "circles.txt", Written(circles));
  Put("dimstyle", "arrows.txt", Written(arrows));

  RCS wall;
  wall.SetName("Wall A");
  wall.Set(Pt(1.5, -0.25, 0.0), 0.0, 0.0, 0.5235987755982988);
  RCS tilted;
  tilted.Set(Pt(0, 0, 2.8), 1.5707963267948966, 0.3, -0.7);
  RCS none;
  Put("rcs", "wall.txt", Written(wall));
  Put("rcs", "tilted.txt", Written(tilted));
  Put("rcs", "none.txt", Written(none));

  // The tilted system's two matrices become matrix seeds, so the matrix corpus holds matrices
  // built by RCS alongside a 2×3 matrix and a default one.
  Put("matrix", "to-world.txt", Written(tilted.toWorld));
  Put("matrix", "to-local.txt", Written(tilted.toLocal));
  Matrix wide(2, 3);
  wide.GetRow(0)[1] = 2.5;
  wide.GetRow(1)[2] = -1.0;
  Put("matrix", "wide.txt", Written(wide));
  Matrix empty;
  Put("matrix", "empty.txt", Written(empty));
}

void DrawingObjects() {
  // Each drawing object is passed through Named before writing, so its record carries the layer
  // and style names.
  DrawArc circle;
  circle.Set(Pt(0.5, 0.5, 0), 0.3, 0, 360);
  DrawArc arc;
  arc.Set(Pt(-1, 0.2, 0), 0.75, 30, 120);
  DrawArc through;
  through.Set(Pt(2, -1, 0.5), 0.2, 300, 45);
  through.Color = 0x0000FF;
  through.LType = 2;
  DrawArc tilted;
  tilted.phiXX = 0.4;
  tilted.Set(Pt(0, 0, 1), 1.2, 10, 200);
  int n = 0;
  for (DrawArc* a : {&circle, &arc, &through, &tilted})
    Put("arc", "arc" + std::to_string(n++) + ".txt", Written(Named(*a)));

  DrawLine line;
  line.SetPoints(Pt(0, 0, 0), Pt(2.5, 1.25, 0));
  DrawLine dashed;
  dashed.SetPoints(Pt(-1, 3, 0.5), Pt(-1, -3, 0.5));
  dashed.LType = 4;
  dashed.LTypeScale = 2;
  dashed.Thickness = 6;
  Put("line", "line.txt", Written(Named(line)));
  Put("line", "dashed.txt", Written(Named(dashed)));

  for (int mode : {0, 2, 3, 4, 7, 13, 18, 19}) {
    DrawPoint p;
    p.Mode = mode;
    // The position scales with the mode, so the point seeds also differ in their coordinates.
    p.SetPoint(Pt(0.1 * mode, -0.05 * mode, 0));
    Put("point", "mode" + std::to_string(mode) + ".txt", Written(Named(p)));
  }

  DrawPolyLine band;
  for (const Pt& v : {Pt(0, 0, 0), Pt(2, 0, 0), Pt(2, 1, 0), Pt(0.5, 1.5, 0)}) band.polyline.Vertices.Add(v);
  band.polyline.SetDistInside(0, 0.1);
  band.polyline.SetDistOutside(2, 0.05);
  band.polyline.SetClosed(false);
  band.polyline.Update();
  DrawPolyLine hatched;
  for (const Pt& v : {Pt(0, 0, 0), Pt(1, 0, 0), Pt(1.5, 0.8, 0), Pt(0.7, 1.4, 0), Pt(-0.2, 0.9, 0)})
    hatched.polyline.Vertices.Add(v);
  hatched.SetPattern(3);
  hatched.polyline.Update();
  // The copy keeps the vertices and the pattern of hatched; only the fill attributes set below
  // differ.
  DrawPolyLine solid = hatched;
  solid.SetSolid(true);
  solid.Hideline = true;
  solid.FillColor = 0xD2D2D2;
  Put("polyline", "band.txt", Written(Named(band)));
  Put("polyline", "hatched.txt", Written(Named(hatched)));
  Put("polyline", "solid.txt", Written(Named(solid)));

  DrawTxt text;
  text.SetText("vRd,c = 118.6 kN/m");
  text.SetPosition(Pt(1, -1, 0));
  text.Angle = 30;
  text.HorzAlign = 1;
  text.VertAlign = 1;
  DrawTxt opaque;
  // The literal is split in two because "d" is a hex digit and would otherwise continue the
  // preceding \x escape.
  opaque.SetText("Wand S\xC3\xBC" "d");
  opaque.Transparent = false;
  opaque.Color = 0x0000FF;
  Put("text", "text.txt", Written(Named(text)));
  Put("text", "opaque.txt", Written(Named(opaque)));

  DrawUserTxt user;
  user.SetText("B2 = 0.25 m");
  user.SetPosition(Pt(0.5, 2, 0));
  user.Height = 0.005;
  user.Italic = true;
  user.Underline = true;
  Put("usertext", "user.txt", Written(Named(user)));

  DrawLinearDimension horizontal;
  horizontal.SetExtLineOrigin1(Pt(0, 0, 0));
  horizontal.SetExtLineOrigin2(Pt(2.5, 0, 0));
  horizontal.SetDimLineLocation(Pt(1, -0.5, 0));
  DrawLinearDimension vertical;
  vertical.DimOrientation = DrawLinearDimension::kVertical;
  vertical.SetExtLineOrigin1(Pt(2, 2, 0));
  vertical.SetExtLineOrigin2(Pt(2, 3.2, 0));
  vertical.SetDimLineLocation(Pt(2.4, 2.5, 0));
  DrawLinearDimension aligned;
  aligned.DimOrientation = DrawLinearDimension::kAligned;
  aligned.SetExtLineOrigin1(Pt(0, 0, 0));
  aligned.SetExtLineOrigin2(Pt(1.2, 0.9, 0));
  aligned.SetDimLineLocation(Pt(0, 1, 0));
  aligned.AutoText = false;
  aligned.SetDimText("l0 = 1.50 m");
  DrawLinearDimension rotated;
  rotated.DimOrientation = DrawLinearDimension::kRotated;
  rotated.DimPlane = DrawLinearDimension::kPlaneXZ;
  rotated.RotationAngle = 30;
  rotated.SetExtLineOrigin1(Pt(0, 0, 0));
  rotated.SetExtLineOrigin2(Pt(1, 0, 1));
  rotated.SetDimLineLocation(Pt(0.5, 0, -0.4));
  // n is reset here because the arc loop has already advanced it.
  n = 0;
  for (DrawLinearDimension* d : {&horizontal, &vertical, &aligned, &rotated})
    Put("dimension", "dimension" + std::to_string(n++) + ".txt", Written(Named(*d)));
}

void Shapes() {
  // Shapes have no record of their own, so they are written in the form fuzz::WriteShape defines.
  // round and circles start as copies of bar and share its position.
  DrawBar bar;
  bar.SetPosition(Pt(0.5, 0.2, 0));
  DrawBar round = bar;
  round.RoundEnds = true;
  round.Angle = 45;
  round.Length = 0.8;
  round.Diameter = 0.012;
  DrawBar circles = bar;
  circles.EndCircles = true;
  circles.Angle = 90;
  int n = 0;
  for (DrawBar* b : {&bar, &round, &circles}) {
    TextWriter out;
    fuzz::WriteShape(out, Named(*b));
    Put("bar", "bar" + std::to_string(n++) + ".txt", out.Text());
  }

  DrawArrow force;
  force.SetPosition(Pt(1, 1, 0));
  force.SetText("vEd = 45.5 kN/m");
  DrawArrow side = force;
  side.Angle = 90;
  side.Flip = false;
  side.LabelAtTip = true;
  side.Scale = 0;
  DrawArrowM moment;
  moment.SetPosition(Pt(0, 0, 0));
  moment.ShowLabel = true;
  moment.Text = "mEd";
  DrawArrowM counter = moment;
  counter.Clockwise = false;
  counter.Angle = 200;
  counter.Scale = 2;
  n = 0;
  // Each arrow seed holds one DrawArrow followed by one DrawArrowM, in that order.
  for (auto [a, m] : {std::pair{&force, &moment}, std::pair{&side, &counter}}) {
    TextWriter out;
    fuzz::WriteShape(out, Named(*a));
    fuzz::WriteShape(out, Named(*m));
    Put("arrow", "arrows" + std::to_string(n++) + ".txt", out.Text());
  }
}

// Small data files with sections for the codec and section finder.
void TextFiles() {
  // [MK_T06] has words after its key, and [DEFAULT] stands only after the EOF line, where the
  // section check of the text-file fuzzer expects no match.
  const std::string sections =
      "Header MONTAK\r\n\r\n[INFO]\r\nfirst\r\nsecond\r\n[MK_T06] T06 elements\r\n\r\n1\r\n"
      "T06 460-08-10 460 30 100 8 435 100 500 140 700 120 400\r\nEOF\r\n[DEFAULT]\r\n";
  Put("textfile", "sections.txt", EncodeUtf16LE(sections));
  Put("textfile", "surrogates.txt", EncodeUtf16LE("[CONCRETE]\r\n\xF0\x9F\x98\x80 \xC3\xA4 \xE2\x82\xAC 1.5e3\r\n"));
}

// The document files among the test fixtures, and each cut to a few records per section.
void Documents(const fs::path& source) {
  // Only .mtk files are taken. Each one gives the full file and a "-short" copy cut to one record
  // per section.
  for (const auto& entry : fs::directory_iterator(source / "tests/data/document")) {
    if (entry.path().extension() != ".mtk") continue;
    const std::string bytes = ReadBytes(entry.path());
    Put("document", entry.path().filename().string(), bytes);
    Put("document", entry.path().stem().string() + "-short.mtk", EncodeUtf16LE(Shortened(DecodeUtf16LE(bytes), 1)));
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Any argument count other than two prints the usage and exits with status 2 before anything is
  // written.
  if (argc != 3) {
    std::fprintf(stderr, "usage: montak_fuzz_seeds <source folder> <out folder>\n");
    return 2;
  }
  // The output root is set and created before any writer uses it.
  g_out = argv[2];
  fs::create_directories(g_out);
  ShippedFiles(argv[1]);
  Materials();
  Settings();
  Functions();
  Styles();
  DrawingObjects();
  Shapes();
  TextFiles();
  Documents(argv[1]);
  return 0;
}
