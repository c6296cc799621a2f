#include "input/ImageHandlers.h"

#include <wx/image.h>
#include <wx/imagjpeg.h>
#include <wx/imagpng.h>

void AddImageHandlers() {
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG)) wxImage::AddHandler(new wxJPEGHandler);
}
