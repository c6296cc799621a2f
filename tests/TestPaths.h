#pragma once
// The folders and files of this checkout and its build that the tests read and write. The
// build includes this header first in every test source, and compiles the values once, in
// TestPaths.cpp of the build folder (tests/CMakeLists.txt): paths written on each test's
// command line made every test compilation of one checkout differ from another's, so that a
// compiler cache filled by one checkout missed on each of them in the other.
namespace test_paths {
extern const char* const kSourceDir;      // the checkout
extern const char* const kTestData;       // tests/data
extern const char* const kPictureFolder;  // pictures the tests write (build/pictures)
extern const char* const kTestFontsConf;  // fontconfig's file of the pinned test fonts
extern const char* const kJointGolden;    // the joint pictures' goldens
extern const char* const kSetupMedium;    // the installation medium the build assembles
extern const char* const kSetupProgram;   // the built setup program
extern const char* const kSetupTexts;     // the setup's texts in the checkout
extern const char* const kEnArchive;      // the English resource archive beside the program
}  // namespace test_paths

#define MONTAK_SOURCE_DIR (test_paths::kSourceDir)
#define MONTAK_TEST_DATA (test_paths::kTestData)
#define MONTAK_PICTURE_FOLDER (test_paths::kPictureFolder)
#define MONTAK_TEST_FONTS_CONF (test_paths::kTestFontsConf)
#define MONTAK_JOINT_GOLDEN (test_paths::kJointGolden)
#define MONTAK_SETUP_MEDIUM (test_paths::kSetupMedium)
#define MONTAK_SETUP_PROGRAM (test_paths::kSetupProgram)
#define MONTAK_SETUP_TEXTS (test_paths::kSetupTexts)
#define MONTAK_EN_ARCHIVE (test_paths::kEnArchive)
