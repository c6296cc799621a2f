/*
 * Implements the attribute handling every drawing object shares: copying and comparing attributes,
 * filling empty layer and text-style names from the document, resolving by-layer colour, weight
 * and line type through the layer record, and writing the attribute part of text records and the
 * head of DXF entities. The free helpers turn model and device values into the terms the object
 * classes need: client points, pen widths, bounding rectangles, squared distances and grip sizes.
 * Names are looked up in the document on every call, so an object without a document gets empty
 * names, null records and its stored attributes unchanged.
 */
#include "drawing/DrawObj.h"

#include <algorithm>

#include "base/ObjectVector.h"
#include "base/TextFile.h"
#include "drawing/DimensionStyle.h"
#include "drawing/DrawDoc.h"
#include "drawing/DrawView.h"
#include "drawing/DxfHelpers.h"
#include "drawing/DxfWriter.h"
#include "drawing/Layer.h"
#include "drawing/TextStyle.h"
#include "model/Language.h"

DrawObj::DrawObj(const DrawObj& o)
    : Doc(o.Doc), Name(o.Name), Selected(o.Selected), Layer(o.Layer), TextStyle(o.TextStyle),
      DimStyle(o.DimStyle), Color(o.Color), Thickness(o.Thickness), LType(o.LType), LTypeScale(o.LTypeScale) {}

// EditCode and ActiveGrip are reset rather than copied, so an assigned object is neither in an
// edit nor holding a grip; Highlighted keeps the value it had.
DrawObj& DrawObj::operator=(const DrawObj& o) {
  if (this == &o) return *this;
  Doc = o.Doc;
  Name = o.Name;
  Selected = o.Selected;
  Color = o.Color;
  Thickness = o.Thickness;
  LType = o.LType;
  LTypeScale = o.LTypeScale;
  Layer = o.Layer;
  TextStyle = o.TextStyle;
  DimStyle = o.DimStyle;
  EditCode = -1;
  ActiveGrip = -1;
  return *this;
}

bool DrawObj::IsEqual(const DrawObj& o) const {
  return Doc == o.Doc && Name == o.Name && Selected == o.Selected && Color == o.Color &&
         Thickness == o.Thickness && LType == o.LType && LTypeScale == o.LTypeScale && Layer == o.Layer &&
         TextStyle == o.TextStyle && DimStyle == o.DimStyle;
}

void DrawObj::CopyAttributes(const DrawObj& o) {
  Doc = o.Doc;
  Layer = o.Layer;
  TextStyle = o.TextStyle;
  DimStyle = o.DimStyle;
  Color = o.Color;
  Thickness = o.Thickness;
  LType = o.LType;
  LTypeScale = o.LTypeScale;
  Selected = o.Selected;
}

namespace {

const std::string kNoName;

// The stored name; an empty one takes the name of the document's record for it (entry 0).
template <class Record>
const std::string& Filled(std::string& name, const Record* record) {
  // A name is filled only while it is empty, so after the first fill later calls return it without
  // looking anything up.
  if (name.empty() && record) name = record->Name;
  return name;
}

// The name a record stores: the resolved one, or without a document (or with an empty one)
// the name of a document's entry 0, so the record always holds its seven tokens.
template <class Record>
const std::string& StoredName(const std::string& resolved) {
  // Built once per record type, on the first call, as the numbered name of entry 0.
  static const std::string entryZero = containers::NumberedName(Record::NamePrefix(), 1);
  return resolved.empty() ? entryZero : resolved;
}

}  // namespace

const std::string& DrawObj::GetLayerName() {
  // Only an empty name leads to a lookup; a set name is returned as stored even when the document
  // holds no layer of that name.
  return Doc ? Filled(Layer, Layer.empty() ? Doc->GetLayer(Layer) : nullptr) : kNoName;
}

const std::string& DrawObj::GetTextStyleName() {
  return Doc ? Filled(TextStyle, TextStyle.empty() ? Doc->GetTextStyle(TextStyle) : nullptr) : kNoName;
}

const ::Layer* DrawObj::GetLayer() { return Doc ? Doc->GetLayer(GetLayerName()) : nullptr; }

const ::Layer* DrawObj::LookupLayer() const { return Doc ? Doc->LookupLayer(Layer) : nullptr; }

::TextStyle* DrawObj::GetTextStyle() const { return Doc ? Doc->GetTextStyle(TextStyle) : nullptr; }

const DimensionStyle* DrawObj::GetDimStyle() const { return Doc ? Doc->GetDimStyle(DimStyle) : nullptr; }

bool DrawObj::SelectionShown(const DrawView& view, const DrawDevice& device) const {
  return Selected && !device.IsPrinting() && !view.IsRenderingImage();
}

void DrawObj::GetResolvedAttributes(const DrawView& view, const DrawDevice& device, ColorRef& colour, int& thickness,
                                    int& lineType, double& lineTypeScale) const {
  // Starts from the stored values; without a layer record they are returned as they stand.
  colour = Color;
  thickness = Thickness;
  lineType = LType;
  lineTypeScale = LTypeScale;
  const ::Layer* layer = LookupLayer();
  if (!layer) return;
  if (colour == kByLayer) colour = layer->Color;
  // The selection red comes after the by-layer colour, so it replaces both an own colour and the
  // layer's.
  if (SelectionShown(view, device)) colour = Rgb(255, 0, 0);
  if (thickness == -1) thickness = layer->LineThickness;
  if (lineType == -1) {
    lineType = layer->LineType;
    lineTypeScale = layer->LineTypeScale;  // only with the layer's line type
  }
}

DrawView* DrawObj::ActiveView() const { return Doc ? Doc->GetActiveMainView() : nullptr; }

std::size_t DrawObj::NearestToCursor(const DrawView& view, DevicePoint cursor, std::span<const Pt> candidates) {
  std::size_t best = 0;
  // A bestDistance of −1 marks that nothing has been measured yet; the strict < keeps the first of
  // equal distances, so squared distances 25, 9, 9 give index 1.
  long long bestDistance = -1;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const long long d = SquaredDistance(view.WorldToScreen(candidates[i], true), cursor);
    if (bestDistance < 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

Pt DrawObj::SnapDefault(DevicePoint cursor, bool& found) const {
  found = false;
  const DrawView* view = ActiveView();
  return view ? view->ScreenToWorld(cursor.x, cursor.y) : Pt();
}

void DrawObj::WriteText(TextWriter& out) {
  // The seven tokens in the order ReadText reads them; StoredName keeps an empty name from leaving
  // a gap in the record.
  out << StoredName<::Layer>(GetLayerName()) << "  " << StoredName<::TextStyle>(GetTextStyleName()) << "  "
      << "DimStyle001" << "  " << LType << "  " << LTypeScale << "  " << Thickness << "  " << Color << "\r\n";
}

void DrawObj::ReadText(TextStream& in) {
  in >> Layer >> TextStyle >> DimStyle >> LType >> LTypeScale >> Thickness >> Color;
}

const std::string& DrawObj::DxfLayerName(const ::Layer& layer) const { return Layer.empty() ? layer.Name : Layer; }

void DrawObj::WriteDxfEntityHead(DxfWriter& out, const char* type, const ::Layer& layer, bool byLayerType) const {
  WriteDxfEntityHead(out, type, layer, byLayerType, Color);
}

void DrawObj::WriteDxfEntityHead(DxfWriter& out, const char* type, const ::Layer& layer, bool byLayerType,
                                 ColorRef colour) const {
  out.Group(0, type);
  out.Group(kDxfEntityMarker);
  out.Group(8, DxfLayerName(layer));
  if (byLayerType) out.Group(kDxfByLayerLineType);
  else out.Group(6, LineTypeToDxfName(LType));
  out.Group(62, RgbToAci(colour));
}

DevicePoint DrawObj::ClientPoint(const DrawView& view, const Pt& p) {
  const DevicePoint d = view.WorldToScreen(p, true);
  const DevicePoint s = view.GetScrollPosition();
  // The difference is taken in long long so that a far point less the scroll position cannot
  // overflow int before ClampDevice holds it to the device range.
  return {ClampDevice(static_cast<long long>(d.x) - s.x), ClampDevice(static_cast<long long>(d.y) - s.y)};
}

Pt DrawObj::Project(const DrawView* view, const Pt& p) { return view ? view->ProjectPoint(p) : p; }

int PenWidth(const DrawView& view, const DrawDevice& device, int thickness) {
  return ToDeviceUnits(LineWeightToWidth(thickness) * view.GetPaperScaleX(device));
}

DeviceRect BoundingRectOf(const DrawView& view, const std::optional<Region>& region, int margin) {
  // No region, or an empty one, gives the zero rectangle.
  if (!region || region->IsEmpty()) return {0, 0, 0, 0};
  DeviceRect r = region->BoundingBox();
  const DevicePoint s = view.GetScrollPosition();
  auto add = [](int a, long long b) { return ClampDevice(a + b); };
  // The scroll offsets are added in long long and clamped, and the box is normalised before the
  // margin is applied, so left and top always shrink and right and bottom always grow.
  r = DeviceRect{add(r.left, s.x), add(r.top, s.y), add(r.right, s.x), add(r.bottom, s.y)}.Normalized();
  return {add(r.left, -margin), add(r.top, -margin), add(r.right, margin), add(r.bottom, margin)};
}

void JoinRegion(std::optional<Region>& result, std::optional<Region> region) {
  if (!region) return;
  if (result) result->Union(*region);
  else result = std::move(region);
}

void WriteDxfPoint(DxfWriter& out, int code, const Pt& p) {
  // Model metres become millimetres: x = 1.25 is written as 1250 under the given code, y under
  // code + 10, z under code + 20.
  out.Group(code, p.x * 1000.0);  // m to mm
  out.Group(code + 10, p.y * 1000.0);
  out.Group(code + 20, p.z * 1000.0);
}

long long SquaredDistance(DevicePoint a, DevicePoint b) {
  // Within the device range the squares cannot overflow.
  const long long dx = static_cast<long long>(ClampDevice(a.x)) - ClampDevice(b.x);
  const long long dy = static_cast<long long>(ClampDevice(a.y)) - ClampDevice(b.y);
  return dx * dx + dy * dy;
}

int GripSize(const DrawView& view) { return std::clamp(view.GetGripSize(), 0, kMaxGripSize); }

bool InGerman(const DrawDoc* doc) { return doc && doc->GetInterfaceLanguage() == kLanguageGerman; }
