/*
 * Copies the program's document information into a cairo PDF surface.
 */
#include "report/PdfMetadata.h"

#include <cairo-pdf.h>

void SetPdfMetadata(cairo_surface_t* surface, const PdfMetadata& metadata) {
  if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_PDF) return;
  // The entries hold references to the fields, not copies; the table exists only for the length of
  // this call.
  const struct {
    cairo_pdf_metadata_t key;
    const std::string& value;
  } entries[] = {
      {CAIRO_PDF_METADATA_TITLE, metadata.Title},
      {CAIRO_PDF_METADATA_AUTHOR, metadata.Author},
      {CAIRO_PDF_METADATA_SUBJECT, metadata.Subject},
      {CAIRO_PDF_METADATA_CREATOR, metadata.Creator},
  };
  // An empty field sets nothing, so that entry is left as cairo has it.
  for (const auto& entry : entries)
    if (!entry.value.empty()) cairo_pdf_surface_set_metadata(surface, entry.key, entry.value.c_str());
}
