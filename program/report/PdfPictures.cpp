#include "report/PdfPictures.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "base/TextFile.h"
#include "report/QpdfLibrary.h"

namespace {

bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

// A frame header's marker: SOF0 to SOF15 but DHT (C4), JPG (C8) and DAC (CC).
bool IsFrameMarker(unsigned char marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The qpdf object interface's document, cleaned up with this.
class QpdfDocument {
public:
  // Errors and warnings are kept quiet on the document; a failure reaches the caller as the text
  // of LastError.
  explicit QpdfDocument(const QpdfFunctions& qpdf) : qpdf_(qpdf), data_(qpdf.Init()) {
    qpdf_.SilenceErrors(data_);
    qpdf_.SuppressWarnings(data_, QPDF_TRUE);
  }
  ~QpdfDocument() { qpdf_.Cleanup(&data_); }
  QpdfDocument(const QpdfDocument&) = delete;
  QpdfDocument& operator=(const QpdfDocument&) = delete;
  qpdf_data Data() const { return data_; }
  // qpdf's words on its last error.
  std::string LastError() const {
    const char* text = qpdf_.ErrorText(data_, qpdf_.GetError(data_));
    return text && *text ? text : "qpdf failed";
  }

private:
  const QpdfFunctions& qpdf_;
  qpdf_data data_;
};

// Which stand-in the image stream is (its k), or -1: an image 1 pixel wide and
// kStandInFirstHeight + k high for a k below count, each pixel of kStandInRgb.
int StandInOf(const QpdfFunctions& qpdf, qpdf_data data, qpdf_oh stream, int count) {
  const qpdf_oh dict = qpdf.GetDict(data, stream);
  if (!qpdf.IsNameAndEquals(data, qpdf.GetKey(data, dict, "/Subtype"), "/Image")) return -1;
  const qpdf_oh width = qpdf.GetKey(data, dict, "/Width");
  const qpdf_oh height = qpdf.GetKey(data, dict, "/Height");
  if (!qpdf.IsInteger(data, width) || !qpdf.IsInteger(data, height) || qpdf.GetInt(data, width) != 1) return -1;
  // With kStandInFirstHeight 2 and count 3, heights 2, 3 and 4 give k 0, 1 and 2; a height of 5
  // gives 3 and is refused.
  const int k = qpdf.GetInt(data, height) - kStandInFirstHeight;
  if (k < 0 || k >= count) return -1;
  unsigned char* pixels = nullptr;
  std::size_t length = 0;
  QPDF_BOOL decoded = QPDF_FALSE;
  // Generalized decoding undoes the stream's filters; decoded stays false when a filter could not
  // be undone, and the check below then refuses the image.
  if (qpdf.GetStreamData(data, stream, qpdf_dl_generalized, &decoded, &pixels, &length) & QPDF_ERRORS) return -1;
  const std::unique_ptr<unsigned char, decltype(&std::free)> held(pixels, &std::free);
  const std::size_t rows = static_cast<std::size_t>(kStandInFirstHeight + k);
  // Each row holds one pixel of three bytes: for k 1 there are 3 rows and 9 bytes.
  if (!decoded || !pixels || length != rows * 3) return -1;
  for (std::size_t i = 0; i < length; ++i)
    if (pixels[i] != kStandInRgb[i % 3]) return -1;
  return k;
}

}  // namespace

bool ReadJpegSize(const std::string& bytes, JpegSize* size) {
  const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  if (bytes.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8) return false;
  bool frame = false;
  std::size_t at = 2;
  while (at + 1 < bytes.size()) {
    if (byte(at) != 0xFF) return false;
    const unsigned char marker = byte(at + 1);
    at += 2;
    if (marker == 0xFF) {  // a fill byte before the marker
      // This steps back one byte, so the second 0xFF is read as the start of the marker on the
      // next pass.
      --at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
    if (marker == 0xD9 || at + 2 > bytes.size()) return false;           // ends before its scan
    // The big-endian length counts its own two bytes, so it is at least 2, and the segment ends at
    // at + length.
    const std::size_t length = (std::size_t{byte(at)} << 8) | byte(at + 1);
    if (length < 2 || at + length > bytes.size()) return false;
    if (IsFrameMarker(marker)) {
      if (length < 8 || byte(at + 2) != 8) return false;
      // Height comes before width in the frame header: the bytes 08 01 E0 02 80 03 give 8-bit
      // samples, height 480, width 640 and colour.
      size->Height = (byte(at + 3) << 8) | byte(at + 4);
      size->Width = (byte(at + 5) << 8) | byte(at + 6);
      size->Components = byte(at + 7);
      if (size->Width == 0 || size->Height == 0 || (size->Components != 1 && size->Components != 3)) return false;
      frame = true;
    }
    if (marker == 0xDA) {
      // The scans' data follow; the picture is whole when its end marker is there.
      if (!frame) return false;
      // Searches backward from the end of the file for the end marker, stopping at the scan header
      // so that header's bytes are never taken for it.
      for (std::size_t end = bytes.size() - 1; end > at + length; --end)
        if (byte(end) == 0xD9 && byte(end - 1) == 0xFF) return true;
      return false;
    }
    at += length;
  }
  return false;
}

bool PutJpegPictures(const std::filesystem::path& input, const std::filesystem::path& output,
                     const std::vector<std::filesystem::path>& pictures, std::string* error) {
  std::string missing;
  const QpdfFunctions* qpdf = QpdfLibrary(&missing);
  if (!qpdf) return Fail(error, missing);
  std::vector<std::string> files(pictures.size());
  std::vector<JpegSize> sizes(pictures.size());
  // Every picture is read and checked before the PDF is opened, so a bad picture fails before any
  // qpdf work is done.
  for (std::size_t k = 0; k < pictures.size(); ++k) {
    std::string why;
    if (!ReadFileBytes(pictures[k], files[k], &why))
      return Fail(error, "The picture " + pictures[k].string() + " could not be read: " + why);
    if (!ReadJpegSize(files[k], &sizes[k])) return Fail(error, "The file " + pictures[k].string() + " is no JPEG picture.");
  }
  const QpdfDocument document(*qpdf);
  qpdf_data data = document.Data();
  if (qpdf->Read(data, input.c_str(), nullptr) & QPDF_ERRORS)
    return Fail(error, "The file " + input.string() + " is not a readable PDF file: " + document.LastError());
  // Every object of the file is looked at (images may sit in patterns and forms as well as on
  // pages).
  const int objects = qpdf->GetInt(data, qpdf->GetKey(data, qpdf->GetTrailer(data), "/Size"));
  std::vector<bool> found(pictures.size(), false);
  const int count = static_cast<int>(pictures.size());
  for (int id = 1; id < objects; ++id) {
    const qpdf_oh object = qpdf->GetObjectById(data, id, 0);
    if (!qpdf->IsStream(data, object)) continue;
    const int k = StandInOf(*qpdf, data, object, count);
    if (k < 0) continue;
    const JpegSize& size = sizes[k];
    // The JPEG bytes become the stream's data, with the /DCTDecode filter and no decode
    // parameters, so the reader decodes them itself.
    qpdf->ReplaceStreamData(data, object, reinterpret_cast<const unsigned char*>(files[k].data()), files[k].size(),
                            qpdf->NewName(data, "/DCTDecode"), qpdf->NewNull(data));
    const qpdf_oh dict = qpdf->GetDict(data, object);
    qpdf->ReplaceKey(data, dict, "/Width", qpdf->NewInteger(data, size.Width));
    qpdf->ReplaceKey(data, dict, "/Height", qpdf->NewInteger(data, size.Height));
    qpdf->ReplaceKey(data, dict, "/BitsPerComponent", qpdf->NewInteger(data, 8));
    qpdf->ReplaceKey(data, dict, "/ColorSpace", qpdf->NewName(data, size.Components == 1 ? "/DeviceGray" : "/DeviceRGB"));
    for (const char* key : {"/SMask", "/Mask", "/Decode", "/Interpolate"}) qpdf->RemoveKey(data, dict, key);
    found[k] = true;
  }
  for (std::size_t k = 0; k < found.size(); ++k)
    if (!found[k]) return Fail(error, "The picture " + pictures[k].string() + " was not printed.");
  // qpdf makes the file in memory; its bytes take the output's name once every one is on the disk.
  std::string why;
  if ((qpdf->InitWriteMemory(data) & QPDF_ERRORS) == 0) {
    // Preserve mode writes the DCT streams as they are, neither decoded nor compressed again.
    qpdf->SetStreamDataMode(data, qpdf_s_preserve);
    if ((qpdf->Write(data) & QPDF_ERRORS) == 0) {
      const std::string_view pdf(reinterpret_cast<const char*>(qpdf->Buffer(data)), qpdf->BufferLength(data));
      if (WriteFileAtomically(output, pdf, &why, FileDurability::kRegenerated)) return true;
    }
  }
  // A reason from the file write comes first; without one, qpdf's last error is given.
  return Fail(error, "The file " + output.string() + " could not be written: " + (why.empty() ? document.LastError() : why));
}
