#pragma once
// The options of a project's QSR shear-element design (ProjectDesign), stored in the
// document section [QSRS] with the selected joint's anchor diameter SeldA.

class TextStream;
class TextWriter;

struct QSROptions {
  bool bTop = true;         // drawings place the elements on the top side
  bool bRoundUphA = true;   // element heights at or above the clear height fit
  bool bTiled = true;       // elements with 2 and 3 anchors are counted apart
  bool bReinf50 = false;    // transverse spacing up to 1.5 · B2 below 0.4 m
  bool bStandard = false;   // only standard elements fit

  // Head line, key line and the line of values.
  void WriteText(TextWriter& out, double seldA) const;
  // For a document of the given file version: finds [QSRS] from the beginning of the
  // stream, skips its key line and reads the values (bStandard only above 2021.0201).
  // False, and nothing changed, for a version up to 2020.0091 or without the section.
  // SeldA is read and kept as a double, as the joint holds it.
  bool ReadText(TextStream& in, double fileVersion, double& seldA);
};
