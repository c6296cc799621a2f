#pragma once
// The text page applied to the document: a new user text goes on the layer of the visible
// texts, an edited one keeps its height unless the user chose another. User texts mark the
// document modified without designing the joint.
#include <string>

#include "inputrules/TextPageRules.h"

class CMONTAKDoc;
class DrawObj;
class DrawUserTxt;

// The height button: the own height in mm, which also becomes the document's own height.
void SetOwnTextHeight(CMONTAKDoc& document, TextPageValues& values, double heightMm);

// The layer of a new user text: the last of "SystemTxt", "ShearSectionTxt", "ShearPlanTxt"
// that the document has and that is on; empty (the default layer) without any.
std::string UserTextLayer(const CMONTAKDoc& document);

// Apply: edits the text (exactly a DrawUserTxt) or, without one, places a new text (not
// for an empty content; not when the drawing list is full). The views repaint and the
// document is marked modified without a design. The text changed or made, else null.
DrawUserTxt* ApplyTextPage(CMONTAKDoc& document, const TextPageValues& values, DrawObj* text);

// Whether the document's drawings hold the object.
bool HoldsDrawing(const CMONTAKDoc& document, const DrawObj* object);
// The user text Edit text and Delete text act on: the first selected user text of the
// drawings, else menuText when the document holds it (the text whose menu was opened); null
// without either. A selected joint drawing is no text: the text commands never take it.
DrawObj* TextCommandTarget(const CMONTAKDoc& document, DrawObj* menuText);
// Delete text (the user-text menu): the text leaves the drawings and is deleted, the
// document is marked modified and the views repaint. False, nothing changed, when the
// document does not hold it.
bool DeleteUserText(CMONTAKDoc& document, DrawObj* text);
