// A new document written with the neutral view record equals, byte for byte, the file that
// the file format, the records of its sections and the defaults of the new document give,
// assembled here line by line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DocumentFixture.h"

namespace {

// The lines joined with CR LF, each line ended by it.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// UTF-16LE of an ASCII text: every byte followed by a zero byte.
std::string AsciiToUtf16LE(const std::string& text) {
  std::string bytes;
  for (char c : text) {
    bytes.push_back(c);
    bytes.push_back('\0');
  }
  return bytes;
}

// The element of a joint without a catalog: the element defaults (type 0, T00 09-08-15,
// L 1.2, B 0.115, t 0.03, e 0.15, ds 0.008, b 0.09, h 0.1/0.17/0.5, ls 0.1/0.32/0.7, v 0/0/0).
const std::string kDefaultElement =
    "0 T00 09-08-15 1.200000 0.115000 0.030000 0.150000 0.008000 0.090000 0.100000 0.170000 0.500000 "
    "0.100000 0.320000 0.700000 0.000000 0.000000 0.000000";

// A joint line: code, element name, TAB, Length B1 cv1 B2 cv2 cv3 vz nx my hA, asw in
// cm²/m (0.001 m²/m = 10 cm²/m), sele selds, ALType SFType, the ten flags (Perp, SlabLeft,
// Fixed, Dynamic, StandardLength1200, SL800, Conical, WithCorbelResist, bCDev, b4ds),
// ShearReinfType and sQ, each value followed by one blank.
std::string JointLine(int code, const std::string& b1, const std::string& b2, const std::string& cv23,
                      const std::string& sele, bool withCorbelResist) {
  return std::to_string(code) + " T00 09-08-15\t2.000000 " + b1 + " 0.035000 " + b2 + " " + cv23 + " " + cv23 +
         " 0.000000 0.000000 0.000000 0.300000 10.000000 " + sele + " 0.008000 0 3 0 0 0 0 1 0 0 " +
         (withCorbelResist ? "1" : "0") + " 0 0 0 0.000000 ";
}

}  // namespace

class DocumentGoldenTest : public DocumentFixture {};

TEST_F(DocumentGoldenTest, NewDocumentIsTheFileOfTheFormat) {
  const std::string expected = Lines({
      "Document file of MONTAK Design",
      std::string(71, '-'),
      "",
      "[VERSION]",
      "File version:",
      "2021.025",
      "",
      "[DOC]",
      "Extents: x y z Current: Layer TxtStyle DimStyle LineType LineTypeScale LineThickness Color PlusTxtHeight "
      "PlusTxtColor RCS",
      // Stored extents ±0.2; the attribute template on the default layer and text style,
      // line type −1, scale 1, thickness −1, colour −1.
      "-0.200000 -0.200000 -0.200000 0.200000 0.200000 0.200000 Layer001  TextStyle001  DimStyle001  -1  1.000000  "
      "-1  -1",
      " 0.003500 0   null",
      "",
      "[GRID]",
      "On Regular Rays Size Color Regular X Y Z GridX GridY GridZ",
      "0  1  0  2  9868950  2.000000  2.000000  2.000000",
      "1  1",
      "0.000000",
      "1  1",
      "0.000000",
      "1  1",
      "0.000000",
      "",
      "[VIEWS]",
      "Number of views, their size, IsZoomed, IsIconic, position, last zoom and view point",
      "1",
      // The neutral record: zeros, view type 3, direction (−1, −1, 1), factor 1, no offset.
      "0  0  0  0  0  0  0 0  0 0  0 0  0 0 3  -1.000000 -1.000000 1.000000 1.000000 0 0",
      "",
      "",
      "[LAYERS]",
      "Name: Color: LineThickness: LineType: LineTypeScale: Active: Locked: Application:",
      "0",
      "",
      "[TEXTSTYLES]",
      "Name: Height[m]: Width[m]: Angle[deg]: Color: ",
      "Weight: Italic: Underline: Strikeout: Model Space: Application: Font:",
      "0",
      "",
      "[RCSS]",
      "Name: Origin: phiXX: phiYY: phiZZ:",
      "0",
      "",
      "[POINTS]",
      "NumPoints: Mode: x[m]: y[m]: z[m]: Layer: TextStyle: DimStyle: LType: LType Scale: Thickness: Color:",
      "0",
      "",
      "",
      "[LINES]",
      "From x[m]: y[m]: z[m]:  To x[m]: y[m] z[m]: Layer: TextStyle: DimStyle: LType: LType Scale: Thickness: Color:",
      "0",
      "",
      "",
      "[POLYLINES]",
      "Inside: Outside: Extended: DistInside: DistOutside: Vertices x[m]: y[m]: z[m]: ",
      "Height: Closed: Solid: Hideline: Pattern: Transparent: Layer: TextStyle: DimStyle: LType: LType Scale: "
      "Thickness: Color:",
      "0",
      "",
      "",
      "[LINEARDIMENSIONS]",
      "DimOrientation: DimPlane: ExtLineOrigins: DimLineLocation:",
      "RotationAngle: DimTextLocation: AutoText: CenteredText:",
      "Layer: TextStyle: DimStyle: LType: LType Scale: Thickness: Color: DimText:",
      "0",
      "",
      "",
      "[TEXT]",
      "At x[m]: y[m]: z[m]: Angle: Transparent: HorzAlign: VertAlign:",
      "Layer: TextStyle: DimStyle: LType: LType Scale: Thickness: Color: Height: Italic: Underline: Strikeout: "
      "Content:",
      "0",
      "",
      "",
      "[ARCS]",
      "Center x[m]: y[m]: z[m]:  Radius[m]: StartAngle: EndAngle: phiXX: phiYY: phiZZ:",
      "Layer: TextStyle: DimStyle: LType: LType Scale: Thickness: Color:",
      "0",
      "",
      "",
      "[PAGESETTINGS]",
      "Landscape: PaperSize: PaperSource: Margins Left[m]: Right[m]: Top[m]:\tBottom[m]: Header[m]: Footer[m] "
      "HeaderPage: FooterPage: DotPage:",
      "HeaderDate: FooterDate: FooterFile: Perp: Precision: CSOrigin x[m] y[m] z[m]: HeaderHeight: Border: Footer: "
      "Header: CompanyHeader: Narrow: Titleblock Small: Big: Scale: Page: BlackAndWhite: PSComp:Comp: Eng: Prj: "
      "Elem:",
      "0 9 7 0.015000 0.015000 0.015000 0.015000 0.005000 0.005000 0 1 1 0 1 1 1 0.000000 0.000000 0.000000 "
      "0.002500 1 1 0 1 0 1 0 10.000000 1 0 0",
      "",  // company
      "",  // engineer
      "",  // contact
      "",  // project
      "",  // element
      "",  // footer text
      "",  // header text
      "",  // description
      "",
      "",
      "[CJOINTSYSTEMS]",
      "Concrete: Steel: SelJoint: SelMONTAK(Sys): OnlyOne: All:",
      "Number of Joints:",
      "Type: SelMONTAK: Length[m]: B1: cv1: B2: cv2: cv3: vz: nx: my: hA: asw: sele: selds: ALType: SFType: Perp:",
      "SlabLeft: Fixed: Dynamic: StandardLength1200: SL800: Conical: WithCorbelResist: bCDev: b4ds: ShearReinfType: "
      "sQ: (Corbel: cvr: cvu: lc: ac: al: at:)",
      "C20/25 B500B 0 1 0",
      "7",
      JointLine(1, "0.220000", "0.180000", "0.035000", "0.150000", false),  // wall–wall a
      JointLine(2, "0.220000", "0.300000", "0.035000", "0.150000", false),  // b: B2 0.3
      JointLine(3, "0.220000", "0.180000", "0.035000", "0.150000", true),   // c: WithCorbelResist
      JointLine(4, "0.220000", "0.180000", "0.035000", "0.150000", false),  // d: cleared again
      JointLine(5, "0.220000", "0.180000", "0.035000", "0.150000", true),   // e: stays set
      JointLine(6, "0.220000", "0.180000", "0.035000", "0.150000", false),  // f: as d
      // Corbel: B1 = B2 = 0.3, cv2 = cv3 = 0.04, sele 0.25; then cvr cvu lc ac al at.
      JointLine(7, "0.300000", "0.300000", "0.040000", "0.250000", false) +
          "0.035000 0.040000 0.230000 0.135000 0.050000 0.010000 ",
      "",
      "",
      "[SHEARFUNCTION]",
      "Type Value LValue RValue Length ConstInterpol NumPts NumPtsXx NumVal NumValXVal",
      "1  10.000000 10.000000 10.000000 0.500000 1",  // constant 10 kN/m over 0.5 m
      "0  ",
      "0  ",
      "",
      "",
      "[SELMONTAK]",
      "MontakType MainName Name L B t e ds b hmin hist hmax luemin lueist luemax vmin vist vmax",
      kDefaultElement,
      "",
      "",
      "[JOINTELEMENTS]",
      "Type MontakType MainName Name L B t e ds b hmin hist hmax luemin lueist luemax vmin vist vmax",
      "7",
      "1 " + kDefaultElement,
      "2 " + kDefaultElement,
      "3 " + kDefaultElement,
      "4 " + kDefaultElement,
      "5 " + kDefaultElement,
      "6 " + kDefaultElement,
      // The corbel's element takes the corbel's lengths: ls = lc − cvr = 0.23 − 0.035 = 0.195,
      // h = min(hmax, B1 − cv1) = min(0.5, 0.3 − 0.035) = 0.265.
      "7 0 T00 09-08-15 1.200000 0.115000 0.030000 0.150000 0.008000 0.090000 0.100000 0.265000 0.500000 "
      "0.100000 0.195000 0.700000 0.000000 0.000000 0.000000",
      "",
      "",
      "[QSRS]",
      "bTop SeldA bRoundUphA bTiled bReinf50 bStandard",
      "1 0.000000 1 1 0 0",
      "",
      "",
      "[PROTOCOL]",
      "InputData MaterialData MONTAKElements BillOfMaterials Browser",
      "Precision H4 H5 Text Caption TableHeader THPos TableData TDPos",
      "BorderSize BlackBorder CellSpacing PageBreak Image ImgSize EnhQual OutputLanguage ProtocolType",
      "1 1 1 1 0",
      // Precision … CellSpacing, two blanks, interface language 0, PageBreak, Image, ImgSize,
      // ImgWidth, EnhQual, report language 0 (the interface language of a new document), form 2.
      "2 12 11 10 10 10 3 10 3 0 0 0  0 1 1 100 600 0 0 2 ",
      "",
      "",
  });

  CMONTAKDoc doc(&host);
  const std::string path = Path("new.mtk");
  ASSERT_TRUE(doc.WriteDocFile(path, nullptr));
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(path, bytes));
  const std::string golden = AsciiToUtf16LE(expected);
  // Compared line by line first, so that a failure names the line.
  std::vector<std::string> written, wanted;
  for (auto [text, lines] : {std::pair{DecodeUtf16LE(bytes), &written}, std::pair{expected, &wanted}}) {
    std::size_t pos = 0;
    while (pos < text.size()) {
      const std::size_t end = text.find("\r\n", pos);
      lines->push_back(text.substr(pos, end - pos));
      pos = end == std::string::npos ? text.size() : end + 2;
    }
  }
  for (std::size_t i = 0; i < std::min(written.size(), wanted.size()); ++i) EXPECT_EQ(written[i], wanted[i]) << "line " << i + 1;
  EXPECT_EQ(written.size(), wanted.size());
  EXPECT_TRUE(bytes == golden);
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes[0], 'D');  // no byte-order mark: the first character is the D of the header
  EXPECT_EQ(bytes[1], '\0');
}
