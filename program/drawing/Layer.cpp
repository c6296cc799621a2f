/*
 * Writes layers as the program's text records and as DXF LAYER table records, and maps line-weight
 * indices to pen widths. ReadText reads the fields in the order WriteText writes them, so the two
 * must change together. WriteDxfLayerRecords copies each layer, renames it and marks it active
 * before WriteDxf, so the document's list is left as it was.
 */
#include "drawing/Layer.h"

#include <algorithm>

#include "base/TextFile.h"
#include "drawing/DxfHelpers.h"
#include "drawing/DxfWriter.h"

void Layer::WriteText(TextWriter& out) const {
  out << Name << "  " << Color << "  " << LineThickness << "  " << LineType << "  " << LineTypeScale
      << "  " << Active << "  " << Locked << "  " << Application << "\r\n";
}

void Layer::ReadText(TextStream& in) {
  in >> Name >> Color >> LineThickness >> LineType >> LineTypeScale >> Active >> Locked >> Application;
}

void Layer::WriteDxf(DxfWriter& out) const {
  const int aci = RgbToAci(Color);
  // An R12 table record: no handle, no subclass markers.
  out.Group(0, "LAYER");
  out.Group(2, Name);
  // The flags add up: an inactive, locked layer writes 1 + 4 = 5.
  out.Group(70, (Active ? 0 : 1) + (Locked ? 4 : 0));
  // A colour number 7 on an inactive layer is written as −7.
  out.Group(62, Active ? aci : -aci);
  // A layer cannot be "by layer": a stored −1 is written as a solid line.
  out.Group(6, LineTypeToDxfName(LineType == -1 ? 0 : LineType));
}

void WriteDxfLayerRecords(DxfWriter& out, const std::vector<Layer>& layers, const std::set<std::string>& named) {
  std::set<std::string> written;  // upper case
  auto write = [&](Layer layer, const std::string& name) {
    std::string key = name;
    for (char& c : key)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // The key is the upper-cased name, so "WALL" after "Wall" writes nothing.
    if (!written.insert(key).second) return;
    layer.Name = name;
    layer.Active = true;
    layer.WriteDxf(out);
  };
  for (const Layer& layer : layers)
    if (named.contains(layer.Name)) write(layer, layer.Name);
  // Without entry 0 there is no look to copy, so names the list does not hold get no record.
  if (layers.empty()) return;
  for (const std::string& name : named) {
    const bool listed = std::any_of(layers.begin(), layers.end(), [&](const Layer& l) { return l.Name == name; });
    if (!listed) write(layers.front(), name);
  }
}

double LineWeightToWidth(int index) {
  switch (index) {
    case 0: return 0.00013;
    case 1: return 0.00018;
    case 2: return 0.00025;
    case 4: return 0.0005;
    case 5: return 0.0007;
    case 6: return 0.001;
    case 7: return 0.0014;
    case 8: return 0.002;
    case 9: return 0.0001;
    case 10: return 0.00007;
    case 11: return 0.00005;
    case 12: return 0.00003;
    case 13: return 0.00001;
    default: return 0.00035;  // index 3 and every index without an entry
  }
}
