#include "drawing/DxfHelpers.h"

#include <array>
#include <limits>

namespace {

// DXF colour numbers 1 to 9 and their colours.
constexpr std::array<ColorRef, 9> kAciColours = {
    Rgb(255, 0, 0),   Rgb(255, 255, 0),   Rgb(0, 255, 0),     Rgb(0, 255, 255), Rgb(0, 0, 255),
    Rgb(255, 0, 255), Rgb(255, 255, 255), Rgb(120, 120, 120), Rgb(150, 150, 150)};

constexpr const char* kDxfLineTypeNames[] = {"CONTINUOUS", "DASH", "DOT", "DASHDOT", "DASHDOTDOT"};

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

std::string ToUpperAscii(std::string_view s) {
  std::string u(s);
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}

void Rewind(std::ifstream& in) {
  in.clear();
  in.seekg(0);
}

}  // namespace

int RgbToAci(ColorRef colour) {
  if (colour == kByLayer) return 256;
  for (std::size_t i = 0; i < kAciColours.size(); ++i)
    if (kAciColours[i] == colour) return static_cast<int>(i) + 1;
  return 7;
}

ColorRef AciToRgb(int aci) {
  if (aci >= 1 && aci <= 9) return kAciColours[aci - 1];
  if (aci == 0 || aci == 256) return kByLayer;
  return aci;
}

int AciToSlot(int aci) {
  if (aci == 1 || (aci >= 6 && aci <= 9)) return 1;
  if (aci >= 2 && aci <= 5) return aci;
  return -1;
}

const char* LineTypeToDxfName(int lineType) {
  if (lineType == -1) return "BYLAYER";
  if (lineType >= 0 && lineType <= 4) return kDxfLineTypeNames[lineType];
  return "CONTINUOUS";
}

int LineTypeNameToIndex(std::string_view name) {
  const std::string upper = ToUpperAscii(name);
  // The program's own names first: DASH and DASHDOTDOT are not found by the prefixes below
  // (DASH is shorter than DASHED, DASHDOTDOT begins with DASHDOT).
  for (int i = 0; i < 5; ++i)
    if (upper == kDxfLineTypeNames[i]) return i;
  for (const NameGroup& group : kNameGroups)
    for (std::string_view prefix : group.prefixes)
      if (std::string_view(upper).starts_with(prefix)) return group.index;
  return -1;
}

bool DxfFindToken(std::ifstream& in, std::string_view key) {
  if (!in.is_open()) return false;
  Rewind(in);
  std::string token;
  while (in >> token)
    if (key.empty() || token == key) return true;  // an empty key: the first token
  return false;
}

bool DxfSeekKey(std::ifstream& in, std::string_view key, int n) {
  if (!in.is_open()) return false;
  Rewind(in);
  std::string token;
  while (in >> token) {
    if (token == "EOF") return false;
    if (token == key) {
      in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
      for (int i = 0; i < n && in; ++i) in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
      return true;
    }
  }
  return false;
}

bool IsDxfFile(std::ifstream& in) {
  for (std::string_view key : {"HEADER", "TABLES", "ENTITIES", "EOF"})
    if (!DxfFindToken(in, key)) return false;
  return true;
}
