// The report pictures of a wall–slab c joint with QSR elements, drawn without a window and
// read back with libturbojpeg.
#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "DocumentFixture.h"
#include "FailingAllocation.h"
#include "FailingFileNaming.h"
#include "SharedFolder.h"
#include "SmallFileSystem.h"
#include "TestTimeLimit.h"
#include "app/AppSettings.h"
#include "cairo/CairoDevice.h"
#include "app/TrimBitmap.h"
#include "base/TextFile.h"
#include "drawing/DrawPoint.h"
#include "drawing/DrawUserTxt.h"
#include "report/ReportFile.h"
#include "RequiredJoint.h"

namespace {

struct Decoded {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
  int At(int x, int y, int c) const { return rgb[(static_cast<std::size_t>(y) * width + x) * 3 + c]; }
  bool Dark(int x, int y) const { return At(x, y, 0) < 160 || At(x, y, 1) < 160 || At(x, y, 2) < 160; }
};

Decoded Decode(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(path, bytes));
  Decoded d;
  tjhandle h = tjInitDecompress();
  int subsampling = 0, colourspace = 0;
  auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (tjDecompressHeader3(h, data, bytes.size(), &d.width, &d.height, &subsampling, &colourspace) == 0) {
    d.rgb.resize(static_cast<std::size_t>(d.width) * d.height * 3);
    if (tjDecompress2(h, data, bytes.size(), d.rgb.data(), d.width, 0, d.height, TJPF_RGB, 0) != 0) d = {};
  } else {
    d = {};
  }
  tjDestroy(h);
  return d;
}

class DrawingImageTest : public DocumentFixture {
protected:
  // A report run in a process of its own, killed (SIGKILL) at the given rename of its files:
  // false when it did not end within a minute (it is killed then); its status in status.
  bool RunKilledAtRename(const std::string& page, int rename, int& status) {
    static int killedAt = 0;
    killedAt = rename;
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
      FileNaming().rename = [](const char* from, const char* to) {
        static int renames = 0;
        if (++renames == killedAt) ::raise(SIGKILL);
        return ::rename(from, to);
      };
      doc->WriteReportFiles(page);
      ::_exit(0);
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (::waitpid(child, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > end) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
  }
  void SetUp() override {
    DocumentFixture::SetUp();
    theApp().Settings.SetCurrentFilePath(Path("Wand.mtk"));
    theApp().GuiLanguage = kLanguageEnglish;
    theApp().DecimalSeparator = '.';
    doc = std::make_unique<CMONTAKDoc>(&host);
    doc->Report.DocumentPath = Path("Wand.mtk");  // as the report run sets it
    doc->Report.Language = kLanguageGerman;  // a new document takes the interface's
    doc->SelectJointSystem(kWSC, SystemSelection::kView);
    CJoint& joint = *doc->GetJoint(kWSC);
    joint.ShearReinfType = 4;  // QSR elements, shown with switch 14
    doc->CurrentDisplay.Set(14, true);
    doc->SavedDisplay = doc->CurrentDisplay;
  }
  std::string Picture1() const { return theApp().Settings.GetReportImage1Path(false); }
  std::string Picture2() const { return theApp().Settings.GetReportImage2Path(false); }
  // Picture n as the last report run named it.
  std::string RunPicture(int n) const {
    return ReportImagePathOf(doc->Report.DocumentPath, n, false, doc->Report.PictureRun);
  }
  // Every file of the report's folder (hidden ones too) by name, with its bytes.
  std::map<std::string, std::string> FolderFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
      std::string bytes;
      EXPECT_TRUE(ReadFileBytes(entry.path(), bytes)) << entry.path();
      files[entry.path().filename().string()] = bytes;
    }
    return files;
  }
  // The names and sizes of such files, for a message.
  static std::string Listing(const std::map<std::string, std::string>& files) {
    std::string listing;
    for (const auto& [name, bytes] : files) listing += name + " (" + std::to_string(bytes.size()) + " bytes) ";
    return listing;
  }

  // The first dark row and column from the top and the left, and from the bottom and right.
  static std::array<int, 4> ContentBox(const Decoded& d) {
    std::array<int, 4> box{d.width, d.height, -1, -1};
    for (int y = 0; y < d.height; ++y)
      for (int x = 0; x < d.width; ++x)
        if (d.Dark(x, y)) {
          box[0] = std::min(box[0], x);
          box[1] = std::min(box[1], y);
          box[2] = std::max(box[2], x);
          box[3] = std::max(box[3], y);
        }
    return box;
  }

  using LinkMaker = std::function<void(const std::filesystem::path& file, const std::filesystem::path& link)>;
  void ReportRunFollowsNoLink(const LinkMaker& link);

  std::unique_ptr<CMONTAKDoc> doc;
};

// Kind 0 at k = 2 and kind 1 at k = 4: both decode, the content lies 20·k pixels inside the
// picture's edges, the heights are ImgWidth × height / width, truncated.
TEST_F(DrawingImageTest, SystemAndShearPictures) {
  const DisplayFlags current = doc->CurrentDisplay;
  const DisplayFlags saved = doc->SavedDisplay;
  doc->Report.ImgWidth = 600;
  struct Case {
    int kind;
    int k;
    int Protocol::*height;
  };
  for (const Case& c : {Case{0, 2, &Protocol::ImgHeight}, Case{1, 4, &Protocol::EndImgHeight}}) {
    SCOPED_TRACE(c.kind);
    ASSERT_TRUE(doc->RenderDrawingImage(c.kind, false));
    const Decoded d = Decode(c.kind == 0 ? Picture1() : Picture2());
    ASSERT_GT(d.width, 0);
    EXPECT_EQ(doc->Report.*c.height, 600 * d.height / d.width);
    const auto box = ContentBox(d);
    const int margin = 20 * c.k;
    // JPEG blurs an edge by a pixel or two.
    EXPECT_NEAR(box[0], margin, 2);
    EXPECT_NEAR(box[1], margin, 2);
    EXPECT_NEAR(d.width - 1 - box[2], margin, 2);
    EXPECT_NEAR(d.height - 1 - box[3], margin, 2);
    // The user's switches are as they were; the text layers are the kind's.
    EXPECT_EQ(doc->CurrentDisplay, current);
    EXPECT_EQ(doc->SavedDisplay, saved);
    EXPECT_EQ(doc->GetLayer("SystemTxt")->Active, c.kind == 0);
    EXPECT_EQ(doc->GetLayer("ShearSectionTxt")->Active, c.kind == 1);
    // The interface language is back.
    EXPECT_EQ(theApp().GuiLanguage, kLanguageEnglish);
    EXPECT_EQ(theApp().DecimalSeparator, '.');
  }
}

// EnhQual doubles k: the system picture is twice as wide and high (to the pixel or so).
TEST_F(DrawingImageTest, EnhancedQualityDoublesTheResolution) {
  EXPECT_EQ(PictureResolution(0, false), 2);
  EXPECT_EQ(PictureResolution(0, true), 4);
  EXPECT_EQ(PictureResolution(1, false), 4);
  EXPECT_EQ(PictureResolution(1, true), 8);
  EXPECT_EQ(PictureResolution(2, true), 1);
  ASSERT_TRUE(doc->RenderDrawingImage(0, false));
  const Decoded normal = Decode(Picture1());
  ASSERT_TRUE(doc->RenderDrawingImage(0, true));
  const Decoded enhanced = Decode(Picture1());
  ASSERT_GT(normal.width, 0);
  EXPECT_NEAR(enhanced.width, 2 * normal.width, 8);
  EXPECT_NEAR(enhanced.height, 2 * normal.height, 8);
}

// The pictures share their memory, whatever their widths: drawn again after pictures of
// other sizes, each is the same to the pixel as when drawn first.
TEST_F(DrawingImageTest, PicturesDrawnAgainAreTheSame) {
  struct Case {
    int kind;
    bool enhanced;
  };
  const Case cases[] = {{0, false}, {1, false}, {0, true}, {1, true}};
  std::vector<Decoded> first;
  for (int round = 0; round < 2; ++round)
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      const Case& c = cases[i];
      SCOPED_TRACE(testing::Message() << "round " << round << " kind " << c.kind << " enhanced " << c.enhanced);
      ASSERT_TRUE(doc->RenderDrawingImage(c.kind, c.enhanced));
      Decoded d = Decode(c.kind == 0 ? Picture1() : Picture2());
      ASSERT_GT(d.width, 0);
      if (round == 0) {
        first.push_back(std::move(d));
        continue;
      }
      EXPECT_EQ(d.width, first[i].width);
      EXPECT_EQ(d.height, first[i].height);
      EXPECT_TRUE(d.rgb == first[i].rgb);
    }
}

// The picture goes beside the path the report run gave the report, whatever the program's
// current file is meanwhile.
TEST_F(DrawingImageTest, PictureGoesBesideTheReportsDocument) {
  theApp().Settings.SetCurrentFilePath(Path("Other.mtk"));
  ASSERT_TRUE(doc->RenderDrawingImage(0, false));
  EXPECT_TRUE(std::filesystem::exists(Path("Wand.1.jpg")));
  EXPECT_FALSE(std::filesystem::exists(Path("Other.1.jpg")));
}

// Nothing to draw: no picture, not even the one of an earlier run, and height 0.
TEST_F(DrawingImageTest, EmptyDrawingWritesNoPicture) {
  ASSERT_TRUE(WriteFileAtomically(Picture1(), "old picture"));
  for (Layer& layer : doc->Layers) layer.Active = false;
  doc->Report.ImgHeight = 400;
  EXPECT_FALSE(doc->RenderDrawingImage(0, false));
  EXPECT_FALSE(std::filesystem::exists(Picture1()));
  EXPECT_EQ(doc->Report.ImgHeight, 0);
}

// A picture that cannot be written (a folder stands at its path) is reported.
TEST_F(DrawingImageTest, UnwritablePictureIsReported) {
  std::filesystem::create_directories(std::filesystem::path(Picture1()) / "inside");
  WarningCapture warnings;
  EXPECT_FALSE(doc->RenderDrawingImage(0, false));
  ASSERT_EQ(warnings.warnings.size(), 1u);
  EXPECT_NE(warnings.warnings[0].find("could not be written"), std::string::npos);
  EXPECT_EQ(doc->Report.ImgHeight, 0);
}

// A drawing kilometres wide is fitted like any other: the picture stays within 64 million
// pixels and its height is finite.
TEST_F(DrawingImageTest, FarObjectKeepsThePictureBounded) {
  auto point = std::make_unique<DrawPoint>();
  point->Point = Pt(5000.0, 3000.0, 0.0);
  point->Doc = doc.get();
  doc->AddDrawing(std::move(point));
  ASSERT_TRUE(doc->RenderDrawingImage(1, true));
  const Decoded d = Decode(Picture2());
  ASSERT_GT(d.width, 0);
  EXPECT_LE(static_cast<long long>(d.width) * d.height, 64LL << 20);
  EXPECT_EQ(doc->Report.EndImgHeight, doc->Report.ImgWidth * d.height / d.width);
}

// Every text of a picture is whole: the content of each system's picture stands 20·k pixels
// inside its edges, the labels beside the members and the dimensions' texts too.
TEST_F(DrawingImageTest, EveryTextOfASystemPictureIsWhole) {
  for (const JointSystemCode system : JointSystemCodes()) {
    SCOPED_TRACE(FindJointSystem(system)->key.text);
    doc->SelectJointSystem(system, SystemSelection::kView);
    ASSERT_TRUE(doc->RenderDrawingImage(0, false));
    const Decoded d = Decode(Picture1());
    ASSERT_GT(d.width, 0);
    const auto box = ContentBox(d);
    const int margin = 20 * 2;
    EXPECT_GE(box[0], margin - 2);
    EXPECT_GE(box[1], margin - 2);
    EXPECT_GE(d.width - 1 - box[2], margin - 2);
    EXPECT_GE(d.height - 1 - box[3], margin - 2);
  }
}

// A text that reaches out of the drawing's extent (a user text turned upright: the extent
// counts its letters along x) grows the picture until it is whole, with the margin.
TEST_F(DrawingImageTest, ATextBeyondTheExtentGrowsThePicture) {
  ASSERT_TRUE(doc->RenderDrawingImage(0, false));
  const Decoded before = Decode(Picture1());
  auto text = std::make_unique<DrawUserTxt>();
  text->Doc = doc.get();
  text->Content = "a long note standing upright on the drawing";
  text->Angle = 90.0;
  text->At = Pt(0.0, 3.0, 0.0);
  doc->AddDrawing(std::move(text));
  ASSERT_TRUE(doc->RenderDrawingImage(0, false));
  const Decoded d = Decode(Picture1());
  ASSERT_GT(d.width, 0);
  EXPECT_GT(d.height, before.height);
  const auto box = ContentBox(d);
  EXPECT_GE(box[1], 2 * 20 - 2);
  EXPECT_GE(box[0], 2 * 20 - 2);
}

TEST_F(DrawingImageTest, SelectTextLayerSet) {
  doc->SelectTextLayerSet(1);
  EXPECT_FALSE(doc->GetLayer("SystemTxt")->Active);
  EXPECT_TRUE(doc->GetLayer("ShearSectionTxt")->Active);
  EXPECT_FALSE(doc->GetLayer("ShearPlanTxt")->Active);
  doc->SelectTextLayerSet(3);  // no such kind: nothing changes
  EXPECT_TRUE(doc->GetLayer("ShearSectionTxt")->Active);
}


// A drawing after which the cairo context is in its error state, as cairo leaves it when it
// runs out of memory in the middle of a picture: it draws nothing more.
class ContextBreaker : public DrawObj {
public:
  void Draw(DrawView&, DrawDevice& device) override {
    if (auto* cairo = dynamic_cast<CairoDevice*>(&device)) cairo_restore(cairo->Context());  // no save before
  }
};

// A picture whose drawing failed is reported as one that could not be encoded, and no
// picture (neither a part of this one nor an older one) stays at its path.
TEST_F(DrawingImageTest, APictureWhoseDrawingFailedIsReportedAndNotWritten) {
  ASSERT_TRUE(WriteFileAtomically(Picture1(), "old picture"));
  auto breaker = std::make_unique<ContextBreaker>();
  breaker->Doc = doc.get();
  doc->AddDrawing(std::move(breaker));
  WarningCapture warnings;
  EXPECT_FALSE(doc->RenderDrawingImage(0, false));
  ASSERT_EQ(warnings.warnings.size(), 1u);
  EXPECT_NE(warnings.warnings[0].find("could not be drawn"), std::string::npos) << warnings.warnings[0];
  EXPECT_FALSE(std::filesystem::exists(Picture1()));
  EXPECT_EQ(doc->Report.ImgHeight, 0);
  EXPECT_EQ(theApp().GuiLanguage, kLanguageEnglish);
}

// A report run whose page cannot be written (a folder stands at its path) leaves the folder
// as it was: the old pictures with what stands at the page's path, no temporary file. A run
// that writes its page has written its pictures too.
TEST_F(DrawingImageTest, AReportRunWhosePageFailsLeavesTheOldPictures) {
  const std::string page = theApp().Settings.GetReportPath();
  std::filesystem::create_directories(std::filesystem::path(page) / "inside");
  ASSERT_TRUE(WriteFileAtomically(Picture1(), "old picture 1"));
  ASSERT_TRUE(WriteFileAtomically(Picture2(), "old picture 2"));
  doc->Report.Image = true;
  {
    WarningCapture warnings;
    EXPECT_FALSE(doc->WriteReportFiles(page));
    ASSERT_EQ(warnings.warnings.size(), 1u);
    EXPECT_NE(warnings.warnings[0].find(page), std::string::npos) << warnings.warnings[0];
  }
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(Picture1(), bytes));
  EXPECT_EQ(bytes, "old picture 1");
  EXPECT_TRUE(ReadFileBytes(Picture2(), bytes));
  EXPECT_EQ(bytes, "old picture 2");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 3);  // no temporary file
  std::filesystem::remove_all(page);
  ASSERT_TRUE(WriteFileAtomically(page, "old page"));
  {
    WarningCapture warnings;
    EXPECT_TRUE(doc->WriteReportFiles(page));
    EXPECT_TRUE(warnings.warnings.empty());
  }
  EXPECT_GT(Decode(RunPicture(1)).width, 0);
  EXPECT_GT(Decode(RunPicture(2)).width, 0);
  EXPECT_TRUE(ReadFileBytes(page, bytes));
  EXPECT_EQ(bytes, ReportFileBytes(doc->Report.Buffer));
}

// A report run whose files cannot all take their names (the rename of the first picture, of
// the second, of the page fails) leaves the report of before whole: its page with its own
// pictures, byte for byte, and nothing else (no picture of the failed run, no temporary
// file); the warning names the file.
TEST_F(DrawingImageTest, AReportRunThatFailsWhileItsFilesTakeTheirNamesKeepsTheOldReport) {
  const TestTimeLimit limit(300);
  const std::string page = theApp().Settings.GetReportPath();
  ASSERT_TRUE(doc->WriteReportFiles(page));
  const auto before = FolderFiles();
  ASSERT_EQ(before.size(), 3u);  // the page and its two pictures
  doc->Report.Language = kLanguageEnglish;  // the runs below draw other pictures
  struct Case {
    int rename;
    const char* named;
  };
  for (const Case& c : {Case{1, ".1.jpg"}, Case{2, ".2.jpg"}, Case{3, ".htm"}}) {
    SCOPED_TRACE(c.named);
    WarningCapture warnings;
    {
      const FailingFileNaming failure(c.rename);
      EXPECT_FALSE(doc->WriteReportFiles(page));
      EXPECT_EQ(FailingFileNaming::Failures(), 1);
    }
    ASSERT_EQ(warnings.warnings.size(), 1u);
    EXPECT_NE(warnings.warnings[0].find(c.named), std::string::npos) << warnings.warnings[0];
    EXPECT_NE(warnings.warnings[0].find("Input/output error"), std::string::npos) << warnings.warnings[0];
    const auto after = FolderFiles();
    EXPECT_TRUE(after == before) << Listing(after) << "in place of " << Listing(before);
  }
}

// A report run on a disk with room for its page but not for all its pictures (a nearly full
// disk) leaves the report of before whole: its page with its own pictures, byte for byte, and
// nothing of the failed run (neither a picture that was written nor a temporary file, nor a
// page that names pictures that are not there). It says so once, in the language of the
// interface, naming the picture and the system's reason.
TEST_F(DrawingImageTest, AReportRunThatCannotWriteItsPicturesKeepsTheOldReport) {
  const TestTimeLimit limit(300);
  SmallFileSystem disk(folder_ / "disk", 8 << 20);
  if (!disk.Mounted()) GTEST_SKIP() << disk.WhyNot();
  // The program's texts, in which the run says what it could not do.
  theApp().Settings.SetExePath(MONTAK_SOURCE_DIR);
  theApp().LoadLanguageFile();
  const std::string document = (disk.Folder() / "Wand.mtk").string();
  theApp().Settings.SetCurrentFilePath(document);
  doc->Report.DocumentPath = document;
  doc->Report.Image = true;
  const std::string page = theApp().Settings.GetReportPath();
  const std::string pageName = std::filesystem::path(page).filename().string();
  // The report's files on the disk, every one but the filler.
  const auto diskFiles = [&] {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(disk.Folder())) {
      if (entry.path().filename() == "filler") continue;
      std::string bytes;
      EXPECT_TRUE(ReadFileBytes(entry.path(), bytes)) << entry.path();
      files[entry.path().filename().string()] = bytes;
    }
    return files;
  };
  ASSERT_TRUE(doc->WriteReportFiles(page));
  const std::string picture1 = std::filesystem::path(RunPicture(1)).filename().string();
  const std::string picture2 = std::filesystem::path(RunPicture(2)).filename().string();
  const auto before = diskFiles();
  ASSERT_EQ(before.size(), 3u) << Listing(before);
  const std::size_t pageBytes = before.at(pageName).size();
  const std::size_t picture1Bytes = before.at(picture1).size(), picture2Bytes = before.at(picture2).size();
  // The new page is as large as the old one (the same report with pictures of another run
  // mark); a tmpfs gives room in pages of 4 KiB.
  constexpr std::size_t kSlack = 3 * 4096;
  struct Case {
    const char* name;
    int language;
    std::size_t room;
    const char* unwritten;  // the picture the warning names
    const char* words;      // its words in the language
  };
  const Case cases[] = {
      {"room for the page alone", kLanguageEnglish, pageBytes + kSlack, ".1.jpg", "could not be written"},
      {"room for the page and the first picture", kLanguageGerman, pageBytes + picture1Bytes + kSlack, ".2.jpg",
       "konnte nicht geschrieben werden"},
  };
  ASSERT_LT(pageBytes + kSlack, std::min(picture1Bytes, picture2Bytes)) << Listing(before);
  ASSERT_LT(pageBytes + picture1Bytes + kSlack, picture1Bytes + picture2Bytes) << Listing(before);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    theApp().GuiLanguage = c.language;
    disk.Fill(c.room);
    WarningCapture warnings;
    EXPECT_FALSE(doc->WriteReportFiles(page));
    ASSERT_EQ(warnings.warnings.size(), 1u) << ::testing::PrintToString(warnings.warnings);
    const std::string& warning = warnings.warnings[0];
    EXPECT_NE(warning.find(c.words), std::string::npos) << warning;
    EXPECT_NE(warning.find(disk.Folder().string()), std::string::npos) << warning;
    EXPECT_NE(warning.find(c.unwritten), std::string::npos) << warning;
    EXPECT_NE(warning.find(std::strerror(ENOSPC)), std::string::npos) << warning;
    const auto after = diskFiles();
    EXPECT_TRUE(after == before) << Listing(after) << "in place of " << Listing(before);
  }
  theApp().GuiLanguage = kLanguageEnglish;
  // With room again the report is made anew: its page with its own pictures alone.
  std::filesystem::remove(disk.Folder() / "filler");
  ASSERT_TRUE(doc->WriteReportFiles(page));
  const auto after = diskFiles();
  ASSERT_EQ(after.size(), 3u) << Listing(after);
  EXPECT_EQ(after.at(pageName), ReportFileBytes(doc->Report.Buffer));
  EXPECT_EQ(after.count(std::filesystem::path(RunPicture(1)).filename().string()), 1u);
  EXPECT_EQ(after.count(std::filesystem::path(RunPicture(2)).filename().string()), 1u);
}

// A report run into a folder it cannot write says that the report was not made anew, and that
// the report of before stays as it was only where there is one: where there was none, that the
// report was not made. In either language of the interface. (The superuser writes into any
// folder: the run is made in a child process as the user nobody.)
TEST_F(DrawingImageTest, AReportRunIntoAFolderItCannotWriteSaysWhatStays) {
  theApp().Settings.SetExePath(MONTAK_SOURCE_DIR);
  theApp().LoadLanguageFile();
  const std::filesystem::path locked = folder_ / "locked";
  std::filesystem::create_directories(locked);
  const std::string document = (locked / "Wand.mtk").string();
  theApp().Settings.SetCurrentFilePath(document);
  doc->Report.DocumentPath = document;
  doc->Report.Image = true;
  const std::string page = theApp().Settings.GetReportPath();
  struct Case {
    const char* name;
    bool earlier;  // a report made before
    int language;
    const char* says;      // words the one warning holds
    const char* saysNot;   // words it must not hold
  };
  const Case cases[] = {
      {"no report before, English", false, kLanguageEnglish, "The report was not made:", "stays as it was"},
      {"no report before, German", false, kLanguageGerman, "Das Protokoll wurde nicht erstellt:", "bleibt, wie es war"},
      {"a report before, English", true, kLanguageEnglish, "The report made before stays as it was.", "was not made:"},
      {"a report before, German", true, kLanguageGerman, "Das zuvor erstellte Protokoll bleibt, wie es war.",
       "wurde nicht erstellt:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    for (const auto& entry : std::filesystem::directory_iterator(locked)) std::filesystem::remove(entry.path());
    theApp().GuiLanguage = kLanguageEnglish;
    if (c.earlier) {
      ASSERT_TRUE(doc->WriteReportFiles(page));
    }
    std::filesystem::permissions(locked, std::filesystem::perms(0555));
    std::filesystem::permissions(folder_, std::filesystem::perms(0755));
    theApp().GuiLanguage = c.language;
    // What the run does, as bits of what went wrong (0: all as it should be).
    const auto attempt = [&] {
      WarningCapture warnings;
      int wrong = 0;
      if (doc->WriteReportFiles(page)) wrong |= 1;
      if (warnings.warnings.size() != 1) return wrong | 2;
      if (warnings.warnings[0].find(c.says) == std::string::npos) wrong |= 4;
      if (warnings.warnings[0].find(c.saysNot) != std::string::npos) wrong |= 8;
      if (wrong) std::fprintf(stderr, "%s\n", warnings.warnings[0].c_str());
      return wrong;
    };
    int wrong = 0;
    ASSERT_NO_FATAL_FAILURE(shared_folder::RunAsNobody(attempt, wrong));
    EXPECT_EQ(wrong, 0);
  }
  theApp().GuiLanguage = kLanguageEnglish;
  std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}

// A report run killed before one of the renames of its files (each in turn) leaves the report
// of before whole: its page with its own pictures as they were. The next run leaves its page
// with its pictures and nothing else: what the killed runs left (their pictures, their
// hidden temporary files) is gone.
TEST_F(DrawingImageTest, AReportRunKilledWhileItsFilesTakeTheirNamesLeavesTheOldReport) {
  const TestTimeLimit limit(300);
  const std::string page = theApp().Settings.GetReportPath();
  ASSERT_TRUE(doc->WriteReportFiles(page));
  const auto before = FolderFiles();
  ASSERT_EQ(before.size(), 3u);
  doc->Report.Language = kLanguageEnglish;  // the runs below draw other pictures
  for (int killedAt = 1; killedAt <= 3; ++killedAt) {
    SCOPED_TRACE(killedAt);
    int status = 0;
    ASSERT_TRUE(RunKilledAtRename(page, killedAt, status)) << "the report run did not end";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    const auto files = FolderFiles();
    for (const auto& [name, bytes] : before) {
      const auto file = files.find(name);
      ASSERT_NE(file, files.end()) << name;
      EXPECT_TRUE(file->second == bytes) << name;
    }
    EXPECT_GT(files.size(), before.size()) << Listing(files);  // the killed run's files
  }
  ASSERT_TRUE(doc->WriteReportFiles(page));
  const auto files = FolderFiles();
  ASSERT_EQ(files.size(), 3u) << Listing(files);
  EXPECT_EQ(files.count(std::filesystem::path(page).filename().string()), 1u);
  EXPECT_EQ(files.count(std::filesystem::path(RunPicture(1)).filename().string()), 1u);
  EXPECT_EQ(files.count(std::filesystem::path(RunPicture(2)).filename().string()), 1u);
  EXPECT_EQ(files.at(std::filesystem::path(page).filename().string()), ReportFileBytes(doc->Report.Buffer));
}

// Killed report runs do not pile up: fourteen runs, each killed (SIGKILL) before one of the
// renames of its files in turn, and each run clears what the killed one before it left (its
// pictures, the hidden temporary files of its page and pictures). After every kill the folder
// holds the report of before, byte for byte, and the files of the last killed run alone: at
// most its two pictures and the page's temporary file, none of the run before.
TEST_F(DrawingImageTest, KilledReportRunsDoNotPileUp) {
  const TestTimeLimit limit(600);
  const std::string page = theApp().Settings.GetReportPath();
  ASSERT_TRUE(doc->WriteReportFiles(page));
  const auto before = FolderFiles();
  ASSERT_EQ(before.size(), 3u);
  doc->Report.Language = kLanguageEnglish;  // the runs below draw other pictures
  std::map<std::string, std::string> leftBefore;  // what the run killed before left
  for (int kill = 0; kill < 14; ++kill) {
    SCOPED_TRACE(kill);
    int status = 0;
    ASSERT_TRUE(RunKilledAtRename(page, 1 + kill % 3, status)) << "the report run did not end";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    const auto files = FolderFiles();
    std::map<std::string, std::string> left;
    for (const auto& [name, bytes] : files)
      if (!before.count(name)) left[name] = bytes;
    for (const auto& [name, bytes] : before) {
      const auto file = files.find(name);
      ASSERT_NE(file, files.end()) << name;
      EXPECT_TRUE(file->second == bytes) << name;
    }
    EXPECT_GE(left.size(), 1u) << Listing(files);
    EXPECT_LE(left.size(), 3u) << Listing(files);
    // The hidden files of the run before have gone (a new run's hidden names are its own).
    for (const auto& [name, bytes] : leftBefore) {
      if (name[0] == '.') {
        EXPECT_EQ(files.count(name), 0u) << name << " of the run killed before stayed";
      }
    }
    leftBefore = left;
  }
  ASSERT_TRUE(doc->WriteReportFiles(page));
  const auto files = FolderFiles();
  ASSERT_EQ(files.size(), 3u) << Listing(files);
  EXPECT_EQ(files.at(std::filesystem::path(page).filename().string()), ReportFileBytes(doc->Report.Buffer));
}

// A run gives what it wrote, page first, by the names the page gives them: the bytes that
// the folder holds after it, which the program shows from its own copy.
TEST_F(DrawingImageTest, AReportRunGivesWhatItWrote) {
  const std::string page = theApp().Settings.GetReportPath();
  doc->Report.Image = true;
  std::vector<std::pair<std::string, std::string>> written;
  ASSERT_TRUE(doc->WriteReportFiles(page, nullptr, &written));
  const auto files = FolderFiles();
  ASSERT_EQ(written.size(), 3u);
  EXPECT_EQ(written.front().first, std::filesystem::path(page).filename().string());
  EXPECT_TRUE(written.front().second == ReportFileBytes(doc->Report.Buffer));
  for (const auto& [name, bytes] : written) {
    SCOPED_TRACE(name);
    ASSERT_EQ(files.count(name), 1u) << Listing(files);
    EXPECT_TRUE(files.at(name) == bytes);
    if (name != written.front().first) {
      EXPECT_NE(doc->Report.Buffer.find(name), std::string::npos);  // named
    }
  }
}

// A picture whose close fails once it has its name is written: the run is done, with the
// new page beside it.
TEST_F(DrawingImageTest, ACloseThatFailsAfterTheRenameLeavesTheRunDone) {
  const std::string page = theApp().Settings.GetReportPath();
  ASSERT_TRUE(WriteFileAtomically(Picture1(), "old picture 1"));
  WarningCapture warnings;
  {
    const FailingFileNaming failure(FailingFileNaming::kClose, ".1.jpg");
    EXPECT_TRUE(doc->WriteReportFiles(page));
    EXPECT_EQ(FailingFileNaming::Failures(), 1);
  }
  EXPECT_TRUE(warnings.warnings.empty()) << warnings.warnings.front();
  EXPECT_GT(Decode(RunPicture(1)).width, 0);
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(page, bytes));
  EXPECT_EQ(bytes, ReportFileBytes(doc->Report.Buffer));
}

// The folder holds exactly the pictures the new page names: those of an earlier report (of
// names without a run mark here) are removed, also when the page names no picture (the shear
// picture of a joint that has no shear elements now, both with the drawings switched off).
TEST_F(DrawingImageTest, PicturesThePageDoesNotNameAreRemoved) {
  const std::string page = theApp().Settings.GetReportPath();
  struct Case {
    const char* name;
    std::function<void(CMONTAKDoc&)> set;
    bool picture1, picture2;
  };
  const Case cases[] = {
      {"full form, QSR elements", [](CMONTAKDoc&) {}, true, true},
      {"full form, no shear reinforcement", [](CMONTAKDoc& d) { SelectedJoint(d).ShearReinfType = 0; }, true, false},
      {"full form, drawings off", [](CMONTAKDoc& d) { d.Report.Image = false; }, false, false},
      {"short form with the drawing",
       [](CMONTAKDoc& d) { d.Report.ProtocolType = Protocol::kShortFormWithDrawing; }, true, false},
      {"short form", [](CMONTAKDoc& d) { d.Report.ProtocolType = Protocol::kShortForm; }, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CMONTAKDoc run(&host);
    run.Report.DocumentPath = doc->Report.DocumentPath;
    run.SelectJointSystem(kWSC, SystemSelection::kView);
    SelectedJoint(run).ShearReinfType = 4;
    c.set(run);
    ASSERT_TRUE(WriteFileAtomically(Picture1(), "old picture 1"));
    ASSERT_TRUE(WriteFileAtomically(Picture2(), "old picture 2"));
    ASSERT_TRUE(run.WriteReportFiles(page));
    EXPECT_FALSE(std::filesystem::exists(Picture1()));
    EXPECT_FALSE(std::filesystem::exists(Picture2()));
    const std::string picture1 = ReportImagePathOf(run.Report.DocumentPath, 1, false, run.Report.PictureRun);
    const std::string picture2 = ReportImagePathOf(run.Report.DocumentPath, 2, false, run.Report.PictureRun);
    EXPECT_EQ(std::filesystem::exists(picture1), c.picture1);
    EXPECT_EQ(std::filesystem::exists(picture2), c.picture2);
    if (c.picture1) {
      EXPECT_GT(Decode(picture1).width, 0);
    }
    if (c.picture2) {
      EXPECT_GT(Decode(picture2).width, 0);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1 + c.picture1 + c.picture2);
    // The page names what is there.
    const auto names = [&](const std::string& picture) {
      return run.Report.Buffer.find(std::filesystem::path(picture).filename().string()) != std::string::npos;
    };
    EXPECT_EQ(names(picture1), c.picture1);
    EXPECT_EQ(names(picture2), c.picture2);
  }
}

// The files a report run makes anew beside the project follow no link, in a folder the
// engineers of an office share: with a link (made by link) at the page, at each picture and at
// the copy of the logo, each pointing at a private file of the engineer's (mode 600), the run
// writes the page, the pictures (staged as the run stages them, and alone) and the logo in
// place of the links, and the private files keep their bytes and mode.
void DrawingImageTest::ReportRunFollowsNoLink(const LinkMaker& link) {
  const TestTimeLimit limit(300);
  const std::filesystem::path home = ScratchPath("home");
  std::filesystem::create_directories(home);
  const std::filesystem::path logo = std::filesystem::path(MONTAK_SOURCE_DIR) / "bmp" / "logo128.bmp";
  std::string logoBytes;
  ASSERT_TRUE(ReadFileBytes(logo, logoBytes));
  const std::string page = theApp().Settings.GetReportPath();
  const std::string logoCopy = theApp().Settings.GetReportLogoCopyPath(false);
  shared_folder::Make(folder_);
  std::vector<shared_folder::PrivateFile> privates;
  auto plant = [&](const std::string& name, const std::string& at) {
    privates.push_back({home / name, "the engineer's " + name, 0600});
    privates.back().Write();
    link(privates.back().path, at);
  };
  // The pictures of a run whose names hold links (as they would if the links came after the
  // run chose its mark): alone, then staged.
  for (const bool staged : {false, true}) {
    SCOPED_TRACE(staged ? "staged" : "alone");
    doc->Report.PictureRun = staged ? 8 : 7;
    plant("picture1." + std::to_string(doc->Report.PictureRun), RunPicture(1));
    plant("picture2." + std::to_string(doc->Report.PictureRun), RunPicture(2));
    WarningCapture warnings;
    StagedFiles files;
    EXPECT_TRUE(doc->RenderDrawingImage(0, false, staged ? &files : nullptr));
    EXPECT_TRUE(doc->RenderDrawingImage(1, false, staged ? &files : nullptr));
    EXPECT_TRUE(files.Commit());
    EXPECT_TRUE(warnings.warnings.empty()) << warnings.warnings.front();
    for (int picture : {1, 2}) {
      EXPECT_FALSE(std::filesystem::is_symlink(RunPicture(picture))) << RunPicture(picture);
      EXPECT_GT(Decode(RunPicture(picture)).width, 0) << RunPicture(picture);
    }
  }
  // A whole run, with the page and the pictures of the first mark taken by links, then the
  // copy of the logo.
  plant("page", page);
  plant("picture1", ReportImagePathOf(doc->Report.DocumentPath, 1, false, 1));
  plant("picture2", ReportImagePathOf(doc->Report.DocumentPath, 2, false, 1));
  plant("logo", logoCopy);
  {
    WarningCapture warnings;
    EXPECT_TRUE(doc->WriteReportFiles(page));
    EXPECT_TRUE(CopyReportLogo(logo, logoCopy));
    EXPECT_TRUE(warnings.warnings.empty()) << warnings.warnings.front();
  }
  for (const shared_folder::PrivateFile& file : privates) EXPECT_TRUE(file.Unchanged());
  const auto files = FolderFiles();
  EXPECT_EQ(files.size(), 4u) << Listing(files);  // the page, its two pictures and the logo
  for (const auto& entry : std::filesystem::directory_iterator(folder_))
    EXPECT_TRUE(entry.is_regular_file() && !entry.is_symlink()) << entry.path();
  EXPECT_TRUE(files.at(std::filesystem::path(page).filename().string()) == ReportFileBytes(doc->Report.Buffer));
  EXPECT_TRUE(files.at(std::filesystem::path(logoCopy).filename().string()) == logoBytes);
  EXPECT_GT(Decode(RunPicture(1)).width, 0);
  EXPECT_GT(Decode(RunPicture(2)).width, 0);
  std::filesystem::remove_all(home);
}

TEST_F(DrawingImageTest, AReportRunReplacesTheEngineersOwnLinks) {
  ReportRunFollowsNoLink([](const std::filesystem::path& file, const std::filesystem::path& link) {
    std::filesystem::create_symlink(file, link);
  });
}

TEST_F(DrawingImageTest, AReportRunWritesThroughNoOtherUsersLink) {
  if (!shared_folder::CanPlantOthersLinks()) GTEST_SKIP() << shared_folder::kNeedsRoot;
  ReportRunFollowsNoLink(shared_folder::PlantOthersLink);
}

// In a folder the engineers of an office share, another member put files of their own (0666)
// at the names of the report's page, its pictures and the copy of the logo before the run: the
// run's files are the engineer's, with the mode of a new file (0644 less the umask), none
// taking the other's owner or mode. (The superuser gives the files to the user nobody.)
TEST_F(DrawingImageTest, AReportRunTakesNoOwnerOrModeFromAnotherUsersFiles) {
  if (!shared_folder::CanPlantOthersLinks()) GTEST_SKIP() << shared_folder::kNeedsRoot;
  const TestTimeLimit limit(300);
  shared_folder::Make(folder_);
  const std::filesystem::path logo = std::filesystem::path(MONTAK_SOURCE_DIR) / "bmp" / "logo128.bmp";
  const std::string page = theApp().Settings.GetReportPath();
  const std::string logoCopy = theApp().Settings.GetReportLogoCopyPath(false);
  doc->Report.Image = true;
  for (const std::string& name : {page, logoCopy, ReportImagePathOf(doc->Report.DocumentPath, 1, false, 1),
                                  ReportImagePathOf(doc->Report.DocumentPath, 2, false, 1)})
    ASSERT_NO_FATAL_FAILURE(shared_folder::PlantOthersFile(name, "theirs"));
  WarningCapture warnings;
  ASSERT_TRUE(doc->WriteReportFiles(page));
  ASSERT_TRUE(CopyReportLogo(logo, logoCopy));
  EXPECT_TRUE(warnings.warnings.empty()) << warnings.warnings.front();
  const mode_t mask = ::umask(022);
  ::umask(mask);
  char mode[8];
  std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(0644 & ~mask));
  const std::string expected = "uid " + std::to_string(::geteuid()) + " mode " + mode;
  const auto files = FolderFiles();
  EXPECT_EQ(files.size(), 4u) << Listing(files);  // the page, its two pictures and the logo
  for (const auto& [name, bytes] : files) EXPECT_EQ(shared_folder::OwnerAndMode(folder_ / name), expected) << name;
  EXPECT_EQ(shared_folder::OwnerAndMode(page), expected);
  EXPECT_EQ(shared_folder::OwnerAndMode(logoCopy), expected);
}

// A report run tells whether every picture its page names was made: not when the report
// names no document for its pictures to stand beside (which is said); the page is written all
// the same. (A picture made but not given its name fails the run: AReportRunThatFailsHalfway.)
TEST_F(DrawingImageTest, AReportRunSaysWhetherEveryPictureWasMade) {
  const std::string page = theApp().Settings.GetReportPath();
  doc->Report.Image = true;
  struct Case {
    const char* name;
    std::string documentPath;
    bool allPictures;
    std::size_t warnings;
  };
  const Case cases[] = {
      {"both pictures made", Path("Wand.mtk"), true, 0},
      {"no document path", "", false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc->Report.DocumentPath = c.documentPath;
    WarningCapture warnings;
    bool allPictures = !c.allPictures;
    EXPECT_TRUE(doc->WriteReportFiles(page, &allPictures));
    EXPECT_EQ(allPictures, c.allPictures);
    ASSERT_EQ(warnings.warnings.size(), c.warnings);
    for (const std::string& warning : warnings.warnings)  // each names the picture
      EXPECT_TRUE(warning.find("report picture") != std::string::npos || warning.find("Wand.1.jpg") != std::string::npos)
          << warning;
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(page, bytes));
    std::filesystem::remove_all(Picture1());
  }
}

// Out of memory anywhere in a picture (each allocation of 64 KiB or more in turn, in the
// drawing, its texts' placement, the crop and the encoding): the picture is reported and
// not written, or written whole; the program goes on with the language and switches back.
TEST_F(DrawingImageTest, OutOfMemoryInAPictureEndsThePictureNotTheProgram) {
  if (!FailingAllocation::Available()) GTEST_SKIP() << "operator new belongs to the sanitizer";
  const DisplayFlags current = doc->CurrentDisplay;
  int failures = 0;
  for (long n = 1; n <= 300; ++n) {
    SCOPED_TRACE(n);
    WarningCapture warnings;
    bool written = false, failed = false;
    {
      FailingAllocation fail(64 * 1024, n);
      written = doc->RenderDrawingImage(1, false);
      failed = fail.Failed();
    }
    if (!failed) {
      EXPECT_TRUE(written);
      break;
    }
    ++failures;
    if (written) {
      EXPECT_GT(Decode(Picture2()).width, 0);
    } else {
      ASSERT_EQ(warnings.warnings.size(), 1u);
      EXPECT_NE(warnings.warnings[0].find(Picture2()), std::string::npos);
      EXPECT_FALSE(std::filesystem::exists(Picture2()));
    }
    EXPECT_EQ(doc->CurrentDisplay, current);
    EXPECT_EQ(theApp().GuiLanguage, kLanguageEnglish);
  }
  EXPECT_GT(failures, 0);
  // A band that fails on one of the encoder's helper threads: the picture is reported or whole.
  for (int attempt = 0; attempt < 20; ++attempt) {
    WarningCapture warnings;
    bool written = false, failed = false;
    {
      FailingAllocation fail(1, 1, FailingAllocation::Threads::kOthers);
      written = doc->RenderDrawingImage(1, true);
      failed = fail.Failed();
    }
    if (!failed) continue;
    if (!written) {
      ASSERT_EQ(warnings.warnings.size(), 1u);
      EXPECT_NE(warnings.warnings[0].find("could not be encoded"), std::string::npos) << warnings.warnings[0];
    }
    break;
  }
}

// A picture of a report in English, made in a German run, that runs out of memory: its
// message is German, the run's language, though the picture's texts are drawn in the report's.
// Before, the message was English whatever the run's language.
TEST_F(DrawingImageTest, OutOfMemoryInAPictureIsToldInTheRunsLanguage) {
  if (!FailingAllocation::Available()) GTEST_SKIP() << "operator new belongs to the sanitizer";
  theApp().GuiLanguage = kLanguageGerman;
  doc->Report.Language = kLanguageEnglish;
  bool toldMemory = false;
  for (long n = 1; n <= 300 && !toldMemory; ++n) {
    SCOPED_TRACE(n);
    WarningCapture warnings;
    bool failed = false;
    {
      FailingAllocation fail(64 * 1024, n);
      doc->RenderDrawingImage(1, false);
      failed = fail.Failed();
    }
    if (!failed) break;
    for (const std::string& warning : warnings.warnings) {
      EXPECT_EQ(warning.rfind("Das Berichtsbild " + Picture2(), 0), 0u) << warning;
      toldMemory = toldMemory || warning.find("Es ist nicht gen\u00fcgend Speicher frei.") != std::string::npos;
    }
    EXPECT_EQ(theApp().GuiLanguage, kLanguageGerman);
  }
  EXPECT_TRUE(toldMemory);
  theApp().GuiLanguage = kLanguageEnglish;
}

}  // namespace
