#pragma once
// The pictures of the result lists' rows: image 0 a red cross (the element fails a check),
// image 1 a green tick (it passes every check), as ResultRow::image numbers them; drawn by
// the program itself, 16 × 16 pixels at the screen's scale.
class wxImageList;
class wxWindow;

// A new list of the two pictures for a list control of window (its scale); the caller (or
// the list control it is assigned to) owns it.
wxImageList* NewResultImages(const wxWindow& window);
