#pragma once
// The functions of poppler-glib that read a PDF file's pages and draw them on cairo, for the
// report's header and footer stamp and the report view's printing. The program opens
// poppler-glib when it first reads a PDF (base/RuntimeLibrary.h), not at its start: it links
// only the header.
#include <poppler.h>

#include <string>

struct PopplerFunctions {
  decltype(&poppler_document_new_from_bytes) DocumentNewFromBytes = nullptr;
  decltype(&poppler_document_new_from_file) DocumentNewFromFile = nullptr;
  decltype(&poppler_document_get_n_pages) DocumentGetNPages = nullptr;
  decltype(&poppler_document_get_page) DocumentGetPage = nullptr;
  decltype(&poppler_page_get_size) PageGetSize = nullptr;
  decltype(&poppler_page_render_for_printing) PageRenderForPrinting = nullptr;
};

// poppler-glib's functions, found once at the first call; null, and error says which library
// or function is missing, when the library cannot be opened or lacks one of them.
const PopplerFunctions* PopplerLibrary(std::string* error = nullptr);
