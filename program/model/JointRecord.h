#pragma once
// A joint's record in the document file's [CJOINTSYSTEMS] section, one line per joint: the
// system's number in the file, the element's names, the joint's inputs and, for a corbel,
// its lengths cvr, cvu, lc, ac, al and at. The writer starts with the system's number, the
// reader after it (the document reads the number to make the joint of that system).
class CJoint;
class TextStream;
class TextWriter;

void WriteJointRecord(const CJoint& joint, TextWriter& out);
// fileVersion: the version of the document being read. False when the record ended early
// or held a word that is not a number; the values read up to there are kept, the others
// keep theirs.
bool ReadJointRecord(CJoint& joint, TextStream& in, double fileVersion);
