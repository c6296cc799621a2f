// Out of memory at a command that keeps the engineer's work (save, DXF export) or encodes a
// report picture: every allocation in turn fails once (FailingAllocation). The command ends
// with a message, the old file stays whole (or the new one is written whole), no temporary
// file is left, and the program goes on.
#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "DocumentFixture.h"
#include "FailingAllocation.h"
#include "document/JpegBands.h"
#include "drawing/DrawUserTxt.h"
#include "drawing/DxfWriter.h"

namespace {

class OutOfMemoryTest : public DocumentFixture {
protected:
  void SetUp() override {
    if (!FailingAllocation::Available()) GTEST_SKIP() << "operator new belongs to the sanitizer";
    DocumentFixture::SetUp();
    doc = std::make_unique<CMONTAKDoc>(&host);
    doc->SelectJointSystem(kWSC, SystemSelection::kView);
    for (int i = 0; i < 60; ++i) AddText("Text " + std::to_string(i), 0.05 * i);
  }
  void AddText(const std::string& content, double x) {
    auto text = std::make_unique<DrawUserTxt>();
    text->Doc = doc.get();
    text->Content = content;
    text->At = Pt(x, -0.3, 0.0);
    doc->AddDrawing(std::move(text));
  }
  static std::string Bytes(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(path, bytes));
    return bytes;
  }
  std::size_t FolderEntries() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder_), {}));
  }

  // Runs write (which answers whether it wrote path) with the nth allocation of at least
  // minBytes failing, n = 1, 2, … until a run meets no failure. After each failed run the
  // file holds the old bytes and one warning names the file, or it holds the new bytes
  // whole. Answers the runs that met a failure.
  template <class Write>
  int FailEachAllocation(const std::string& path, const std::string& old, const std::string& whole,
                         std::size_t minBytes, const Write& write) {
    int failures = 0;
    for (long n = 1; n <= 2000; ++n) {
      SCOPED_TRACE(n);
      WarningCapture warnings;
      bool written = false, failed = false;
      {
        FailingAllocation fail(minBytes, n);
        written = write();
        failed = fail.Failed();
      }
      if (!failed) {
        EXPECT_TRUE(written);
        EXPECT_EQ(Bytes(path), whole);
        return failures;
      }
      ++failures;
      if (written) {
        EXPECT_EQ(Bytes(path), whole);
        EXPECT_TRUE(WriteFileAtomically(path, old));
      } else {
        EXPECT_EQ(Bytes(path), old);
        EXPECT_EQ(warnings.warnings.size(), 1u);
        if (!warnings.warnings.empty()) {
          EXPECT_NE(warnings.warnings[0].find(path), std::string::npos);
        }
      }
      EXPECT_EQ(FolderEntries(), 1u);  // no temporary file
    }
    ADD_FAILURE() << "the runs did not end";
    return failures;
  }

  std::unique_ptr<CMONTAKDoc> doc;
};

TEST_F(OutOfMemoryTest, ASaveEndsWithAMessageAndTheOldFileStays) {
  const std::string path = Path("Wall.mtk");
  ASSERT_TRUE(doc->WriteDocFile(path, nullptr));
  const std::string old = Bytes(path);
  AddText("added after the first save", 0.5);
  const std::string whole = EncodeUtf16LE(doc->BuildDocText(nullptr));
  ASSERT_NE(whole, old);
  EXPECT_GT(FailEachAllocation(path, old, whole, 1024, [&] { return doc->WriteDocFile(path, nullptr); }), 0);
}

TEST_F(OutOfMemoryTest, ADxfExportEndsWithAMessageAndTheOldFileStays) {
  const std::string path = Path("Wall.dxf");
  ASSERT_TRUE(doc->ExportDxf(path));
  const std::string old = Bytes(path);
  AddText("added after the first export", 0.5);
  const std::string whole = doc->BuildDxf().Bytes();
  ASSERT_NE(whole, old);
  EXPECT_GT(FailEachAllocation(path, old, whole, 1024, [&] { return doc->ExportDxf(path); }), 0);
}

// A picture of 32-bit pixels with lines and a gradient, rows padded.
struct Picture {
  Picture(int w, int h) : width(w), height(h), stride(4 * w + 8), pixels(static_cast<std::size_t>(stride) * h, 0xFF) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint32_t p = 0xFFFFFFFF;
        if ((x + 2 * y) % 37 == 0) p = 0xFF0046C8;
        else if (x > w / 2 && y > h / 2) p = 0xFF000000 | static_cast<std::uint32_t>(x * 255 / w) << 8;
        reinterpret_cast<std::uint32_t*>(pixels.data() + static_cast<std::size_t>(y) * stride)[x] = p;
      }
  }
  std::string Encode(int bands, const JpegRowsDone& done = {}) const {
    constexpr int kFormat = std::endian::native == std::endian::little ? TJPF_BGRX : TJPF_XRGB;
    return EncodeJpegInBands(pixels.data(), width, height, stride, kFormat, 90, bands, done);
  }
  int width, height, stride;
  std::vector<unsigned char> pixels;
};

// A band whose encoding runs out of memory on a helper thread does not end the program: the
// picture is encoded in one piece instead, or, when its rows were handed back already, not
// at all (the caller's "could not be encoded").
TEST(OutOfMemoryInBands, ABandThatFailsOnAHelperThreadIsEncodedInOnePiece) {
  if (!FailingAllocation::Available()) GTEST_SKIP() << "operator new belongs to the sanitizer";
  const Picture picture(1600, 1200);
  const std::string whole = picture.Encode(1);
  ASSERT_FALSE(whole.empty());
  bool failedOnHelper = false, failedWithRowsDone = false;
  for (int attempt = 0; attempt < 50 && !(failedOnHelper && failedWithRowsDone); ++attempt) {
    {
      FailingAllocation fail(1, 1, FailingAllocation::Threads::kOthers);
      const std::string banded = picture.Encode(16);
      if (fail.Failed()) {
        failedOnHelper = true;
        EXPECT_EQ(banded, whole);
      }
    }
    {
      FailingAllocation fail(1, 1, FailingAllocation::Threads::kOthers);
      const std::string banded = picture.Encode(16, [](int, int) {});
      if (fail.Failed()) {
        failedWithRowsDone = true;
        EXPECT_TRUE(banded.empty());
      }
    }
  }
  EXPECT_TRUE(failedOnHelper);
  EXPECT_TRUE(failedWithRowsDone);
}

// Out of memory on the calling thread, at each of its allocations in turn: the encoding
// answers a whole picture, none, or throws std::bad_alloc only once the helpers have left
// the job; the helpers then serve the next picture as before.
TEST(OutOfMemoryInBands, AFailureOnTheCallingThreadLeavesTheHelpersServing) {
  if (!FailingAllocation::Available()) GTEST_SKIP() << "operator new belongs to the sanitizer";
  const Picture picture(1600, 1200);
  const std::string whole = picture.Encode(1);
  const std::string banded = picture.Encode(16);
  for (long n = 1; n <= 200; ++n) {
    SCOPED_TRACE(n);
    std::string made;
    bool failed = false;
    try {
      FailingAllocation fail(1, n, FailingAllocation::Threads::kThisOne);
      made = picture.Encode(16);
      failed = fail.Failed();
    } catch (const std::bad_alloc&) {
      failed = true;
    }
    if (!made.empty()) {
      EXPECT_TRUE(made == banded || made == whole);
    }
    EXPECT_EQ(picture.Encode(16), banded);
    if (!failed) break;
  }
}

}  // namespace
