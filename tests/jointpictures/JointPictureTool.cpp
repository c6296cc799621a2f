// Writes joint-system drawings as candidates for review: for each scene named on the command
// line its picture (NAME.png), the list of the children it paints (NAME.children.txt) and
// its DXF file (NAME.dxf), into the build's picture folder or the folder given with --out.
// Nothing here touches the golden files; a developer compares, looks and copies.
//
//   montak_joint_picture [--out FOLDER] all | SCENE...
//   SCENE: system-a … system-f, system-corbel (a new document, 1:10), system-c-bars,
//          system-c-qsr (shear preset with shear bars or QSR elements), or any system with
//          -bars or -qsr.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "JointScene.h"
#include "TestFonts.h"

namespace {

bool ParseScene(const std::string& name, JointSystemCode& system, SceneKind& kind) {
  for (const JointSystemCode s : JointSystemCodes())
    for (SceneKind k : {SceneKind::kNew, SceneKind::kShearBars, SceneKind::kShearQsr})
      if (SceneName(s, k) == name) {
        system = s;
        kind = k;
        return true;
      }
  return false;
}

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path folder = PictureFolder();
  std::vector<std::string> names;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      folder = argv[++i];
    } else if (arg == "all") {
      for (const JointSystemCode system : JointSystemCodes()) names.push_back(SceneName(system, SceneKind::kNew));
      names.push_back(SceneName(kWSC, SceneKind::kShearBars));
      names.push_back(SceneName(kWSC, SceneKind::kShearQsr));
    } else {
      names.push_back(arg);
    }
  }
  if (names.empty()) {
    std::fprintf(stderr, "usage: montak_joint_picture [--out FOLDER] all | system-a … system-corbel [-bars|-qsr]\n");
    return 2;
  }
  const std::string fonts = PinTestFonts();
  if (!fonts.empty()) {
    std::fprintf(stderr, "fonts: %s\n", fonts.c_str());
    return 1;
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  int failures = 0;
  for (const std::string& name : names) {
    JointSystemCode system = kWWA;
    SceneKind kind = SceneKind::kNew;
    if (!ParseScene(name, system, kind)) {
      std::fprintf(stderr, "unknown scene: %s\n", name.c_str());
      ++failures;
      continue;
    }
    JointScene scene(system, kind);
    const std::filesystem::path base = folder / name;
    const bool ok = WriteFile(base.string() + ".png", scene.Picture()->EncodePng()) &&
                    WriteFile(base.string() + ".children.txt", scene.ChildrenList()) &&
                    WriteFile(base.string() + ".dxf", scene.DxfFile());
    std::printf("%s %s.{png,children.txt,dxf}\n", ok ? "wrote" : "FAILED", base.string().c_str());
    if (!ok) ++failures;
  }
  return failures == 0 ? 0 : 1;
}
