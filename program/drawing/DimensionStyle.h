#pragma once
// A named set of sizes and options that linear dimensions refer to by name. Sizes are paper
// sizes in m; a dimension multiplies each by the drawing scale N and by Factor.
#include <string>
#include <utility>

class DrawDoc;
class TextStream;
class TextWriter;

class DimensionStyle {
public:
  bool operator==(const DimensionStyle& other) const = default;

  // The name operations of the document's list; NewName numbers "DimStyle001", ….
  const std::string& GetName() const { return Name; }
  void SetName(std::string name) { Name = std::move(name); }
  static const char* NamePrefix() { return "DimStyle"; }

  // Record line: Name, Factor, ArrowSize, ArrowKind, DimLineExtension, ExtLineExtension,
  // ExtLineOffset, TextGap, MeasurementFactor, Decimals, Reserved, Adaptive, separated by
  // two blanks, CR LF.
  void WriteText(TextWriter& out) const;
  void ReadText(TextStream& in);

  DrawDoc* document = nullptr;     // the owning document, not owned
  std::string Name = "DimStyle";
  double Factor = 1.0;             // multiplies every size below, together with N
  double ArrowSize = 0.002;        // tick length, circle diameter, arrow length, m
  double DimLineExtension = 0.0015;  // dimension line beyond each extension line, m
  double ExtLineExtension = 0.0015;  // extension line beyond the dimension line, m
  double ExtLineOffset = 0.003;    // gap between a measured point and its extension line, m
  double TextGap = 0.0015;         // distance of the text from the dimension line, m
  int Decimals = 2;                // decimals of the text when not Adaptive
  double MeasurementFactor = 1.0;  // measured length (m) times this is written; 1000: mm
  int ArrowKind = 1;               // 1 tick, 2 circle, 3 open arrowhead; other: no end marks
  int Reserved = 0;                // kept, written and compared; no use
  bool Adaptive = false;           // unit and decimals chosen by size
};
