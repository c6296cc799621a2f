#pragma once
// The texts of the desktop integration: the menu entries (freedesktop desktop entries),
// the desktop link and the shared-mime-info type of the project files (*.mtk).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

constexpr std::string_view kMimeType = "application/x-montak";
constexpr std::string_view kProgramIconName = "montak";

// One argument of an Exec key as the desktop-entry rules want it: quoted in double quotes
// when it holds a reserved character (blank, quote, backslash, $ and the like), with
// " ` $ \ escaped inside the quotes, and every % doubled.
std::string QuoteExecArgument(std::string_view arg);
// A string value of a desktop entry: \ written \\, line breaks and tabs as \n \t \r.
std::string EscapeDesktopValue(std::string_view value);

// The program's menu entry (also the desktop link): "MONTAK Design", Exec the program with
// %f, the working folder when given, the document type and the program's icon. It offers no
// Print action: a launcher starts an action without a file.
std::string ProgramDesktopEntry(const std::filesystem::path& program,
                                const std::optional<std::filesystem::path>& workFolder);
// The file manager's Print on a project file: a KDE service menu for the document type, whose
// action "Print" runs the program with "-p %f" (Dolphin and Konqueror hand it the file).
std::string PrintServiceMenuEntry(const std::filesystem::path& program);
// The uninstall entry: Exec setup with "-u".
std::string UninstallDesktopEntry(const std::filesystem::path& setup);
// The shared-mime-info package of the document type.
std::string MimePackageXml();

// The arguments of the Exec key of a desktop entry's group (the entry itself, or an action
// such as "Desktop Action Print"), quoting and escapes undone, field codes (%f and the like)
// left out; nullopt without an Exec key or with broken quoting.
std::optional<std::vector<std::string>> ExecArguments(std::string_view desktopEntry,
                                                      std::string_view group = "Desktop Entry");
