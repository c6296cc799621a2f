#pragma once
// What the drawing objects ask of the drawing view that paints them: the projection from
// model space to the device, the paper scale, the colours, the line and grip drawing, and
// the view settings they draw with. The GUI's view implements it; tests give a small fake.
#include "base/Pt.h"
#include "drawing/ColorRef.h"
#include "drawing/DrawDevice.h"

class DrawDoc;
class Layer;
class TextStyle;

// View types: elevations on XZ and YZ, plan, isometric and free 3-D.
enum ViewType { kViewXZ = 1, kViewYZ = 2, kViewPlan = 3, kViewIsometric = 4, kView3D = 5 };

class DrawView {
public:
  virtual ~DrawView() = default;

  virtual int GetViewType() const = 0;
  virtual Pt GetViewDirection() const = 0;
  // The view renders the drawing into an image (texts are not highlighted then).
  virtual bool IsRenderingImage() const = 0;
  // The view's document, or null.
  virtual DrawDoc* GetDocument() const = 0;
  // The window's device, or null when it has none.
  virtual DrawDevice* GetDevice() = 0;
  // Scroll position of the window in device units; regions are in device points less it.
  virtual DevicePoint GetScrollPosition() const = 0;

  // The model point in the view plane of the view type.
  virtual Pt ProjectPoint(const Pt& p) const = 0;
  // Device point of a model point in scrolled device coordinates (the scroll position is
  // not subtracted: the device shows them scrolled), held to ±kDeviceLimit; with project set
  // the point is projected first (the drawing objects always pass true).
  virtual DevicePoint WorldToScreen(const Pt& p, bool project = true) const = 0;
  // The model point under a device point.
  virtual Pt ScreenToWorld(int x, int y) const = 0;

  // Device units per metre of paper along x and along the vertical; 0 without a document.
  // A line weight in metres times this, truncated, is the pen width.
  virtual double GetPaperScaleX(const DrawDevice& device) const = 0;
  virtual double GetPaperScaleY(const DrawDevice& device) const = 0;

  // Strokes the projected segment a–b with a pen of the width (below 1 draws 1) and line
  // type (0 solid … 4 dash-dot-dot, −1 solid), the dash pattern scaled by the line-type
  // scale and the paper scale; a selected object on screen and a highlighted one with a
  // dashed one-pixel pen.
  virtual void DrawWorldLine(DrawDevice& device, const Pt& a, const Pt& b, int width, int lineType,
                             double lineTypeScale, ColorRef colour, bool selected, bool highlight) = 0;
  // Filled square of the grip size and colour (magnet: the snap marker's) centred on p.
  virtual void DrawGrip(DrawDevice& device, DevicePoint p, bool magnet) = 0;

  // Colour to draw with: red for a selected object on screen, else the style's colour or,
  // when it is −1, the layer's, adapted to the background and to black-and-white printing.
  virtual ColorRef GetDrawColor(const DrawDevice& device, const TextStyle* style, const Layer* layer,
                                bool selected) const = 0;
  // A colour adapted to the background and to black-and-white printing.
  virtual ColorRef AdjustColor(const DrawDevice& device, ColorRef colour) const = 0;

  // The view settings (ViewSettings) the objects draw with: the grip size in pixels, which
  // also widens hit bands and boxes, the vertices of a drawn full circle, and DirectInput.
  virtual int GetGripSize() const = 0;
  virtual int GetCircleVertices() const = 0;
  // The view setting DirectInput: values shown in the drawing are edited by clicking them,
  // so the composite drawings mark them editable and keep the pick code of a hit test.
  virtual bool IsDirectInput() const = 0;
};
