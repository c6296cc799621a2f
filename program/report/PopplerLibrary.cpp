#include "report/PopplerLibrary.h"

#include "base/RuntimeLibrary.h"

namespace {

struct ResolvedPoppler {
  PopplerFunctions functions;
  bool complete = false;
  std::string error;
};

const ResolvedPoppler& Resolved() {
  // The soname of the poppler-glib the program was built with (from the build's CMake).
  static RuntimeLibrary library(MONTAK_POPPLER_GLIB_SONAME);
  static const ResolvedPoppler resolved = [] {
    ResolvedPoppler r;
    PopplerFunctions& f = r.functions;
    r.complete = library.Find("poppler_document_new_from_bytes", f.DocumentNewFromBytes, &r.error) &&
                 library.Find("poppler_document_get_n_pages", f.DocumentGetNPages, &r.error) &&
                 library.Find("poppler_document_get_page", f.DocumentGetPage, &r.error) &&
                 library.Find("poppler_page_get_size", f.PageGetSize, &r.error) &&
                 library.Find("poppler_page_render_for_printing", f.PageRenderForPrinting, &r.error);
    return r;
  }();
  return resolved;
}

}  // namespace

const PopplerFunctions* PopplerLibrary(std::string* error) {
  const ResolvedPoppler& resolved = Resolved();
  if (!resolved.complete && error) *error = resolved.error;
  return resolved.complete ? &resolved.functions : nullptr;
}
