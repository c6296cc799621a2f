#include "drawing/DxfWriter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <numbers>
#include <string>
#include <new>
#include <utility>

#include <sys/mman.h>

#include "base/TextFile.h"

namespace {

// Characters of the 0x80–0x9F block of Windows-1252; 0 marks the five unused bytes.
constexpr char16_t kHighBlock[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The byte of a character in Windows-1252, or 0 when the code page lacks it.
char ToWindows1252(char16_t unit) {
  if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return static_cast<char>(unit);
  for (int i = 0; i < 32; ++i)
    if (kHighBlock[i] != 0 && kHighBlock[i] == unit) return static_cast<char>(0x80 + i);
  return 0;
}

// Marks the code page lacks but a DXF reader must still read: the verification texts'
// comparison signs, tick and cross.
struct Replacement {
  char16_t unit;
  const char* text;
};
constexpr Replacement kReplacements[] = {
    {0x2264, "<="},  // ≤
    {0x2265, ">="},  // ≥
    {0x2714, "OK"},  // ✔
    {0x2718, "X"},   // ✘
};

}  // namespace

namespace {

bool IsAscii(char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; }

// No byte of text is beyond ASCII: eight bytes a step, for the blocks of a large file.
bool AllAscii(std::string_view text) {
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, sizeof word);
    if (word & 0x8080808080808080u) return false;
  }
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(), IsAscii);
}

// A run of bytes of which none is ASCII, appended to bytes.
void AppendNonAsciiRun(std::string& bytes, std::string_view utf8) {
  // Through UTF-16: malformed input becomes U+FFFD, which stays "?" like a control character
  // of the C1 block and a lone surrogate.
  const std::u16string units = Utf8ToUtf16(utf8);
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t u = units[i];
    if (u >= 0xD800 && u <= 0xDFFF) {
      // A character outside the BMP (one "?": the escape takes four digits) or a lone half.
      if (u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) ++i;
      bytes.push_back('?');
      continue;
    }
    const auto replaced = std::find_if(std::begin(kReplacements), std::end(kReplacements),
                                       [u](const Replacement& r) { return r.unit == u; });
    if (replaced != std::end(kReplacements)) {
      bytes += replaced->text;
    } else if (const char byte = ToWindows1252(u); byte != 0 || u == 0) {
      bytes.push_back(byte);
    } else if (u < 0xA0 || u == 0xFFFD) {
      bytes.push_back('?');
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\U+%04X", static_cast<unsigned>(u));
      bytes += escape;
    }
  }
}

}  // namespace

std::string Utf8ToDxfBytes(std::string_view utf8) {
  // ASCII stands for itself; the runs between are converted on their own (a UTF-8 sequence,
  // whole or malformed, never holds an ASCII byte, so they convert as in the whole text).
  std::string bytes;
  bytes.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    std::size_t end = i;
    while (end < utf8.size() && IsAscii(utf8[end])) ++end;
    bytes.append(utf8.data() + i, end - i);
    i = end;
    while (end < utf8.size() && !IsAscii(utf8[end])) ++end;
    if (end > i) AppendNonAsciiRun(bytes, utf8.substr(i, end - i));
    i = end;
  }
  return bytes;
}

std::string EscapeDxfText(std::string_view text, bool codeFollows) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '^') {
      out += "^ ";
      ++i;
      continue;
    }
    if (text[i] != '%') {
      out.push_back(text[i++]);
      continue;
    }
    std::size_t run = 0;
    while (i + run < text.size() && text[i + run] == '%') ++run;
    const bool escape = run >= 2 || (codeFollows && i + run == text.size());
    for (std::size_t k = 0; k < run; ++k) out += escape ? "%%%" : "%";
    i += run;
  }
  return out;
}

namespace {

// Room for a group code and its line end.
constexpr std::size_t kCodeChars = 16;

// The lines of the codes below 1000, every code a file of ours holds: the digits and CR LF.
struct CodeLine {
  char text[8];
  std::uint8_t length;
};
constexpr std::array<CodeLine, 1000> kCodeLines = [] {
  std::array<CodeLine, 1000> lines{};
  for (int code = 0; code < 1000; ++code) {
    CodeLine& line = lines[static_cast<std::size_t>(code)];
    std::uint8_t n = 0;
    if (code >= 100) line.text[n++] = static_cast<char>('0' + code / 100);
    if (code >= 10) line.text[n++] = static_cast<char>('0' + code / 10 % 10);
    line.text[n++] = static_cast<char>('0' + code % 10);
    line.text[n++] = '\r';
    line.text[n++] = '\n';
    line.length = n;
  }
  return lines;
}();

// The code's line: its digits and CR LF, from first (room for kCodeChars); the end.
inline char* PutCode(char* first, int code) {
  if (code >= 0 && code < 1000) {
    const CodeLine& line = kCodeLines[static_cast<std::size_t>(code)];
    std::memcpy(first, line.text, sizeof line.text);
    return first + line.length;
  }
  char* end = std::to_chars(first, first + kCodeChars - 2, code).ptr;
  *end++ = '\r';
  *end++ = '\n';
  return end;
}

// Copies value to out; whether nothing in it stops it from standing in its line as it is:
// no byte beyond ASCII, no CR and no LF. A value of four bytes or more is copied and looked
// at in words of eight or four, the last word ending with the value (it may overlap the one
// before).
[[gnu::always_inline]] inline bool PutPlainValue(char* out, std::string_view value) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u, kHighs = 0x8080808080808080u;
  // Not 0 when a byte of word is beyond ASCII, CR or LF (bytes above a short word are 0).
  auto stops = [](std::uint64_t word) {
    auto has = [word](char c) {
      const std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(c));
      return (x - kOnes) & ~x;
    };
    return (word | has('\r') | has('\n')) & kHighs;
  };
  const char* const in = value.data();
  const std::size_t n = value.size();
  std::uint64_t found = 0;
  if (n >= 8) {
    for (std::size_t i = 0;; i += 8) {
      const std::size_t at = std::min(i, n - 8);
      std::uint64_t word;
      std::memcpy(&word, in + at, sizeof word);
      std::memcpy(out + at, &word, sizeof word);
      found |= stops(word);
      if (at == n - 8) break;
    }
  } else if (n >= 4) {
    std::uint32_t first, last;
    std::memcpy(&first, in, sizeof first);
    std::memcpy(&last, in + n - 4, sizeof last);
    std::memcpy(out, &first, sizeof first);
    std::memcpy(out + n - 4, &last, sizeof last);
    found = stops(first) | stops(last);
  } else {
    for (std::size_t i = 0; i < n; ++i) {
      out[i] = in[i];
      found |= stops(static_cast<unsigned char>(in[i]));
    }
  }
  return found == 0;
}

// The codes the extents read (kDxfExtentCodes), in the order of DxfEntity's numbers.
constexpr std::size_t kExtentCodeCount = std::size(kDxfExtentCodes);

// The place of each code below 100 among kDxfExtentCodes, kExtentCodeCount for another.
constexpr std::array<std::uint8_t, 100> kExtentSlots = [] {
  std::array<std::uint8_t, 100> slots{};
  slots.fill(static_cast<std::uint8_t>(kExtentCodeCount));
  for (std::size_t i = 0; i < kExtentCodeCount; ++i)
    slots[static_cast<std::size_t>(kDxfExtentCodes[i])] = static_cast<std::uint8_t>(i);
  return slots;
}();

// The place of a code among kDxfExtentCodes, kExtentCodeCount for another.
constexpr std::size_t ExtentSlot(int code) {
  const auto i = static_cast<std::size_t>(code);  // a negative code wraps past the table
  return i < kExtentSlots.size() ? kExtentSlots[i] : kExtentCodeCount;
}

}  // namespace

// The pairs of one entity: its kind and the values of the codes the extents read.
struct DxfEntity {
  enum class Kind { kOther, kPolyline, kSeqEnd, kArc, kCircle, kText, kLine };
  Kind kind = Kind::kOther;
  std::array<double, kExtentCodeCount> numbers{};
  std::array<bool, kExtentCodeCount> read{};
  std::size_t characters = 0;  // of group 1 (UTF-8 lead bytes)
  bool noted = false;          // a pair of it was gathered
  static Kind KindOf(std::string_view type) {
    if (type == "POLYLINE") return Kind::kPolyline;
    if (type == "SEQEND") return Kind::kSeqEnd;
    if (type == "ARC") return Kind::kArc;
    if (type == "CIRCLE") return Kind::kCircle;
    if (type == "TEXT") return Kind::kText;
    if (type == "LINE") return Kind::kLine;
    return Kind::kOther;
  }
  double Number(int code, double fallback = 0.0) const {
    const std::size_t i = ExtentSlot(code);
    return i < kExtentCodeCount && read[i] ? numbers[i] : fallback;
  }
  bool Has(int code) const {
    const std::size_t i = ExtentSlot(code);
    return i < kExtentCodeCount && read[i];
  }
};

// Most pairs are of codes the gathering does not read: the kind of entity (0), a text (1), a
// layer (8) and the numbers the extents read. A number the writer gives is kept here, the
// other pairs go to Take.
inline void DxfWriter::Gathered::Note(int code, std::string_view value, const double* number) {
  const std::size_t i = ExtentSlot(code);
  if (i != kExtentCodeCount && number) {
    entity->numbers[i] = *number;
    entity->read[i] = true;
    entity->noted = true;
  } else if (i != kExtentCodeCount || code == 0 || code == 1 || code == 8) {
    Take(code, value, number);
  }
}

void DxfWriter::Group(int code, std::string_view value) {
  // An ASCII value without a line break is written as it stands, one byte a character. The
  // value is copied as it is looked at, and left there unstaged when it is not such a
  // value.
  char* end = value.size() <= kMaxValueBytes ? PutCode(Stage(kCodeChars + value.size() + 2), code) : nullptr;
  if (end && PutPlainValue(end, value)) {
    end += value.size();
    *end++ = '\r';
    *end++ = '\n';
    Staged(end);
    gathered_.Note(code, value);
    return;
  }
  MendedGroup(code, value);
}

// Apart from Group, so that its common pair needs no room for the strings made here.
[[gnu::noinline]] void DxfWriter::MendedGroup(int code, std::string_view value) {
  std::string line;
  line.reserve(value.size());
  for (char c : value) line.push_back(c == '\r' || c == '\n' ? '?' : c);
  if (Utf8ToDxfBytes(line).size() > kMaxValueBytes) {
    // Character by character (a UTF-8 sequence starts at a byte that is not 10xxxxxx), as
    // long as the bytes in the code page fit.
    std::size_t bytes = 0, end = 0;
    while (end < line.size()) {
      std::size_t next = end + 1;
      while (next < line.size() && (static_cast<unsigned char>(line[next]) & 0xC0) == 0x80) ++next;
      bytes += Utf8ToDxfBytes(std::string_view(line).substr(end, next - end)).size();
      if (bytes > kMaxValueBytes) break;
      end = next;
    }
    line.resize(end);
  }
  char* end = PutCode(Stage(kCodeChars + line.size() + 2), code);
  end = std::copy(line.begin(), line.end(), end);
  *end++ = '\r';
  *end++ = '\n';
  Staged(end);
  if (!AllAscii(line)) blocks_.back().ascii = false;
  gathered_.Note(code, line);
}

void DxfWriter::Group(int code, int value) {
  char* const digits = PutCode(Stage(2 * kCodeChars), code);
  char* end = std::to_chars(digits, digits + kCodeChars, value).ptr;
  const double number = value;
  gathered_.Note(code, std::string_view(digits, static_cast<std::size_t>(end - digits)), &number);
  *end++ = '\r';
  *end++ = '\n';
  Staged(end);
}

void DxfWriter::Group(int code, double value) {
  // The digits formatted once, into the line; the extents take the number they mean, as a
  // reader of the file finds it. Other numbers (none a drawing holds) go the long way.
  double meant = 0.0;
  char* const digits = PutCode(Stage(kCodeChars + kShortFixedChars + 2), code);
  char* end = PutNumber(digits, value, meant);
  if (!end) {
    Group(code, FormatFixed(value, 6));  // nothing staged: the code is written again
    return;
  }
  gathered_.Note(code, std::string_view(digits, static_cast<std::size_t>(end - digits)), &meant);
  *end++ = '\r';
  *end++ = '\n';
  Staged(end);
}

[[gnu::always_inline]] inline char* DxfWriter::PutNumber(char* first, double value, double& meant) {
  static_assert(sizeof(Digits::text) < kShortFixedChars);
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  Digits& kept = digits_[(bits * 0x9E3779B97F4A7C15u) >> 54];
  static_assert(kDigitsKept == 1024);
  if (kept.length != 0 && kept.bits == bits) {
    std::memcpy(first, kept.text, sizeof kept.text);
    meant = kept.meant;
    return first + kept.length;
  }
  char* const end = ToShortFixed(first, value, 6, meant);
  const auto length = static_cast<std::size_t>(end ? end - first : 0);
  if (length > 0 && length <= sizeof kept.text) {
    kept.bits = bits;
    kept.meant = meant;
    kept.length = static_cast<std::uint8_t>(length);
    std::memcpy(kept.text, first, length);
  }
  return end;
}

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// Widens the box by a point (not by an infinite one, nor by none).
void Widen(std::optional<DxfWriter::Box>& box, double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  if (!box) {
    box = DxfWriter::Box{x, y, x, y};
    return;
  }
  DxfWriter::Box& b = *box;
  b.minX = std::min(b.minX, x);
  b.minY = std::min(b.minY, y);
  b.maxX = std::max(b.maxX, x);
  b.maxY = std::max(b.maxY, y);
}

// Widens the box by a text: the box of its height and estimated length at its alignment
// (groups 72 and 73) and angle.
void WidenByText(std::optional<DxfWriter::Box>& box, double x, double y, double h, double widthFactor,
                 double degrees, int horizontal, int vertical, std::size_t characters) {
  const double length = static_cast<double>(characters) * h * widthFactor;
  const double left = horizontal == 1 ? -length / 2 : horizontal == 2 ? -length : 0.0;
  const double bottom = vertical == 2 ? -h / 2 : vertical == 3 ? -h : 0.0;
  const double a = degrees * kDegree;
  const double right = left + length, top = bottom + h;
  if (a == 0.0) {
    // Most texts lie flat: the corners are the point moved by the sides alone (the turn's
    // products with a zero sine only give a zero its sign), and the box is widened once by
    // the lowest and the highest of them.
    const double x0 = x + left, x1 = x + right, y0 = y + bottom, y1 = y + top;
    if (std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1)) {
      const DxfWriter::Box corners{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
      if (!box) {
        box = corners;
        return;
      }
      DxfWriter::Box& b = *box;
      b.minX = std::min(b.minX, corners.minX);
      b.minY = std::min(b.minY, corners.minY);
      b.maxX = std::max(b.maxX, corners.maxX);
      b.maxY = std::max(b.maxY, corners.maxY);
      return;
    }
  }
  const double c = a == 0.0 ? 1.0 : std::cos(a), s = a == 0.0 ? 0.0 : std::sin(a);
  Widen(box, x + left * c - bottom * s, y + left * s + bottom * c);
  Widen(box, x + left * c - top * s, y + left * s + top * c);
  Widen(box, x + right * c - bottom * s, y + right * s + bottom * c);
  Widen(box, x + right * c - top * s, y + right * s + top * c);
}

// Widens the box by the points an entity covers.
void AddEntity(const DxfEntity& e, std::optional<DxfWriter::Box>& box) {
  using Kind = DxfEntity::Kind;
  auto add = [&box](double x, double y) { Widen(box, x, y); };
  if (e.kind == Kind::kPolyline || e.kind == Kind::kSeqEnd || !e.Has(10)) return;  // the vertices count
  const double x = e.Number(10), y = e.Number(20);
  if (e.kind == Kind::kArc || e.kind == Kind::kCircle) {
    // The end points and every quarter point the arc passes.
    // Angles as a reader draws them, whole turns aside: however large an angle, the arc has
    // at most five of these points.
    auto turn = [](double degrees) {
      const double a = std::fmod(degrees, 360.0);
      return a < 0.0 ? a + 360.0 : a;
    };
    const double r = e.Number(40);
    const double start = e.kind == Kind::kArc ? turn(e.Number(50)) : 0.0;
    double end = e.kind == Kind::kArc ? turn(e.Number(51)) : 360.0;
    if (end <= start) end += 360.0;
    add(x + r * std::cos(start * kDegree), y + r * std::sin(start * kDegree));
    add(x + r * std::cos(end * kDegree), y + r * std::sin(end * kDegree));
    for (double q = std::ceil(start / 90.0) * 90.0; q < end; q += 90.0)
      add(x + r * std::cos(q * kDegree), y + r * std::sin(q * kDegree));
    return;
  }
  if (e.kind == Kind::kText) {
    WidenByText(box, x, y, e.Number(40), e.Number(41, 1.0), e.Number(50), static_cast<int>(e.Number(72)),
                static_cast<int>(e.Number(73)), e.characters);
    return;
  }
  add(x, y);
  if (e.kind == Kind::kLine) add(e.Number(11), e.Number(21));
}

}  // namespace

void DxfWriter::Text(const DxfText& text) {
  if (WholeText(text)) return;
  Group(0, "TEXT");
  Group(kDxfEntityMarker);
  Group(8, text.layer);
  Group(kDxfByLayerLineType);
  Group(62, text.colour);
  Group(kDxfTextMarker);
  Group(10, text.x);
  Group(20, text.y);
  Group(30, text.z);
  Group(40, text.height);
  Group(41, text.widthFactor);
  Group(50, text.angle);
  Group(7, text.style);
  Group(72, text.horizontal);
  Group(11, text.x);
  Group(21, text.y);
  Group(31, text.z);
  Group(1, text.content);
  Group(kDxfTextMarker);
  Group(73, text.vertical);
}

bool DxfWriter::WholeText(const DxfText& text) {
  // Room for the codes, the constant values, the numbers and the line ends (well below
  // this), and the three texts.
  constexpr std::size_t kRoom = 1024;
  if (std::max({text.layer.size(), text.style.size(), text.content.size()}) > kMaxValueBytes) return false;
  char* end = Stage(kRoom + text.layer.size() + text.style.size() + text.content.size());
  auto put = [&end](std::string_view bytes) {
    std::memcpy(end, bytes.data(), bytes.size());
    end += bytes.size();
  };
  auto value = [&end](std::string_view v) {
    if (!PutPlainValue(end, v)) return false;
    end += v.size();
    *end++ = '\r';
    *end++ = '\n';
    return true;
  };
  auto integer = [&end](int v) { end = PutCode(end, v); };  // a line as a code's
  // A number's line, and the number its digits mean.
  auto number = [this, &end](double v, double& meant) {
    end = PutNumber(end, v, meant);
    if (!end) return false;
    *end++ = '\r';
    *end++ = '\n';
    return true;
  };
  // A run as last written, or made now and kept.
  auto run = [&end](bool& held, std::string& bytes, bool same, auto&& make) {
    if (held && same) {
      std::memcpy(end, bytes.data(), bytes.size());
      end += bytes.size();
      return true;
    }
    char* const first = end;
    held = false;
    if (!make()) return false;
    bytes.assign(first, static_cast<std::size_t>(end - first));
    held = true;
    return true;
  };

  const bool sameHead = text.colour == runs_.colour && text.layer == runs_.layer;
  if (!run(runs_.head, runs_.headBytes, sameHead, [&] {
        put("0\r\nTEXT\r\n100\r\nAcDbEntity\r\n8\r\n");
        if (!value(text.layer)) return false;
        put("6\r\nBYLAYER\r\n62\r\n");
        integer(text.colour);
        put("100\r\nAcDbText\r\n10\r\n");
        runs_.layer = text.layer;
        runs_.colour = text.colour;
        gathered_.NoteLayer(text.layer);
        return true;
      }))
    return false;
  // The insertion point's digits, made once for the two points.
  struct Digits {
    char text[kShortFixedChars];
    std::size_t length;
    double meant;
  } x, y, z;
  constexpr std::size_t kCopied = 24;  // whole words, more than the digits of a drawing's number
  auto make = [this](double v, Digits& into) {
    const char* const last = PutNumber(into.text, v, into.meant);
    into.length = last ? static_cast<std::size_t>(last - into.text) : kCopied + 1;
    return into.length <= kCopied;
  };
  if (!make(text.x, x) || !make(text.y, y) || !make(text.z, z)) return false;
  auto digits = [&end](const Digits& number) {
    std::memcpy(end, number.text, kCopied);
    end += number.length;
  };
  digits(x);
  put("\r\n20\r\n");
  digits(y);
  put("\r\n30\r\n");
  digits(z);
  put("\r\n");
  const std::array<std::uint64_t, 3> numbers = {std::bit_cast<std::uint64_t>(text.height),
                                                std::bit_cast<std::uint64_t>(text.widthFactor),
                                                std::bit_cast<std::uint64_t>(text.angle)};
  const bool sameMiddle = numbers == runs_.numbers && text.horizontal == runs_.horizontal && text.style == runs_.style;
  if (!run(runs_.middle, runs_.middleBytes, sameMiddle, [&] {
        put("40\r\n");
        if (!number(text.height, runs_.meant[0])) return false;
        put("41\r\n");
        if (!number(text.widthFactor, runs_.meant[1])) return false;
        put("50\r\n");
        if (!number(text.angle, runs_.meant[2])) return false;
        put("7\r\n");
        if (!value(text.style)) return false;
        put("72\r\n");
        integer(text.horizontal);
        runs_.numbers = numbers;
        runs_.style = text.style;
        runs_.horizontal = text.horizontal;
        return true;
      }))
    return false;
  // The second alignment point: the first one's digits again.
  put("11\r\n");
  digits(x);
  put("\r\n21\r\n");
  digits(y);
  put("\r\n31\r\n");
  digits(z);
  put("\r\n1\r\n");
  if (!value(text.content)) return false;
  put("100\r\nAcDbText\r\n73\r\n");
  integer(text.vertical);
  Staged(end);

  // What the pairs would have gathered one by one: the entity before ends, the text's box
  // is added as that of an entity of these pairs (its layer is among the gathered ones
  // since its run was made), and the next one starts empty.
  gathered_.EndEntity();
  const auto [height, width, angle] = runs_.meant;
  WidenByText(gathered_.box, x.meant, y.meant, height, width, angle, text.horizontal, text.vertical,
              text.content.size());
  return true;
}

void DxfWriter::Gathered::Take(int code, std::string_view value, const double* number) {
  entity->noted = true;
  if (code == 0) {
    EndEntity();
    entity->kind = DxfEntity::KindOf(value);
  } else if (code == 1) {
    std::size_t characters = value.size();  // UTF-8 lead bytes: all of them in ASCII
    if (!AllAscii(value)) {
      characters = 0;
      for (char c : value) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    entity->characters = characters;
  } else if (code == 8) {
    NoteLayer(value);
  } else {
    const std::size_t i = ExtentSlot(code);
    if (i == kExtentCodeCount) return;
    double parsed = 0.0;  // "." whatever the locale
    if (!number) {
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
      if (error != std::errc()) return;
      number = &parsed;
    }
    entity->numbers[i] = *number;
    entity->read[i] = true;
  }
}

void DxfWriter::Gathered::EndEntity() {
  if (!entity->noted) return;  // as new (a text written whole leaves it so): nothing to add
  AddEntity(*entity, box);
  *entity = DxfEntity{};
}

void DxfWriter::Gathered::NoteLayer(std::string_view layer) {
  // Most entities stand on the layer of the one before.
  if (!layers.empty() && lastLayer == layer) return;
  layers.insert(std::string(layer));
  lastLayer = layer;
}

DxfWriter::Gathered::Gathered() : entity(std::make_unique<DxfEntity>()) {}
DxfWriter::Gathered::~Gathered() = default;

DxfWriter::DxfWriter() = default;
DxfWriter::~DxfWriter() = default;
DxfWriter::DxfWriter(DxfWriter&& other) noexcept { *this = std::move(other); }

DxfWriter& DxfWriter::operator=(DxfWriter&& other) noexcept {
  if (this == &other) return *this;
  blocks_ = std::move(other.blocks_);
  other.blocks_.clear();
  at_ = std::exchange(other.at_, nullptr);
  limit_ = std::exchange(other.limit_, nullptr);
  digits_ = other.digits_;
  // The writer left behind keeps an entity to gather into: it may go on writing.
  std::swap(gathered_, other.gathered_);
  other.gathered_.box.reset();
  other.gathered_.layers.clear();
  other.gathered_.lastLayer.clear();
  *other.gathered_.entity = DxfEntity{};
  runs_ = std::exchange(other.runs_, TextRuns{});
  return *this;
}

void DxfWriter::Free::operator()(char* bytes) const {
  if (large) ::operator delete[](bytes, std::align_val_t{kLargestBlockBytes});
  else delete[] bytes;
}

void DxfWriter::NewBlock(std::size_t bytes) {
  const std::size_t grown =
      blocks_.empty() ? kFirstBlockBytes : std::min(2 * blocks_.back().capacity, kLargestBlockBytes);
  if (!blocks_.empty()) blocks_.back().size = static_cast<std::size_t>(at_ - blocks_.back().bytes.get());
  Block block;
  block.capacity = std::max(grown, bytes);
  if (block.capacity == kLargestBlockBytes) {
    // Each of its pages costs a fault at its first touch, dear on a virtual machine: one
    // large page takes the place of 512 (a hint; without it the block has small ones).
    void* const bytes = ::operator new[](block.capacity, std::align_val_t{kLargestBlockBytes});
    block.bytes = {static_cast<char*>(bytes), Free{true}};
    ::madvise(block.bytes.get(), block.capacity, MADV_HUGEPAGE);
  } else {
    block.bytes = {new char[block.capacity], Free{false}};
  }
  at_ = block.bytes.get();
  limit_ = at_ + block.capacity;
  blocks_.push_back(std::move(block));
}

std::string_view DxfWriter::TextOf(const Block& block) const {
  const char* const first = block.bytes.get();
  return {first, &block == &blocks_.back() ? static_cast<std::size_t>(at_ - first) : block.size};
}

void DxfWriter::Append(const DxfWriter& other) {
  for (const Block& theirs : other.blocks_) {
    const std::string_view text = other.TextOf(theirs);
    if (text.empty()) continue;
    char* const at = Stage(text.size());
    Staged(std::copy(text.begin(), text.end(), at));
    blocks_.back().ascii = blocks_.back().ascii && theirs.ascii;
  }
}

std::string DxfWriter::Text() const {
  std::string text;
  std::size_t size = 0;
  for (const Block& block : blocks_) size += TextOf(block).size();
  text.reserve(size);
  for (const Block& block : blocks_) text += TextOf(block);
  return text;
}

std::optional<DxfWriter::Box> DxfWriter::Extents() const {
  std::optional<Box> box = gathered_.box;
  AddEntity(*gathered_.entity, box);
  return box;
}

void DxfWriter::ExtentVariables(const DxfWriter& entities) {
  const std::optional<Box> box = entities.Extents();
  if (!box) return;
  Group(9, "$EXTMIN");
  Group(10, box->minX);
  Group(20, box->minY);
  Group(30, 0.0);
  Group(9, "$EXTMAX");
  Group(10, box->maxX);
  Group(20, box->maxY);
  Group(30, 0.0);
}

std::string DxfWriter::Bytes() const { return Utf8ToDxfBytes(Text()); }

bool DxfWriter::Save(const std::filesystem::path& path, std::string* error) const { return Save(path, {this}, error); }

bool DxfWriter::Save(const std::filesystem::path& path, std::initializer_list<const DxfWriter*> parts,
                     std::string* error) {
  const DxfWriter* const* part = parts.begin();
  std::size_t block = 0;
  std::string converted;
  return WriteFileAtomically(
      path,
      [&]() -> std::string_view {
        // An empty view ends the file: empty blocks are passed over.
        for (; part != parts.end(); ++part, block = 0) {
          const std::vector<Block>& blocks = (*part)->blocks_;
          while (block < blocks.size() && (*part)->TextOf(blocks[block]).empty()) ++block;
          if (block < blocks.size()) break;
        }
        if (part == parts.end()) return {};
        const Block& next = (*part)->blocks_[block++];
        const std::string_view bytes = (*part)->TextOf(next);
        if (next.ascii) return bytes;
        converted = Utf8ToDxfBytes(bytes);
        return converted;
      },
      error);
}
