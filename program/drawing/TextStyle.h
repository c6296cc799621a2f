#pragma once
// A named set of font attributes that drawing texts refer to by name. Height and Width are
// sizes on paper in m (0.0025 is a text 2.5 mm high on the printed drawing); the drawing
// scale 1:N of the document turns them into model sizes.
#include <optional>
#include <string>
#include <utility>

#include "drawing/ColorRef.h"
#include "drawing/DrawDevice.h"

class DrawDoc;
class DrawView;
class DxfWriter;
class TextStream;
class TextWriter;

class TextStyle {
public:
  // Same name and values; the font description and the document are not compared.
  bool operator==(const TextStyle& other) const;

  // The name operations of the document's list; NewName numbers "TextStyle001", ….
  const std::string& GetName() const { return Name; }
  void SetName(std::string name) { Name = std::move(name); }
  static const char* NamePrefix() { return "TextStyle"; }

  // Builds CachedFont for drawing in the view on the device: sizes from the view's scale
  // (model space) or the device's physical size, angle and flags from the style. Callers
  // select CachedFont into the device afterwards. Without a view nothing happens.
  void CreateFont(const DrawView* view, DrawDevice& device);

  const std::string& GetFaceName() const { return LogicalFont.faceName; }
  // Stores the face, cut to LogFont::kMaxFaceName characters.
  void SetFaceName(std::string_view face) { LogicalFont.faceName = LimitFaceName(face); }

  // [TEXTSTYLES] record: Name, Height, Width, Angle, Color, Weight, Italic, Underline,
  // Strikeout, ModelSpace, Application, each followed by two blanks, then the face name
  // (which may hold blanks; escaped, EscapeLine, so that it stays on its line) and CR LF.
  void WriteText(TextWriter& out) const;
  void ReadText(TextStream& in);
  // STYLE table record, heights in drawing millimetres; nothing without a document.
  void WriteDxf(DxfWriter& out) const;

  // The font last built by CreateFont; a copy of the style starts without one.
  struct FontCache {
    FontCache() = default;
    FontCache(const FontCache&) {}
    FontCache& operator=(const FontCache&) { font.reset(); return *this; }
    std::optional<LogFont> font;
  };

  DrawDoc* document = nullptr;  // the owning document, not owned
  std::string Name = "TextStyle";
  double Height = 0.0025;   // capital height on paper, m
  double Width = 0.000875;  // average character width on paper, m
  double Angle = 0.0;       // text direction, degrees counter-clockwise
  bool Italic = false;
  bool Underline = false;
  bool Strikeout = false;
  ColorRef Color = kByLayer;
  // Drawn behind the letters of a text that is not transparent; −1 none. The drawings set it
  // for a moment (a failed check on green); it is not stored.
  ColorRef BackgroundColor = kByLayer;
  int Weight = 400;         // 400 normal, 700 bold
  LogFont LogicalFont;      // the font description handed to the device
  FontCache CachedFont;
  bool ModelSpace = true;   // sizes follow the drawing scale and zoom; false: physical sizes
  bool Application = false; // one of the document's own styles
};

// Cell height over capital height of a font: tmHeight / (tmHeight − descent − both
// leadings); 1 when the metrics leave nothing for the capitals.
double CellToCapitalRatio(const TextMetrics& tm);
