#pragma once
// The frame of the document file that writer and reader share: the two header lines, the
// section names and the key lines under each name. Key lines are labels only: the reader
// skips as many lines as a section has.
#include <array>
#include <string>
#include <vector>

namespace docfile {

inline constexpr const char* kHeaderLine = "Document file of MONTAK Design";
inline constexpr int kRuleLength = 71;  // the second header line: hyphens
// Fourth word of the header line in the files this program reads.
inline constexpr std::array<const char*, 3> kProductWords = {"MONTAK", "Korvendal", "Pellamorint"};

enum Section {
  kVersion,
  kDoc,
  kGrid,
  kViews,
  kLayers,
  kTextStyles,
  kRcss,
  kPoints,
  kLines,
  kPolyLines,
  kLinearDimensions,
  kText,
  kArcs,
  kPageSettings,
  kJointSystems,
  kShearFunction,
  kSelMontak,
  kJointElements,
  kJointShearFunctions,
  kQsrs,
  kProtocol,
  kSectionCount
};

struct SectionFrame {
  const char* name;
  std::vector<std::string> keyLines;
};

// Name and key lines of every section, by Section.
const std::array<SectionFrame, kSectionCount>& Frames();
inline const SectionFrame& FrameOf(Section s) { return Frames()[static_cast<std::size_t>(s)]; }

}  // namespace docfile
