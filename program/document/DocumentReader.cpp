// The document file reader.
//
// Sections are found in file order. The reader walks the lines from the top; a line that
// holds nothing but a section name (or "EOF", which ends the walk) opens that section, whose
// key lines are skipped and whose data are parsed; the walk goes on after the data the
// section consumed. So a user text, a dimension text or a project text that reads
// "[CJOINTSYSTEMS]" or "EOF" on its own line is consumed as the data of its section and never
// taken for a name. A section whose data do not parse whole is damaged: the walk goes on
// from the line after its name, so that a section its parse ran into is still found, and it
// costs at most itself. Each section is read once (the first of repeated names counts); the
// version comes first, because the records of every section depend on it.
//
// What the sections hold is collected first and put into the document afterwards in the
// order the document needs (layers and styles, the drawing objects, the joints, their
// elements and the design), whatever order the file has.
//
// What a file lost is named: a section whose data do not parse whole, a section that a file
// of its version always holds and that is not there, and the section a file cut short ends
// in. The writer ends every section with at least one empty line and the file with two: a
// text whose last section runs into the end of the text without one was cut there.
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "app/MONTAK.h"
#include "base/Messages.h"
#include "base/NumberFormat.h"
#include "base/TextFile.h"
#include "document/DocumentFormat.h"
#include "document/JointShearLines.h"
#include "document/MONTAKDoc.h"
#include "drawing/DrawArc.h"
#include "drawing/DrawLine.h"
#include "drawing/DrawLinearDimension.h"
#include "drawing/DrawPoint.h"
#include "drawing/DrawPolyLine.h"
#include "drawing/DrawUserTxt.h"
#include "jointdrawing/DrawCJoint.h"
#include "model/DesignContext.h"
#include "model/JointRecord.h"
#include "model/JointSystems.h"
#include "model/ProjectDesign.h"
#include "model/QSROptions.h"
#include "inputrules/SystemPageRules.h"

using docfile::Section;

namespace {

bool English() { return theApp().GuiLanguage == kLanguageEnglish; }

// Versions of the document file from which on a value or section is there (strictly newer
// files hold it).
constexpr double kPlusTextFrom = 2021.0111;        // PlusTxtHeight, PlusTxtColor
constexpr double kDesignOneElementFrom = 1.0901;   // SelMONTAK(Sys)
constexpr double kDesignAllElementsFrom = 1.0921;  // OnlyOne
constexpr double kShearFunctionFrom = 2020.0061;   // [SHEARFUNCTION]
constexpr double kQsrsFrom = 2020.0091;            // [QSRS]
constexpr double kJointShearForceFrom = 2020.0131;  // vz of the joint record

// Language texts: the headings of the read's message, and its words.
constexpr unsigned kShearForceFollowedLineText = 17;  // a joint's vEd became its line's largest value
constexpr unsigned kLineScaledToShearForceText = 20;  // a joint's line was scaled to its vEd
constexpr unsigned kReinforcingSteelText = 65;
constexpr unsigned kConcreteText = 66;
constexpr unsigned kValuesHeldText = 436;             // values brought within the pages' limits
constexpr unsigned kNotInMaterialFileText = 437;
constexpr unsigned kBecameText = 438;
constexpr unsigned kNotTheProjectsDrawingText = 439;  // a print run printed nothing
constexpr unsigned kDamagedPartsText = 440;
constexpr unsigned kSaveAsksText = 441;                // a damaged file opened
constexpr unsigned kNothingPrintedText = 442;

// The section a line names when it holds nothing but a section name.
std::optional<Section> SectionOfLine(std::string_view line) {
  for (int s = 0; s < docfile::kSectionCount; ++s)
    if (IsSectionLine(line, docfile::Frames()[static_cast<std::size_t>(s)].name, SectionLine::kWholeLine))
      return static_cast<Section>(s);
  return std::nullopt;
}

bool IsEndLine(std::string_view line) { return IsSectionLine(line, "EOF", SectionLine::kWholeLine); }

// Whether the rest of a text is the start of a section's name, cut off before its line ended:
// where a file that was cut stops on a name line.
bool IsCutSectionName(std::string_view rest) {
  if (rest.empty() || rest.front() != '[' || rest.find('\n') != std::string_view::npos) return false;
  for (const docfile::SectionFrame& frame : docfile::Frames())
    if (std::string_view(frame.name).starts_with(rest)) return true;
  return false;
}

// The fourth word of the text (words as TextStream reads them), or empty.
std::string_view FourthWord(std::string_view text) {
  constexpr std::string_view kWhite = " \t\r\n\v\f";
  std::string_view word;
  for (int i = 0; i < 4; ++i) {
    const std::size_t start = text.find_first_not_of(kWhite);
    if (start == std::string_view::npos) return {};
    text.remove_prefix(start);
    word = text.substr(0, text.find_first_of(kWhite));
    text.remove_prefix(word.size());
  }
  return word;
}

bool IsProductWord(std::string_view word) {
  for (const char* w : docfile::kProductWords)
    if (word == w) return true;
  return false;
}

// The stream after the rest of the current line, when it stands inside one.
void ToNextLine(TextStream& in, const std::string& text) {
  const std::size_t pos = in.Position();
  if (pos > 0 && pos < text.size() && text[pos - 1] != '\n') in.SkipLine();
}

// A count of records: a negative one is none. False when the word is not a whole number.
bool ReadCount(TextStream& in, long long& count) {
  if (!in.Integer(count)) return false;
  if (count < 0) count = 0;
  return true;
}

// The drawing-object sections, their classes and tags.
struct EntityKind {
  Section section;
  const char* tag;
  const char* otherTag;  // a second tag the section takes, or null
  std::unique_ptr<DrawObj> (*make)();
};
template <class T>
std::unique_ptr<DrawObj> Make() {
  return std::make_unique<T>();
}
constexpr std::array<EntityKind, 6> kEntityKinds = {{
    {docfile::kPoints, "DrawPoint", nullptr, &Make<DrawPoint>},
    {docfile::kLines, "DrawLine", nullptr, &Make<DrawLine>},
    {docfile::kPolyLines, "DrawPolyLine", nullptr, &Make<DrawPolyLine>},
    {docfile::kLinearDimensions, "DrawLinDim", nullptr, &Make<DrawLinearDimension>},
    // Every text of the section is a user text (a "DrawTxt" tag too), so that it is kept.
    {docfile::kText, "DrawUserTxt", "DrawTxt", &Make<DrawUserTxt>},
    {docfile::kArcs, "DrawArc", nullptr, &Make<DrawArc>},
}};

}  // namespace

// Reads one file's text into a freshly constructed document.
class DocumentReader {
public:
  // The reader reads the text in place.
  DocumentReader(CMONTAKDoc& doc, std::string text) : doc_(doc) { in_.OpenText(std::move(text)); }

  // The file version: that of the chosen [VERSION] section; false when the file has none.
  bool FindVersion(double& version);
  // Walks the file and collects every section.
  void Collect();
  // Puts what was collected into the document.
  void Apply();
  // Names of the damaged sections (cut, missing or not read whole), ", " between them;
  // empty when none.
  std::string DamagedSections() const;
  // Whether the text holds more after its last section (whole) than the empty lines the
  // writer ends it with and an "EOF" line: text that nothing reads.
  bool HoldsMoreThanRead() const;

private:
  // Parses the data of the section; the stream stands after its key lines. False when they
  // do not parse whole (what was read up to there is kept as the section says).
  bool Parse(Section s);
  bool ParseDoc();
  bool ParseViews();
  template <class T>
  bool ParseRecords(std::vector<T>& records);
  bool ParseEntities(const EntityKind& kind);
  bool ParseJointSystems();
  bool ParseJointElements();
  bool ParseJointShearFunctions();
  bool ParseQsrs();
  // The next line as a stream of its own when it is a record line (not a section name, not
  // "EOF", not the end of the file); the main stream then stands after it.
  bool NextRecordLine(TextStream& line);
  void Damaged(Section s) { damaged_[static_cast<std::size_t>(s)] = true; }
  // After the walk: the sections a file of its version holds and this one lacks, and the
  // section the text ends in when it was cut.
  void NameWhatWasLost();
  bool Found(Section s) const { return found_[static_cast<std::size_t>(s)]; }
  // The system of a number the file stores (none for a number of no system), and its place
  // in the reader's arrays.
  static std::optional<JointSystem> SystemOfFileNumber(long long number) {
    return FindJointSystem(SystemFileKey().SystemCodeOfFileNumber(number));
  }
  static std::size_t SlotOf(const JointSystem& system) {
    return static_cast<std::size_t>(SystemFileKey().FileNumberOf(system.code) - 1);
  }

  CMONTAKDoc& doc_;
  TextStream in_;
  const std::string& text_ = in_.Text();
  double version_ = 1.0;
  std::size_t versionLine_ = 0;  // start of the [VERSION] line that counts
  std::size_t sectionLine_ = 0;  // start of the name line of the section being parsed
  std::array<bool, docfile::kSectionCount> found_{};
  // The section whose name line stands last in the text, and where its data ended.
  std::optional<Section> lastSection_;
  std::size_t lastSectionStart_ = 0;
  std::size_t lastSectionEnd_ = 0;
  std::array<bool, docfile::kSectionCount> damaged_{};

  // What the sections hold.
  bool docRead_ = false;
  Pt lower_, upper_;
  DrawObj attributes_;
  double plusHeight_ = 0.0;
  int plusColor_ = 0;
  std::string rcsName_;
  ImportView view_;
  std::vector<Layer> layers_;
  std::vector<TextStyle> textStyles_;
  std::vector<RCS> rcss_;
  std::array<std::vector<std::unique_ptr<DrawObj>>, kEntityKinds.size()> entities_;
  std::optional<PageLayout> layout_;
  bool jointHeadRead_ = false;
  std::string concrete_, steel_;
  int selJoint_ = 0;           // the selected system's position in the file's head
  long long jointCount_ = 0;   // the head's count of joints
  bool designOne_ = true;
  bool designAll_ = false;
  std::array<std::unique_ptr<CJoint>, kSystemCount> joints_;  // by system, in row order (SlotOf)
  std::optional<Function> shearFunction_;
  std::optional<Montak> selectedElement_;
  std::array<std::optional<Montak>, kSystemCount> elements_;  // by system, in row order (SlotOf)
  std::array<std::optional<Function>, kSystemCount> jointLines_;  // the same
  std::optional<QSROptions> qsr_;
  double seldA_ = 0.0;
  std::optional<Protocol> report_;
};

bool DocumentReader::FindVersion(double& version) {
  // The [VERSION] line followed by its key line counts; a section name in a text line is
  // never followed by it. Otherwise the first [VERSION] line.
  std::optional<std::size_t> first, keyed;
  in_.Rewind();
  while (!in_.Eof() && !keyed) {
    const std::size_t start = in_.Position();
    const std::string line = in_.ReadLine();
    if (IsEndLine(line)) break;
    if (!IsSectionLine(line, docfile::FrameOf(docfile::kVersion).name, SectionLine::kWholeLine)) continue;
    if (!first) first = start;
    const std::size_t next = in_.Position();
    if (IsSectionLine(in_.ReadLine(), docfile::FrameOf(docfile::kVersion).keyLines[0], SectionLine::kWholeLine))
      keyed = start;
    in_.Seek(next);
  }
  if (!first) return false;
  versionLine_ = keyed ? *keyed : *first;
  in_.Seek(versionLine_);
  in_.SkipLine();  // the name
  in_.SkipLine();  // the key line
  double v = 1.0;
  if (in_.Number(v)) {
    version_ = v;
  } else {
    in_.Clear();
    Damaged(docfile::kVersion);  // read as the oldest version
  }
  version = version_;
  return true;
}

void DocumentReader::Collect() {
  in_.Clear();
  in_.Rewind();
  while (!in_.Eof()) {
    const std::size_t start = in_.Position();
    const std::string line = in_.ReadLine();
    if (IsEndLine(line)) break;
    const std::optional<Section> s = SectionOfLine(line);
    if (!s || Found(*s)) continue;  // a repeated section: the first one counts
    if (*s == docfile::kVersion && start != versionLine_) continue;
    found_[static_cast<std::size_t>(*s)] = true;
    sectionLine_ = start;
    const std::size_t afterName = in_.Position();
    for (std::size_t k = 0; k < docfile::FrameOf(*s).keyLines.size() && !in_.Eof(); ++k) in_.SkipLine();
    const bool whole = Parse(*s);
    if (whole && !in_.Failed()) {
      ToNextLine(in_, text_);
    } else {
      Damaged(*s);
      in_.Clear();
      in_.Seek(afterName);  // the lines of a damaged section are looked at again
    }
    if (!lastSection_ || start >= lastSectionStart_) {
      lastSection_ = *s;
      lastSectionStart_ = start;
      lastSectionEnd_ = whole ? in_.Position() : afterName;
    }
  }
  NameWhatWasLost();
}

namespace {

// Whether the text holds an empty line from pos on (pos at a line's start, or inside one).
bool HasEmptyLineFrom(const std::string& text, std::size_t pos) {
  bool lineStart = pos == 0 || (pos <= text.size() && text[pos - 1] == '\n');
  for (std::size_t i = pos; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\n') {
      if (lineStart) return true;
      lineStart = true;
    } else if (c != '\r') {
      lineStart = false;
    }
  }
  return false;
}

}  // namespace

bool DocumentReader::HoldsMoreThanRead() const {
  if (!lastSection_ || damaged_[static_cast<std::size_t>(*lastSection_)]) return false;
  // Only the end after the last section is looked at: a few bytes in a file as written.
  std::size_t at = lastSectionEnd_;
  const auto skipBlank = [&] {
    while (at < text_.size() && (text_[at] == '\r' || text_[at] == '\n' || text_[at] == ' ' || text_[at] == '\t')) ++at;
  };
  skipBlank();
  const std::size_t lineEnd = std::min(text_.find('\n', at), text_.size());
  if (at < text_.size() && IsEndLine(std::string_view(text_).substr(at, lineEnd - at))) {
    at = lineEnd;
    skipBlank();
  }
  return at < text_.size() && !IsCutSectionName(std::string_view(text_).substr(at));
}

void DocumentReader::NameWhatWasLost() {
  using namespace docfile;
  // The last section runs into the text's end when no empty line follows its data, as the
  // writer puts after every section: the text was cut inside it.
  const bool runsIntoEnd = !lastSection_ || !HasEmptyLineFrom(text_, lastSectionEnd_);
  if (runsIntoEnd && lastSection_) Damaged(*lastSection_);
  // Files of older versions lack these; the sections written only where needed (the elements
  // of every joint, the joints' own lines) count only in a file that was cut.
  const auto writtenWhereNeeded = [](Section s) { return s == kJointElements || s == kJointShearFunctions; };
  const auto heldByEveryFile = [&](Section s) {
    return s == kShearFunction ? version_ > kShearFunctionFrom
           : s == kQsrs        ? version_ > kQsrsFrom
                               : !writtenWhereNeeded(s);
  };
  // The text was cut also where it ends between two sections or on a name line, before a
  // section every file holds after its last one (the writer's order).
  bool cut = runsIntoEnd;
  for (int i = lastSection_ ? *lastSection_ + 1 : 0; i < kSectionCount && !cut; ++i)
    cut = !Found(static_cast<Section>(i)) && heldByEveryFile(static_cast<Section>(i));
  for (int i = 0; i < kSectionCount; ++i) {
    const Section s = static_cast<Section>(i);
    if (!Found(s) && (heldByEveryFile(s) || (cut && writtenWhereNeeded(s)))) Damaged(s);
  }
}

bool DocumentReader::Parse(Section s) {
  switch (s) {
    case docfile::kVersion:
      in_.SkipLine();  // read before
      return true;
    case docfile::kDoc: return ParseDoc();
    case docfile::kGrid: {
      // The grid keeps the values it has: its lines are passed over up to the empty line
      // after them (or the next section's name), so that none reads as text after the last
      // section.
      for (std::size_t at = in_.Position(); !in_.Eof(); at = in_.Position()) {
        const std::string line = in_.ReadLine();
        if (line.find_first_not_of(" \t\r") == std::string::npos || SectionOfLine(line) || IsEndLine(line)) {
          in_.Seek(at);
          break;
        }
      }
      return true;
    }
    case docfile::kViews: return ParseViews();
    case docfile::kLayers: return ParseRecords(layers_);
    case docfile::kTextStyles: return ParseRecords(textStyles_);
    case docfile::kRcss: return ParseRecords(rcss_);
    case docfile::kPageSettings: {
      layout_ = doc_.Layout;
      return layout_->ReadText(in_, version_);
    }
    case docfile::kJointSystems: return ParseJointSystems();
    case docfile::kShearFunction: {
      if (version_ <= kShearFunctionFrom) return true;
      Function f;
      if (!f.ReadText(in_, 0, version_)) return false;
      shearFunction_ = f;
      return true;
    }
    case docfile::kSelMontak: {
      Montak m;
      if (!m.ReadText(in_)) return false;
      selectedElement_ = m;
      return true;
    }
    case docfile::kJointElements: return ParseJointElements();
    case docfile::kJointShearFunctions: return ParseJointShearFunctions();
    case docfile::kQsrs: return ParseQsrs();
    case docfile::kProtocol: {
      report_ = doc_.Report;
      return report_->ReadSettings(in_, version_);
    }
    default:
      for (const EntityKind& kind : kEntityKinds)
        if (kind.section == s) return ParseEntities(kind);
      return true;
  }
}

bool DocumentReader::ParseDoc() {
  Pt lower, upper;
  DrawObj attributes;
  lower.ReadText(in_);
  upper.ReadText(in_);
  attributes.ReadText(in_);
  double height = doc_.PlusTxtHeight;
  int colour = doc_.PlusTxtColor;
  if (version_ > kPlusTextFrom) in_ >> height >> colour;
  std::string rcs;
  in_ >> rcs;
  if (in_.Failed()) return false;
  docRead_ = true;
  lower_ = lower;
  upper_ = upper;
  attributes_ = attributes;
  plusHeight_ = height;
  plusColor_ = colour;
  rcsName_ = rcs == "null" ? std::string() : rcs;
  return true;
}

bool DocumentReader::ParseViews() {
  long long count = 0;
  if (!in_.Integer(count)) return false;  // the count itself is not used: there is one view
  in_.SkipLine();
  const std::size_t start = in_.Position();
  const std::string line = in_.ReadLine();
  // A file saved without an active view has no record line: the next section stays.
  if (SectionOfLine(line) || IsEndLine(line)) {
    in_.Seek(start);
    view_ = ImportView();
  } else {
    view_.ReadLine(line);
  }
  return true;
}

// Records of a list section: a count, then one record after the other. Reading stops at the
// first record that does not read; those before it are kept.
template <class T>
bool DocumentReader::ParseRecords(std::vector<T>& records) {
  long long count = 0;
  if (!ReadCount(in_, count)) return false;
  for (long long i = 0; i < count; ++i) {
    T record;
    record.ReadText(in_);
    if (in_.Failed()) return false;
    records.push_back(std::move(record));
  }
  return true;
}

bool DocumentReader::ParseEntities(const EntityKind& kind) {
  auto& objects = entities_[static_cast<std::size_t>(&kind - kEntityKinds.data())];
  long long count = 0;
  if (!ReadCount(in_, count)) return false;
  for (long long i = 0; i < count; ++i) {
    // The class tag first: a record of another class ends the section.
    const std::size_t start = in_.Position();
    std::string_view tag;
    if (!in_.Word(tag) || (tag != kind.tag && (!kind.otherTag || tag != kind.otherTag))) return false;
    std::unique_ptr<DrawObj> obj = kind.make();
    obj->Doc = &doc_;
    if (kind.section == docfile::kLinearDimensions) in_.Seek(start);  // it reads its tag itself
    obj->ReadText(in_);
    if (in_.Failed()) return false;
    objects.push_back(std::move(obj));
  }
  return true;
}

bool DocumentReader::NextRecordLine(TextStream& line) {
  if (in_.Eof()) return false;
  const std::size_t start = in_.Position();
  const std::string text = in_.ReadLine();
  if (SectionOfLine(text) || IsEndLine(text)) {
    in_.Seek(start);
    return false;
  }
  line.OpenText(text);
  return true;
}

// The head (materials, selected joint, analysis options, count), then one joint per line:
// its system code and its record. A line of an unknown code, a repeated code or a record
// that does not read is left out (the joint of a missing code is made at its defaults); a
// line that does not start with a code ends the section.
bool DocumentReader::ParseJointSystems() {
  std::string concrete, steel;
  int sel = 0;
  bool one = true, all = false;
  long long count = 0;
  in_ >> concrete >> steel >> sel;
  if (version_ > kDesignOneElementFrom) in_ >> one;
  if (version_ > kDesignAllElementsFrom) in_ >> all;
  if (in_.Failed() || !ReadCount(in_, count)) return false;
  in_.SkipLine();
  jointHeadRead_ = true;
  concrete_ = concrete;
  steel_ = steel;
  selJoint_ = sel;
  jointCount_ = count;
  designOne_ = one;
  designAll_ = all;
  bool whole = true;
  for (long long i = 0; i < count; ++i) {
    TextStream line;
    long long number = 0;
    if (!NextRecordLine(line) || !line.Integer(number)) return false;
    const std::optional<JointSystem> system = SystemOfFileNumber(number);
    if (!system || joints_[SlotOf(*system)]) {
      whole = false;  // unknown or repeated
      continue;
    }
    std::unique_ptr<CJoint> joint = system->make(&doc_.Project);
    if (!joint || !ReadJointRecord(*joint, line, version_)) {
      whole = false;
      continue;
    }
    joints_[SlotOf(*system)] = std::move(joint);
  }
  // Joint lines past the count are read too (a count lower than the lines is damage, and the
  // joints it leaves out are the engineer's input all the same); the first line that is no
  // joint of a system not read yet ends the section.
  for (;;) {
    const std::size_t start = in_.Position();
    TextStream line;
    long long number = 0;
    if (!NextRecordLine(line)) break;
    const std::optional<JointSystem> system = line.Integer(number) ? SystemOfFileNumber(number) : std::nullopt;
    std::unique_ptr<CJoint> joint = system && !joints_[SlotOf(*system)] ? system->make(&doc_.Project) : nullptr;
    if (!joint || !ReadJointRecord(*joint, line, version_)) {
      in_.Seek(start);
      break;
    }
    joints_[SlotOf(*system)] = std::move(joint);
    whole = false;
  }
  return whole;
}

// The count, then one element per line after the system code of its joint.
bool DocumentReader::ParseJointElements() {
  long long count = 0;
  if (!ReadCount(in_, count)) return false;
  in_.SkipLine();
  bool whole = true;
  for (long long i = 0; i < count; ++i) {
    TextStream line;
    long long number = 0;
    if (!NextRecordLine(line) || !line.Integer(number)) return false;
    const std::optional<JointSystem> system = SystemOfFileNumber(number);
    Montak element;
    if (!system || elements_[SlotOf(*system)] || !element.ReadText(line)) {
      whole = false;
      continue;
    }
    elements_[SlotOf(*system)] = element;
  }
  return whole;
}

bool DocumentReader::ParseJointShearFunctions() {
  long long count = 0;
  if (!ReadCount(in_, count)) return false;
  bool whole = true;
  for (long long i = 0; i < count; ++i) {
    long long number = 0;
    if (!in_.Integer(number)) return false;
    Function line;
    if (!line.ReadText(in_, 0, version_)) return false;
    const std::optional<JointSystem> system = SystemOfFileNumber(number);
    if (!system || jointLines_[SlotOf(*system)]) {
      whole = false;  // unknown or repeated
      continue;
    }
    jointLines_[SlotOf(*system)] = line;
  }
  return whole;
}

bool DocumentReader::ParseQsrs() {
  if (version_ <= kQsrsFrom) return true;
  // The options read their section themselves, from its name on.
  TextStream section;
  section.OpenText(text_.substr(sectionLine_));
  QSROptions options = doc_.Project.QsrOptions;
  double seldA = 0.0;
  if (!options.ReadText(section, version_, seldA)) return false;
  in_.Seek(sectionLine_ + section.Position());
  qsr_ = options;
  seldA_ = seldA;
  return true;
}

void DocumentReader::Apply() {
  CMONTAKDoc& d = doc_;
  if (docRead_) {
    d.StoredLower = lower_;
    d.StoredUpper = upper_;
    d.AttributeTemplate = attributes_;
    d.AttributeTemplate.Doc = &d;
    d.PlusTxtHeight = plusHeight_;
    d.PlusTxtColor = plusColor_;
    d.CurrentRcs = rcsName_;
  }
  d.ViewRecords.Clear();
  d.ViewRecordCount = 0;
  if (Found(docfile::kViews)) {
    d.ViewRecordCount = 1;
    d.ViewRecords.Add(view_);
  }
  if (Found(docfile::kLayers)) {
    d.RemoveUserLayers();
    for (Layer& layer : layers_) {
      layer.Doc = &d;
      d.Layers.Add(layer);
    }
  }
  if (Found(docfile::kTextStyles)) {
    d.RemoveUserTextStyles();
    for (TextStyle& style : textStyles_) {
      style.document = &d;
      d.TextStyles.Add(style);
    }
  }
  d.RemoveUserDimStyles();
  if (Found(docfile::kRcss)) {
    d.RcsList.Clear();
    for (RCS& rcs : rcss_) {
      rcs.doc = &d;
      d.RcsList.Add(rcs);
    }
  }
  d.staging_.Clear(false);
  for (auto& objects : entities_)
    for (std::unique_ptr<DrawObj>& obj : objects) d.staging_.Add(obj.release());
  if (layout_) {
    PageLayout layout = *layout_;
    layout.Document = &d;
    d.Layout = layout;
  }
  // The application entries once each, after the entries of the file.
  d.RemoveApplicationEntries();
  d.CreateApplicationLayers();
  d.CreateApplicationTextStyles();
  d.CreateApplicationDimStyles();

  if (jointHeadRead_) {
    // The new document's joint drawings draw the joints read, one per system: no drawing
    // is made and freed on the way.
    std::array<std::unique_ptr<DrawObj>, kSystemCount> drawings;
    for (int i = d.drawings_.GetCount() - 1; i >= 0; --i) {
      const auto* drawing = dynamic_cast<const DrawCJoint*>(d.drawings_[i]);
      const std::optional<JointSystem> system = drawing ? drawing->System() : std::nullopt;
      if (!system || drawings[SlotOf(*system)]) continue;
      drawings[SlotOf(*system)].reset(d.drawings_[i]);
      d.drawings_.RemoveAt(i, false);
    }
    d.drawings_.Clear(true);
    d.joints_.Clear(true);
    d.Project.ConcreteName = concrete_;
    d.Project.SteelName = steel_;
    d.Project.DesignOneElement = designOne_;
    d.Project.DesignAllElements = designAll_;
    // Each system code once, in code order; one the file lacks is made at its defaults. A
    // file holds the systems numbered up to its count: a system numbered beyond it came after
    // the file was written and takes its defaults as a new document does, without a word.
    for (const JointSystem& system : kJointSystems) {
      std::unique_ptr<CJoint>& joint = joints_[SlotOf(system)];
      if (!joint) {
        joint = system.make(&d.Project);
        if (SystemFileKey().FileNumberOf(system.code) <= jointCount_) Damaged(docfile::kJointSystems);
      }
      d.AddJoint(std::move(joint), std::move(drawings[SlotOf(system)]));
    }
    const SystemFileKey file;
    d.selected_ = file.SystemCodeOfFileSelection(selJoint_);
    if (d.selected_ == JointSystemCode::kNone) {
      d.selected_ = selJoint_ < 0 ? FirstJointSystem() : file.SystemCodeOfFileNumber(kSystemCount);
      Damaged(docfile::kJointSystems);
    }
  } else if (d.joints_.GetCount() == 0) {
    // A document made to be read has no joints yet: without the file's joints it gets the
    // defaults a new document has, designed as a new document designs them.
    d.CreateDefaultJointSystems();
    d.DesignAllJoints();
  }
  // The objects of the file follow the joint drawings.
  for (DrawObj* obj : d.staging_) d.drawings_.Add(obj);
  d.staging_.Clear(false);

  if (shearFunction_) {
    // Before the joints held their own vEd, a joint designed along a single value or a
    // constant line took the line's value: it keeps that value as its own.
    const Function& line = *shearFunction_;
    const bool lineValue = line.Type == Function::kValue || line.Type == Function::kConstant;
    if (version_ <= kJointShearForceFrom && lineValue && jointHeadRead_)
      for (CJoint* joint : d.joints_)
        if (joint->UsesShearFunction()) joint->vz = line.GetMaxMagnitude();
    for (CJoint* joint : d.joints_) joint->ShearLine = JointLineOfFileLine(line, *joint);
  }
  // The lines the file gives joints of their own.
  for (const JointSystem& system : kJointSystems)
    if (const auto& line = jointLines_[SlotOf(system)])
      if (CJoint* joint = d.GetJoint(system.code)) joint->ShearLine = *line;
  for (const JointSystem& system : kJointSystems)
    if (const auto& element = elements_[SlotOf(system)])
      if (CJoint* joint = d.GetJoint(system.code)) joint->Element = *element;
  if (CJoint* selected = d.GetSelJoint()) {
    if (selectedElement_) selected->Element = *selectedElement_;
    if (qsr_) selected->SetSeldA(seldA_);
  }
  if (qsr_) d.Project.QsrOptions = *qsr_;
  if (report_) {
    Protocol report = *report_;
    report.Document = &d;
    d.Report = report;
  }
}

std::string DocumentReader::DamagedSections() const {
  std::string names;
  for (int s = 0; s < docfile::kSectionCount; ++s) {
    if (!damaged_[static_cast<std::size_t>(s)]) continue;
    if (!names.empty()) names += ", ";
    names += docfile::Frames()[static_cast<std::size_t>(s)].name;
  }
  return names;
}

namespace {

std::string ShownNumber(double v, bool mm) {
  if (!std::isfinite(v) || std::fabs(v) > 1e12) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
  }
  return FormatNumber(v, mm ? 0 : 2, false, theApp().DecimalSeparator);
}

// A material class the material file does not know becomes the default class (when the
// file has that one): one line for the message, else empty.
std::string HoldMaterial(std::string& name, Material* (DesignContext::*find)(const std::string&) const,
                         const std::string& fallback, const std::string& kind) {
  const DesignContext& context = theDesignContext();
  if ((context.*find)(name) || !(context.*find)(fallback)) return {};
  const std::string line =
      kind + " \"" + name + "\" " + theApp().GetText(kNotInMaterialFileText) + ": " + fallback + "\n";
  name = fallback;
  return line;
}

// A joint's line and its vEd that disagree: a file of an earlier version, where the design
// raised the line to vEd, or one whose single line was typed on another joint. A joint that
// designs along its line is designed for the line: it takes the line's largest value as its
// vEd (a single value or a constant line only where it lies above vEd; below, it carries
// the joint's vEd, as such a line does). Another joint's linear line or line through points
// is scaled to its vEd, unless that vEd is 0: such a line keeps its shape, as a vEd of 0
// typed leaves it. Either way the pages then show what is designed. One line for the message,
// in the group of its change.
void AgreeLineAndShearForce(CJoint& joint, const std::string& jointName, CMONTAKDoc::ReadChanges& changes) {
  const Function& line = joint.ShearLine;
  const bool valueLine = line.Type == Function::kValue || line.Type == Function::kConstant;
  const double largest = line.GetMaxMagnitude();
  const double read = joint.vz;
  if (joint.UsesShearFunction() && (valueLine ? ValueLineAboveShearForce(line, joint)
                                              : std::fabs(largest - read) >= kSameShearForce)) {
    joint.SetShearForce(largest);
    changes.followed += jointName + ": vEd = " + ShownNumber(read, false) + " kN/m \u2192 " +
                        ShownNumber(joint.vz, false) + " kN/m\n";
  } else if (!joint.UsesShearFunction() && !valueLine && read > 1e-9 && std::fabs(largest - read) >= kSameShearForce) {
    joint.SetShearForce(read);
    changes.scaled += jointName + ": max |vEd(x)| = " + ShownNumber(largest, false) + " kN/m \u2192 " +
                      ShownNumber(read, false) + " kN/m\n";
  }
}

}  // namespace

CMONTAKDoc::ReadChanges CMONTAKDoc::HoldReadValues(std::string* replaced) {
  ReadChanges changes;
  std::string& lines = changes.held;
  lines += HoldMaterial(Project.ConcreteName, &DesignContext::FindConcrete, DefaultProjectDesign().ConcreteName,
                        theApp().GetText(kConcreteText));
  lines += HoldMaterial(Project.SteelName, &DesignContext::FindReinforcement, DefaultProjectDesign().SteelName,
                        theApp().GetText(kReinforcingSteelText));
  // A joint's name in the messages: its system's name text, else its key.
  const auto jointName = [](const CJoint& joint) {
    const auto system = FindJointSystem(joint.GetType());
    std::string name = system ? theApp().GetText(system->nameText) : std::string();
    if (name.empty() && system) name = system->key.text;
    return name;
  };
  // What was held of each joint, by the joint.
  std::vector<std::pair<CJoint*, std::vector<HeldValue>>> held;
  for (CJoint* joint : joints_) {
    AgreeLineAndShearForce(*joint, jointName(*joint), changes);
    held.emplace_back(joint, HoldToPageLimits(*joint, joint->ShearLine));
  }
  // Results are made anew after every read: every joint is designed with what was read.
  DesignAllJoints();
  // A file the engineer opens whose selected joint had a value held: the joint gets the
  // element its input page chooses before anything is told, so that the value is held only
  // against the element the joint keeps. Otherwise the file opens with its elements as saved
  // (showing a page chooses none): an element that fails shows its verdict until an edit.
  if (replaced)
    for (auto& [joint, values] : held)
      if (!values.empty() && joint == GetSelJoint()) values = ChooseElementAsRead(*joint, std::move(values), *replaced);
  for (const auto& [joint, values] : held) {
    const std::string name = jointName(*joint);
    for (const HeldValue& h : values) {
      const PageValueRow& row = RowOf(h.value);
      lines += name + ": " + row.name + " = " +
               ShownNumber(h.read, row.mm) + " " + row.unitText + " " + theApp().GetText(kBecameText) + " " +
               ShownNumber(h.held, row.mm) + " " +
               row.unitText + "\n";
    }
  }
  return changes;
}

bool CMONTAKDoc::ReadDocFile(const std::string& path, ReadPurpose purpose) {
  std::string text, reason;
  if (!ReadUtf16File(path, text, &reason)) {
    if (purpose == ReadPurpose::kOpen)
      ShowNotOpened(path, reason, theApp().PrintRun ? "\n" + theApp().GetText(kNothingPrintedText) + "." : std::string());
    return false;
  }
  return ReadDocText(std::move(text), path, purpose);
}

bool CMONTAKDoc::ReadDocText(std::string text, const std::string& name, ReadPurpose purpose) {
  const AppSettings& settings = theApp().Settings;
  const bool open = purpose == ReadPurpose::kOpen;
  if (!IsProductWord(FourthWord(text))) {
    if (open) ShowWarning(name + (English() ? "\nThis is not a MONTAK file." : "\nDies ist keine MONTAK-Datei."));
    return false;
  }
  DocumentReader reader(*this, std::move(text));
  double version = 1.0;
  if (!reader.FindVersion(version)) {
    // Not a document file. The default document of New leaves the new document as it is.
    if (open)
      ShowWarning(name + (English() ? "\nThis is not a MONTAK file: it has no [VERSION] section."
                                    : "\nDies ist keine MONTAK-Datei: Sie hat keinen Abschnitt [VERSION]."));
    return !open;
  }
  if (version > settings.GetVersion()) {
    // The file is named (a print run has no window that shows it), and a print run says that
    // it printed nothing.
    ShowWarning(name + "\n" + theApp().GetText(16) + ". " +
                (theApp().PrintRun ? "\n" + theApp().GetText(kNothingPrintedText) + "." : ""));
    return false;
  }
  reader.Collect();
  reader.Apply();
  picked_.clear();  // the elements read are the file's
  // A joint's line and its vEd are made to agree, and what the input pages would not take is
  // brought within them, before anything is designed; every joint is designed then, and a
  // file opened gets the element its page chooses.
  std::string replaced;
  const ReadChanges changes = HoldReadValues(open ? &replaced : nullptr);
  readHeld_ = !changes.Empty();
  readReplaced_ = !replaced.empty();
  const std::string damaged = reader.DamagedSections();
  readDamaged_ = !damaged.empty();
  // One message tells what the file lost and what the read changed: the damaged parts, then
  // each change under the reason for it. A print run prints no value the file does not hold,
  // and says so; a damaged file opened says that a save asks before it replaces the file.
  const bool heldTold = readHeld_ && open;
  if (readDamaged_ || heldTold) {
    const auto group = [](const std::string& heading, const std::string& lines) {
      return lines.empty() ? std::string() : heading + ":\n" + lines;
    };
    std::string text = name + "\n";
    if (readDamaged_) text += theApp().GetText(kDamagedPartsText) + ": " + damaged;
    if (heldTold)  // each line of a group ends with its line end
      text += (readDamaged_ ? "\n" : "") + group(theApp().GetText(kShearForceFollowedLineText), changes.followed) +
              group(theApp().GetText(kLineScaledToShearForceText), changes.scaled) +
              group(theApp().GetText(kValuesHeldText), changes.held);
    const std::string ending = !open                ? std::string()
                               : theApp().PrintRun ? theApp().GetText(kNotTheProjectsDrawingText) + "."
                               : readDamaged_      ? theApp().GetText(kSaveAsksText) + "."
                                                   : std::string();
    if (!ending.empty()) text += (heldTold ? "" : "\n") + ending;
    ShowWarning(text);
  }
  if (readReplaced_) ShowInfo(replaced);
  // Text after the last section (a file another program added to, or joined with another) is
  // not read: the document opens with what was read, and the engineer knows.
  if (open && reader.HoldsMoreThanRead())
    ShowWarning(name + (English()
                            ? "\nThe file holds more than the program reads: the text after its last section was "
                              "not read."
                            : "\nDie Datei enth\xC3\xA4lt mehr, als das Programm liest: der Text nach ihrem letzten "
                              "Abschnitt wurde nicht gelesen."));
  return true;
}
