#include "src/scene/palette.h"

#include <algorithm>

namespace wordwheel::scene {
namespace {

// What every theme's row has today.
constexpr Palette kShared{
    .veil = {0, 0, 0, 0.6f},
    // Darker than the other veils since the consent dialog was first laid out (no reason was
    // written down); kept, so that the dialog looks as it always has.
    .veil_strong = {0, 0, 0, 0.7f},
    .board = {0.97f, 0.94f, 0.88f, 1},
    .ink = {0.3f, 0.2f, 0.1f, 1},
    .soft_ink = {0.45f, 0.35f, 0.3f, 1},
    .paper = {0.97f, 0.94f, 0.88f, 1},
    // 4.5:1 and more on the paper, as every text of the game.
    .heading_ink = {0.42f, 0.34f, 0.28f, 1},
    // 3:1 and more on the boards and paper it lies on, as a control's part is.
    .track = {0.55f, 0.5f, 0.45f, 1},
    .fill = {0.33f, 0.72f, 0.35f, 1},
    .shade_track = {0, 0, 0, 0.25f},
    .gold_fill = {1.0f, 0.77f, 0.24f, 1},
    .entry_ink = {0.24f, 0.18f, 0.3f, 1},
    .entry_soft_ink = {0.45f, 0.4f, 0.5f, 1},
    .screen = {0.16f, 0.22f, 0.36f, 1},
    .sky = {0.18f, 0.42f, 0.66f, 1},
    // Deep enough for white titles over any theme's picture.
    .screen_dim = {0.45f, 0.49f, 0.62f, 1},
    .gold = {1.0f, 0.8f, 0.2f, 1},
    .coin_plate = {0, 0, 0, 0.62f},
    .sky_ink = {1, 1, 1, 1},
    .light_plate_ink = {0.3f, 0.2f, 0.1f, 1},
};

constexpr Palette Row(engine::Color swipe_line, engine::Color sky_ink) {
  Palette row = kShared;
  row.swipe_line = swipe_line;
  row.sky_ink = sky_ink;
  return row;
}

// The swipe line in the colour of the theme's chosen discs, so that it stands out on the theme's
// wheel (theme 4's wheel is dark: its line is a lighter violet than its buttons). Words on the sky
// in the theme's dark letter colour where the sky's top is light; a moonlit white on theme 4's night.
constexpr PaletteTable kTable{
    Row(engine::Color::hex(0xC43C48, 0.9f), engine::Color::hex(0x5B2A45)),
    Row(engine::Color::hex(0x0A6E9E, 0.9f), engine::Color::hex(0x0D3B66)),
    Row(engine::Color::hex(0x2A7541, 0.9f), engine::Color::hex(0x1E4D2B)),
    Row(engine::Color::hex(0xA58BFF, 0.9f), engine::Color::hex(0xF4F2FF)),
    Row(engine::Color::hex(0xC2387A, 0.9f), engine::Color::hex(0x5E2A80))};

constexpr NamedRole kRoles[] = {
    {"veil", &Palette::veil},
    {"veil_strong", &Palette::veil_strong},
    {"board", &Palette::board},
    {"ink", &Palette::ink},
    {"soft_ink", &Palette::soft_ink},
    {"paper", &Palette::paper},
    {"heading_ink", &Palette::heading_ink},
    {"track", &Palette::track},
    {"fill", &Palette::fill},
    {"shade_track", &Palette::shade_track},
    {"gold_fill", &Palette::gold_fill},
    {"entry_ink", &Palette::entry_ink},
    {"entry_soft_ink", &Palette::entry_soft_ink},
    {"screen", &Palette::screen},
    {"sky", &Palette::sky},
    {"screen_dim", &Palette::screen_dim},
    {"gold", &Palette::gold},
    {"coin_plate", &Palette::coin_plate},
    {"sky_ink", &Palette::sky_ink},
    {"light_plate_ink", &Palette::light_plate_ink},
    {"swipe_line", &Palette::swipe_line},
};
// A role added to Palette but not named here would escape the palette's test.
static_assert(sizeof(kRoles) / sizeof(kRoles[0]) * sizeof(engine::Color) == sizeof(Palette));

}  // namespace

const PaletteTable& Palettes() { return kTable; }

const Palette& PaletteOf(int theme, const PaletteTable& table) {
  const bool known = theme >= 1 && theme <= kPaletteThemes;
  return table[static_cast<std::size_t>(known ? theme - 1 : 0)];
}

std::span<const NamedRole> PaletteRoles() { return kRoles; }

}  // namespace wordwheel::scene
