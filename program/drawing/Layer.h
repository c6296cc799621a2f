#pragma once
// A named set of line attributes held by the document: drawing objects whose colour,
// thickness or line type is −1 take the layer's.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "drawing/ColorRef.h"

class DrawDoc;
class DxfWriter;
class TextStream;
class TextWriter;

class Layer {
public:
  bool operator==(const Layer& other) const = default;

  // The name operations of the document's list; NewName numbers "Layer001", ….
  const std::string& GetName() const { return Name; }
  void SetName(std::string name) { Name = std::move(name); }
  static const char* NamePrefix() { return "Layer"; }

  // [LAYERS] record line: Name, Color, LineThickness, LineType, LineTypeScale, Active,
  // Locked, Application, separated by two blanks, CR LF. Doc is not stored.
  void WriteText(TextWriter& out) const;
  void ReadText(TextStream& in);
  // LAYER table record. An inactive layer is frozen (70 += 1) and off (negative colour);
  // a locked one has 70 += 4.
  void WriteDxf(DxfWriter& out) const;

  DrawDoc* Doc = nullptr;  // the owning document, not owned
  std::string Name;
  ColorRef Color = 0;      // black
  int LineThickness = 2;   // line-weight index, 0.25 mm
  int LineType = 0;        // 0 solid … 4 dash-dot-dot
  double LineTypeScale = 1.0;
  bool Active = true;      // drawn, picked and exported
  bool Locked = false;     // drawn but not picked
  bool Application = false;  // one of the document's own layers, not stored
};

// The records of a DXF LAYER table whose entities stand on the layers named: every listed
// layer an entity names (a layer no entity stands on has none), in list order and written on;
// then every name the list does not hold, with the look of the layer the program draws such
// an entity with (entry 0), so no entity has to stand on entry 0 because its name is
// unknown. Each name once; DXF names ignore letter case, so the first of two spellings wins.
void WriteDxfLayerRecords(DxfWriter& out, const std::vector<Layer>& layers, const std::set<std::string>& named);

// Pen width on paper of a line-weight index, in m (ISO 128 series for 0–8; 0.35 mm for
// every index without an entry).
double LineWeightToWidth(int index);
