#pragma once
// What the drawing objects, styles and views ask of the document that holds them, and the
// interface language they describe themselves in. The document implements it; tests give a
// small fake.
#include <string>

#include "base/Pt.h"
#include "drawing/DisplayFlags.h"
#include "model/ElementJoint.h"

class CJoint;
class DimensionStyle;
class DrawView;
class Layer;
class TextStyle;

class DrawDoc {
public:
  virtual ~DrawDoc() = default;

  // Denominator N of the page layout's drawing scale 1:N (default 10). Annotation sizes
  // are paper sizes; times N they are model sizes.
  virtual double GetDrawingScale() const = 0;
  // The page layout prints black and white.
  virtual bool IsBlackAndWhite() const = 0;

  // The record with exactly this name; entry 0 for a name the document does not hold (the
  // empty name included); null only when the list is empty. LookupLayer goes through the
  // name-to-index map that RebuildLayerMap fills before each paint and hit test.
  virtual const Layer* GetLayer(const std::string& name) const = 0;
  virtual const Layer* LookupLayer(const std::string& name) = 0;
  virtual void RebuildLayerMap() = 0;
  virtual TextStyle* GetTextStyle(const std::string& name) = 0;
  virtual const DimensionStyle* GetDimStyle(const std::string& name) const = 0;

  // A point of the current reference system in world coordinates; unchanged without one.
  virtual Pt CurrentRcsToWorld(const Pt& p) = 0;
  // A world point in the current reference system; unchanged without one.
  virtual Pt WorldToCurrentRcs(const Pt& p) = 0;
  // The drawing view of the active window, or null; the snaps measure in it.
  virtual DrawView* GetActiveMainView() = 0;

  // The interface language (LanguageIndex, GuiLanguage), its language text n (empty beyond
  // the table) and the decimal separator of its numbers.
  virtual int GetInterfaceLanguage() const = 0;
  virtual std::string GetText(unsigned n) const = 0;
  virtual char GetDecimalSeparator() const = 0;

  // --- The joint systems and what the joint drawings show ---
  // The selected joint system (kNone: none).
  virtual JointSystemCode GetSelSystem() const = 0;
  // The joint of a system in the joint list; null for kNone or a system the list lacks.
  virtual CJoint* GetJoint(JointSystemCode system) const = 0;
  // The current set of display switches.
  virtual const DisplayFlags& GetDisplayFlags() const = 0;

  // The joint of the selected system; null when none is selected or the list lacks it.
  CJoint* GetSelJoint() const { return GetJoint(GetSelSystem()); }
  // The same joint.
  CJoint* GetCurrentJoint() const { return GetSelJoint(); }
  // Display switch n of the current set.
  bool IsShown(int n) const { return GetDisplayFlags().IsOn(n); }
  // The shear-reinforcement view: a selected joint exists, switch 14 is on and the joint's
  // shear reinforcement is bars (ShearReinfType 1) or QSR elements (4).
  bool IsShearReinfShown() const;

  // N / 100: the scale of the annotation symbols.
  double GetAnnotationScale() const { return GetDrawingScale() / 100.0; }
  // N / 50: the scale of the section drawings.
  double GetSectionScale() const { return GetDrawingScale() / 50.0; }
};
