#pragma once
// Small builders the scene files use to lay out panels: every layout number lives in src/scene/,
// these only make the objects. Positions and sizes are canvas units (the canvas is 12.8 tall).
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"

namespace wordwheel::scene {

// A child with a rectangle of `size` centred at `position` in its parent.
engine::GameObject& MakeRect(engine::GameObject& parent, std::string name, engine::Vec2 position, engine::Vec2 size);
// A child stretched over the whole parent.
engine::GameObject& MakeStretched(engine::GameObject& parent, std::string name);
engine::Image& MakeImage(engine::GameObject& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                         engine::Color color = engine::Color::white());
engine::Text& MakeText(engine::GameObject& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                       std::string text, float font_size);
// The figure of a coin counter on its board, right of the coin and clear of the board's right end;
// a balance of ten digits shrinks to fit, still legible.
engine::Text& MakeCoinFigure(engine::GameObject& board);
// A screen's background: as small as it can be while it covers the whole panel, at the shape of
// the backgrounds' art (720 x 1280), kept so when the window changes shape, so the art's round
// shapes stay round on a wide window.
engine::Image& MakeBackground(engine::GameObject& panel, std::string name, engine::Color color);
// A list that scrolls up and down inside a viewport of `size` at `position` (which clips what is
// scrolled past its edges and takes a drag anywhere on it, a tint of `shade`), its rows recycled as
// they pass; the list starts disabled, for its panel to fill and start at each opening.
engine::RecyclingList& MakeScrollingList(engine::GameObject& parent, std::string name, engine::Vec2 position,
                                         engine::Vec2 size, engine::Color shade);
// An image with a button and a label; `on_click` runs when it is clicked. The label keeps clear of
// the button's left and right ends, on one line, and shrinks to fit between them.
engine::Button& MakeButton(engine::GameObject& parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                           std::string label, std::function<void()> on_click);

}  // namespace wordwheel::scene
