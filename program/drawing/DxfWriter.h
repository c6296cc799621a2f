#pragma once
// Collects a DXF file as group pairs: a line with the group code, then a line with the
// value, every line ended by CR LF. Texts are kept in UTF-8 and converted to Windows-1252
// once, when the bytes are taken (Utf8ToDxfBytes): a character that code page cannot hold is
// written as the reader's escape "\U+XXXX", but for the verification marks the readers'
// fonts lack: "≤" becomes "<=", "≥" ">=", "✔" "OK" and "✘" "X".
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct DxfEntity;

// The codes a writer reads as it writes (the extents and the layer list): the kind of an
// entity (0), its text (1), its layer (8) and the numbers of its extents.
inline constexpr int kDxfExtentCodes[] = {10, 20, 11, 21, 40, 41, 50, 51, 72, 73};
constexpr bool DxfCodeGathered(int code) {
  return code == 0 || code == 1 || code == 8 ||
         std::find(std::begin(kDxfExtentCodes), std::end(kDxfExtentCodes), code) != std::end(kDxfExtentCodes);
}

// A pair whose code and value are constants of the program ("100" "AcDbText"), its two lines
// made when it is compiled, so that writing it is one copy. Only for a code the writer does
// not read (DxfCodeGathered) and a value of ASCII without a line break, short enough: any
// other does not compile.
class DxfConstantPair {
public:
  consteval DxfConstantPair(int code, std::string_view value) {
    if (code < 0 || code > 999 || DxfCodeGathered(code)) throw "a code the writer reads, or not below 1000";
    std::size_t n = 0;
    if (code >= 100) text_[n++] = static_cast<char>('0' + code / 100);
    if (code >= 10) text_[n++] = static_cast<char>('0' + code / 10 % 10);
    text_[n++] = static_cast<char>('0' + code % 10);
    text_[n++] = '\r';
    text_[n++] = '\n';
    if (n + value.size() + 2 > sizeof text_) throw "too long";
    for (char c : value) {
      if (c == '\r' || c == '\n' || (static_cast<unsigned char>(c) & 0x80) != 0) throw "not a plain value";
      text_[n++] = c;
    }
    text_[n++] = '\r';
    text_[n++] = '\n';
    size_ = static_cast<std::uint8_t>(n);
  }

private:
  friend class DxfWriter;
  char text_[32] = {};
  std::uint8_t size_ = 0;
};

// The pairs every entity of a kind writes the same.
inline constexpr DxfConstantPair kDxfEntityMarker{100, "AcDbEntity"};
inline constexpr DxfConstantPair kDxfTextMarker{100, "AcDbText"};
inline constexpr DxfConstantPair kDxfByLayerLineType{6, "BYLAYER"};

// A TEXT entity as the drawing's texts are written: its insertion point is its second
// alignment point as well.
struct DxfText {
  std::string_view layer;          // 8
  int colour = 256;                // 62, a DXF colour number
  double x = 0.0, y = 0.0, z = 0.0;  // 10, 20, 30 and 11, 21, 31, in mm
  double height = 0.0;             // 40
  double widthFactor = 1.0;        // 41
  double angle = 0.0;              // 50, in degrees
  std::string_view style;          // 7
  int horizontal = 0;              // 72
  std::string_view content;        // 1, as the reader shows it (EscapeDxfText)
  int vertical = 0;                // 73
};

class DxfWriter {
public:
  static constexpr std::size_t kMaxValueBytes = 255;

  // The value line as given (UTF-8). A line break inside it would split the pair, so CR
  // and LF in a value become "?". A value longer than an R12 reader takes (kMaxValueBytes
  // as written) is cut after its last whole character that fits.
  void Group(int code, std::string_view value);
  void Group(int code, const char* value) { Group(code, std::string_view(value)); }
  void Group(int code, const std::string& value) { Group(code, std::string_view(value)); }
  void Group(int code, int value);
  // Fixed notation, six decimals, "." as separator.
  void Group(int code, double value);
  // The two lines made when compiled, copied whole (room for all of them is asked).
  void Group(const DxfConstantPair& pair) {
    char* const at = Stage(sizeof pair.text_);
    std::memcpy(at, pair.text_, sizeof pair.text_);
    Staged(at + pair.size_);
  }

  // The pairs of a TEXT entity, as Group writes them one by one: 0 "TEXT", 100 "AcDbEntity",
  // 8, 6 "BYLAYER", 62, 100 "AcDbText", 10, 20, 30, 40, 41, 50, 7, 72, 11, 21, 31, 1,
  // 100 "AcDbText", 73. A drawing writes thousands of them: where its names and texts stand
  // as they are (ASCII without a line break, not too long) and its numbers are a drawing's,
  // the entity is made in one go and the extents take its numbers directly.
  void Text(const DxfText& text);

  DxfWriter();
  ~DxfWriter();
  DxfWriter(DxfWriter&&) noexcept;
  DxfWriter& operator=(DxfWriter&&) noexcept;

  // Appends the pairs another writer collected (only their text: the extents and layers
  // stay those of the pairs this writer wrote itself).
  void Append(const DxfWriter& other);

  std::string Text() const;  // UTF-8
  // The layers the pairs this writer wrote name (group 8), each once (UTF-8).
  const std::set<std::string>& Layers() const { return gathered_.layers; }
  std::string Bytes() const;  // Utf8ToDxfBytes of the text
  // The box round the entities the writer holds, in the file's units: the points of lines,
  // vertices and points, the arcs and circles as drawn, a text as the box of its height and
  // its estimated length (characters × height × width factor) at its alignment and angle.
  // None without an entity that has a point.
  struct Box {
    double minX, minY, maxX, maxY;
  };
  std::optional<Box> Extents() const;
  // The header variables $EXTMIN and $EXTMAX of the Extents of another writer's entities, so
  // that a reader opens the file zoomed to the drawing; nothing when it has none.
  void ExtentVariables(const DxfWriter& entities);
  // Writes the bytes atomically; false and the system's reason in error on failure.
  bool Save(const std::filesystem::path& path, std::string* error = nullptr) const;
  // Writes the texts of several writers, one after the other, as one file, atomically. The
  // bytes are made a block at a time as they are written: the file is never held whole, and
  // a block without a character beyond ASCII goes to the file as it stands.
  static bool Save(const std::filesystem::path& path, std::initializer_list<const DxfWriter*> parts,
                   std::string* error = nullptr);

private:
  // The text in blocks, the pairs made straight into the last one: a file of many entities
  // is neither copied as it grows nor appended to pair by pair. A block ends after a pair's
  // line end, so that a run of characters beyond ASCII converts as in the whole text. The
  // blocks grow from a few kilobytes (most writers hold one entity or one table) to a size
  // whose room, fresh memory, is asked of the system in large pages.
  struct Free {
    bool large;  // of kLargestBlockBytes, aligned to a large page
    void operator()(char* bytes) const;
  };
  struct Block {
    std::unique_ptr<char, Free> bytes;
    std::size_t size = 0, capacity = 0;  // size: at_ tells it for the last block
    bool ascii = true;  // no character of the block is beyond ASCII
  };
  static constexpr std::size_t kFirstBlockBytes = 4096;
  static constexpr std::size_t kLargestBlockBytes = std::size_t{2} << 20;
  // Room for bytes more at the end of the text (a new block when the last has less); Staged
  // then says where the bytes written there end.
  char* Stage(std::size_t bytes) {
    if (static_cast<std::size_t>(limit_ - at_) < bytes) NewBlock(bytes);
    return at_;
  }
  void Staged(char* end) { at_ = end; }
  void NewBlock(std::size_t bytes);
  // The pair of a value that is not written as it stands (Group): line breaks become "?",
  // a value too long is cut.
  void MendedGroup(int code, std::string_view value);
  // Text in one go; false, with nothing written, where a value must go the long way.
  bool WholeText(const DxfText& text);
  std::string_view TextOf(const Block& block) const;

  // The numbers last written and their digits, by their bits: a drawing writes the same
  // numbers again and again (zeros, the heights of its texts, a text's point twice, the
  // columns and rows its texts stand in).
  struct Digits {
    std::uint64_t bits = 0;
    double meant = 0.0;
    std::uint8_t length = 0;  // 0: none yet
    char text[23] = {};
  };
  static constexpr std::size_t kDigitsKept = 1024;
  // The digits of value with six decimals at first, and the number they mean; null when
  // value is none of the numbers a drawing holds (ToShortFixed).
  char* PutNumber(char* first, double value, double& meant);

  std::vector<Block> blocks_;
  char* at_ = nullptr;     // where the text ends, in the last block
  char* limit_ = nullptr;  // where the last block ends
  std::array<Digits, kDigitsKept> digits_;
  // What the extents and the layers need of the pairs, gathered as they are written, so
  // that the text of a large file is not read again.
  struct Gathered {
    Gathered();
    ~Gathered();
    Gathered(Gathered&&) noexcept = default;
    Gathered& operator=(Gathered&&) noexcept = default;
    // A pair as written; number, when given, is the number value means, else it is read
    // from value when the extents need it.
    void Note(int code, std::string_view value, const double* number = nullptr);
    void Take(int code, std::string_view value, const double* number);  // a pair Note reads
    void EndEntity();  // the entity being written adds its box; an empty one follows
    void NoteLayer(std::string_view layer);
    std::unique_ptr<DxfEntity> entity;  // the entity being written
    std::optional<Box> box;                    // round the entities before it
    std::set<std::string> layers;
    std::string lastLayer;  // the layer last named, one of layers
  } gathered_;
  // The runs of pairs that the texts of a drawing share, as last written by WholeText: from
  // "0" "TEXT" to the code of the insertion point, made of a layer and a colour (the layer
  // is among the gathered ones), and from the height to the alignment, made of a height,
  // width factor, angle, style and alignment (the numbers by their bits, with the numbers
  // their digits mean).
  struct TextRuns {
    bool head = false, middle = false;  // held
    std::string layer;
    int colour = 0;
    std::string headBytes;
    std::array<std::uint64_t, 3> numbers{};
    std::array<double, 3> meant{};
    std::string style;
    int horizontal = 0;
    std::string middleBytes;
  } runs_;
};

// UTF-8 text as the bytes of a DXF file in Windows-1252: "≤", "≥", "✔", "✘" become "<=",
// ">=", "OK", "X" (the readers' fonts lack them); any other character of the Basic
// Multilingual Plane the code page cannot hold becomes "\U+XXXX" (four upper-case hex digits,
// as DXF readers decode it: "Σ" "\U+03A3"). A control character of the C1 block, malformed
// UTF-8 and a character beyond the BMP, which the escape cannot name, become "?".
std::string Utf8ToDxfBytes(std::string_view utf8);

// The content of a TEXT entity as a DXF reader shows it as typed: "^" (the start of a
// control character) becomes "^ ", and every "%" of a run of two or more (the start of a
// control code such as "%%d") becomes "%%%", a percent sign. codeFollows: the text is
// followed by a control code ("%%u"), so a single "%" at its end is escaped as well.
std::string EscapeDxfText(std::string_view text, bool codeFollows = false);
