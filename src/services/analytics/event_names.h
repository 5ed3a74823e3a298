/*
 * Holds event names as inline constexpr pointers to string literals, with no state and no
 * functions, so any number of source files can include it without duplicate definitions. Each
 * constant's identifier is the same as its text, so one search finds the definition, its uses and
 * the name seen in a report. Since these are plain character pointers, == compares addresses and
 * not letters; wrap one side in std::string_view to compare text.
 */
#pragma once
// The analytics events the game reports, by the names the reports carry, in one place: a name is
// spelled once, a reader finds every event the game sends here, and a change of spelling (which
// would break the reports' dashboards) shows as a change of this file. The names are the
// analytics' own and stay exactly as they are, typos included ("Chapter_Claer_reward",
// "PrizeBox_CoLLect"); a name ending in '_' is the start of one that a number or an id completes
// ("Theme_" + 3).
//
//   ZunGA::Event(events::Home_Play);
//   ZunGA::T0G(events::Shop_ + product_id, coins, 1);
namespace wordwheel::events {

// The underscore comes before Play here, while the ChallengePlay_ names further down have it
// after. A filter on either prefix leaves out the other group.
inline constexpr const char* Challenge_Play = "Challenge_Play";
inline constexpr const char* Challenge_PreMonth = "Challenge_PreMonth";
inline constexpr const char* Challenge_FollMonth = "Challenge_FollMonth";
inline constexpr const char* Challenge_Help = "Challenge_Help";
inline constexpr const char* Challenge_CloseX = "Challenge_CloseX";
inline constexpr const char* Challenge_BrozenBadge = "Challenge_BrozenBadge";
inline constexpr const char* Challenge_SilverBadge = "Challenge_SilverBadge";
inline constexpr const char* Challenge_GoldBadge = "Challenge_GoldBadge";

// Separate from Shop_FreeCoins: an exact match on one misses the other, while a substring search
// for FreeCoins counts both.
inline constexpr const char* FreeCoins = "FreeCoins";

inline constexpr const char* FreeHints_CloseX = "FreeHints_CloseX";
inline constexpr const char* FreeHints_Watch = "FreeHints_Watch";

inline constexpr const char* FreeItem_Watch = "FreeItem_Watch";
inline constexpr const char* FreeItem_CloseX = "FreeItem_CloseX";

inline constexpr const char* Chapter_Claer_reward = "Chapter_Claer_reward";
inline constexpr const char* Chapter_Home = "Chapter_Home";
inline constexpr const char* Chapter_Resume = "Chapter_Resume";

inline constexpr const char* Howtoplay_Next = "Howtoplay_Next";
// Letter case is part of the name: "pre" is lower case beside "Next", and Setting_HowToPlay
// capitalises the words that are run together here.
inline constexpr const char* Howtoplay_pre = "Howtoplay_pre";
inline constexpr const char* Howtoplay_CloseX = "Howtoplay_CloseX";

inline constexpr const char* PrizeBox_CoLLect = "PrizeBox_CoLLect";
inline constexpr const char* PrizeBox_CloseX = "PrizeBox_CloseX";
inline constexpr const char* PrizeBox_Help = "PrizeBox_Help";

inline constexpr const char* af_levelup = "af_levelup";
inline constexpr const char* af_NEW_BRA_CLICK = "af_NEW_BRA_CLICK";
inline constexpr const char* af_NEW_IL_CLICK = "af_NEW_IL_CLICK";
// RewardVideoAbt sends this for each click reported on its request, whether or not the view is
// paid, so its total need not equal the number of paid views.
inline constexpr const char* af_NEW_RDA_CLICK = "af_NEW_RDA_CLICK";

inline constexpr const char* OpenEgg = "OpenEgg";

inline constexpr const char* Home_Play = "Home_Play";
// The daily challenge is spelled several ways: Daily_challenge here, DailyChallenge in the hint
// and pause names, and Daily_Challenge_reward with a capital C. A case-sensitive search for one
// form misses the others.
inline constexpr const char* Home_Daily_challenge = "Home_Daily_challenge";
inline constexpr const char* Home_Set = "Home_Set";
inline constexpr const char* Home_Shop = "Home_Shop";

inline constexpr const char* ChallengePlay_Hint = "ChallengePlay_Hint";
inline constexpr const char* ChallengePlay_SettingButton = "ChallengePlay_SettingButton";
inline constexpr const char* ChallengePlay_Shop = "ChallengePlay_Shop";
inline constexpr const char* ChallengePlay_Shuffle = "ChallengePlay_Shuffle";

inline constexpr const char* Level_Hint = "Level_Hint";
inline constexpr const char* Level_SettingButton = "Level_SettingButton";
inline constexpr const char* Level_Shop = "Level_Shop";
inline constexpr const char* Level_PrizeBox = "Level_PrizeBox";
inline constexpr const char* Level_Shuffle = "Level_Shuffle";

inline constexpr const char* DailyChallenge_HintConsume = "DailyChallenge_HintConsume";
inline constexpr const char* DailyChallenge_HintButton = "DailyChallenge_HintButton";

// Counting by the prefix Game_Hint would add this event and Game_HintButton together; match the
// full name to keep them apart.
inline constexpr const char* Game_HintConsume = "Game_HintConsume";
inline constexpr const char* Game_HintButton = "Game_HintButton";
inline constexpr const char* Game_ShopButton = "Game_ShopButton";

inline constexpr const char* Hint_ToShop = "Hint_ToShop";

// CL stands before the underscore, so a ChallengePlay_ filter does not catch this name. The same
// holds for ChapterCL_ against Chapter_ and LevelCL_ against Level_.
inline constexpr const char* ChallengePlayCL_TapToContinue = "ChallengePlayCL_TapToContinue";

// The two pause groups overlap without matching. Resume, Home, Themes and Settings exist in both,
// CloseX and ToChallenge only under ChallengePause_, Chapters and DailyChallenge only under
// LevelPause_, so swapping the prefix can produce a name that is not listed here.
inline constexpr const char* ChallengePause_CloseX = "ChallengePause_CloseX";
inline constexpr const char* ChallengePause_Resume = "ChallengePause_Resume";
inline constexpr const char* ChallengePause_Home = "ChallengePause_Home";
inline constexpr const char* ChallengePause_ToChallenge = "ChallengePause_ToChallenge";
inline constexpr const char* ChallengePause_Themes = "ChallengePause_Themes";
inline constexpr const char* ChallengePause_Settings = "ChallengePause_Settings";

inline constexpr const char* LevelPause_Resume = "LevelPause_Resume";
inline constexpr const char* LevelPause_Home = "LevelPause_Home";
inline constexpr const char* LevelPause_Chapters = "LevelPause_Chapters";
inline constexpr const char* LevelPause_DailyChallenge = "LevelPause_DailyChallenge";
inline constexpr const char* LevelPause_Themes = "LevelPause_Themes";
inline constexpr const char* LevelPause_Settings = "LevelPause_Settings";

inline constexpr const char* Setting_Sound = "Setting_Sound";
inline constexpr const char* Setting_Music = "Setting_Music";
inline constexpr const char* Setting_Notification = "Setting_Notification";
inline constexpr const char* Setting_HowToPlay = "Setting_HowToPlay";
inline constexpr const char* Setting_CloseX = "Setting_CloseX";
inline constexpr const char* Setting_TextSize = "Setting_TextSize";
inline constexpr const char* Setting_ReduceMotion = "Setting_ReduceMotion";

inline constexpr const char* Shop_Close = "Shop_Close";
inline constexpr const char* Shop_FreeCoins = "Shop_FreeCoins";
inline constexpr const char* Shop_Buy = "Shop_Buy";
// Shares its start with the three fixed names above: an id "Buy" would produce "Shop_Buy" and be
// counted as that event, so completing ids must differ from Close, FreeCoins and Buy.
inline constexpr const char* Shop_ = "Shop_";

inline constexpr const char* Daily_Challenge_reward = "Daily_Challenge_reward";

inline constexpr const char* ChapterCL_OpenBox = "ChapterCL_OpenBox";
inline constexpr const char* ChapterCL_Continue = "ChapterCL_Continue";
inline constexpr const char* ChapterCL_Spin = "ChapterCL_Spin";

inline constexpr const char* LevelCL_TapToContinue = "LevelCL_TapToContinue";

// Turn the number into text first: Theme_ + std::to_string(3) gives "Theme_3", while adding the
// int 3 to the pointer skips three characters and leaves "me_".
inline constexpr const char* Theme_ = "Theme_";

// ChapterCL_Spin is a different event, so a total of all spins has to add the two.
inline constexpr const char* DailyBonus_Spin = "DailyBonus_Spin";

}  // namespace wordwheel::events
