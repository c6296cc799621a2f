#pragma once
// The text the user places in a drawing: its own height and italic, underline and
// strikeout flags take the place of the style's while it is drawn. The only drawing object
// the document file stores.
#include <memory>

#include "drawing/DrawTxt.h"

// A mark that lives exactly as long as the object holding it; a copy of the object has a
// mark of its own. Whoever keeps a pointer to the object without owning it watches the mark
// and so knows whether the object is still there.
class LifeMark {
public:
  LifeMark() = default;
  LifeMark(const LifeMark&) {}
  LifeMark& operator=(const LifeMark&) { return *this; }
  std::weak_ptr<const void> Watch() const {
    if (!mark_) mark_ = std::make_shared<const char>('\0');
    return mark_;
  }

private:
  mutable std::shared_ptr<const char> mark_;  // made when first watched
};

class DrawUserTxt : public DrawTxt {
public:
  DrawUserTxt() { VertAlign = 3; }
  DrawUserTxt(const DrawUserTxt& other) = default;
  DrawUserTxt& operator=(const DrawUserTxt& other) = default;

  // A user text again (with its own height and flags), so that the copy is still stored.
  std::unique_ptr<DrawObj> CreateMovedCopy(const Pt& offset) const override { return MovedCopyOf(*this, offset); }
  Pt GetMaxPoint(const DrawView* view) override;
  Pt GetMinPoint(const DrawView* view) override;
  // With pick and a point: EditCode becomes 300 when the point lies in the text (the
  // document opens the user-text menu for it), else −1. Without a point EditCode stays.
  std::optional<Region> GetRegion(DrawView& view, bool pick, const DevicePoint* point) override;
  void Draw(DrawView& view, DrawDevice& device) override;
  // The TEXT entity as for DrawTxt with the user text's own height (width 0.4 × height),
  // underline and colour, as the screen draws it.
  void WriteDxfOnLayer(DxfWriter& out, const ::Layer& layer) override;
  // Record: "DrawUserTxt", At, Angle, Transparent, HorzAlign, VertAlign (one blank
  // apart), the attribute part, then Height, Italic, Underline, Strikeout on the next line
  // and Content on a line of its own, escaped as for DrawTxt.
  void ReadText(TextStream& in) override;
  void WriteText(TextWriter& out) override;

  double Height = 0.0035;  // capital height on paper, m
  bool Italic = false;
  bool Underline = false;
  bool Strikeout = false;
  LifeMark Life;  // watched by the text page while it edits the text
};
