#pragma once
// Base of everything that stands in a drawing: the attributes every object shares, the
// resolution of by-layer attributes through the document's layer table, the operations the
// view, the document file and the DXF export call, and the attribute part of every text
// record. An object names its layer and styles and looks them up on every use.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>

#include "base/Pt.h"
#include "drawing/ColorRef.h"
#include "drawing/DrawDevice.h"
#include "drawing/Region.h"

class DimensionStyle;
class DrawDoc;
class DrawView;
class DxfWriter;
class Layer;
class TextStream;
class TextStyle;
class TextWriter;

class DrawObj {
public:
  DrawObj() = default;
  // Copies the attributes; EditCode and ActiveGrip start at −1, Highlighted at false.
  DrawObj(const DrawObj& other);
  DrawObj& operator=(const DrawObj& other);
  virtual ~DrawObj() = default;

  // Base assignment; the classes add their own data when other is exactly of their class.
  virtual void CopyFrom(const DrawObj& other) { DrawObj::operator=(other); }
  // Doc, Name, Selected and the attributes equal (EditCode and ActiveGrip not compared).
  virtual bool IsEqual(const DrawObj& other) const;
  virtual bool IsValid() const { return true; }
  virtual bool IsEmpty() const { return false; }
  // Doc, Layer, TextStyle, DimStyle, Color, Thickness, LType, LTypeScale and Selected.
  virtual void CopyAttributes(const DrawObj& other);

  // Bounding points in the view's projection plane (the drawing's extents); a null view
  // means no projection.
  virtual Pt GetMaxPoint(const DrawView* view) { return Pt(1, 1, 0); }
  virtual Pt GetMinPoint(const DrawView* view) { return Pt(-1, -1, 0); }

  virtual std::unique_ptr<DrawObj> CreateMovedCopy(const Pt& offset) const { return nullptr; }
  virtual void Move(const Pt& offset) {}
  // axis 0 x, 1 y, 2 z; angle in radians.
  virtual void Rotate(int axis, const Pt& centre, double angle) {}
  virtual void Mirror(const Pt& a, const Pt& b) {}
  virtual void Scale(const Pt& base, double fx, double fy, double fz) {}
  virtual void HitGrip(const DrawView& view, int x, int y) { ActiveGrip = -1; }
  virtual Pt GetGripPoint() const { return Pt(); }

  // Scrolled device coordinates (region box plus scroll position), normalised.
  virtual DeviceRect GetBoundingRect(DrawView& view) { return {0, 0, 2, 2}; }
  // Hit region in client coordinates (device points less the scroll position); none when
  // the object has no area. pick and point matter only to composites.
  virtual std::optional<Region> GetRegion(DrawView& view, bool pick, const DevicePoint* point) {
    return std::nullopt;
  }
  virtual DrawObj* GetHitObject() { return this; }
  virtual std::string GetDescription() const { return "DrawObj"; }
  virtual void Draw(DrawView& view, DrawDevice& device) {}
  virtual void DrawGrips(DrawView& view, DrawDevice& device) {}

  // Object snaps: the model point snapped to near the device point cursor. The default
  // answers the model point under the cursor with found false.
  virtual Pt SnapEndPoint(DevicePoint cursor, bool& found) { return SnapDefault(cursor, found); }
  virtual Pt SnapMidPoint(DevicePoint cursor, bool& found) { return SnapDefault(cursor, found); }
  virtual Pt SnapCenter(DevicePoint cursor, bool& found) { return SnapDefault(cursor, found); }
  virtual Pt SnapIntersection(DevicePoint cursor, bool& found) { return SnapDefault(cursor, found); }
  virtual Pt SnapQuadrant(DevicePoint cursor, bool& found) { return SnapDefault(cursor, found); }
  virtual Pt SnapNode(DevicePoint cursor, bool& found) { return SnapDefault(cursor, found); }
  virtual Pt SnapPerpendicular(DevicePoint cursor, const Pt& reference, bool& found) {
    return SnapDefault(cursor, found);
  }
  virtual Pt SnapTangent(DevicePoint cursor, bool& found) { return SnapDefault(cursor, found); }
  virtual Pt SnapInsertion(DevicePoint cursor, bool& found) { return SnapDefault(cursor, found); }
  virtual Pt SnapNearest(DevicePoint cursor, const Pt& reference, bool& found) {
    return SnapDefault(cursor, found);
  }

  // The attribute part of the document record: Layer, TextStyle, "DimStyle001", LType,
  // LType scale, Thickness, Color, separated by two blanks, CR LF. A name that resolves to
  // nothing (no document) is written as a document's entry 0: "Layer001", "TextStyle001".
  virtual void ReadText(TextStream& in);
  virtual void WriteText(TextWriter& out);
  virtual void WriteDxf(DxfWriter& out) {}
  // WriteDxf with the layer GetLayer found for the object (the export looks it up for every
  // object, and a drawing may hold thousands of texts): the text does not look it up again.
  virtual void WriteDxfOnLayer(DxfWriter& out, const ::Layer& layer) { WriteDxf(out); }

  void SetLayer(const std::string& name) { Layer = name; }
  void SetTextStyle(const std::string& name) { TextStyle = name; }
  void SetDimStyle(const std::string& name) { DimStyle = name; }
  void SetThickness(int index) { Thickness = index >= 0 && index <= 8 ? index : -1; }
  void SetLineType(int type) { LType = type >= 0 && type <= 4 ? type : -1; }

  // The stored name; an empty one is first filled with the name of the document's entry 0.
  // Empty without a document.
  const std::string& GetLayerName();
  const std::string& GetTextStyleName();
  // The document's records for the names (entry 0 for a name it does not hold); null
  // without a document. GetLayer searches the list, LookupLayer the name-to-index map.
  const ::Layer* GetLayer();
  const ::Layer* LookupLayer() const;
  ::TextStyle* GetTextStyle() const;
  const DimensionStyle* GetDimStyle() const;
  // Colour, thickness, line type and line-type scale with by-layer values taken from the
  // layer and red for a selected object where the selection shows.
  void GetResolvedAttributes(const DrawView& view, const DrawDevice& device, ColorRef& colour, int& thickness,
                             int& lineType, double& lineTypeScale) const;
  // The object is selected and the selection shows: on the screen only, never on paper or in
  // a picture of the drawing (the report's pictures, the clipboard's bitmap).
  bool SelectionShown(const DrawView& view, const DrawDevice& device) const;
  // Model point under the cursor in the active view, found always false.
  Pt SnapDefault(DevicePoint cursor, bool& found) const;

  DrawDoc* Doc = nullptr;  // not owned
  std::string Name;        // copied and compared, never stored
  bool Selected = false;
  int EditCode = -1;       // joint value this object shows; −1 not editable
  std::string Layer;       // empty: the document's default layer
  std::string TextStyle;   // empty: the document's first text style
  std::string DimStyle;    // empty: the document's first dimension style
  ColorRef Color = kByLayer;
  int Thickness = -1;      // line-weight index, −1 by layer
  int LType = -1;          // line type 0 … 4, −1 by layer
  double LTypeScale = 1.0; // used only with an own line type
  bool Highlighted = false;  // shows a value the user edits by clicking; not copied
  int ActiveGrip = -1;

protected:
  // CopyFrom of class T: T's own assignment when other is exactly a T, else the base one.
  template <class T>
  static void CopyAs(T& self, const DrawObj& other) {
    if (typeid(other) == typeid(T)) self = static_cast<const T&>(other);
    else self.DrawObj::operator=(other);
  }
  // CreateMovedCopy of class T: a T copied from self, moved by offset.
  template <class T>
  static std::unique_ptr<DrawObj> MovedCopyOf(const T& self, const Pt& offset) {
    auto copy = std::make_unique<T>(self);
    copy->Move(offset);
    return copy;
  }
  // Layer record that a DXF entity is drawn with: the one GetLayer finds (entry 0 for an
  // empty or unknown name); null (write nothing) without a document or layers.
  const ::Layer* GetDxfLayer() { return GetLayer(); }
  // The layer name a DXF entity stands on: the object's own, also one the document does not
  // hold (the file's layer table gives such a name a record of its own); the
  // record's name for an empty one.
  const std::string& DxfLayerName(const ::Layer& layer) const;
  // 0 type, 100 AcDbEntity, 8 DxfLayerName, 6 line type, 62 colour. byLayerType: 6 is always
  // BYLAYER, else the object's own line type. The colour is the object's own Color, or the
  // one given (kByLayer: BYLAYER).
  void WriteDxfEntityHead(DxfWriter& out, const char* type, const ::Layer& layer, bool byLayerType) const;
  void WriteDxfEntityHead(DxfWriter& out, const char* type, const ::Layer& layer, bool byLayerType,
                          ColorRef colour) const;
  // The device point of a model point less the view's scroll position (client coordinates).
  static DevicePoint ClientPoint(const DrawView& view, const Pt& p);
  // The model point projected by the view; unchanged without a view.
  static Pt Project(const DrawView* view, const Pt& p);
  // The drawing view the snaps measure in: the document's active one.
  DrawView* ActiveView() const;
  // Index of the candidate whose device point in the view lies nearest the cursor; the
  // first of equally near ones wins, 0 for no candidates.
  static std::size_t NearestToCursor(const DrawView& view, DevicePoint cursor, std::span<const Pt> candidates);
};

// Pen width in device units: the line weight times the paper scale of the device, truncated.
int PenWidth(const DrawView& view, const DrawDevice& device, int thickness);
// Region box plus the scroll position, normalised; grown by margin on every side.
DeviceRect BoundingRectOf(const DrawView& view, const std::optional<Region>& region, int margin);
// Adds a region to the union in result (which starts as none); none adds nothing.
void JoinRegion(std::optional<Region>& result, std::optional<Region> region);
// A model point as the DXF groups code, code + 10, code + 20, in mm.
void WriteDxfPoint(DxfWriter& out, int code, const Pt& p);
// Squared distance of two device points.
long long SquaredDistance(DevicePoint a, DevicePoint b);
// The view's grip size in pixels, held to 0 … kMaxGripSize so that the hit regions built
// from it stay within the device's range whatever the settings file holds.
inline constexpr int kMaxGripSize = 1000;
int GripSize(const DrawView& view);
// Whether the descriptions of the objects take their German form: the document's interface
// language is German. Without a document they are English.
bool InGerman(const DrawDoc* doc);
