/*
 * Both functions return false: the paper-size lookup leaves width and height untouched, and PDF
 * printing only sets error.
 */
#include "document/DrawingPdf.h"

#include "document/MONTAKDoc.h"
#include "document/MONTAKView.h"

bool PaperSizeOfCode(int paperSize, double& width, double& height) { return false; }

bool PrintDrawingToPdf(CMONTAKDoc& document, CMONTAKView& view, const std::string& path, std::string& error) {
  error = "not yet";
  return false;
}
