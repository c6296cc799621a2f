#pragma once
// Reading and writing single values of the document's records ([PAGESETTINGS], [PROTOCOL],
// project-settings files). Each reader takes the next word of the stream and stores it only
// when it is a value of its kind; otherwise the stream is left failed (a word that is not a
// number) or the value is refused (false, the field unchanged).
#include <cstdint>
#include <string>
#include <string_view>

class TextStream;

// A switch stored as 0 or 1; any other number is refused.
bool ReadSwitch(TextStream& in, bool& value);
// A 16-bit code (printer paper size and source); a number outside 16 bits is refused.
bool ReadInt16(TextStream& in, std::int16_t& value);

// The next whole line, any length, carriage returns removed, into text; with escaped the
// record escape (UnescapeLine) is undone. A stream that is failed or at its end gives no
// line: false and text unchanged.
bool ReadTextLine(TextStream& in, std::string& text, bool escaped);

// A text kept in its stored one-line form (the page layout's description): written as held,
// only a stray line break (CR LF, LF or CR) written as the two characters "\n" so that the
// text stays on its line. Backslashes are not doubled; the line reads back unchanged.
std::string OneLine(std::string_view text);
