#pragma once
// The fonts of a cairo device. Every text is laid out by pango at one reference size and
// scaled to the size asked for, with hinting off: metrics, extents and drawn letters then
// agree with each other, at any size and on every surface (window, page, PDF, image).
// The sizes follow the device-context font request: a positive height is the character
// cell (ascent + descent), a negative one the character height (the em), a width the
// average character width.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pango/pangocairo.h>

#include "drawing/DrawDevice.h"

class CairoFonts {
public:
  // Em size, in device units, at which every text is laid out.
  static constexpr double kReferenceSize = 256.0;

  // A font request resolved: the pango font at the reference size and how it is scaled.
  struct Font {
    const PangoFontDescription* description = nullptr;  // owned by the cache
    bool underline = false;
    bool strikeout = false;
    double scale = 1.0;   // device units per reference unit, across the text line
    double xScale = 1.0;  // stretch along the text line (the requested average width)
    TextMetrics metrics;  // in device units
  };

  struct LayoutDeleter {
    void operator()(PangoLayout* layout) const { g_object_unref(layout); }
  };
  using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

  CairoFonts();
  ~CairoFonts();
  CairoFonts(const CairoFonts&) = delete;
  CairoFonts& operator=(const CairoFonts&) = delete;

  Font Resolve(const LogFont& font);
  // One line of text at the reference size; text that is not UTF-8 has its bad bytes
  // replaced.
  LayoutPtr Layout(const Font& font, std::string_view text);
  // Advance width of a laid-out line in reference units.
  static double ReferenceWidth(PangoLayout* layout);
  // Baseline below the top of a laid-out line in reference units.
  static double ReferenceBaseline(PangoLayout* layout);

private:
  // Face, weight and slant at the reference size, with its metrics in reference units.
  struct Face {
    std::string name;
    int weight = 400;
    bool italic = false;
    PangoFontDescription* description = nullptr;
    double ascent = 0.0;
    double descent = 0.0;
    double lineGap = 0.0;
    double averageCharWidth = 0.0;
  };
  const Face& FaceFor(const LogFont& font);

  PangoContext* context_ = nullptr;
  std::vector<Face> faces_;
};
