/*
 * Turns device-context font requests into pango fonts at one reference size and lays out lines of
 * text once, keeping them for later paints. FaceFor finds or makes a face (family, weight, slant)
 * with its metrics, and Resolve scales that face's metrics to the requested height and width.
 * Layout looks a line up by font and text: a hit moves it to the front of the recency list, and a
 * miss lays it out and keeps it, unless the cache is full. Lines refer to face descriptions, so
 * dropping the faces also drops every line.
 */
#include "cairo/CairoFonts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Cell height of a request without one, as a device context chooses for height 0.
constexpr int kDefaultCellHeight = 16;
// Faces kept; a document uses a handful.
constexpr std::size_t kMaxFaces = 64;
// Longest text laid out, in bytes; a longer one is cut (pango counts in int).
constexpr std::size_t kMaxTextBytes = 1 << 20;

// Clamping to ±kDeviceLimit before rounding keeps a huge scale from overflowing lround's int
// result.
int RoundToInt(double v) { return static_cast<int>(std::lround(std::clamp(v, -1.0 * kDeviceLimit, 1.0 * kDeviceLimit))); }

}  // namespace

CairoFonts::CairoFonts() : CairoFonts(LineLimits{}) {}

CairoFonts::CairoFonts(LineLimits limits) : limits_(limits) {
  // The limits are repaired so that at least one line can be kept and the minimum never exceeds
  // the maximum.
  limits_.max = std::max<std::size_t>(limits_.max, 1);
  limits_.min = std::min(limits_.min, limits_.max);
  context_ = pango_font_map_create_context(pango_cairo_font_map_get_default());
  // Unhinted outlines at positions that are not rounded: a text scales linearly, so the
  // reference layout holds at every size and under every transformation.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context_, options);
  cairo_font_options_destroy(options);
  // Glyph positions stay fractional, so a layout scaled by any factor keeps its letters where the
  // reference layout put them.
  pango_context_set_round_glyph_positions(context_, FALSE);
  // The average character width is taken over a sample text of the language; one fixed
  // language keeps it from following the environment.
  pango_context_set_language(context_, pango_language_from_string("en"));
}

CairoFonts::~CairoFonts() {
  ForgetAllLines();
  for (Face& face : faces_) pango_font_description_free(face.description);
  g_object_unref(context_);
}

const CairoFonts::Face& CairoFonts::FaceFor(const LogFont& font) {
  // An empty face name means "Sans", and weight 0 means 400; any other weight is clamped to
  // 100–1000, so 50 asks for 100.
  const std::string name = font.faceName.empty() ? "Sans" : font.faceName;
  const int weight = font.weight == 0 ? 400 : std::clamp(font.weight, 100, 1000);
  for (const Face& face : faces_)
    if (face.name == name && face.weight == weight && face.italic == font.italic) return face;
  // With 64 faces held, all of them are freed and the list starts again. Lines go first: their
  // keys hold description addresses that a new face could reuse, and their layouts use those
  // descriptions.
  if (faces_.size() >= kMaxFaces) {
    ForgetAllLines();  // their fonts go
    for (Face& face : faces_) pango_font_description_free(face.description);
    faces_.clear();
  }

  Face face;
  face.name = name;
  face.weight = weight;
  face.italic = font.italic;
  face.description = pango_font_description_new();
  pango_font_description_set_family(face.description, name.c_str());
  pango_font_description_set_weight(face.description, static_cast<PangoWeight>(weight));
  pango_font_description_set_style(face.description, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  // Each face is set at the reference em, 256 device units, given in pango units.
  pango_font_description_set_absolute_size(face.description, kReferenceSize * PANGO_SCALE);

  // Proportions of a common sans face for a system without any font.
  face.ascent = 0.905 * kReferenceSize;
  face.descent = 0.212 * kReferenceSize;
  face.averageCharWidth = 0.45 * kReferenceSize;
  if (PangoFont* loaded = pango_context_load_font(context_, face.description)) {
    PangoFontMetrics* m = pango_font_get_metrics(loaded, pango_context_get_language(context_));
    const double ascent = static_cast<double>(pango_font_metrics_get_ascent(m)) / PANGO_SCALE;
    const double descent = static_cast<double>(pango_font_metrics_get_descent(m)) / PANGO_SCALE;
    // When pango reports no height, the fallback proportions above stay. The line gap is pango's
    // height minus the cell, never below 0.
    if (ascent + descent > 0.0) {
      face.ascent = ascent;
      face.descent = descent;
      face.lineGap = std::max(0.0, static_cast<double>(pango_font_metrics_get_height(m)) / PANGO_SCALE - ascent - descent);
    }
    const double average = static_cast<double>(pango_font_metrics_get_approximate_char_width(m)) / PANGO_SCALE;
    if (average > 0.0) face.averageCharWidth = average;
    pango_font_metrics_unref(m);
    g_object_unref(loaded);
  }
  // The returned reference lives only until the next push_back; Resolve copies what it needs at
  // once.
  faces_.push_back(face);
  return faces_.back();
}

CairoFonts::Font CairoFonts::Resolve(const LogFont& request) {
  const Face& face = FaceFor(request);
  Font font;
  font.description = face.description;
  font.underline = request.underline;
  font.strikeout = request.strikeout;

  // The em in device units: from the cell height, or the character height itself.
  const double cellPerEm = (face.ascent + face.descent) / kReferenceSize;
  const int cell = request.height == 0 ? kDefaultCellHeight : request.height;
  const double em = std::min(cell > 0 ? cell / cellPerEm : -static_cast<double>(cell), 1.0 * kDeviceLimit);
  font.scale = em / kReferenceSize;
  // A requested average width stretches the letters along the line.
  const double naturalWidth = face.averageCharWidth * font.scale;
  const double width = std::min(std::fabs(static_cast<double>(request.width)), 1.0 * kDeviceLimit);
  // The sign of the width is ignored. Width 0 keeps the natural width; otherwise, at em 12 the
  // natural width is 5.4, so width 8 gives xScale ≈ 1.48.
  font.xScale = width > 0.0 && naturalWidth > 0.0 ? width / naturalWidth : 1.0;

  TextMetrics& m = font.metrics;
  m.ascent = RoundToInt(face.ascent * font.scale);
  m.height = RoundToInt((face.ascent + face.descent) * font.scale);
  // Descent is taken as height minus ascent, so the rounded parts add up to the height. At em 12
  // with the fallback proportions: height 13, ascent 11, descent 2, internal leading 1.
  m.descent = m.height - m.ascent;
  m.internalLeading = std::max(0, m.height - RoundToInt(em));
  m.externalLeading = RoundToInt(face.lineGap * font.scale);
  m.averageCharWidth = RoundToInt(naturalWidth * font.xScale);
  return font;
}

CairoFonts& CairoFonts::OfThisThread() {
  // Built on first use, one instance per thread.
  thread_local CairoFonts fonts;
  return fonts;
}

const CairoFonts::Line& CairoFonts::Layout(const Font& font, std::string_view text) {
  // The text ends at its first NUL byte and at 1 MiB.
  text = text.substr(0, std::min(text.find('\0'), kMaxTextBytes));
  // The key is the description pointer's bytes, then a flag byte (1 underline, 2 strikeout), then
  // the text. The same text in another font or style is therefore another line.
  std::string key(sizeof font.description + 1, '\0');
  std::memcpy(key.data(), &font.description, sizeof font.description);
  key[sizeof font.description] = static_cast<char>((font.underline ? 1 : 0) | (font.strikeout ? 2 : 0));
  key += text;
  // Every request counts, hits included; this count is the clock that gives a line its age.
  ++layouts_;
  if (const auto it = index_.find(key); it != index_.end()) {
    // splice keeps the element and its iterator, so the index entry stays valid.
    lines_.splice(lines_.begin(), lines_, it->second);
    it->second->used = layouts_;
    return it->second->line;
  }
  // Old lines are dropped before a new one is counted against the maximum.
  ForgetStaleLines();
  // A full cache lays the line out into transient_, replacing the previous transient line.
  if (lines_.size() >= limits_.max) {
    transient_.layout = MakeLayout(font, text);
    transient_.width = ReferenceWidth(transient_.layout.get());
    transient_.baseline = ReferenceBaseline(transient_.layout.get());
    return transient_;
  }
  Kept kept;
  kept.line.layout = MakeLayout(font, text);
  kept.line.width = ReferenceWidth(kept.line.layout.get());
  kept.line.baseline = ReferenceBaseline(kept.line.layout.get());
  kept.key = std::move(key);
  kept.used = layouts_;
  lines_.push_front(std::move(kept));
  try {
    // The index's string_view points into the key held by the list node, which never moves. If
    // emplace throws, the node is removed so that the list and the index stay in step.
    index_.emplace(lines_.front().key, lines_.begin());
  } catch (...) {
    lines_.pop_front();
    throw;
  }
  return lines_.front().line;
}

void CairoFonts::ForgetStaleLines() {
  while (!lines_.empty()) {
    const Kept& oldest = lines_.back();
    // Example: with 4096 lines kept, the oldest is stale once more than 65536 requests have passed
    // since its last use. Eviction stops at the minimum count or at the first line that is not
    // stale.
    const bool stale = layouts_ - oldest.used > kStaleRounds * lines_.size();
    if (lines_.size() < limits_.min || !stale) return;
    index_.erase(oldest.key);
    lines_.pop_back();
  }
}

void CairoFonts::ForgetAllLines() {
  index_.clear();
  lines_.clear();
  // Resetting transient_ releases its layout as well.
  transient_ = Line();
}

CairoFonts::LayoutPtr CairoFonts::MakeLayout(const Font& font, std::string_view text) {
  LayoutPtr layout(pango_layout_new(context_));
  pango_layout_set_font_description(layout.get(), font.description);
  // One line: a line break shows as a mark, as on a device context.
  pango_layout_set_single_paragraph_mode(layout.get(), TRUE);
  if (font.underline || font.strikeout) {
    PangoAttrList* attributes = pango_attr_list_new();
    if (font.underline) pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (font.strikeout) pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
  }
  // Valid UTF-8 is passed with its length. Otherwise g_utf8_make_valid replaces the bad bytes, and
  // its NUL-terminated copy is passed with −1.
  if (g_utf8_validate_len(text.data(), text.size(), nullptr)) {
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
  } else {
    gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    pango_layout_set_text(layout.get(), valid, -1);
    g_free(valid);
  }
  return layout;
}

double CairoFonts::ReferenceWidth(PangoLayout* layout) {
  PangoRectangle logical;
  // Uses the width of the logical extents, converted from pango units to reference units.
  pango_layout_get_extents(layout, nullptr, &logical);
  return static_cast<double>(logical.width) / PANGO_SCALE;
}

double CairoFonts::ReferenceBaseline(PangoLayout* layout) {
  return static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
}
