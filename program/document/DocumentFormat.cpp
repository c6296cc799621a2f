/*
 * Builds the one table of section frames that both writer and reader use: each section's name line
 * and the key lines written under it, indexed by the Section enum. The reader skips one line per
 * key-line string, so each string must be exactly one written line. The grid, page-settings and
 * report sections take their names and key lines from their own classes.
 */
#include "document/DocumentFormat.h"

#include "document/Grid.h"
#include "document/PageLayout.h"
#include "report/Protocol.h"

namespace docfile {

namespace {

// One key line shared by [SELMONTAK] and, after "Type ", by [JOINTELEMENTS], so the two element
// sections keep the same field labels.
const std::string kElementKey =
    "MontakType MainName Name L B t e ds b hmin hist hmax luemin lueist luemax vmin vist vmax";

}  // namespace

// A function-local static: it is built on the first call, and the returned reference and its name
// pointers stay valid until the program ends.
const std::array<SectionFrame, kSectionCount>& Frames() {
  // Entries must stand in Section enum order, because FrameOf indexes this array by the enum. For
  // example, kPageSettings is 13, and the fourteenth entry is PageLayout's. Strings joined with +
  // form one key line, while separate strings are separate lines. [TEXTSTYLES] has two, so the
  // reader skips two lines after its name.
  static const std::array<SectionFrame, kSectionCount> frames = {{
      {"[VERSION]", {"File version:"}},
      {"[DOC]",
       {"Extents: x y z Current: Layer TxtStyle DimStyle LineType LineTypeScale LineThickness Color PlusTxtHeight "
        "PlusTxtColor RCS"}},
      {Grid::kSectionName, {Grid::kKeyLine}},
      {"[VIEWS]", {"Number of views, their size, IsZoomed, IsIconic, position, last zoom and view point"}},
      {"[LAYERS]", {std::string("Name: Color: LineThickness: LineType: LineTypeScale: ") + "Active: Locked: Application:"}},
      {"[TEXTSTYLES]",
       {"Name: Height[m]: Width[m]: Angle[deg]: Color: ",
        std::string("Weight: Italic: Underline: ") + "Strikeout: Model Space: Application: Font:"}},
      {"[RCSS]", {"Name: Origin: phiXX: phiYY: phiZZ:"}},
      {"[POINTS]",
       {"NumPoints: Mode: x[m]: y[m]: z[m]: Layer: TextStyle: DimStyle: LType: LType Scale: Thickness: Color:"}},
      {"[LINES]",
       {"From x[m]: y[m]: z[m]:  To x[m]: y[m] z[m]: Layer: TextStyle: DimStyle: LType: LType Scale: Thickness: "
        "Color:"}},
      {"[POLYLINES]",
       {"Inside: Outside: Extended: DistInside: DistOutside: Vertices x[m]: y[m]: z[m]: ",
        "Height: Closed: Solid: Hideline: Pattern: Transparent: Layer: TextStyle: DimStyle: LType: LType Scale: "
        "Thickness: Color:"}},
      {"[LINEARDIMENSIONS]",
       {"DimOrientation: DimPlane: ExtLineOrigins: DimLineLocation:",
        "RotationAngle: DimTextLocation: AutoText: CenteredText:",
        "Layer: TextStyle: DimStyle: LType: LType Scale: Thickness: Color: DimText:"}},
      {"[TEXT]",
       {"At x[m]: y[m]: z[m]: Angle: Transparent: HorzAlign: VertAlign:",
        "Layer: TextStyle: DimStyle: LType: LType Scale: Thickness: Color: Height: Italic: Underline: Strikeout: "
        "Content:"}},
      {"[ARCS]",
       {"Center x[m]: y[m]: z[m]:  Radius[m]: StartAngle: EndAngle: phiXX: phiYY: phiZZ:",
        "Layer: TextStyle: DimStyle: LType: LType Scale: Thickness: Color:"}},
      {PageLayout::kSectionName, {PageLayout::kKeyLines[0], PageLayout::kKeyLines[1]}},
      {"[CJOINTSYSTEMS]",
       {"Concrete: Steel: SelJoint: SelMONTAK(Sys): OnlyOne: All:", "Number of Joints:",
        "Type: SelMONTAK: Length[m]: B1: cv1: B2: cv2: cv3: vz: nx: my: hA: asw: sele: selds: ALType: SFType: Perp:",
        "SlabLeft: Fixed: Dynamic: StandardLength1200: SL800: Conical: WithCorbelResist: bCDev: b4ds: "
        "ShearReinfType: sQ: (Corbel: cvr: cvu: lc: ac: al: at:)"}},
      {"[SHEARFUNCTION]", {"Type Value LValue RValue Length ConstInterpol NumPts NumPtsXx NumVal NumValXVal"}},
      {"[SELMONTAK]", {kElementKey}},
      {"[JOINTELEMENTS]", {"Type " + kElementKey}},
      {"[JOINTSHEARFUNCTIONS]", {"Number of Joints:", "Type: Type Value LValue RValue Length ConstInterpol NumPts NumPtsXx NumVal NumValXVal"}},
      {"[QSRS]", {"bTop SeldA bRoundUphA bTiled bReinf50 bStandard"}},
      {Protocol::kSectionName, {Protocol::kKeyLines[0], Protocol::kKeyLines[1], Protocol::kKeyLines[2]}},
  }};
  return frames;
}

}  // namespace docfile
