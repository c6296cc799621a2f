#pragma once
// The fonts of a cairo device. Every text is laid out by pango at one reference size and
// scaled to the size asked for, with hinting off: metrics, extents and drawn letters then
// agree with each other, at any size and on every surface (window, page, PDF, image).
// The sizes follow the device-context font request: a positive height is the character
// cell (ascent + descent), a negative one the character height (the em), a width the
// average character width.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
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

  // One line of text laid out at the reference size, with its advance width and its
  // baseline below its top in reference units.
  struct Line {
    LayoutPtr layout;
    double width = 0.0;
    double baseline = 0.0;
  };

  // How many laid-out lines are kept (see Kept lines below): at least min while they are
  // asked for, never more than max.
  struct LineLimits {
    std::size_t min = std::size_t{1} << 12;
    std::size_t max = std::size_t{1} << 17;
  };

  CairoFonts();
  explicit CairoFonts(LineLimits limits);
  ~CairoFonts();
  CairoFonts(const CairoFonts&) = delete;
  CairoFonts& operator=(const CairoFonts&) = delete;

  // The fonts every device of this thread shares, so that the lines laid out for one paint
  // serve the next (pango's fonts belong to a thread).
  static CairoFonts& OfThisThread();

  Font Resolve(const LogFont& font);
  // The line of text in the font; text that is not UTF-8 has its bad bytes replaced. A line
  // is laid out once and kept while it is still asked for (see Kept lines) and its font stays;
  // the reference is valid until the next Resolve or Layout.
  const Line& Layout(const Font& font, std::string_view text);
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
  LayoutPtr MakeLayout(const Font& font, std::string_view text);

  // Kept lines. Every paint asks for the lines of all the texts it draws, so a line that has
  // not been asked for during many times as many layouts as lines are kept (kStaleRounds) is
  // no longer drawn: the least recently used line goes when it is that old and the minimum
  // or more are kept. When the maximum are kept and none of them is that old, a new line is
  // laid out for its one use and not kept (Line transient_): a drawing of more texts than
  // that keeps the lines of as many of its texts as the cache holds, and a repaint lays out
  // only the others, instead of every text as a least-recently-used cache would (each paint
  // pushing out the lines the next one asks for first). The cost of a repaint thus grows
  // with the texts without a step at any count.
  static constexpr std::uint64_t kStaleRounds = 16;

  struct Kept {
    std::string key;  // font description, underline, strikeout and text
    Line line;
    std::uint64_t used = 0;  // layouts asked for before its last use
  };
  void ForgetStaleLines();
  void ForgetAllLines();

  LineLimits limits_;
  PangoContext* context_ = nullptr;
  std::vector<Face> faces_;
  // The lines, the most recently used first, and by key.
  std::list<Kept> lines_;
  std::unordered_map<std::string_view, std::list<Kept>::iterator> index_;
  std::uint64_t layouts_ = 0;  // layouts asked for so far
  Line transient_;             // the last line not kept
};
