#pragma once
// Colours the joint drawings share (0x00BBGGRR).
#include "drawing/ColorRef.h"

// The product element: its bars, box strip and check-message background.
inline constexpr ColorRef kElementGreen = Rgb(0, 151, 95);
// The grey of the element box in section.
inline constexpr ColorRef kElementBoxGrey = Rgb(235, 235, 235);
// The QSR shear elements in section and plan.
inline constexpr ColorRef kShearElementBlue = 0x894600;
// The light start line between neighbouring shear elements.
inline constexpr ColorRef kShearStartLineGrey = 0xEBEBEB;
// The bars of the member sections.
inline constexpr ColorRef kBarGrey = 0xD2D2D2;
// The joint-face marker of the member sections and the corbel's bearing plate.
inline constexpr ColorRef kSteelGrey = 0x5A5A5A;
