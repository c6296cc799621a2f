// Old and damaged document files: version gates at their thresholds, sections in any order
// or missing, section names and "EOF" inside texts, bad numbers, odd counts and joint codes.
// Each file is made from a sound one written by the program, changed as the row says.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "DocumentFixture.h"
#include "document/DocumentFormat.h"
#include "drawing/DrawUserTxt.h"
#include "jointdrawing/DrawCJoint.h"
#include "SystemTables.h"
#include "RequiredJoint.h"

namespace {

// Start of the line that holds only the section name; npos when there is none.
std::size_t SectionStart(const std::string& text, const std::string& name) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find("\r\n", pos);
    if (end == std::string::npos) end = text.size();
    if (text.compare(pos, end - pos, name) == 0) return pos;
    pos = end + 2;
  }
  return std::string::npos;
}

// Start of the next section name line after pos (the end of the text when none follows).
std::size_t NextSection(const std::string& text, std::size_t pos) {
  std::size_t best = text.size();
  for (const docfile::SectionFrame& frame : docfile::Frames()) {
    std::size_t p = text.find(std::string("\r\n") + frame.name + "\r\n", pos);
    if (p != std::string::npos) best = std::min(best, p + 2);
  }
  return best;
}

// The section from its name line to the next name line.
std::string SectionOf(const std::string& text, const std::string& name) {
  const std::size_t start = SectionStart(text, name);
  if (start == std::string::npos) return {};
  return text.substr(start, NextSection(text, start + 1) - start);
}

std::string WithoutSection(std::string text, const std::string& name) {
  const std::string section = SectionOf(text, name);
  const std::size_t start = text.find(section);
  text.erase(start, section.size());
  return text;
}

// The data of the section (after its key lines) replaced by data, which ends its lines.
std::string WithData(std::string text, docfile::Section s, const std::string& data) {
  const docfile::SectionFrame& frame = docfile::FrameOf(s);
  std::size_t start = SectionStart(text, frame.name);
  for (std::size_t k = 0; k <= frame.keyLines.size(); ++k) start = text.find("\r\n", start) + 2;
  const std::size_t end = NextSection(text, start);
  text.replace(start, end - start, data + "\r\n");
  return text;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t pos = text.find(from);
  EXPECT_NE(pos, std::string::npos) << from;
  if (pos != std::string::npos) text.replace(pos, from.size(), to);
  return text;
}

std::string WithVersion(const std::string& text, const std::string& version) {
  return Replaced(text, "File version:\r\n2021.025\r\n", "File version:\r\n" + version + "\r\n");
}

// The number a file stores for a system: the place of its row, from 1 (today's systems a to f
// are 1 … 6, the corbel 7; a system added after them comes after them).
int FileNumber(JointSystemCode system) {
  int number = 0;
  for (const JointSystem& row : kJointSystems) {
    ++number;
    if (row.code == system) return number;
  }
  ADD_FAILURE() << "a code of no system";
  return 0;
}

// The last row's system: the one a file of today's systems lacks once a system is added.
const JointSystemCode kLastSystem = [] {
  JointSystemCode last;
  for (const JointSystem& system : kJointSystems) last = system.code;
  return last;
}();

const std::string kElement =
    "0 T00 09-08-15 1.200000 0.115000 0.030000 0.150000 0.008000 0.090000 0.100000 0.170000 0.500000 0.100000 "
    "0.320000 0.700000 0.000000 0.000000 0.000000";

// A joint line of the current version: code and Length; the other values at the defaults.
std::string JointLine(int code, const std::string& length) {
  return std::to_string(code) + " T00 09-08-15\t" + length +
         " 0.220000 0.035000 0.180000 0.035000 0.035000 0.000000 0.000000 0.000000 0.300000 10.000000 0.150000 "
         "0.008000 0 3 0 0 0 0 1 0 0 0 0 0 0 0.000000 " +
         (code == 7 ? "0.035000 0.040000 0.230000 0.135000 0.050000 0.010000 " : "");
}

std::string Joints(const std::string& head, const std::vector<std::string>& lines) {
  std::string data = head + "\r\n" + std::to_string(lines.size()) + "\r\n";
  for (const std::string& l : lines) data += l + "\r\n";
  return data;
}

// A file of the version with only the given sections (name, key lines and data each).
std::string Minimal(const std::string& version, const std::string& sections) {
  return "Document file of MONTAK Design\r\n" + std::string(71, '-') + "\r\n\r\n[VERSION]\r\nFile version:\r\n" +
         version + "\r\n\r\n" + sections;
}

// A section as the writer frames it.
std::string Framed(docfile::Section s, const std::string& data) {
  std::string text = std::string(docfile::FrameOf(s).name) + "\r\n";
  for (const std::string& key : docfile::FrameOf(s).keyLines) text += key + "\r\n";
  return text + data + "\r\n";
}

// A joint line of a file up to version 1.211: no cv3, vz, sele, selds, SL800, bCDev, b4ds
// and sQ; Conical is there. Perp and WithCorbelResist set, shear-reinforcement kind 1.
std::string OldJointLine(int code, const std::string& length) {
  return std::to_string(code) + " T00 09-08-15\t" + length +
         " 0.220000 0.035000 0.180000 0.035000 0.000000 0.000000 0.300000 10.000000 0 3 1 0 0 0 1 0 1 1 " +
         (code == 7 ? "0.035000 0.040000 0.230000 0.135000 0.050000 0.010000 " : "");
}

// A joint line of a file of version 2020.0131: cv3 is there; vz, sele, selds, b4ds and sQ
// are not. The shear-reinforcement kind given.
std::string JointLine20200131(int code, int shearKind) {
  return std::to_string(code) + " T00 09-08-15\t2.000000 0.220000 0.035000 0.180000 0.035000 0.035000 " +
         "0.000000 0.000000 0.300000 10.000000 0 3 0 0 0 0 1 0 0 0 0 " + std::to_string(shearKind) + " " +
         (code == 7 ? "0.035000 0.040000 0.230000 0.135000 0.050000 0.010000 " : "");
}

// The lengths of the joints, in list order: one for each system.
std::vector<double> Lengths(const CMONTAKDoc& doc) {
  RequireJointOfEverySystem(doc);
  std::vector<double> l;
  for (const CJoint* j : JointsOf(doc)) l.push_back(j->Length);
  return l;
}

// The lengths expected in list order: the systems given their own, every other one `others`.
std::vector<double> LengthsOf(std::initializer_list<std::pair<JointSystemCode, double>> given, double others) {
  std::vector<double> l;
  for (const JointSystem& system : kJointSystems) {
    l.push_back(others);
    for (const auto& [code, length] : given)
      if (code == system.code) l.back() = length;
  }
  return l;
}

std::vector<JointSystemCode> Codes(const CMONTAKDoc& doc) {
  std::vector<JointSystemCode> c;
  for (const CJoint* j : JointsOf(doc)) c.push_back(j->GetType());
  return c;
}

// Every system's line, joint i (in code order) of length 1.i, under the given count.
const std::vector<double> kEveryJointsLength = [] {
  std::vector<double> l;
  for (int i = 1; i <= kSystemCount; ++i) l.push_back(std::stod("1." + std::to_string(i)));
  return l;
}();
std::string WithJointCount(const std::string& sound, int count) {
  std::string data = "C20/25 B500B 0 1 0\r\n" + std::to_string(count) + "\r\n";
  int i = 0;
  for (const JointSystem& system : kJointSystems)
    data += JointLine(FileNumber(system.code), "1." + std::to_string(++i) + "00000") + "\r\n";
  return WithData(sound, docfile::kJointSystems, data.substr(0, data.size() - 2));
}

// Each system once, in the registry's order.
const std::vector<JointSystemCode> kCodes = [] {
  std::vector<JointSystemCode> c;
  for (const JointSystem& system : kJointSystems) c.push_back(system.code);
  return c;
}();

}  // namespace

class DocumentReaderTest : public DocumentFixture {
protected:
  // The sound file: a new document with a user text, joint 1 at length 3.5 and joint 7 at 4.5.
  std::string Sound() {
    CMONTAKDoc doc(&host);
    doc.GetJoint(kWWA)->Length = 3.5;
    doc.GetJoint(kCOR)->Length = 4.5;
    auto text = std::make_unique<DrawUserTxt>();
    text->Doc = &doc;
    text->SetText("Note");
    doc.AddDrawing(std::move(text));
    return doc.BuildDocText(nullptr);
  }
};

struct Row {
  const char* name;
  std::function<std::string(const std::string& sound)> file;
  bool read;                  // the reader's result
  const char* warning;        // a text the one warning holds; null: no warning
  std::function<void(CMONTAKDoc& doc)> check;
};

TEST_F(DocumentReaderTest, OldAndDamagedFiles) {
  const std::string sound = Sound();
  const std::vector<Row> rows = {
      {"sound file", [](const std::string& s) { return s; }, true, nullptr,
       [](CMONTAKDoc& d) {
         EXPECT_EQ(Lengths(d), LengthsOf({{kWWA, 3.5}, {kCOR, 4.5}}, 2.0));
         EXPECT_EQ(d.GetDrawings().GetCount(), kSystemCount + 1);
       }},
      // PlusTxtHeight and PlusTxtColor: files newer than 2021.0111 only.
      {"2021.0111 has no additional-text values",
       [](const std::string& s) {
         return WithVersion(Replaced(s, " 0.003500 0   null", "   WallA"), "2021.0111");
       },
       true, nullptr,
       [](CMONTAKDoc& d) {
         EXPECT_EQ(d.PlusTxtHeight, 0.0035);
         EXPECT_EQ(d.CurrentRcs, "WallA");
       }},
      {"2021.0112 has them",
       [](const std::string& s) {
         return WithVersion(Replaced(s, " 0.003500 0   null", " 0.005000 255   WallA"), "2021.0112");
       },
       true, nullptr,
       [](CMONTAKDoc& d) {
         EXPECT_EQ(d.PlusTxtHeight, 0.005);
         EXPECT_EQ(d.PlusTxtColor, 255);
         EXPECT_EQ(d.CurrentRcs, "WallA");
       }},
      {"2021.025 is this version", [](const std::string& s) { return s; }, true, nullptr, nullptr},
      {"2021.026 is newer and refused", [](const std::string& s) { return WithVersion(s, "2021.026"); }, false,
       "newer version", [](CMONTAKDoc& d) { EXPECT_EQ(Lengths(d)[0], 2.0); }},
      // SelMONTAK(Sys) from 1.0901 on, OnlyOne from 1.0921 on; a 1.09 joint record lacks cv3,
      // vz, sele, selds, SL800, bCDev, b4ds and sQ.
      {"1.09 has no analysis options",
       [](const std::string&) {
         std::vector<std::string> lines;
         for (const JointSystem& system : kJointSystems)
           lines.push_back(OldJointLine(FileNumber(system.code), system.code == kWWA ? "2.600000" : "2.000000"));
         return Minimal("1.09", Framed(docfile::kJointSystems, Joints("C25/30 B500A 1", lines)));
       },
       true, "[DOC]",
       [](CMONTAKDoc& d) {
         EXPECT_TRUE(d.Project.DesignOneElement);
         EXPECT_FALSE(d.Project.DesignAllElements);
         EXPECT_EQ(d.Project.ConcreteName, "C25/30");
         EXPECT_EQ(d.GetSelSystem(), kWWB);
         EXPECT_EQ(Lengths(d), LengthsOf({{kWWA, 2.6}}, 2.0));
         EXPECT_TRUE(d.GetJoint(kWWA)->Perp);
         EXPECT_TRUE(d.GetJoint(kWWA)->WithCorbelResist);
         EXPECT_EQ(d.GetJoint(kWWA)->ShearReinfType, 2);  // kind 1 of files before bars had a kind
         EXPECT_EQ(d.GetJoint(kWWA)->cv3, 0.035);          // not in the file: the default
       }},
      {"1.0922 has both",
       [](const std::string&) {
         std::vector<std::string> lines;
         for (const JointSystem& system : kJointSystems) lines.push_back(OldJointLine(FileNumber(system.code), "2.000000"));
         return Minimal("1.0922", Framed(docfile::kJointSystems, Joints("C20/25 B500B 0 0 1", lines)));
       },
       true, "[DOC]",
       [](CMONTAKDoc& d) {
         EXPECT_FALSE(d.Project.DesignOneElement);
         EXPECT_TRUE(d.Project.DesignAllElements);
       }},
      // vz from 2020.0131 on: before, a joint designed along the single value or the constant
      // line of [SHEARFUNCTION] (shear bars or QSR elements) took the line's value, and keeps it
      // as its own vEd; a joint that does not design along the line keeps none.
      {"2020.0131 joints along the constant line take its vEd",
       [](const std::string&) {
         std::vector<std::string> lines;
         for (const JointSystem& system : kJointSystems)
           lines.push_back(JointLine20200131(FileNumber(system.code), system.code == kWSC ? 4 : 0));
         return Minimal("2020.0131",
                        Framed(docfile::kJointSystems, Joints("C20/25 B500B 2 1 0", lines)) +
                            Framed(docfile::kShearFunction, "1  10.000000 80.000000 10.000000 0.500000 1\r\n0  \r\n0  \r\n"));
       },
       true, "[DOC]",
       [](CMONTAKDoc& d) {
         EXPECT_EQ(d.GetJoint(kWSC)->ShearLine.LValue, 80.0);
         EXPECT_EQ(d.GetJoint(kWSC)->vz, 80.0);
         EXPECT_EQ(d.GetJoint(kWSE)->vz, 0.0);
         EXPECT_EQ(d.GetJoint(kWSC)->ShearReinfType, kShearReinfQsr);
       }},
      // The page layout: six values fewer up to 2020.0051, no contact line up to 2020.0111.
      {"2020.0051 page layout",
       [](const std::string& s) {
         return Minimal("2020.0051", Framed(docfile::kPageSettings,
                         "1 8 15 0.020000 0.015000 0.015000 0.015000 0.005000 0.005000 1 0 1 0 0.000000 0.000000 "
                         "0.000000 0 1 0 0 1 25.000000 3 0 0\r\nFirm\r\nEngineer\r\nProject\r\nElement\r\nFooter\r\n"
                         "Header\r\nDescription"));
       },
       true, "[DOC]",
       [](CMONTAKDoc& d) {
         const PageLayout& p = d.Layout;
         EXPECT_TRUE(p.Landscape);
         EXPECT_EQ(p.MarginLeft, 0.02);
         EXPECT_FALSE(p.DotPage);
         EXPECT_FALSE(p.CompanyHeader);
         EXPECT_TRUE(p.HeaderDate);
         EXPECT_EQ(p.Scale, 25.0);
         EXPECT_EQ(p.Page, 3);
         EXPECT_EQ(p.Project, "Project");
         EXPECT_EQ(p.Description, "Description");
         EXPECT_EQ(p.PaperSize, 8);  // the file's paper stays the document's
       }},
      {"2020.0111 page layout has no contact line",
       [](const std::string& s) {
         return Minimal("2020.0111", Framed(docfile::kPageSettings,
                         "0 9 7 0.015000 0.015000 0.015000 0.015000 0.005000 0.005000 0 1 1 0 1 1 1 0.000000 "
                         "0.000000 0.000000 0.002500 1 1 0 1 0 1 0 10.000000 1 0 0\r\nFirm\r\nEngineer\r\nProject\r\n"
                         "Element\r\nFooter\r\nHeader\r\nDescription"));
       },
       true, "[DOC]",
       [](CMONTAKDoc& d) {
         EXPECT_EQ(d.Layout.Contact, "");
         EXPECT_EQ(d.Layout.Project, "Project");
         EXPECT_EQ(d.Layout.Element, "Element");
       }},
      {"sections in another order",
       [](const std::string& s) {
         std::string shuffled = s.substr(0, SectionStart(s, "[VERSION]"));
         std::vector<std::string> names;
         for (const docfile::SectionFrame& f : docfile::Frames()) names.push_back(f.name);
         std::reverse(names.begin(), names.end());
         for (const std::string& n : names) shuffled += SectionOf(s, n);
         return shuffled;
       },
       true, nullptr,
       [&sound](CMONTAKDoc& d) { EXPECT_EQ(d.BuildDocText(nullptr), sound); }},
      {"no [LAYERS]", [](const std::string& s) { return WithoutSection(s, "[LAYERS]"); }, true, "[LAYERS]",
       [](CMONTAKDoc& d) {
         ASSERT_EQ(d.Layers.GetCount(), 16);
         EXPECT_EQ(d.Layers[0].Name, "Layer001");
         EXPECT_EQ(d.Layers[1].Name, "CJoints");
         EXPECT_EQ(d.Layers[15].Name, "ShearQSRSPlan");
         EXPECT_EQ(d.TextStyles.GetCount(), 11);
         EXPECT_EQ(d.DimStyles.GetCount(), 5);
       }},
      {"no [CJOINTSYSTEMS]", [](const std::string& s) { return WithoutSection(s, "[CJOINTSYSTEMS]"); }, true,
       "[CJOINTSYSTEMS]",
       [](CMONTAKDoc& d) {
         EXPECT_EQ(Codes(d), kCodes);
         EXPECT_EQ(Lengths(d), (std::vector<double>(kSystemCount, 2.0)));
         ASSERT_EQ(d.GetDrawings().GetCount(), kSystemCount + 1);
         const auto* corbel = dynamic_cast<const DrawCJoint*>(d.GetJointDrawing(kCOR));
         ASSERT_NE(corbel, nullptr);
         EXPECT_EQ(corbel->System(), FindJointSystem(kCOR));
         EXPECT_NE(dynamic_cast<DrawUserTxt*>(d.GetDrawings()[kSystemCount]), nullptr);  // the user text after the joints
       }},
      {"user text EOF", [](const std::string& s) { return Replaced(s, "\r\nNote\r\n", "\r\nEOF\r\n"); }, true,
       nullptr,
       [](CMONTAKDoc& d) {
         EXPECT_EQ(Lengths(d)[6], 4.5);  // a section after the text
         EXPECT_EQ(static_cast<DrawUserTxt*>(d.GetDrawings()[kSystemCount])->Content, "EOF");
       }},
      {"user text [CJOINTSYSTEMS]",
       [](const std::string& s) { return Replaced(s, "\r\nNote\r\n", "\r\n[CJOINTSYSTEMS]\r\n"); }, true, nullptr,
       [](CMONTAKDoc& d) {
         EXPECT_EQ(Lengths(d), LengthsOf({{kWWA, 3.5}, {kCOR, 4.5}}, 2.0));
         EXPECT_EQ(static_cast<DrawUserTxt*>(d.GetDrawings()[kSystemCount])->Content, "[CJOINTSYSTEMS]");
       }},
      {"project text [CJOINTSYSTEMS] and footer EOF",
       [](const std::string& s) {
         return Replaced(s, "0 1 0 0\r\n\r\n\r\n\r\n\r\n\r\n", "0 1 0 0\r\n\r\n\r\n\r\n[CJOINTSYSTEMS]\r\n\r\nEOF\r\n");
       },
       true, nullptr,
       [](CMONTAKDoc& d) {
         EXPECT_EQ(d.Layout.Project, "[CJOINTSYSTEMS]");
         EXPECT_EQ(d.Layout.FooterText, "EOF");
         EXPECT_EQ(Lengths(d)[6], 4.5);
       }},
      {"bad number in [LAYERS]",
       [](const std::string& s) { return WithData(s, docfile::kLayers, "2\r\nWalls  0  x  0  1.000000  1  0  0"); },
       true, "[LAYERS]",
       [](CMONTAKDoc& d) {
         EXPECT_EQ(Lengths(d), LengthsOf({{kWWA, 3.5}, {kCOR, 4.5}}, 2.0));  // the joints intact
         EXPECT_EQ(d.Layers.GetCount(), 16);
       }},
      {"count -5", [](const std::string& s) { return Replaced(s, "Content:\r\n1\r\n", "Content:\r\n-5\r\n"); },
       true, nullptr, [](CMONTAKDoc& d) { EXPECT_EQ(d.GetDrawings().GetCount(), kSystemCount); }},  // the joints' drawings
      {"count 2^31", [](const std::string& s) { return Replaced(s, "Content:\r\n1\r\n", "Content:\r\n2147483648\r\n"); },
       true, "[TEXT]",
       [](CMONTAKDoc& d) {
         EXPECT_EQ(d.GetDrawings().GetCount(), kSystemCount + 1);  // the one text that is there
         EXPECT_EQ(Lengths(d)[6], 4.5);
       }},
      {"count beyond the records, the next section still read",
       [](const std::string& s) {
         return WithData(s, docfile::kLayers, "3\r\nWalls  0  2  0  1.000000  1  0  0\r\n");
       },
       true, "[LAYERS]",
       [](CMONTAKDoc& d) {
         EXPECT_EQ(d.Layers[1].Name, "Walls");
         EXPECT_EQ(d.TextStyles.GetCount(), 11);
       }},
      {"missing, repeated and unknown joint codes",
       [](const std::string& s) {
         return WithData(s, docfile::kJointSystems,
                         Joints("C20/25 B500B 2 1 0", {JointLine(7, "1.700000"), JointLine(3, "1.300000"),
                                                        JointLine(9, "9.000000"), JointLine(3, "3.300000"),
                                                        JointLine(1, "1.100000")}));
       },
       true, "[CJOINTSYSTEMS]",
       [](CMONTAKDoc& d) {
         EXPECT_EQ(Codes(d), kCodes);
         EXPECT_EQ(Lengths(d), LengthsOf({{kWWA, 1.1}, {kWSC, 1.3}, {kCOR, 1.7}}, 2.0));
         for (const JointSystem& system : kJointSystems)
           EXPECT_EQ(static_cast<DrawCJoint*>(d.GetJointDrawing(system.code))->GetJoint(), d.GetJoint(system.code));
       }},
      // A file holds the systems numbered up to its count: one written before the last row's
      // system came (as today's files are before the next system) opens whole, that system at
      // the defaults of a new document.
      {"a file from before the last system",
       [](const std::string& s) {
         std::vector<std::string> lines;
         for (const JointSystem& system : kJointSystems)
           if (system.code != kLastSystem) lines.push_back(JointLine(FileNumber(system.code), "1.500000"));
         return WithData(s, docfile::kJointSystems, Joints("C20/25 B500B 0 1 0", lines));
       },
       true, nullptr,
       [](CMONTAKDoc& d) {
         const std::unique_ptr<CJoint> fresh = MadeJoint(kLastSystem);
         for (const JointSystem& system : kJointSystems) {
           SCOPED_TRACE(system.key.text);
           EXPECT_EQ(RequiredJoint(d, system.code).Length, system.code == kLastSystem ? fresh->Length : 1.5);
         }
         EXPECT_EQ(RequiredJoint(d, kLastSystem).B2, fresh->B2);
       }},
      // A count below the lines the file holds (3, or 0, with every system's line): every joint is
      // read as the file holds it (none at its defaults, which a save would write over the
      // engineer's input), and the count is told as damage.
      {"count 3 with every joint line", [](const std::string& s) { return WithJointCount(s, 3); }, true,
       "[CJOINTSYSTEMS]", [](CMONTAKDoc& d) { EXPECT_EQ(Lengths(d), kEveryJointsLength); }},
      {"count 0 with every joint line", [](const std::string& s) { return WithJointCount(s, 0); }, true,
       "[CJOINTSYSTEMS]", [](CMONTAKDoc& d) { EXPECT_EQ(Lengths(d), kEveryJointsLength); }},
      {"count of the systems with every joint line",
       [](const std::string& s) { return WithJointCount(s, kSystemCount); }, true, nullptr, [](CMONTAKDoc& d) { EXPECT_EQ(Lengths(d), kEveryJointsLength); }},
      // A selected place past the last system's (from 0): the last system.
      {"SelJoint past the last",
       [](const std::string& s) {
         return Replaced(s, "C20/25 B500B 0 1 0", "C20/25 B500B " + std::to_string(kSystemCount + 2) + " 1 0");
       },
       true, "[CJOINTSYSTEMS]", [](CMONTAKDoc& d) { EXPECT_EQ(d.GetSelSystem(), kLastSystem); }},
      {"no [VERSION]", [](const std::string& s) { return WithoutSection(s, "[VERSION]"); }, false, "[VERSION]",
       [](CMONTAKDoc& d) { EXPECT_EQ(Lengths(d)[0], 2.0); }},
      {"fourth word not a product's", [](const std::string& s) { return Replaced(s, "of MONTAK Design", "of Other Design"); },
       false, "not a MONTAK file", nullptr},
      {"fourth word Korvendal",
       [](const std::string& s) { return Replaced(s, "of MONTAK Design", "of Korvendal Design"); }, true, nullptr,
       nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    theApp().GuiLanguage = kLanguageEnglish;
    theApp().Texts.resize(17);
    theApp().Texts[16].SetText("The file was written by a newer version of the program and cannot be read",
                               kLanguageEnglish);
    WarningCapture warnings;
    bool read = false;
    auto doc = Read(row.file(sound), &read);
    EXPECT_EQ(read, row.read);
    if (row.warning) {
      ASSERT_EQ(warnings.warnings.size(), 1u);
      EXPECT_NE(warnings.warnings[0].find(row.warning), std::string::npos) << warnings.warnings[0];
    } else {
      EXPECT_TRUE(warnings.warnings.empty()) << warnings.warnings.front();
    }
    if (row.check) row.check(*doc);
    // Whatever was read, the lists hold the application entries once, the joints in code order.
    EXPECT_EQ(Codes(*doc), kCodes);
    EXPECT_EQ(std::count_if(doc->Layers.begin(), doc->Layers.end(), [](const Layer& l) { return l.Name == "Montak"; }), 1);
    doc.reset();
    ResetApp();
  }
}

// The writer numbers the joints as the rows stand, from 1, and stores the selected system's
// place from 0 in the head; the reader takes them back. Today's systems keep their numbers
// whatever systems come after them.
TEST_F(DocumentReaderTest, SystemsKeepTheirFileNumbers) {
  struct Pinned {
    JointSystemCode code;
    int number;
  };
  // A system added to the registry has its number pinned here too.
  static constexpr Pinned today[] = {{kWWA, 1}, {kWWB, 2}, {kWSC, 3}, {kSSD, 4}, {kWSE, 5}, {kSSF, 6}, {kCOR, 7}};
  static_assert(HasOneRowPerJointSystem(today, &Pinned::code), "the number of every joint system");
  for (const auto& system : today) EXPECT_EQ(FileNumber(system.code), system.number);
  const std::size_t keyLines = docfile::FrameOf(docfile::kJointSystems).keyLines.size();
  for (const JointSystem& selected : kJointSystems) {
    SCOPED_TRACE(selected.key.text);
    CMONTAKDoc doc(&host);
    doc.SelectJointSystem(selected.code, SystemSelection::kView);
    const std::string text = doc.BuildDocText(nullptr);
    std::istringstream section(SectionOf(text, "[CJOINTSYSTEMS]"));
    std::string line;
    for (std::size_t k = 0; k <= keyLines; ++k) std::getline(section, line);  // the name and key lines
    std::string concrete, steel;
    int selection = -2, count = 0;
    section >> concrete >> steel >> selection;
    EXPECT_EQ(selection, FileNumber(selected.code) - 1);
    std::getline(section, line);
    section >> count;
    EXPECT_EQ(count, kSystemCount);
    std::getline(section, line);
    for (const JointSystem& system : kJointSystems) {
      int number = 0;
      std::getline(section, line);
      std::istringstream(line) >> number;
      EXPECT_EQ(number, FileNumber(system.code)) << line;
    }
    EXPECT_EQ(Read(text)->GetSelSystem(), selected.code);
  }
}

// Text after the last section (here a megabyte of another file's lines) is not read: the
// document opens as the file's sections hold it, and one warning names the file and says so,
// in the run's language. The empty lines the writer ends a file with, more of them, or an
// "EOF" line after them are nothing more.
TEST_F(DocumentReaderTest, TextAfterTheLastSectionIsTold) {
  const std::string sound = Sound();
  std::string tail;
  while (tail.size() < (1u << 20)) tail += "line of another program's text 0123456789\r\n";
  struct Case {
    const char* name;
    std::string after;
    int language;
    const char* warning;  // null: none
  };
  const Case cases[] = {
      {"as written", "", kLanguageEnglish, nullptr},
      {"more empty lines", "\r\n\r\n  \r\n", kLanguageEnglish, nullptr},
      {"an EOF line", "EOF\r\n\r\n", kLanguageGerman, nullptr},
      {"text, English", tail, kLanguageEnglish,
       "test.mtk\nThe file holds more than the program reads: the text after its last section was not read."},
      {"text, German", tail, kLanguageGerman,
       "test.mtk\nDie Datei enth\u00e4lt mehr, als das Programm liest: der Text nach ihrem letzten Abschnitt wurde "
       "nicht gelesen."},
      {"text after an EOF line", "EOF\r\n" + tail, kLanguageEnglish,
       "test.mtk\nThe file holds more than the program reads: the text after its last section was not read."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    theApp().GuiLanguage = c.language;
    WarningCapture warnings;
    bool read = false;
    auto doc = Read(sound + c.after, &read);
    theApp().GuiLanguage = kLanguageEnglish;
    EXPECT_TRUE(read);
    if (c.warning) {
      ASSERT_EQ(warnings.warnings.size(), 1u) << ::testing::PrintToString(warnings.warnings);
      EXPECT_EQ(warnings.warnings[0], c.warning);
    } else {
      EXPECT_TRUE(warnings.warnings.empty()) << warnings.warnings.front();
    }
    // Opened as before: what the sections hold, not damaged.
    EXPECT_EQ(Lengths(*doc), LengthsOf({{kWWA, 3.5}, {kCOR, 4.5}}, 2.0));
    EXPECT_EQ(doc->GetDrawings().GetCount(), kSystemCount + 1);
    EXPECT_FALSE(doc->IsModified());
    doc.reset();
    ResetApp();
  }
}

namespace {

// Answers the question of a save over a damaged file as set, and keeps the warnings.
class AnsweringSink : public MessageSink {
public:
  AnsweringSink() { SetMessageSink(this); }
  ~AnsweringSink() override { SetMessageSink(nullptr); }
  void Warning(const std::string& text) override { warnings.push_back(text); }
  void Info(const std::string&) override {}
  bool Question(const std::string& text) override {
    questions.push_back(text);
    return answer;
  }
  bool answer = false;
  std::vector<std::string> warnings, questions;
};

// The names of the sections the warning lists after its colon, in file order.
std::vector<std::string> NamedSections(const std::string& warning) {
  std::vector<std::string> names;
  for (const docfile::SectionFrame& frame : docfile::Frames())
    if (warning.find(frame.name) != std::string::npos) names.push_back(frame.name);
  return names;
}

}  // namespace

// A corbel project cut short at several places, and with single sections taken out: the one
// warning names every section that is missing or cut and no other; the document carries the
// change mark, and a save over the damaged file asks first (No leaves the file as it is).
TEST_F(DocumentReaderTest, DamagedFilesNameEverySectionTheyLost) {
  std::string sound;
  {
    CMONTAKDoc doc(&host);
    doc.SelectJointSystem(kCOR, SystemSelection::kView);  // the corbel
    doc.GetJoint(kCOR)->Length = 4.5;
    // Wall–slab e along a line of its own, which [SHEARFUNCTION] holds; wall–wall a's constant
    // line of 0.8 m then stands in [JOINTSHEARFUNCTIONS].
    doc.GetJoint(kWWA)->ShearLine.Length = 0.8;
    CJoint& e = *doc.GetJoint(kWSE);
    e.ShearReinfType = kShearReinfQsr;
    e.ShearLine.Type = Function::kLinear;
    e.ShearLine.LValue = 60.0;
    e.ShearLine.RValue = 20.0;
    e.ShearLine.Length = 1.0;
    e.FollowShearLine();
    // Texts in every line of the page layout, so that no section's data end in empty lines.
    PageLayout& l = doc.Layout;
    l.Company = "Firm", l.Engineer = "Engineer", l.Contact = "Contact", l.Project = "Project";
    l.Element = "Element", l.FooterText = "Footer", l.HeaderText = "Header", l.Description = "Description";
    auto text = std::make_unique<DrawUserTxt>();
    text->Doc = &doc;
    text->SetText("Note");
    doc.AddDrawing(std::move(text));
    sound = doc.BuildDocText(nullptr);
  }
  const std::string bytes = EncodeUtf16LE(sound);
  // Where each section's name line starts and where its data end (the end of its last line
  // that is not empty), in characters of the text (one UTF-16 unit each: the text is ASCII).
  struct Span {
    std::string name;
    std::size_t start, dataEnd;
  };
  std::vector<Span> spans;
  for (const docfile::SectionFrame& frame : docfile::Frames()) {
    const std::size_t start = SectionStart(sound, frame.name);
    ASSERT_NE(start, std::string::npos) << frame.name;
    std::size_t end = NextSection(sound, start + 1);
    while (end >= 2 && sound.compare(end - 4, 4, "\r\n\r\n") == 0) end -= 2;
    spans.push_back({frame.name, start, end});
  }
  struct Case {
    std::string name;
    std::string bytes;
    std::vector<std::string> lost;  // in file order
  };
  std::vector<Case> cases;
  // Cut at a share of the file, an odd number of bytes included (the last half character
  // goes): everything whose data with the empty line after them are not whole is named.
  for (const double share : {0.25, 0.4, 0.55, 0.7, 0.85, 0.95, 0.99}) {
    std::size_t cut = static_cast<std::size_t>(share * static_cast<double>(bytes.size()));
    if (share == 0.55) cut |= 1;
    Case c{"cut at " + std::to_string(share), bytes.substr(0, cut), {}};
    for (const Span& span : spans)
      if (cut / 2 < span.dataEnd + 2) c.lost.push_back(span.name);
    cases.push_back(c);
  }
  // Cut where a section begins: before its name line, inside the name and after it. A text
  // that stops between two sections or on a name line was cut too: the sections written only
  // where needed count as lost, and the cut name is no text after the last section.
  for (std::size_t i = 2; i < spans.size(); ++i)
    for (const std::size_t at : {spans[i].start, spans[i].start + 3, sound.find('\n', spans[i].start) + 1}) {
      Case c{"cut at " + std::to_string(at) + " of " + spans[i].name, bytes.substr(0, 2 * at), {}};
      for (const Span& span : spans)
        if (at < span.dataEnd + 2) c.lost.push_back(span.name);
      cases.push_back(c);
    }
  // The corbel project of 3000 bytes.
  {
    Case c{"cut to 3000 bytes", bytes.substr(0, 3000), {}};
    for (const Span& span : spans)
      if (1500 < span.dataEnd + 2) c.lost.push_back(span.name);
    ASSERT_GE(c.lost.size(), 7u);
    cases.push_back(c);
  }
  // One section taken out. Without [VERSION] a file is no document; [JOINTELEMENTS] is not in
  // the files of older versions, whose other sections are whole, nor [JOINTSHEARFUNCTIONS] in
  // a file whose one line gives every joint its own.
  for (const Span& span : spans) {
    if (span.name == "[VERSION]" || span.name == "[JOINTELEMENTS]" || span.name == "[JOINTSHEARFUNCTIONS]") continue;
    cases.push_back({"without " + span.name, EncodeUtf16LE(WithoutSection(sound, span.name)), {span.name}});
  }
  cases.push_back({"without [JOINTELEMENTS]", EncodeUtf16LE(WithoutSection(sound, "[JOINTELEMENTS]")), {}});
  cases.push_back(
      {"without [JOINTSHEARFUNCTIONS]", EncodeUtf16LE(WithoutSection(sound, "[JOINTSHEARFUNCTIONS]")), {}});
  cases.push_back({"whole", bytes, {}});

  const std::string path = Path("Corbel.mtk");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WriteFileAtomically(path, c.bytes));
    AnsweringSink sink;
    CMONTAKDoc doc(&host);
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(doc.GetPathName(), path);
    if (c.lost.empty()) {
      EXPECT_TRUE(sink.warnings.empty()) << sink.warnings.front();
      EXPECT_FALSE(doc.IsModified());
      EXPECT_EQ(doc.GetDamagedFile(), "");
      continue;
    }
    // The damage is told last; before it may stand what the joints' values became (a joint
    // whose own line was lost takes the file's line and its largest value as vEd).
    ASSERT_TRUE(sink.warnings.size() == 1u || (sink.warnings.size() == 2u &&
                                               sink.warnings[0].find("became") != std::string::npos))
        << ::testing::PrintToString(sink.warnings);
    EXPECT_EQ(NamedSections(sink.warnings.back().substr(sink.warnings.back().find(':'))), c.lost)
        << sink.warnings.back();
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetDamagedFile(), path);
    // A save over the damaged file asks; No keeps it as it was.
    sink.answer = false;
    EXPECT_FALSE(doc.OnSaveJointSystem(path));
    ASSERT_EQ(sink.questions.size(), 1u);
    EXPECT_NE(sink.questions[0].find(path), std::string::npos);
    std::string after;
    ASSERT_TRUE(ReadFileBytes(path, after));
    EXPECT_TRUE(after == c.bytes);
    EXPECT_TRUE(doc.IsModified());
  }
  // Yes replaces it; the document is then the file, and the next save asks no more.
  ASSERT_TRUE(WriteFileAtomically(path, bytes.substr(0, 3000)));
  AnsweringSink sink;
  CMONTAKDoc doc(&host);
  ASSERT_TRUE(doc.OnOpenDocument(path));
  sink.answer = true;
  ASSERT_TRUE(doc.OnSaveJointSystem(path));
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(doc.GetDamagedFile(), "");
  ASSERT_TRUE(doc.OnSaveJointSystem(path));
  EXPECT_EQ(sink.questions.size(), 1u);
  // Saved elsewhere, the damaged file is left and no question asked.
  ASSERT_TRUE(WriteFileAtomically(path, bytes.substr(0, 3000)));
  CMONTAKDoc other(&host);
  ASSERT_TRUE(other.OnOpenDocument(path));
  ASSERT_TRUE(other.OnSaveJointSystem(Path("Corbel copy.mtk")));
  EXPECT_EQ(sink.questions.size(), 1u);
  EXPECT_EQ(other.GetDamagedFile(), path);
}
