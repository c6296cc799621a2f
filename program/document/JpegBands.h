#pragma once
// The report pictures as JPEG: baseline, 4:2:0 chroma subsampling, encoded in horizontal
// bands on several threads and joined into one file by restart markers. A restart makes the
// decoder start afresh (the DC prediction back to zero), which is exactly how a band encoded
// on its own begins, and a band starts on a row of whole 16 × 16 blocks, so the joined file
// decodes to the same pixels as the picture encoded in one piece.
#include <functional>
#include <string>

// What the caller does with rows of the picture once the file no longer needs them: rows
// from top (counted from the picture's first), rows of them.
using JpegRowsDone = std::function<void(int top, int rows)>;

// Encodes width × height pixels of 32 bits (format: a TurboJPEG pixel format, TJPF_BGRX
// or TJPF_XRGB for a cairo surface), rows stride bytes apart. bands 0 chooses the number of
// bands by the threads the machine offers (a few bands for each); 1 encodes in one piece. Empty when the picture
// cannot be encoded. done, when given, is called once for every row as soon as the row is
// encoded, a band's rows at a time on the thread that encoded them, while they are still
// at hand (a caller that clears its picture for the next one); the rows are not read again.
std::string EncodeJpegInBands(const unsigned char* pixels, int width, int height, int stride, int format,
                              int quality, int bands = 0, const JpegRowsDone& done = {});
