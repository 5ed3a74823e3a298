# Unity builds: every library and executable compiles its sources in batches, one translation unit
# per batch, so the headers they share (the runtime's, GoogleTest's, the standard library's) are
# parsed and their inline code optimised once per batch instead of once per file. This halves the
# CPU of a build from clean. Batches of 32 leave the game's suite three units and the larger
# libraries two each, so two cores stay busy; a change to one file compiles its batch again (WW_UNITY_BATCH_SIZE
# smaller for quicker rebuilds, WW_UNITY=OFF file by file).
#
# A batch is one file to the compiler, so two sources of a target that define the same name in an
# anonymous namespace cannot share one. The files below compile on their own instead (the list is
# applied at the end of the top-level CMakeLists.txt, when every target exists); it is complete for
# any batch size: the build passes with each target as a single batch (WW_UNITY_BATCH_SIZE=0). A new
# clash shows as "redefinition of '...::{anonymous}::name'" or an ambiguous call in a
# Unity/unity_N_cxx.cxx: give the name a file's own prefix, or add the file here.
option(WW_UNITY "Compile each target's sources in batches (unity build)" ON)
set(CMAKE_UNITY_BUILD ${WW_UNITY})
set(WW_UNITY_BATCH_SIZE 32 CACHE STRING "Sources per translation unit of a unity build")
set(CMAKE_UNITY_BUILD_BATCH_SIZE ${WW_UNITY_BATCH_SIZE})

# ww_unity_apart(TARGET FILE...): FILEs (relative to the source tree) of TARGET compile alone.
function(ww_unity_apart target)
  if(NOT TARGET ${target})
    return()  # not in this build (the browser's, a build without benchmarks)
  endif()
  list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/)
  set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

function(ww_unity_exceptions)
  # The layouts each keep their own numbers and helpers under the same names (kBoardSize, kInk,
  # Dim, Call), one file per panel by design.
  ww_unity_apart(game_scene src/scene/consent_layout.cpp src/scene/daily_layout.cpp src/scene/home_layout.cpp
                 src/scene/how_to_play_layout.cpp src/scene/level_layout.cpp src/scene/meaning_card_layout.cpp
                 src/scene/panel_layouts.cpp src/scene/pause_menu_layout.cpp src/scene/prize_box_layout.cpp
                 src/scene/rate_us_layout.cpp src/scene/reward_layouts.cpp src/scene/settings_layout.cpp
                 src/scene/shop_layout.cpp src/scene/success_layout.cpp src/scene/theme_layout.cpp)
  # Helpers and sound ids of the same name in more than one file of the target.
  ww_unity_apart(engine_resources engine/resources/wav_header.cpp)
  ww_unity_apart(engine_settings engine/settings/store_lock.cpp)
  ww_unity_apart(game_state src/core/level/extra_word_list.cpp)
  ww_unity_apart(game_services src/services/coin_packs.cpp)
  ww_unity_apart(game_panels src/daily/daily_data.cpp src/daily/daily_scene.cpp src/daily/daily_tip_scene.cpp
                 src/rewards/reward_effect.cpp src/screens/explanation_scene.cpp src/screens/extra_words_scene.cpp
                 src/screens/home_scene.cpp src/screens/menu_scene.cpp src/screens/pools/pool_manager_utils.cpp
                 src/screens/rate_us_scene.cpp src/screens/settings_scene.cpp src/screens/shop_scene.cpp
                 src/screens/success_scene.cpp src/themes/theme_scene.cpp src/themes/theme_tip_scene.cpp)
  ww_unity_apart(artgen_art tools/artgen/theme_art.cpp)
  ww_unity_apart(app_sdl_objects app/sdl/window_front_end.cpp app/sdl/window_session.cpp app/sdl/texture_cache.cpp
                 app/sdl/screenshot_tour.cpp)
  ww_unity_apart(test_app tests/app/front_end_test.cpp tests/app/runner_test.cpp)
  ww_unity_apart(test_engine_settings tests/engine/settings/sqlite_settings_backend_test.cpp)
  # GCC warns (-Wsubobject-linkage) when a routine's frame holds a type of an anonymous namespace in
  # a file that is not the main file, which every file of a batch is.
  ww_unity_apart(game_services src/services/reyun/zun_reyun_api.cpp)
endfunction()
