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

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kCyan{0, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kTeal{0, 128, 128};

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

inline constexpr FontSetting kOwnFont{nullptr, 0, false};
inline constexpr FontSetting kSansBold18{"MS Sans Serif", 18, true};
inline constexpr FontSetting kSansBold975{"MS Sans Serif", 9.75, true};
inline constexpr FontSetting kSans825{"MS Sans Serif", 8.25, false};
inline constexpr FontSetting kSerifBold18{"Times New Roman", 18, true};

inline constexpr int kNoTabStop = -1;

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
inline constexpr WindowRow kReaderWindowRow{"Quorvx1", {1005, 990, 7455, 5895}, kTeal};

inline constexpr std::array<ControlRow, 6> kReaderControls{{
    {"NoteBox", ControlKind::TextBox, {360, 240, 6735, 4215}, kWhite, kBlack, kOwnFont, 4},
    {"NoteButton", ControlKind::Button, {2880, 5280, 1695, 375}, std::nullopt, std::nullopt, kOwnFont, 0},
    {"LexBox", ControlKind::TextBox, {360, 4440, 6735, 615}, kCyan, kBlack, kOwnFont, kNoTabStop},
    {"ForButton", ControlKind::Button, {6120, 5280, 855, 435}, std::nullopt, std::nullopt, kSansBold18, 1},
    {"RevButton", ControlKind::Button, {480, 5280, 855, 435}, std::nullopt, std::nullopt, kSansBold18, 2},
    {"LatinTextBox", ControlKind::TextBox, {360, 240, 6735, 4215}, kWhite, kBlack, kSansBold975, 3},
}};

inline constexpr WindowRow kTitleWindowRow{"Titlepg", {1110, 675, 7230, 5640}, kWhite};

inline constexpr std::array<ControlRow, 12> kTitleControls{{
    {"ContinueButton", ControlKind::Button, {5640, 4680, 975, 495}, std::nullopt, std::nullopt, kOwnFont, 0},
    {"QuitButton", ControlKind::Button, {600, 4680, 975, 495}, std::nullopt, std::nullopt, kOwnFont, 1},
    {"Picture1", ControlKind::Label, {1560, 1680, 4095, 2295}, kWhite, kBlack, kOwnFont, kNoTabStop},
    {"Line2", ControlKind::Label, {3120, 600, 615, 255}, kWhite, kBlack, kSans825, kNoTabStop},
    {"CopyriteBox", ControlKind::Label, {2520, 4440, 2175, 975}, kWhite, kBlack, kOwnFont, kNoTabStop},
    {"TopBorder", ControlKind::Label, {120, 0, 7215, 135}, kCyan, std::nullopt, kOwnFont, kNoTabStop},
    {"LeftBorder", ControlKind::Label, {0, 0, 135, 5655}, kCyan, std::nullopt, kOwnFont, kNoTabStop},
    {"BottomBorder", ControlKind::Label, {120, 5520, 7215, 135}, kCyan, std::nullopt, kOwnFont, kNoTabStop},
    {"RightBorder", ControlKind::Label, {7080, 120, 135, 5415}, kCyan, std::nullopt, kOwnFont, kNoTabStop},
    {"Line4", ControlKind::Label, {120, 1080, 6975, 255}, kWhite, kBlack, kOwnFont, kNoTabStop},
    {"Line3", ControlKind::Label, {120, 840, 6975, 375}, kWhite, kBlack, kSansBold975, kNoTabStop},
    // Two pixels taller than its 375 twips: the 18-point line is 27 pixels high, and the
    // tail of its Q would be clipped on a doubled screen. Nothing shows below it there.
    {"Line1", ControlKind::Label, {240, 240, 6735, 405}, kWhite, kRed, kSerifBold18, kNoTabStop},
}};
// clang-format on

}  // namespace quorvix
