#pragma once

// The layout of both windows, one row per control, at the size each window opens at.
// The window constructors walk these tables; the tests keep their own copy of the
// rectangles, typed from the design, to compare the windows with.

#include <array>
#include <optional>

namespace quorvix {

enum class ControlKind { TextBox, Button, Label };

struct Rgb {
  int red, green, blue;
};

inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb Cyan{0, 255, 255};
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb Teal{0, 128, 128};

// In twips; at 96 dots per inch a pixel is 15 of them.
struct TwipsBox {
  int left, top, width, height;
};

// A font asked for by its layout name; no family keeps the control's own font.
struct FontSetting {
  const char* family;
  double points;
  bool bold;
};

inline constexpr FontSetting OwnFont{nullptr, 0, false};
inline constexpr FontSetting SansBold18{"MS Sans Serif", 18, true};
inline constexpr FontSetting SansBold975{"MS Sans Serif", 9.75, true};
inline constexpr FontSetting Sans825{"MS Sans Serif", 8.25, false};
inline constexpr FontSetting SerifBold18{"Times New Roman", 18, true};

inline constexpr int NoTabStop = -1;

// Rows lie in stacking order: an earlier row lies above a later one where they overlap.
// With a background only, the control fills its ground with it; with both colours its
// text takes the second.
struct ControlRow {
  const char* name;
  ControlKind kind;
  TwipsBox box;
  std::optional<Rgb> background;
  std::optional<Rgb> text;
  FontSetting font;
  int tabIndex;  // place in the window's tab order; NoTabStop for a control without focus
};

// A window: its object name, where it stands and the size of its client area.
struct WindowRow {
  const char* name;
  TwipsBox box;
  Rgb background;
};

// clang-format off
inline constexpr WindowRow ReaderWindowRow{"Quorvx1", {1005, 990, 7455, 5895}, Teal};

inline constexpr std::array<ControlRow, 6> ReaderControls{{
    {"NoteBox", ControlKind::TextBox, {360, 240, 6735, 4215}, White, Black, OwnFont, 4},
    {"NoteButton", ControlKind::Button, {2880, 5280, 1695, 375}, std::nullopt, std::nullopt, OwnFont, 0},
    {"LexBox", ControlKind::TextBox, {360, 4440, 6735, 615}, Cyan, Black, OwnFont, NoTabStop},
    {"ForButton", ControlKind::Button, {6120, 5280, 855, 435}, std::nullopt, std::nullopt, SansBold18, 1},
    {"RevButton", ControlKind::Button, {480, 5280, 855, 435}, std::nullopt, std::nullopt, SansBold18, 2},
    {"LatinTextBox", ControlKind::TextBox, {360, 240, 6735, 4215}, White, Black, SansBold975, 3},
}};

inline constexpr WindowRow TitleWindowRow{"Titlepg", {1110, 675, 7230, 5640}, White};

inline constexpr std::array<ControlRow, 12> TitleControls{{
    {"ContinueButton", ControlKind::Button, {5640, 4680, 975, 495}, std::nullopt, std::nullopt, OwnFont, 0},
    {"QuitButton", ControlKind::Button, {600, 4680, 975, 495}, std::nullopt, std::nullopt, OwnFont, 1},
    {"Picture1", ControlKind::Label, {1560, 1680, 4095, 2295}, White, Black, OwnFont, NoTabStop},
    {"Line2", ControlKind::Label, {3120, 600, 615, 255}, White, Black, Sans825, NoTabStop},
    {"CopyriteBox", ControlKind::Label, {2520, 4440, 2175, 975}, White, Black, OwnFont, NoTabStop},
    {"TopBorder", ControlKind::Label, {120, 0, 7215, 135}, Cyan, std::nullopt, OwnFont, NoTabStop},
    {"LeftBorder", ControlKind::Label, {0, 0, 135, 5655}, Cyan, std::nullopt, OwnFont, NoTabStop},
    {"BottomBorder", ControlKind::Label, {120, 5520, 7215, 135}, Cyan, std::nullopt, OwnFont, NoTabStop},
    {"RightBorder", ControlKind::Label, {7080, 120, 135, 5415}, Cyan, std::nullopt, OwnFont, NoTabStop},
    {"Line4", ControlKind::Label, {120, 1080, 6975, 255}, White, Black, OwnFont, NoTabStop},
    {"Line3", ControlKind::Label, {120, 840, 6975, 375}, White, Black, SansBold975, NoTabStop},
    // Two pixels taller than its 375 twips: the 18-point line is 27 pixels high, and the
    // tail of its Q would be clipped on a doubled screen. Nothing shows below it there.
    {"Line1", ControlKind::Label, {240, 240, 6735, 405}, White, Red, SerifBold18, NoTabStop},
}};
// clang-format on

}  // namespace quorvix
