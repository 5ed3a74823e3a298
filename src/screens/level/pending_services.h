#pragma once
// PLACEHOLDER of what the level panel needs from the free-hint offer before that panel exists.
// FreeTipTipScene will own the class-wide `isReorder` (the offer was opened after shuffles, so its
// video is the "shuffle_video" one); the level panel sets it just before it opens FreeTipTip. Move
// the flag into FreeTipTipScene and point the caller at it when the offer is built.
namespace wordwheel {

struct PendingFreeTipOffer {
  static inline bool isReorder = false;
};

}  // namespace wordwheel
