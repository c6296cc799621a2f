// The drawing as a DXF file of the AutoCAD R12 kind (AC1009) for other CAD programs: a short
// header, the tables of line types, layers and text styles, an empty block section and the
// entities of every drawing object on an active layer, lengths in millimetres.
//
// R12 knows no handles, classes or subclass markers in its tables, and a reader refuses a
// table that holds them; the entities may keep their markers (readers skip them there).
#include <filesystem>
#include <set>
#include <string_view>

#include "app/MONTAK.h"
#include "base/Messages.h"
#include "document/DocumentHost.h"
#include "document/MONTAKDoc.h"
#include "drawing/DxfWriter.h"

namespace {

// The five line types the drawing objects name, patterns in drawing millimetres. The values
// are written as they stand (the DOT pattern with one decimal, the others as integers).
struct DxfLineType {
  const char* name;
  const char* description;
  int elements;
  const char* length;
  std::initializer_list<const char*> pattern;
};
const DxfLineType kDxfLineTypes[] = {
    {"CONTINUOUS", "Solid_line", 0, "0.0", {}},
    {"DOT", "Dots_7rv .......", 2, "200.0", {"10.0", "-190.0"}},
    {"DASH", "Dashed_7rv - - -", 2, "200", {"150", "-50"}},
    {"DASHDOT", "DashDot_7rv - . - . -", 4, "300", {"150", "-50", "50", "-50"}},
    {"DASHDOTDOT", "DashDotDot_7rv - .. - .. -", 6, "400", {"150", "-50", "50", "-50", "50", "-50"}},
};

void WriteHeader(DxfWriter& out) {
  out.Group(0, "SECTION");
  out.Group(2, "HEADER");
  out.Group(9, "$ACADVER");
  out.Group(1, "AC1009");
  // The texts are Windows-1252 (DxfWriter); the reader is told so.
  out.Group(9, "$DWGCODEPAGE");
  out.Group(3, "ANSI_1252");
  out.Group(9, "$ANGBASE");
  out.Group(50, "0.0");
  out.Group(9, "$ANGDIR");
  out.Group(70, 0);
  out.Group(9, "$MEASUREMENT");
  out.Group(70, 1);
  out.Group(0, "ENDSEC");
}

void WriteLineTypes(DxfWriter& out) {
  out.Group(0, "TABLE");
  out.Group(2, "LTYPE");
  out.Group(70, 1);
  for (const DxfLineType& t : kDxfLineTypes) {
    out.Group(0, "LTYPE");
    out.Group(2, t.name);
    out.Group(70, 0);
    out.Group(3, t.description);
    out.Group(72, "    65");  // 'A', the only alignment
    out.Group(73, t.elements);
    out.Group(40, t.length);
    for (const char* element : t.pattern) out.Group(49, element);
  }
  out.Group(0, "ENDTAB");
}

// The values of the group pairs of a code in DXF text ("code\r\nvalue\r\n" …).
std::set<std::string> GroupValues(const std::string& text, int code) {
  std::set<std::string> values;
  const std::string wanted = std::to_string(code);
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t codeEnd = text.find("\r\n", pos);
    if (codeEnd == std::string::npos) break;
    const std::size_t valueEnd = text.find("\r\n", codeEnd + 2);
    if (valueEnd == std::string::npos) break;
    if (std::string_view(text).substr(pos, codeEnd - pos) == wanted)
      values.insert(text.substr(codeEnd + 2, valueEnd - codeEnd - 2));
    pos = valueEnd + 2;
  }
  return values;
}

}  // namespace

DxfWriter CMONTAKDoc::BuildDxf() {
  // The entities first: the layer table must hold every layer they name.
  DxfWriter entities;
  for (DrawObj* obj : Drawings) {
    if (!obj) continue;
    const Layer* layer = obj->GetLayer();
    if (layer && layer->Active) obj->WriteDxf(entities);
  }
  const std::set<std::string> named = GroupValues(entities.Text(), 8);

  DxfWriter out;
  WriteHeader(out);
  out.Group(0, "SECTION");
  out.Group(2, "TABLES");
  WriteLineTypes(out);
  // The active layers, and as visible any other layer an entity names (the parts of a joint
  // drawing may stand on a layer that is switched off); each name once.
  out.Group(0, "TABLE");
  out.Group(2, "LAYER");
  out.Group(70, "    5");
  std::set<std::string> written;
  for (const Layer& layer : Layers) {
    if (!layer.Active && !named.contains(layer.Name)) continue;
    if (!written.insert(layer.Name).second) continue;
    Layer shown = layer;
    shown.Active = true;
    shown.WriteDxf(out);
  }
  out.Group(0, "ENDTAB");
  out.Group(0, "TABLE");
  out.Group(2, "STYLE");
  out.Group(70, 2);
  for (const TextStyle& style : TextStyles) style.WriteDxf(out);
  out.Group(0, "ENDTAB");
  out.Group(0, "TABLE");
  out.Group(2, "UCS");
  out.Group(0, "ENDTAB");
  out.Group(0, "ENDSEC");
  out.Group(0, "SECTION");
  out.Group(2, "BLOCKS");
  out.Group(0, "ENDSEC");
  out.Group(0, "SECTION");
  out.Group(2, "ENTITIES");
  out.Append(entities);
  out.Group(0, "ENDSEC");
  out.Group(0, "EOF");
  return out;
}

bool CMONTAKDoc::ExportDxf(const std::string& path) {
  std::string error;
  if (!BuildDxf().Save(path, &error)) {
    ShowWarning("The DXF file was not written:\n" + path + "\n" + error);
    return false;
  }
  return true;
}

bool CMONTAKDoc::OnFileExportDxf() {
  if (!host_) return false;
  std::string path = host_->AskDxfPath(ProposeDxfPath(theApp().Settings.GetCurrentFilePath()));
  if (path.empty()) return false;
  if (!std::filesystem::path(path).has_extension()) {
    path += ".dxf";
    // The dialog asked about the name as it was typed.
    const bool english = theApp().GuiLanguage == kLanguageEnglish;
    const std::string name = std::filesystem::path(path).filename().string();
    if (std::filesystem::exists(path) &&
        !Messages().Question(english ? name + " already exists. Replace it?" : name + " ist bereits vorhanden. Ersetzen?"))
      return false;
  }
  return ExportDxf(path);
}

std::string ProposeDxfPath(const std::string& documentPath) {
  // Only the extension, and only in the two spellings the program writes: a folder named
  // "x.mtk" stays a folder that exists.
  std::filesystem::path path(documentPath);
  const std::string extension = path.extension().string();
  if (extension != ".mtk" && extension != ".MTK") return documentPath;
  return path.replace_extension(".dxf").string();
}
