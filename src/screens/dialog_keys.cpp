/*
 * Walks a dialog's object tree for its active buttons, picks one for Escape and one for Enter, and
 * builds the sentence a screen reader speaks from the same picks. Both pickers collect through
 * VisibleButtons, and DialogAnnouncement calls them both, so the spoken text matches what the keys
 * would press at that moment. Nothing is kept between calls: each reads the tree as it stands.
 */
#include "src/screens/dialog_keys.h"

#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace wordwheel {
namespace {

constexpr std::string_view kCloseName = "Close";

// Pre-order walk: an object's own button comes before its children's, and an inactive object cuts
// off its whole subtree. `out` is appended to, never cleared, and its pointers are borrowed from
// the tree.
void VisibleButtons(engine::GameObject& object, std::vector<engine::Button*>& out) {
  if (!object.active_in_hierarchy()) return;
  if (auto* button = object.get_component<engine::Button>()) out.push_back(button);
  for (int i = 0; i < object.child_count(); ++i) VisibleButtons(object.child(i), out);
}

// The words on a button: its own text or its children's, joined; empty for a picture alone.
std::string Label(engine::GameObject& object) {
  std::string label;
  if (!object.active_in_hierarchy()) return label;
  if (auto* text = object.get_component<engine::Text>(); text && !text->text().empty()) label = text->text();
  for (int i = 0; i < object.child_count(); ++i) {
    const std::string inner = Label(object.child(i));
    // The space goes in only between non-empty parts, so children "Watch", an empty icon and "30"
    // give "Watch 30".
    if (!inner.empty()) label += (label.empty() ? "" : " ") + inner;
  }
  return label;
}

// What a sighted player reads as each dialog's title.
std::string_view SpokenName(SceneName name) {
  switch (name) {
    case SceneName::Menu: return "Paused";
    case SceneName::Shop: return "Store";
    case SceneName::Settings: return "Settings";
    case SceneName::Theme: return "Themes";
    case SceneName::ExtraWords: return "Prize box";
    case SceneName::GoldReward: return "Lucky spin";
    case SceneName::Explanation: return "How to play";
    case SceneName::FreeGoldTip: return "Double your coins";
    case SceneName::FreeTipTip: return "A free hint";
    case SceneName::ThemeTip: return "New theme";
    case SceneName::DailyTip: return "Daily challenge";
    case SceneName::RateUs: return "Rate the game";
    case SceneName::Bonuswords: return "Bonus words";
    case SceneName::ClickGoldTip: return "Free coins";
    case SceneName::MeaningCard: return "Meaning";
    case SceneName::OceanTip: return "A new chapter";
    case SceneName::Licences: return "Licences";
    case SceneName::Privacy: return "Privacy";
    // An empty title makes DialogAnnouncement return nothing, so a new dialog stays unspoken until
    // it has a case here.
    default: return "";
  }
}

// What a button with a picture and no words does, said instead of its words.
std::string_view SpokenPicture(std::string_view button) {
  if (button == "RightArrow") return "next page";
  if (button == "LeftArrow") return "previous page";
  return "its button";
}

}  // namespace

engine::Button* EscapeButton(engine::GameObject& dialog) {
  std::vector<engine::Button*> buttons;
  VisibleButtons(dialog, buttons);
  for (engine::Button* button : buttons)
    if (button->game_object().name() == kCloseName) return button;
  // A dialog that is one tap target (the meaning card, the level clear).
  return dialog.active_in_hierarchy() ? dialog.get_component<engine::Button>() : nullptr;
}

// The dialog's own button is passed over because it is Escape's fallback. A second candidate ends
// the search with null, since Enter must not choose between two answers.
engine::Button* EnterButton(engine::GameObject& dialog) {
  std::vector<engine::Button*> buttons;
  VisibleButtons(dialog, buttons);
  engine::Button* only = nullptr;
  for (engine::Button* button : buttons) {
    engine::GameObject& object = button->game_object();
    if (&object == &dialog || object.name() == kCloseName) continue;
    if (only) return nullptr;
    only = button;
  }
  return only;
}

std::string DialogAnnouncement(SceneName name, engine::GameObject& dialog) {
  const std::string_view title = SpokenName(name);
  if (title.empty()) return "";
  std::string said(title);
  // The card's own words are what it is for.
  if (name == SceneName::MeaningCard) {
    const std::string words = Label(dialog);
    if (!words.empty()) said += ": " + words;
  }
  said += ".";
  // With RightArrow as the one wordless button beside Close, the how-to-play dialog says "How to
  // play. Enter: next page. Escape closes it." With both arrows active there is no Enter part.
  if (engine::Button* enter = EnterButton(dialog)) {
    const std::string label = Label(enter->game_object());
    said +=
        " Enter: " + (label.empty() ? std::string(SpokenPicture(enter->game_object().name())) : label) + ".";
  }
  if (EscapeButton(dialog)) said += " Escape closes it.";
  return said;
}

}  // namespace wordwheel
