// Header and footer stamped on the pages of a PDF, read back by poppler's pdfinfo, pdftotext
// and pdffonts.
#include <gtest/gtest.h>

#include "CommandOutput.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "SmallFileSystem.h"
#include "TestTimeLimit.h"
#include "app/BrowserPageSetup.h"
#include "report/PdfStamp.h"

namespace {

// A4 in points: 210 mm and 297 mm / 25.4 × 72.
constexpr double kA4Width = 595.276;
constexpr double kA4Height = 841.89;

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A PDF as the browser prints a report: A4 pages with a line of body text each, inside the
// margins.
void WriteReportPdf(const std::filesystem::path& path, const std::vector<std::string>& bodies) {
  cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), kA4Width, kA4Height);
  cairo_t* cr = cairo_create(surface);
  PangoFontDescription* font = pango_font_description_from_string("DejaVu Sans 12");
  for (const std::string& body : bodies) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, body.c_str(), -1);
    cairo_move_to(cr, 72.0, 100.0);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
    cairo_show_page(cr);
  }
  pango_font_description_free(font);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

// A PDF of one A4 page that holds a picture of noise of width × width pixels (3 bytes each,
// which no compression makes smaller).
void WriteNoisePdf(const std::filesystem::path& path, int width) {
  cairo_surface_t* pixels = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, width);
  std::mt19937 random(73);
  unsigned char* data = cairo_image_surface_get_data(pixels);
  for (int i = 0; i < cairo_image_surface_get_stride(pixels) * width; ++i) data[i] = static_cast<unsigned char>(random());
  cairo_surface_mark_dirty(pixels);
  cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), kA4Width, kA4Height);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_surface(cr, pixels, 72.0, 72.0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  cairo_surface_destroy(pixels);
}

// The value of one line of pdfinfo's answer ("Pages:  2" gives "2").
std::string InfoValue(const std::string& info, const std::string& key) {
  const auto at = info.find(key + ":");
  if (at == std::string::npos) return {};
  const auto start = info.find_first_not_of(' ', at + key.size() + 1);
  return info.substr(start, info.find('\n', start) - start);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class PdfStampTest : public ::testing::Test {
protected:
  void TearDown() override {
    std::filesystem::remove(input);
    std::filesystem::remove(output);
  }
  PageStampSetup StampSetup() const {
    BrowserPageSetup page;
    page.Header = "Smith && Partners, Office&bPage &p/&P";
    page.Footer = "&d&b&u";
    page.MarginTop = " 0.590551";
    page.FontName = "Arial Narrow";
    page.WriteToRegistry();
    return PageStampSetupOf(page, {"Wall A", "file:///home/a/Wall%20A.htm", "13.12.2026"});
  }
  std::filesystem::path input = ScratchPath("report.pdf");
  std::filesystem::path output = ScratchPath("stamped.pdf");
};

}  // namespace

TEST_F(PdfStampTest, SetupFromThePageSetup) {
  const PageStampSetup s = StampSetup();
  EXPECT_DOUBLE_EQ(s.MarginTop, 0.590551);
  EXPECT_DOUBLE_EQ(s.MarginBottom, 0.75);
  EXPECT_DOUBLE_EQ(s.MarginLeft, 0.6);
  EXPECT_DOUBLE_EQ(s.MarginRight, 0.4);
  EXPECT_EQ(s.FontPoints, 9);  // 0.0025 m: 9.84 pt truncated
  EXPECT_EQ(s.Fields.WindowTitle, "Wall A");
  BrowserPageSetup broken;
  broken.MarginLeft = "wide";
  broken.MarginRight = "-0.5";
  EXPECT_DOUBLE_EQ(PageStampSetupOf(broken, {}).MarginLeft, 0.0);
  EXPECT_DOUBLE_EQ(PageStampSetupOf(broken, {}).MarginRight, 0.0);
  EXPECT_EQ(StampFontFamily("Arial Narrow"), "Liberation Sans Narrow");
  EXPECT_EQ(StampFontFamily("Microsoft Sans Serif"), "Liberation Sans");
  EXPECT_EQ(StampFontFamily("DejaVu Sans"), "DejaVu Sans");
}

// Two pages stay two pages of the same size, the body text stays, and each page has its
// header and footer with its own page number, as extractable text.
TEST_F(PdfStampTest, TwoPagesGetHeaderAndFooter) {
  WriteReportPdf(input, {"Shear check line one", "Body of page two"});
  std::string error;
  ASSERT_TRUE(StampHeaderFooter(input, output, StampSetup(), &error)) << error;

  const std::string info = RunCommand("pdfinfo '" + output.string() + "' 2>&1");
  EXPECT_EQ(InfoValue(info, "Pages"), "2") << info;
  EXPECT_EQ(InfoValue(info, "Page size"), "595.276 x 841.89 pts (A4)") << info;

  const std::string text = RunCommand("pdftotext -q '" + output.string() + "' -");
  const auto pageBreak = text.find('\f');
  ASSERT_NE(pageBreak, std::string::npos) << text;
  const std::string first = text.substr(0, pageBreak);
  const std::string second = text.substr(pageBreak + 1);
  for (const std::string& page : {first, second}) {
    EXPECT_TRUE(Has(page, "Smith & Partners, Office")) << page;
    EXPECT_TRUE(Has(page, "13.12.2026")) << page;
    EXPECT_TRUE(Has(page, "file:///home/a/Wall%20A.htm")) << page;
  }
  EXPECT_TRUE(Has(first, "Shear check line one")) << first;
  EXPECT_TRUE(Has(first, "Page 1/2")) << first;
  EXPECT_TRUE(Has(second, "Body of page two")) << second;
  EXPECT_TRUE(Has(second, "Page 2/2")) << second;

  // "Arial Narrow" is drawn with the narrow Liberation font.
  EXPECT_TRUE(Has(RunCommand("pdffonts '" + output.string() + "' 2>&1"), "LiberationSansNarrow"));
}

// The header sits in the top margin, the footer in the bottom one: above and below the body.
TEST_F(PdfStampTest, HeaderAboveFooterBelowTheBody) {
  WriteReportPdf(input, {"Shear check line"});
  ASSERT_TRUE(StampHeaderFooter(input, output, StampSetup()));
  const std::string text = RunCommand("pdftotext -q -layout '" + output.string() + "' -");
  const auto header = text.find("Smith & Partners");
  const auto body = text.find("Shear check line");
  const auto footer = text.find("13.12.2026");
  ASSERT_NE(header, std::string::npos);
  ASSERT_NE(body, std::string::npos);
  ASSERT_NE(footer, std::string::npos);
  EXPECT_LT(header, body);
  EXPECT_LT(body, footer);
}

// The stamp may replace its own input.
TEST_F(PdfStampTest, InPlace) {
  WriteReportPdf(input, {"Shear check line"});
  ASSERT_TRUE(StampHeaderFooter(input, input, StampSetup()));
  EXPECT_TRUE(Has(RunCommand("pdftotext -q '" + input.string() + "' -"), "Page 1/1"));
}

// An input that is not a PDF, or is missing, gives a message and leaves the output as it was.
TEST_F(PdfStampTest, BrokenInputLeavesTheOutput) {
  {
    std::ofstream out(output, std::ios::binary);
    out << "old";
  }
  {
    std::ofstream in(input, std::ios::binary);
    in << "%PDF-1.5 broken";
  }
  std::string error;
  EXPECT_FALSE(StampHeaderFooter(input, output, StampSetup(), &error));
  EXPECT_TRUE(Has(error, "not a readable PDF")) << error;
  std::filesystem::remove(input);
  EXPECT_FALSE(StampHeaderFooter(input, output, StampSetup(), &error));
  EXPECT_TRUE(Has(error, "could not be opened")) << error;
  EXPECT_EQ(ReadAll(output), "old");
  // An output in a missing folder.
  WriteReportPdf(input, {"Shear check line"});
  EXPECT_FALSE(StampHeaderFooter(input, ScratchPath("missing") / "out.pdf", StampSetup(), &error));
  EXPECT_TRUE(Has(error, "could not be written")) << error;
}

namespace {

// A one-page PDF written by hand around a picture of 32 × 32 pixels whose stream is hex text
// (/ASCIIHexDecode), as no PDF writer of ours would write it; the picture's hex text.
std::string WritePicturePdf(const std::filesystem::path& path) {
  std::string hex;
  unsigned state = 12345;
  for (int i = 0; i < 32 * 32 * 3; ++i) {
    state = state * 1103515245u + 12345u;
    static const char kDigits[] = "0123456789ABCDEF";
    const unsigned byte = (state >> 16) & 0xFFu;
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xFu];
  }
  hex += '>';
  const std::string content = "q 200 0 0 200 100 400 cm /Im1 Do Q";
  const std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595.276 841.89] /Resources << /XObject << /Im1 4 0 R >> >> "
      "/Contents 5 0 R >>",
      "<< /Type /XObject /Subtype /Image /Width 32 /Height 32 /ColorSpace /DeviceRGB /BitsPerComponent 8 "
      "/Filter /ASCIIHexDecode /Length " + std::to_string(hex.size()) + " >>\nstream\n" + hex + "\nendstream",
      "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "\nendstream"};
  std::string pdf = "%PDF-1.4\n";
  std::vector<std::size_t> offsets;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    offsets.push_back(pdf.size());
    pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  const std::size_t xref = pdf.size();
  pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  for (const std::size_t offset : offsets) {
    char entry[24];
    std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
    pdf += entry;
  }
  pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         std::to_string(xref) + "\n%%EOF\n";
  std::ofstream(path, std::ios::binary) << pdf;
  return hex;
}

}  // namespace

// The stamp never decodes and encodes a picture again: the picture's stream reaches the
// stamped file byte for byte, in the filter it had, and the page still shows it.
TEST_F(PdfStampTest, PicturesAreCopiedAsTheyAre) {
  const std::string hex = WritePicturePdf(input);
  ASSERT_NE(RunCommand("pdfimages -list '" + input.string() + "' 2>&1").find("   32    32"), std::string::npos);
  std::string error;
  ASSERT_TRUE(StampHeaderFooter(input, output, StampSetup(), &error)) << error;
  EXPECT_TRUE(Has(ReadAll(output), hex));
  EXPECT_TRUE(Has(RunCommand("pdfimages -list '" + output.string() + "' 2>&1"), "   32    32"));
  EXPECT_TRUE(Has(RunCommand("pdftotext -q '" + output.string() + "' -"), "Page 1/1"));
}

// A right-hand part too long for the room beside the left one loses letters in its middle
// instead of running over the left part: every other word of the date's line starts right of
// the date and ends inside the right margin. (The file keeps the whole address as the text
// behind the shortened one, so a reader of the text sees it all.)
TEST_F(PdfStampTest, ALongPartNeverRunsOverItsNeighbour) {
  WriteReportPdf(input, {"Shear check line"});
  PageStampSetup setup = StampSetup();
  setup.Fields.Url = "file:///home/engineer/projects/" + std::string(150, 'x') + "/reports/hall%20north/wall.htm";
  ASSERT_TRUE(StampHeaderFooter(input, output, setup));
  const std::string boxes = RunCommand("pdftotext -q -bbox '" + output.string() + "' -");
  // <word xMin="…" yMin="…" xMax="…" yMax="…">text</word>
  struct Word {
    double xMin, yMin, xMax;
    std::string text;
  };
  std::vector<Word> words;
  for (std::size_t at = boxes.find("<word "); at != std::string::npos; at = boxes.find("<word ", at + 1)) {
    Word w{};
    char text[512] = {};
    if (std::sscanf(boxes.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%*f\">%511[^<]", &w.xMin,
                    &w.yMin, &w.xMax, text) == 4) {
      w.text = text;
      words.push_back(w);
    }
  }
  const auto date = std::find_if(words.begin(), words.end(), [](const Word& w) { return w.text == "13.12.2026"; });
  ASSERT_NE(date, words.end()) << boxes;
  int others = 0;
  for (const Word& w : words) {
    if (&w == &*date || std::abs(w.yMin - date->yMin) > 1.0) continue;
    ++others;
    EXPECT_GT(w.xMin, date->xMax) << w.text;
    EXPECT_LE(w.xMax, kA4Width - 0.4 * 72.0 + 0.5) << w.text;
  }
  EXPECT_GT(others, 0) << boxes;
}

// The stamped file carries the setup's document information; empty values are left out.
TEST_F(PdfStampTest, DocumentInformation) {
  WriteReportPdf(input, {"Body"});
  PageStampSetup setup = StampSetup();
  setup.Metadata = {"Wall A", "Dipl.-Ing. M\xC3\xBCller", "Bridge North - Wall A", "MONTAK\u00AE Design R 2021.025"};
  std::string error;
  ASSERT_TRUE(StampHeaderFooter(input, output, setup, &error)) << error;
  std::string info = RunCommand("pdfinfo '" + output.string() + "' 2>&1");
  EXPECT_EQ(InfoValue(info, "Title"), "Wall A") << info;
  EXPECT_EQ(InfoValue(info, "Author"), "Dipl.-Ing. M\xC3\xBCller") << info;
  EXPECT_EQ(InfoValue(info, "Subject"), "Bridge North - Wall A") << info;
  EXPECT_EQ(InfoValue(info, "Creator"), "MONTAK\u00AE Design R 2021.025") << info;
  setup.Metadata = {"", "", "", "MONTAK"};
  ASSERT_TRUE(StampHeaderFooter(input, output, setup, &error)) << error;
  info = RunCommand("pdfinfo '" + output.string() + "' 2>&1");
  EXPECT_EQ(info.find("Title:"), std::string::npos) << info;
  EXPECT_EQ(info.find("Author:"), std::string::npos) << info;
  EXPECT_EQ(InfoValue(info, "Creator"), "MONTAK") << info;
}

// With the disk full while the stamped PDF is written, the PDF of before stays whole and the
// failure names the file and the reason: the new file is on the disk only when every byte of
// it is (a file cut anywhere, from its first bytes to its last, is never published).
TEST_F(PdfStampTest, AFullDiskLeavesTheOldPdf) {
  const TestTimeLimit limit(120);
  SmallFileSystem disk(ScratchPath("disk"), 1 << 20);
  if (!disk.Mounted()) GTEST_SKIP() << disk.WhyNot();
  const std::filesystem::path pdf = disk.Folder() / "Wall.pdf";
  WriteReportPdf(input, {"The report of before"});
  ASSERT_TRUE(StampHeaderFooter(input, pdf, StampSetup()));
  const std::string before = ReadAll(pdf);
  WriteNoisePdf(input, 300);  // some 270 kB
  const std::uintmax_t size = std::filesystem::file_size(input);
  for (const std::uintmax_t leave : {std::uintmax_t{0}, std::uintmax_t{4096}, size / 2, size - 8192}) {
    SCOPED_TRACE("room " + std::to_string(leave));
    disk.Fill(leave);
    std::string error;
    EXPECT_FALSE(StampHeaderFooter(input, pdf, StampSetup(), &error));
    EXPECT_TRUE(Has(error, pdf.string()) && Has(error, "No space left on device")) << error;
    const std::string after = ReadAll(pdf);
    EXPECT_TRUE(after == before) << after.size() << " bytes in place of " << before.size();
    EXPECT_EQ(InfoValue(RunCommand("pdfinfo '" + pdf.string() + "' 2>&1"), "Pages"), "1");
    // Nothing but the filler beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk.Folder()), {}), 2);
  }
  // With room, the new PDF takes the name.
  disk.Fill(size + (256 << 10));
  std::string error;
  ASSERT_TRUE(StampHeaderFooter(input, pdf, StampSetup(), &error)) << error;
  EXPECT_TRUE(Has(RunCommand("pdftotext -q '" + pdf.string() + "' -"), "Page 1/1"));
  EXPECT_EQ(InfoValue(RunCommand("pdfinfo '" + pdf.string() + "' 2>&1"), "Pages"), "1");
}
