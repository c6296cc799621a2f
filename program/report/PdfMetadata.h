#pragma once
// What a PDF file of the program tells about itself in its document information: the report's
// and the drawing's PDF carry the same values of their document.
#include <cairo.h>

#include <string>

struct PdfMetadata {
  std::string Title;    // the structural element (the document's name when it has none)
  std::string Author;   // the engineer
  std::string Subject;  // project and structural element
  std::string Creator;  // the program and its version
  bool operator==(const PdfMetadata&) const = default;
};

// Writes the values into the document information of a cairo PDF surface; empty ones are
// left out. Any other surface is left as it is.
void SetPdfMetadata(cairo_surface_t* surface, const PdfMetadata& metadata);
