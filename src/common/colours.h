#pragma once

// The named colours of the windows' designs, written &HBBGGRR, and the system
// colours they use (&H800000xx, which the window runtime maps to the palette).
// Plain numbers, so that the exam values beside the question store can name
// their tile colours too.
namespace appearance {
constexpr unsigned Black = 0x000000;
constexpr unsigned Red = 0x0000FF;
constexpr unsigned Yellow = 0x00FFFF;
constexpr unsigned Blue = 0xFF0000;
constexpr unsigned Cyan = 0xFFFF00;
constexpr unsigned White = 0xFFFFFF;
// Colours that several windows' designs share, beyond the named ones above.
constexpr unsigned Orange = 0x80C0FF;     // a light orange
constexpr unsigned DeepOrange = 0x0080FF; // a full orange
constexpr unsigned Peach = 0xC0E0FF;      // a paler orange
constexpr unsigned LightYellow = 0xC0FFFF;
constexpr unsigned Salmon = 0x8080FF; // a light red
constexpr unsigned PaleGreen = 0xC0FFC0;
constexpr unsigned LightCyan = 0xFFFF80;
constexpr unsigned PaleBlue = 0xFFC0C0;
constexpr unsigned LightBlue = 0xFF8080;
constexpr unsigned Maroon = 0x000080;
constexpr unsigned Navy = 0x800000;
constexpr unsigned DarkBlue = 0xC00000; // a blue between Navy and Blue
constexpr unsigned LightGrey = 0xE0E0E0;
// System colours.
constexpr unsigned WindowBack = 0x80000005;
constexpr unsigned WindowText = 0x80000008;
constexpr unsigned HighlightText = 0x8000000E;
constexpr unsigned ButtonFace = 0x8000000F;
constexpr unsigned TooltipBack = 0x80000018;
} // namespace appearance
