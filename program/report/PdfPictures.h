#pragma once
// The report's JPEG pictures in its printed PDF as their files are. WebKit prints a picture as
// its decoded pixels, which the PDF then holds compressed anew: for the report's drawings that
// is most of a print's time, and the print has to wait until the pictures are decoded. The
// report view has WebKit print a small stand-in of each JPEG picture in the picture's place and
// size instead; the stand-ins are then replaced by the files' bytes (DCT streams), which the
// PDF's reader decodes itself.
#include <filesystem>
#include <string>
#include <vector>

// Stand-in k: an image 1 pixel wide and kStandInFirstHeight + k pixels high, every pixel of
// the colour kStandInRgb.
inline constexpr int kStandInFirstHeight = 2;
inline constexpr unsigned char kStandInRgb[3] = {0x4D, 0x54, 0x4B};

struct JpegSize {
  int Width = 0;
  int Height = 0;
  int Components = 0;  // 1 gray, 3 colour
};

// The size of the JPEG picture in bytes, from its frame header. False when bytes are no whole
// JPEG picture of 8-bit gray or colour samples: no start marker, no frame header before the
// scan, no end marker after it (a file cut short).
bool ReadJpegSize(const std::string& bytes, JpegSize* size);

// Writes to output the PDF file input with each image that is stand-in k replaced by the JPEG
// file pictures[k] as it is; output is written whole or not at all (WriteFileAtomically,
// without waiting for the disk: the PDF is the report's, made anew by each print), and may be
// input. False, with the reason in error, when a file cannot be read or is no JPEG picture, a
// stand-in is not in input, or input cannot be read or output written (output then is as it was).
bool PutJpegPictures(const std::filesystem::path& input, const std::filesystem::path& output,
                     const std::vector<std::filesystem::path>& pictures, std::string* error);
