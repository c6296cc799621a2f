#pragma once
// The pictures of the commands, described once: one row per command that shows a picture in
// a toolbar, the ribbon or the quick-access bar. A row names the desktop icon theme's picture
// (reached through the toolkit's art provider) and our own drawing, which stands in where the
// theme has none; the program's own commands (the joint systems, calculation, display
// switches, code of practice, report forms, DXF export, settings) have only our own. Our
// pictures are small vector drawings on cairo, so every size and scale is drawn sharp; the
// joint systems are drawn from the section geometry of the program's own joint drawings.
#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/gdicmn.h>

#include <cairo.h>

// Draws a picture into the square 0 … 24 of the context (cairo's units, y downward).
using PictureDrawing = void (*)(cairo_t* cr);

struct CommandPicture {
  int command;
  const char* themeIcon;  // the icon theme's name (freedesktop naming), null: our own only
  PictureDrawing draw;    // our own picture
};

// The row of a command, or null for a command without a picture.
const CommandPicture* FindCommandPicture(int command);
// Every row.
const CommandPicture* CommandPicturesBegin();
const CommandPicture* CommandPicturesEnd();

// The picture of a command at a size in device pixels: the theme's when it has one, else our
// own. A command without a row gives a transparent picture.
wxBitmap CommandBitmap(int command, const wxSize& size);
// Our own picture of a command, never the theme's (transparent without a row).
wxBitmap OwnCommandBitmap(int command, const wxSize& size);
// The picture at every scale the toolkit asks for, logical size given.
wxBitmapBundle CommandBitmapBundle(int command, const wxSize& size);
