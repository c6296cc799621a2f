#include "report/PopplerLibrary.h"

#include "base/RuntimeLibrary.h"

const PopplerFunctions* PopplerLibrary(std::string* error) {
  // The soname of the poppler-glib the program was built with (from the build's CMake).
  static RuntimeLibrary library(MONTAK_POPPLER_GLIB_SONAME);
  static const RuntimeFunctions<PopplerFunctions> functions([](PopplerFunctions& f, std::string& why) {
    return library.Find("poppler_document_new_from_bytes", f.DocumentNewFromBytes, &why) &&
           library.Find("poppler_document_new_from_file", f.DocumentNewFromFile, &why) &&
           library.Find("poppler_document_get_n_pages", f.DocumentGetNPages, &why) &&
           library.Find("poppler_document_get_page", f.DocumentGetPage, &why) &&
           library.Find("poppler_page_get_size", f.PageGetSize, &why) &&
           library.Find("poppler_page_render_for_printing", f.PageRenderForPrinting, &why);
  });
  return functions.Get(error);
}
