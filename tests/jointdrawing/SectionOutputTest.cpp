// Both member sections of every system paint and write in the system and the shear preset,
// and their DXF texts keep "." when the interface language writes ",".
#include "jointdrawing/DrawLeftSection.h"
#include "jointdrawing/DrawRightSection.h"
#include "SectionFixture.h"
#include "RequiredJoint.h"

namespace {

using SectionOutputTest = SectionFixture;

TEST_F(SectionOutputTest, EverySystemPaintsAndWritesInBothPresets) {
  doc.decimalSeparator = ',';
  struct Preset {
    const char* name;
    DisplayFlags flags;
    int shearReinfType;
  };
  const Preset presets[] = {{"system preset", DisplayFlags::SystemPreset(), 0},
                            {"shear preset, bars", DisplayFlags::ShearPreset(), 1},
                            {"shear preset, QSR elements", DisplayFlags::ShearPreset(), 4}};
  for (const Preset& preset : presets) {
    for (const JointSystem& system : kJointSystems) {
      SCOPED_TRACE(std::string(preset.name) + ", system " + system.key.text);
      const JointSystemCode index = system.code;
      doc.displayFlags = preset.flags;
      doc.selJoint = index;
      CJoint& joint = RequiredJoint(doc, index);
      joint.ShearReinfType = preset.shearReinfType;
      joint.vz = 25.0;
      joint.nx = 5.0;
      DrawLeftSection left;
      DrawRightSection right;
      Attach(left, index);
      Attach(right, index);
      device.calls.clear();
      left.Draw(view, device);
      right.Draw(view, device);
      EXPECT_FALSE(device.calls.empty());
      DxfWriter out;
      left.WriteDxf(out);
      right.WriteDxf(out);
      EXPECT_NE(out.Text().find("TEXT"), std::string::npos);
      // The load line with "." (the DXF file has no vEd arrow of the slab–slab systems).
      if (!system.IsSlabSlab()) {
        EXPECT_NE(out.Text().find("vEd = 25.00 kN/m"), std::string::npos);
      }
      EXPECT_EQ(out.Text().find("25,00"), std::string::npos);
      EXPECT_EQ(out.Text().find("5,00"), std::string::npos);
      EXPECT_GT(right.GetMaxPoint(&view).x, right.GetMinPoint(&view).x);
      EXPECT_GT(left.GetMaxPoint(&view).y, left.GetMinPoint(&view).y);
    }
  }
}

}  // namespace
