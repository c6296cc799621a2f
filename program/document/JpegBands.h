#pragma once
// The report pictures as JPEG: baseline, 4:2:0 chroma subsampling, encoded in horizontal
// bands on several threads and joined into one file by restart markers. A restart makes the
// decoder start afresh (the DC prediction back to zero), which is exactly how a band encoded
// on its own begins, and a band starts on a row of whole 16 × 16 blocks, so the joined file
// decodes to the same pixels as the picture encoded in one piece.
#include <functional>
#include <string>
#include <vector>

// What the caller does with rows of the picture once the file no longer needs them: rows
// from top (counted from the picture's first), rows of them.
using JpegRowsDone = std::function<void(int top, int rows)>;

// A picture encoded as it is given, some rows at a time: each call of Add hands over rows
// that follow the ones before, encoded on several threads before Add returns, so that the
// caller may draw the next rows into the same memory; Finish joins the bands into the file.
// The file is the one EncodeJpegInBands makes of the whole picture.
class JpegBandEncoder {
public:
  // width × height pixels of 32 bits (format: a TurboJPEG pixel format, TJPF_BGRX or
  // TJPF_XRGB for a cairo surface); bands as for EncodeJpegInBands.
  JpegBandEncoder(int width, int height, int format, int quality, int bands = 0);
  ~JpegBandEncoder();
  JpegBandEncoder(const JpegBandEncoder&) = delete;
  JpegBandEncoder& operator=(const JpegBandEncoder&) = delete;

  // The rows of one band: every Add but the last hands over a whole number of bands. A
  // picture too small to be split is one band of its height.
  int BandRows() const { return bandRows_; }
  // The bands the machine's threads encode side by side.
  int Threads() const;
  // The next rows (rows of them, stride bytes apart from pixels). done, when given, is
  // called for each band's rows as soon as the band is encoded, on the thread that encoded
  // it; the rows are not read again. False when the rows do not fit (not whole bands but
  // at the picture's end, or beyond it); a band that could not be encoded fails Finish.
  bool Add(const unsigned char* pixels, int stride, int rows, const JpegRowsDone& done = {});
  // The file; empty when a row is missing, a band could not be encoded, or the bands do not
  // join.
  std::string Finish();

private:
  int width_, height_, format_, quality_;
  int bandRows_ = 0;   // pixel rows of a band
  int interval_ = 0;   // blocks between restarts; 0: the picture is one band
  int added_ = 0;      // rows handed over so far
  std::vector<std::string> encoded_;
};

// Encodes width × height pixels of 32 bits (format as above), rows stride bytes apart.
// bands 0 chooses the number of bands by the threads the machine offers (a few bands for
// each); 1 encodes in one piece. Empty when the picture cannot be encoded. done as for
// JpegBandEncoder::Add.
std::string EncodeJpegInBands(const unsigned char* pixels, int width, int height, int stride, int format,
                              int quality, int bands = 0, const JpegRowsDone& done = {});
