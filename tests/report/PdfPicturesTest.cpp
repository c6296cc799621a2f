#include "TestPaths.h"

#include <gtest/gtest.h>

#include "CommandOutput.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "SmallFileSystem.h"
#include "TestTimeLimit.h"
#include "report/PdfPictures.h"

namespace {

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// An image of the PDF: width × height pixels, each of colour, drawn into the rectangle at
// x, y of w × h points.
struct Image {
  int width, height;
  unsigned char r, g, b;
  double x, y, w, h;
};

// A PDF page with the images drawn on it, as cairo prints a web page.
void WritePdf(const std::filesystem::path& path, const std::vector<Image>& images) {
  cairo_surface_t* pdf = cairo_pdf_surface_create(path.c_str(), 595.276, 841.89);
  cairo_t* cr = cairo_create(pdf);
  for (const Image& i : images) {
    cairo_surface_t* pixels = cairo_image_surface_create(CAIRO_FORMAT_RGB24, i.width, i.height);
    cairo_t* paint = cairo_create(pixels);
    cairo_set_source_rgb(paint, i.r / 255.0, i.g / 255.0, i.b / 255.0);
    cairo_paint(paint);
    cairo_destroy(paint);
    cairo_save(cr);
    cairo_translate(cr, i.x, i.y);
    cairo_scale(cr, i.w / i.width, i.h / i.height);
    cairo_set_source_surface(cr, pixels, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(pixels);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(pdf);
}

// Stand-in k drawn into the rectangle at x, y of w × h points.
Image StandIn(int k, double x, double y, double w, double h) {
  return {1, kStandInFirstHeight + k, kStandInRgb[0], kStandInRgb[1], kStandInRgb[2], x, y, w, h};
}

class PdfPicturesTest : public ::testing::Test {
protected:
  void TearDown() override { std::filesystem::remove_all(folder); }
  const std::filesystem::path folder = [] {
    std::filesystem::create_directories(ScratchPath("pictures"));
    return ScratchPath("pictures");
  }();
  const std::filesystem::path input = folder / "printed.pdf";
  const std::filesystem::path output = folder / "placed.pdf";
  // Two JPEG pictures of 750 × 440 pixels with different bytes: the second has a comment.
  const std::filesystem::path first = std::filesystem::path(MONTAK_SOURCE_DIR) / "bmp" / "biglogo.jpg";
  const std::filesystem::path second = [this] {
    const std::string bytes = ReadAll(first);
    std::ofstream(folder / "commented.jpg", std::ios::binary)
        << bytes.substr(0, 2) << std::string("\xFF\xFE\x00\x06note", 8) << bytes.substr(2);
    return folder / "commented.jpg";
  }();
};

// Each stand-in becomes its JPEG file, byte for byte, in the stand-in's place (the pixels per
// inch of its rectangle); an image of another colour, or of the stand-ins' colour but of a
// height no picture has, stays as it was printed.
TEST_F(PdfPicturesTest, StandInsBecomeTheirFilesAsTheyAre) {
  WritePdf(input, {StandIn(0, 50, 60, 300, 176), StandIn(1, 50, 400, 150, 88),
                   {1, kStandInFirstHeight, 0x4D, 0x54, 0x4C, 400, 60, 20, 20}, StandIn(2, 400, 100, 20, 20)});
  std::string error;
  ASSERT_TRUE(PutJpegPictures(input, output, {first, second}, &error)) << error;
  const auto rows = PdfImageRows(output.string());
  ASSERT_EQ(rows.size(), 4u);
  struct Expected {
    const char* width;
    const char* height;
    const char* encoding;
    const char* ppi;
  };
  const Expected expected[] = {{"750", "440", "jpeg", "180"}, {"750", "440", "jpeg", "360"},
                               {"1", "2", "image", nullptr}, {"1", "4", "image", nullptr}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("image " + std::to_string(i));
    ASSERT_GE(rows[i].size(), 14u);
    EXPECT_EQ(rows[i][3], expected[i].width);
    EXPECT_EQ(rows[i][4], expected[i].height);
    EXPECT_EQ(rows[i][8], expected[i].encoding);
    if (expected[i].ppi) {
      EXPECT_EQ(rows[i][12], expected[i].ppi);
    }
  }
  RunCommand("pdfimages -j '" + output.string() + "' '" + (folder / "out").string() + "'");
  EXPECT_EQ(ReadAll(folder / "out-000.jpg"), ReadAll(first));
  EXPECT_EQ(ReadAll(folder / "out-001.jpg"), ReadAll(second));
}

// No output when a picture cannot be put in: its file missing or no JPEG picture, or its
// stand-in not printed; the reason names the file.
TEST_F(PdfPicturesTest, APictureThatCannotBePutInIsAnError) {
  WritePdf(input, {StandIn(0, 50, 60, 300, 176), StandIn(1, 50, 400, 150, 88)});
  std::ofstream(folder / "damaged.jpg", std::ios::binary) << std::string(ReadAll(first), 0, 1000);
  struct Case {
    const char* name;
    std::vector<std::filesystem::path> pictures;
    std::filesystem::path named;
  };
  const Case cases[] = {
      {"missing file", {first, folder / "missing.jpg"}, folder / "missing.jpg"},
      {"file cut short", {folder / "damaged.jpg", second}, folder / "damaged.jpg"},
      {"stand-in not printed", {first, second, first}, first},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(PutJpegPictures(input, output, c.pictures, &error));
    EXPECT_NE(error.find(c.named.string()), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(output));
  }
}

// With the disk full while the PDF with its pictures is written, the PDF of before stays
// whole (it is also the input: the print's own file), the failure names the file and the
// reason, and no part of the new file stays.
TEST_F(PdfPicturesTest, AFullDiskLeavesThePdfAsItWas) {
  const TestTimeLimit limit(120);
  SmallFileSystem disk(ScratchPath("disk"), 512 << 10);
  if (!disk.Mounted()) GTEST_SKIP() << disk.WhyNot();
  const std::filesystem::path printed = disk.Folder() / "printed.pdf";
  WritePdf(printed, {StandIn(0, 50, 60, 300, 176), StandIn(1, 50, 400, 150, 88)});
  const std::string before = ReadAll(printed);
  const std::uintmax_t pictures = std::filesystem::file_size(first) + std::filesystem::file_size(second);
  for (const std::uintmax_t leave : {std::uintmax_t{0}, std::uintmax_t{4096}, pictures / 2, pictures - 4096}) {
    SCOPED_TRACE("room " + std::to_string(leave));
    disk.Fill(leave);
    std::string error;
    EXPECT_FALSE(PutJpegPictures(printed, printed, {first, second}, &error));
    EXPECT_NE(error.find(printed.string()), std::string::npos) << error;
    EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
    const std::string after = ReadAll(printed);
    EXPECT_TRUE(after == before) << after.size() << " bytes in place of " << before.size();
    const std::string info = RunCommand("pdfinfo '" + printed.string() + "' 2>&1");
    EXPECT_NE(info.find("Pages:"), std::string::npos) << info;
    EXPECT_EQ(info.find("Error"), std::string::npos) << info;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk.Folder()), {}), 2);
  }
  disk.Fill(pictures + (128 << 10));
  std::string error;
  ASSERT_TRUE(PutJpegPictures(printed, printed, {first, second}, &error)) << error;
  EXPECT_EQ(PdfImageRows(printed.string()).size(), 2u);
}

// The size of a JPEG picture from its frame header, and whether its bytes are whole.
TEST(ReadJpegSizeTest, FrameHeaderOfAWholePicture) {
  const std::string start("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20);
  const auto frame = [](char marker, char precision, char components) {
    std::string f = std::string("\xFF") + marker + std::string("\x00\x11", 2) + precision + "\x0A\x9F\x08\xBF" +
                    components + std::string("\x01\x22\x00\x02\x11\x01\x03\x11\x01", 9);
    return f;
  };
  const std::string scan = std::string("\xFF\xDA\x00\x0C\x03\x01\x00\x02\x11\x03\x11\x00\x3F\x00", 14) +
                           std::string("\x12\xFF\x00\x34\xFF\xD0\x56", 7);
  const std::string end("\xFF\xD9", 2);
  struct Case {
    const char* name;
    std::string bytes;
    bool whole;
    int components;
  };
  const Case cases[] = {
      {"colour", start + frame('\xC0', 8, 3) + scan + end, true, 3},
      {"gray", start + frame('\xC0', 8, 1) + scan + end, true, 1},
      {"progressive", start + frame('\xC2', 8, 3) + scan + end, true, 3},
      {"fill bytes before a marker", start + "\xFF\xFF" + frame('\xC0', 8, 3) + scan + end, true, 3},
      {"cut short", start + frame('\xC0', 8, 3) + scan, false, 0},
      {"cut in its header", (start + frame('\xC0', 8, 3)).substr(0, 30), false, 0},
      {"no frame header", start + scan + end, false, 0},
      {"12-bit samples", start + frame('\xC1', 12, 3) + scan + end, false, 0},
      {"four components", start + frame('\xC0', 8, 4) + scan + end, false, 0},
      {"no JPEG", "not a picture", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JpegSize size;
    EXPECT_EQ(ReadJpegSize(c.bytes, &size), c.whole);
    if (!c.whole) continue;
    EXPECT_EQ(size.Width, 0x08BF);
    EXPECT_EQ(size.Height, 0x0A9F);
    EXPECT_EQ(size.Components, c.components);
  }
  JpegSize size;
  ASSERT_TRUE(ReadJpegSize(ReadAll(std::filesystem::path(MONTAK_SOURCE_DIR) / "bmp" / "biglogo.jpg"), &size));
  EXPECT_EQ(size.Width, 750);
  EXPECT_EQ(size.Height, 440);
  EXPECT_EQ(size.Components, 3);
}

}  // namespace
