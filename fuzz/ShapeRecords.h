#pragma once
// The shapes the joint drawings build from a joint's values (bars, force and moment arrows)
// have no record of their own. For the fuzzers their parameters are written as one, in the
// order of the fields, followed by the attribute part and, for the arrows, the label text
// on a line of its own; the seed maker writes the shapes of the program in this form.
#include <string>

#include "base/TextFile.h"
#include "drawing/DrawArrow.h"
#include "drawing/DrawArrowM.h"
#include "drawing/DrawBar.h"

namespace fuzz {

inline void ReadShape(TextStream& in, DrawBar& bar) {
  bar.Position.ReadText(in);
  in >> bar.Length >> bar.Diameter >> bar.Angle >> bar.RoundEnds >> bar.EndCircles;
  bar.DrawObj::ReadText(in);
}

inline void WriteShape(TextWriter& out, DrawBar& bar) {
  bar.Position.WriteText(out);
  out << bar.Length << "  " << bar.Diameter << "  " << bar.Angle << "  " << bar.RoundEnds << "  " << bar.EndCircles
      << "  ";
  bar.DrawObj::WriteText(out);
}

inline void ReadShape(TextStream& in, DrawArrow& arrow) {
  arrow.Position.ReadText(in);
  in >> arrow.Scale >> arrow.Angle >> arrow.ShowLabel >> arrow.ShowArrow >> arrow.Flip >> arrow.LabelAtTip >>
      arrow.OwnLabelAlign >> arrow.LabelHorzAlign >> arrow.LabelVertAlign;
  arrow.DrawObj::ReadText(in);
  in.SkipLine();
  arrow.Text = in.ReadLine();
}

inline void WriteShape(TextWriter& out, DrawArrow& arrow) {
  arrow.Position.WriteText(out);
  out << arrow.Scale << "  " << arrow.Angle << "  " << arrow.ShowLabel << "  " << arrow.ShowArrow << "  "
      << arrow.Flip << "  " << arrow.LabelAtTip << "  " << arrow.OwnLabelAlign << "  " << arrow.LabelHorzAlign
      << "  " << arrow.LabelVertAlign << "  ";
  arrow.DrawObj::WriteText(out);
  out << arrow.Text << "\r\n";
}

inline void ReadShape(TextStream& in, DrawArrowM& arrow) {
  arrow.Position.ReadText(in);
  in >> arrow.Scale >> arrow.Angle >> arrow.Clockwise >> arrow.ShowLabel;
  arrow.DrawObj::ReadText(in);
  in.SkipLine();
  arrow.Text = in.ReadLine();
}

inline void WriteShape(TextWriter& out, DrawArrowM& arrow) {
  arrow.Position.WriteText(out);
  out << arrow.Scale << "  " << arrow.Angle << "  " << arrow.Clockwise << "  " << arrow.ShowLabel << "  ";
  arrow.DrawObj::WriteText(out);
  out << arrow.Text << "\r\n";
}

}  // namespace fuzz
