#pragma once
// Pinned fonts for picture tests: fontconfig reads a file of the build that offers only the
// DejaVu faces of fonts-dejavu-core, so pictures come out the same on every machine.
#include <filesystem>
#include <string>

// Points fontconfig at the test fonts. Call it before the first text is measured or drawn
// in the process (fontconfig reads its configuration once). Empty when fontconfig offers
// the test fonts alone, else what went wrong.
std::string PinTestFonts();

// The build's folder for pictures the tests write (created when missing).
std::filesystem::path PictureFolder();
