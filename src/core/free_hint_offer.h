#pragma once
// FreeHintOffer: why the free-hint offer (the panel FreeTipTip) is opening, set by whoever opens it
// (the level panel after shuffles, the store after a hint it could not pay for) and read by the
// offer itself. It is state, not a panel, so the openers need not know the offer's panel:
// `FreeTipTipScene::isReorder` is this flag.
namespace wordwheel {

struct FreeHintOffer {
  // True when the offer was opened after shuffles, false after the store panel.
  static inline bool isReorder = false;
};

}  // namespace wordwheel
