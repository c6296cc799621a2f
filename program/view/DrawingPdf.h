#pragma once
// The drawing printed into a PDF file: the one page of the drawing view's print pass on a
// cairo PDF surface of the document's paper size and orientation, with the page layout's
// frame, title blocks, header and footer, and the document's information (PdfMetadataOf).
// No printer is asked or changed.
#include <string>

class CMONTAKDoc;
class CMONTAKView;

// The paper of a driver's paper size code in metres (width, height) upright: 9 A4, 8 A3,
// 11 A5, 1 Letter, 5 Legal; false for another code.
bool PaperSizeOfCode(int paperSize, double& width, double& height);

// Writes the page into path in one piece (a file already there is replaced only when the
// whole page was written). The view goes through the printing steps (Zoom All before, Zoom
// Previous after). False with error saying why when nothing was written.
bool PrintDrawingToPdf(CMONTAKDoc& document, CMONTAKView& view, const std::string& path, std::string& error);
