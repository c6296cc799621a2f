// The drawing as a DXF file of the AutoCAD R12 kind (AC1009) for other CAD programs: a short
// header, the tables of line types, layers and text styles, an empty block section and the
// entities of every drawing object on an active layer, lengths in millimetres.
//
// R12 knows no handles, classes or subclass markers in its tables, and a reader refuses a
// table that holds them; the entities may keep their markers (readers skip them there).
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>

#include "app/MONTAK.h"
#include "app/SavePath.h"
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

void WriteHeader(DxfWriter& out, const DxfWriter& entities) {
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
  out.ExtentVariables(entities);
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

// The file in three parts: the entities, written first (the header's extents and the layer
// table need them), the header and tables before them, and the end after them. Each part is
// written once, in a text that grows with what is written.
struct DxfParts {
  DxfWriter head, entities, tail;
};

DxfParts BuildDxfParts(CMONTAKDoc& document) {
  DxfParts parts;
  // Every entity looks up its layer, a text its style too; writing renames no entry.
  const CMONTAKDoc::NamesIndexed names(document);
  for (DrawObj* obj : document.GetDrawings()) {
    if (!obj) continue;
    const Layer* layer = obj->GetLayer();
    if (layer && layer->Active) obj->WriteDxfOnLayer(parts.entities, *layer);
  }

  DxfWriter& out = parts.head;
  const DxfWriter& entities = parts.entities;
  WriteHeader(out, entities);
  out.Group(0, "SECTION");
  out.Group(2, "TABLES");
  WriteLineTypes(out);
  // The layers the entities name, written visible (the parts of a joint drawing may stand on
  // a layer that is switched off, or on a name the document does not hold, such as the
  // sections' "JointsSection": that one gets the look of entry 0); a layer no entity stands
  // on would only be an empty name in the reader's list.
  out.Group(0, "TABLE");
  out.Group(2, "LAYER");
  out.Group(70, "    5");
  WriteDxfLayerRecords(out, document.Layers.Items(), entities.Layers());
  out.Group(0, "ENDTAB");
  out.Group(0, "TABLE");
  out.Group(2, "STYLE");
  out.Group(70, 2);
  for (const TextStyle& style : document.TextStyles) style.WriteDxf(out);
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
  parts.tail.Group(0, "ENDSEC");
  parts.tail.Group(0, "EOF");
  return parts;
}

}  // namespace

DxfWriter CMONTAKDoc::BuildDxf() {
  DxfParts parts = BuildDxfParts(*this);
  parts.head.Append(parts.entities);
  parts.head.Append(parts.tail);
  return std::move(parts.head);
}

bool CMONTAKDoc::ExportDxf(const std::string& path) {
  std::string error;
  try {
    const DxfParts parts = BuildDxfParts(*this);
    if (DxfWriter::Save(path, {&parts.head, &parts.entities, &parts.tail}, &error)) return true;
  } catch (const std::bad_alloc&) {
    // Out of memory while the entities are written: nothing is, the old file stays.
    error = std::strerror(ENOMEM);
  }
  ShowWarning((theApp().GuiLanguage == kLanguageEnglish ? "The DXF file was not written:\n"
                                                        : "Die DXF-Datei wurde nicht geschrieben:\n") +
              path + "\n" + error);
  return false;
}

bool CMONTAKDoc::OnFileExportDxf(std::string* written) {
  if (!host_) return false;
  const std::string path =
      WithExtensionAsked(host_->AskDxfPath(ProposeDxfPath(theApp().Settings.GetCurrentFilePath())), ".dxf");
  if (path.empty() || !ExportDxf(path)) return false;
  if (written) *written = path;
  return true;
}

std::string ProposeDxfPath(const std::string& documentPath) {
  // Only the extension, and only in the two spellings the program writes: a folder named
  // "x.mtk" stays a folder that exists.
  std::filesystem::path path(documentPath);
  const std::string extension = path.extension().string();
  if (extension != ".mtk" && extension != ".MTK") return documentPath;
  return path.replace_extension(".dxf").string();
}
