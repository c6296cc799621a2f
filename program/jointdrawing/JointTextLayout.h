#pragma once
// Where the texts of a built joint drawing stand, by the one placement rule of
// TextPlacement: every text, dimension number and arrow label that the drawing paints (on
// the screen, in the pictures and the PDF), or writes to the DXF file, keeps its anchor while
// it is free, else moves the least needed among what that output shows (the numbers of the
// shear elements' dimensions too). What they keep clear of: each other; the lines and end
// marks of the dimensions; the shear-force diagram's line and levels; the bars of the
// members, the product element (boxes, bars, reinforcement, in section and plan) and the
// shear elements in section and plan; the texts of a member keep clear of its straight load
// arrows and its moment arrow (an arrow's label of its own arrow only), its own labels, the
// label of its moment and its moved numbers that fit over their lines of its concrete's
// edges and of the concrete painted over them. The concrete's fill and the other load
// symbols are no obstacle. While the
// diagram shows, the drawing's title first stands above its line, levels and labels. They
// are placed in this order, each one taking its place for the ones after it: the left
// member's texts, the right member's (the result texts and the shear result lines each as one
// block), the element's check message, the diagram's labels; all in painting order. A text
// that must move and finds no free place stays at its anchor. The file shows what the screen
// shows where the screen shows it: its texts are placed as the screen's first, then what the
// file alone holds (the loads and axis arrows the screen hides under its switches) is placed
// around them, keeping clear of everything the file holds, and moves nothing shown.
// Coordinates in m.
#include <optional>

#include "jointdrawing/TextPlacement.h"

class DrawCJoint;

// Moves the texts of the drawing's last build apart among the children it paints, or with
// forDxf among those it writes (the painted ones as on the screen); the box around every
// text placed, none when there is none.
std::optional<PlaneBox> KeepTextsApart(DrawCJoint& drawing, bool forDxf);
