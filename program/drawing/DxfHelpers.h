#pragma once
// DXF colour numbers and line-type names, both directions, and the stream searches that
// recognise a DXF file. Line types are the program's indices: 0 solid, 1 dashed, 2 dotted,
// 3 dash-dot, 4 dash-dot-dot, −1 by layer.
#include <fstream>
#include <string>
#include <string_view>

#include "drawing/ColorRef.h"

// DXF colour number of a colour: 1–9 for the colours of the table, 256 for by layer, 7
// for black, else the number of the nearest colour of the DXF palette (never 7).
int RgbToAci(ColorRef colour);
// Colour of a DXF colour number: the table's for 1–9, −1 for 0 and 256, else the number.
ColorRef AciToRgb(int aci);
// Colour slot of a DXF colour number: 1 for 1 and 6–9, 2–5 for 2–5, −1 otherwise.
int AciToSlot(int aci);

// DXF line-type name of a line type: BYLAYER, CONTINUOUS, DASH, DOT, DASHDOT, DASHDOTDOT;
// CONTINUOUS for a value outside −1 to 4.
const char* LineTypeToDxfName(int lineType);
// Line type of a line-type name (English, German, ISO and the program's own names,
// any letter case); −1 for a name it does not know.
int LineTypeNameToIndex(std::string_view name);

// Rewinds and reads whitespace-separated tokens until one equals key.
bool DxfFindToken(std::ifstream& in, std::string_view key);
// Rewinds and reads tokens until key (then skips the rest of that line and n lines; true)
// or "EOF" or the end (false).
bool DxfSeekKey(std::ifstream& in, std::string_view key, int n);
// The stream holds the tokens HEADER, TABLES, ENTITIES and EOF.
bool IsDxfFile(std::ifstream& in);
