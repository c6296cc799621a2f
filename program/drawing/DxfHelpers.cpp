/*
 * Converts colours to DXF colour numbers and back, converts line-type indices to DXF names and
 * back, and searches a DXF stream for tokens. Colours are looked up first in a table of the
 * numbers 1 to 9, then matched to the nearest entry of the full palette. Line-type names are tried
 * as exact names of the program before prefix groups. Every stream search rewinds first, so
 * searches can be made on one open stream in any order, as IsDxfFile does with its four.
 */
#include "drawing/DxfHelpers.h"

#include <array>
#include <limits>

namespace {

// DXF colour numbers 1 to 9 and their colours.
constexpr std::array<ColorRef, 9> kAciColours = {
    Rgb(255, 0, 0),   Rgb(255, 255, 0),   Rgb(0, 255, 0),     Rgb(0, 255, 255), Rgb(0, 0, 255),
    Rgb(255, 0, 255), Rgb(255, 255, 255), Rgb(120, 120, 120), Rgb(150, 150, 150)};

// The colours of the DXF colour numbers 0 to 255 as CAD programs show them (the standard
// palette, 0xRRGGBB; 0 is "by block", 7 the drawing colour, white or black by background).
constexpr std::array<int, 256> kAciPalette = {
    0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0xFFFFFF,
    0x808080, 0xC0C0C0, 0xFF0000, 0xFF7F7F, 0xA50000, 0xA55252, 0x7F0000, 0x7F3F3F,
    0x4C0000, 0x4C2626, 0x260000, 0x261313, 0xFF3F00, 0xFF9F7F, 0xA52900, 0xA56752,
    0x7F1F00, 0x7F4F3F, 0x4C1300, 0x4C2F26, 0x260900, 0x261713, 0xFF7F00, 0xFFBF7F,
    0xA55200, 0xA57C52, 0x7F3F00, 0x7F5F3F, 0x4C2600, 0x4C3926, 0x261300, 0x261C13,
    0xFFBF00, 0xFFDF7F, 0xA57C00, 0xA59152, 0x7F5F00, 0x7F6F3F, 0x4C3900, 0x4C4226,
    0x261C00, 0x262113, 0xFFFF00, 0xFFFF7F, 0xA5A500, 0xA5A552, 0x7F7F00, 0x7F7F3F,
    0x4C4C00, 0x4C4C26, 0x262600, 0x262613, 0xBFFF00, 0xDFFF7F, 0x7CA500, 0x91A552,
    0x5F7F00, 0x6F7F3F, 0x394C00, 0x424C26, 0x1C2600, 0x212613, 0x7FFF00, 0xBFFF7F,
    0x52A500, 0x7CA552, 0x3F7F00, 0x5F7F3F, 0x264C00, 0x394C26, 0x132600, 0x1C2613,
    0x3FFF00, 0x9FFF7F, 0x29A500, 0x67A552, 0x1F7F00, 0x4F7F3F, 0x134C00, 0x2F4C26,
    0x092600, 0x172613, 0x00FF00, 0x7FFF7F, 0x00A500, 0x52A552, 0x007F00, 0x3F7F3F,
    0x004C00, 0x264C26, 0x002600, 0x132613, 0x00FF3F, 0x7FFF9F, 0x00A529, 0x52A567,
    0x007F1F, 0x3F7F4F, 0x004C13, 0x264C2F, 0x002609, 0x135817, 0x00FF7F, 0x7FFFBF,
    0x00A552, 0x52A57C, 0x007F3F, 0x3F7F5F, 0x004C26, 0x264C39, 0x002613, 0x13581C,
    0x00FFBF, 0x7FFFDF, 0x00A57C, 0x52A591, 0x007F5F, 0x3F7F6F, 0x004C39, 0x264C42,
    0x00261C, 0x135858, 0x00FFFF, 0x7FFFFF, 0x00A5A5, 0x52A5A5, 0x007F7F, 0x3F7F7F,
    0x004C4C, 0x264C4C, 0x002626, 0x135858, 0x00BFFF, 0x7FDFFF, 0x007CA5, 0x5291A5,
    0x005F7F, 0x3F6F7F, 0x00394C, 0x26427E, 0x001C26, 0x135858, 0x007FFF, 0x7FBFFF,
    0x0052A5, 0x527CA5, 0x003F7F, 0x3F5F7F, 0x00264C, 0x26397E, 0x001326, 0x131C58,
    0x003FFF, 0x7F9FFF, 0x0029A5, 0x5267A5, 0x001F7F, 0x3F4F7F, 0x00134C, 0x262F7E,
    0x000926, 0x131758, 0x0000FF, 0x7F7FFF, 0x0000A5, 0x5252A5, 0x00007F, 0x3F3F7F,
    0x00004C, 0x26267E, 0x000026, 0x131358, 0x3F00FF, 0x9F7FFF, 0x2900A5, 0x6752A5,
    0x1F007F, 0x4F3F7F, 0x13004C, 0x2F267E, 0x090026, 0x171358, 0x7F00FF, 0xBF7FFF,
    0x5200A5, 0x7C52A5, 0x3F007F, 0x5F3F7F, 0x26004C, 0x39267E, 0x130026, 0x1C1358,
    0xBF00FF, 0xDF7FFF, 0x7C00A5, 0x9152A5, 0x5F007F, 0x6F3F7F, 0x39004C, 0x42264C,
    0x1C0026, 0x581358, 0xFF00FF, 0xFF7FFF, 0xA500A5, 0xA552A5, 0x7F007F, 0x7F3F7F,
    0x4C004C, 0x4C264C, 0x260026, 0x581358, 0xFF00BF, 0xFF7FDF, 0xA5007C, 0xA55291,
    0x7F005F, 0x7F3F6F, 0x4C0039, 0x4C2642, 0x26001C, 0x581358, 0xFF007F, 0xFF7FBF,
    0xA50052, 0xA5527C, 0x7F003F, 0x7F3F5F, 0x4C0026, 0x4C2639, 0x260013, 0x58131C,
    0xFF003F, 0xFF7F9F, 0xA50029, 0xA55267, 0x7F001F, 0x7F3F4F, 0x4C0013, 0x4C262F,
    0x260009, 0x581317, 0x000000, 0x656565, 0x666666, 0x999999, 0xCCCCCC, 0xFFFFFF};

// Indexed by line type 0 to 4: LineTypeToDxfName and LineTypeNameToIndex both rely on this order.
constexpr const char* kDxfLineTypeNames[] = {"CONTINUOUS", "DASH", "DOT", "DASHDOT", "DASHDOTDOT"};

// A line-type index and the name beginnings that map to it.
struct NameGroup {
  int index;
  std::initializer_list<std::string_view> prefixes;
};

// Names of other programs, matched by their beginning, group by group; the first decides.
const NameGroup kNameGroups[] = {
    {1, {"DASHED", "HIDDEN", "VERDECKT", "STRICHLINIE", "ACAD_ISO02", "ACAD_ISO03"}},
    {2, {"DOT", "PUNKT", "ACAD_ISO07"}},
    {3, {"DASHDOT", "CENTER", "MITTE", "STRICHPUNKT", "ACAD_ISO04", "ACAD_ISO08", "ACAD_ISO10"}},
    {4, {"DIVIDE", "PHANTOM", "BORDER", "RAND", "GETRENNT", "ACAD_ISO05", "ACAD_ISO06", "ACAD_ISO09",
         "ACAD_ISO11", "ACAD_ISO12", "ACAD_ISO13", "ACAD_ISO14", "ACAD_ISO15"}},
};

// Only a to z change; every other byte stays as it is, so letter case is ignored for ASCII letters
// alone.
std::string ToUpperAscii(std::string_view s) {
  std::string u(s);
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}

// A search that reached the end left failbit set; without clear the seek and every later read
// would fail.
void Rewind(std::ifstream& in) {
  in.clear();
  in.seekg(0);
}

}  // namespace

int RgbToAci(ColorRef colour) {
  if (colour == kByLayer) return 256;
  for (std::size_t i = 0; i < kAciColours.size(); ++i)
    if (kAciColours[i] == colour) return static_cast<int>(i) + 1;
  // Black is drawn as the screen draws it on its background: colour 7.
  if (colour == Rgb(0, 0, 0)) return 7;
  // Any other colour: the palette's nearest (squared distance in red, green and blue; the
  // lower number of equally near ones), never 7, which is black or white by background.
  int best = 1;
  // Starting at the largest int makes colour 1 the first best; only a strictly smaller distance
  // replaces it.
  int bestDistance = std::numeric_limits<int>::max();
  // 0 and 256 are by block and by layer, not colours, so only 1 to 255 are candidates.
  for (int aci = 1; aci <= 255; ++aci) {
    if (aci == 7) continue;
    // Entries are 0xRRGGBB. For Rgb(200, 0, 0) against 0xFF0000: dr = −55, dg = db = 0, distance
    // 3025.
    const int p = kAciPalette[static_cast<std::size_t>(aci)];
    const int dr = RedOf(colour) - (p >> 16), dg = GreenOf(colour) - ((p >> 8) & 0xFF), db = BlueOf(colour) - (p & 0xFF);
    const int distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = aci;
    }
  }
  return best;
}

ColorRef AciToRgb(int aci) {
  // These come from the table RgbToAci searches first, so they round-trip: 3 gives Rgb(0, 255, 0),
  // and RgbToAci gives back 3.
  if (aci >= 1 && aci <= 9) return kAciColours[aci - 1];
  if (aci == 0 || aci == 256) return kByLayer;
  // Any other number, 10 to 255 or out of range, comes back as a ColorRef of the same numeric
  // value.
  return aci;
}

int AciToSlot(int aci) {
  // For example, 7 gives slot 1, 4 gives slot 4, and 0 or 256 give −1.
  if (aci == 1 || (aci >= 6 && aci <= 9)) return 1;
  if (aci >= 2 && aci <= 5) return aci;
  return -1;
}

const char* LineTypeToDxfName(int lineType) {
  // Checked before the range test, so by layer does not fall through to CONTINUOUS.
  if (lineType == -1) return "BYLAYER";
  if (lineType >= 0 && lineType <= 4) return kDxfLineTypeNames[lineType];
  return "CONTINUOUS";
}

int LineTypeNameToIndex(std::string_view name) {
  // Upper-casing once lets both loops compare regardless of case: "acad_iso02w100" becomes
  // "ACAD_ISO02W100", which starts with ACAD_ISO02 and gives 1.
  const std::string upper = ToUpperAscii(name);
  // The program's own names first: DASH and DASHDOTDOT are not found by the prefixes below
  // (DASH is shorter than DASHED, DASHDOTDOT begins with DASHDOT).
  for (int i = 0; i < 5; ++i)
    if (upper == kDxfLineTypeNames[i]) return i;
  // Groups are tried in order and the first matching prefix wins: "CENTER2" gives 3.
  for (const NameGroup& group : kNameGroups)
    for (std::string_view prefix : group.prefixes)
      if (std::string_view(upper).starts_with(prefix)) return group.index;
  return -1;
}

bool DxfFindToken(std::ifstream& in, std::string_view key) {
  // A closed stream counts as not found and is not rewound.
  if (!in.is_open()) return false;
  Rewind(in);
  std::string token;
  // Tokens are split at whitespace, so a key holding a blank never matches.
  while (in >> token)
    if (key.empty() || token == key) return true;  // an empty key: the first token
  return false;
}

bool DxfSeekKey(std::ifstream& in, std::string_view key, int n) {
  if (!in.is_open()) return false;
  Rewind(in);
  std::string token;
  while (in >> token) {
    // Unlike DxfFindToken, this search stops at the EOF marker, so a key after it is not found.
    if (token == "EOF") return false;
    if (token == key) {
      // This discards the rest of the key's own line, so n counts whole lines: with n = 1 the
      // stream stands at the start of the second line after the key.
      in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
      // Stops early once the stream fails at its end; the key was found, so the result is still
      // true.
      for (int i = 0; i < n && in; ++i) in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
      return true;
    }
  }
  return false;
}

bool IsDxfFile(std::ifstream& in) {
  // Each search rewinds, so the four tokens may stand in any order. The stream is left where the
  // last search stopped.
  for (std::string_view key : {"HEADER", "TABLES", "ENTITIES", "EOF"})
    if (!DxfFindToken(in, key)) return false;
  return true;
}
