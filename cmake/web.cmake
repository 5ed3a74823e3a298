# The browser build (emcc, `make web`): every choice that differs from the desktop is made here.
#
# The game's CMake names its libraries by their desktop targets (SQLite::SQLite3, CURL::libcurl,
# PkgConfig::SDL2, ...); this file makes targets of the same names from what the browser offers:
#   SQLite          compiled from third_party/sqlite (Debian ships the library, not the source)
#   HTTP            the browser's fetch (engine/net/web/fetch_http_client.cpp) instead of libcurl
#   SDL2 family     emscripten's ports, from the sources `make web` unpacked into EM_PORTS
#   threads         none: the settings store's checkpoint runs in its commits, on the main loop
#   header-only     nlohmann-json and CLI11 from Debian's packages, without the rest of /usr/include
# Sources that only make sense on the desktop are left out by name (WW_PLATFORM_EXCLUDED_SOURCES,
# read by cmake/modules.cmake and app/), and the page's own files come from web/.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "cmake/web.cmake is for emcc builds (emcmake cmake ...)")
endif()

set(WW_WEB ON)
# The bundled libc++ lacks <coroutine> and the floating-point <charconv>; web/compat fills them in.
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/web/compat)
add_compile_definitions(WW_NO_THREADS=1)
# Clang 14 warns that the coroutine types come from std::experimental (see web/compat/coroutine).
add_compile_options(-Wno-deprecated-experimental-coroutine)

# Header-only libraries: only their own folders, since /usr/include holds the desktop's C library.
set(web_headers ${CMAKE_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${web_headers})
foreach(folder nlohmann CLI)
  if(NOT EXISTS ${web_headers}/${folder})
    file(CREATE_LINK /usr/include/${folder} ${web_headers}/${folder} SYMBOLIC)
  endif()
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${web_headers})
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${web_headers})

# SQLite: one connection on a file in memory (saved to IndexedDB by app/web), no threads, no
# extensions. Exclusive locking keeps the WAL index in the heap: emscripten's mmap copies a file
# instead of sharing it, so a shared-memory index would not be shared.
# The amalgamation is kept packed (third_party/sqlite/README.md) and unpacked into the build tree.
set(web_sqlite_dir ${CMAKE_BINARY_DIR}/third_party/sqlite)
file(ARCHIVE_EXTRACT INPUT ${PROJECT_SOURCE_DIR}/third_party/sqlite/sqlite-amalgamation.tar.xz
     DESTINATION ${web_sqlite_dir})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/third_party/sqlite/sqlite-amalgamation.tar.xz)
add_library(web_sqlite STATIC ${web_sqlite_dir}/sqlite3.c)
target_include_directories(web_sqlite SYSTEM PUBLIC ${web_sqlite_dir})
target_compile_definitions(web_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION SQLITE_DEFAULT_LOCKING_MODE=1
                                              SQLITE_DQS=0 SQLITE_DEFAULT_MEMSTATUS=0)
# -O1: the one 9 MB file compiles in 28 s of CPU instead of -O2's 38 s, and a store of a few
# thousand keys that commits once a frame needs no more.
target_compile_options(web_sqlite PRIVATE -w -O1)
add_library(SQLite::SQLite3 ALIAS web_sqlite)

# HTTP: emscripten_fetch needs its runtime linked in.
add_library(CURL::libcurl INTERFACE IMPORTED)
target_link_options(CURL::libcurl INTERFACE -sFETCH=1)

add_library(Threads::Threads INTERFACE IMPORTED)

# The SDL2 family as emscripten's ports. The flags go to compiling too: they put the headers in place.
# PNG pictures and WAV sounds only: all the game ships and bakes (JPEG and Ogg would need ports that
# third_party/ does not keep).
set(web_sdl_flags -sUSE_SDL=2 -sUSE_SDL_TTF=2 -sUSE_SDL_IMAGE=2 "-sSDL2_IMAGE_FORMATS=[\"png\"]"
                  -sUSE_SDL_MIXER=2 "-sSDL2_MIXER_FORMATS=[]")
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_compile_options(PkgConfig::SDL2 INTERFACE ${web_sdl_flags})
target_link_options(PkgConfig::SDL2 INTERFACE ${web_sdl_flags})

# Left out of the browser build: libcurl's client and its loader (fetch takes their place), the
# desktop frame loop and the desktop's lack of a screen reader (app/web has the page's of both) and
# the window module's entry (the page links the front end in).
set(WW_PLATFORM_EXCLUDED_SOURCES "/(curl_http_client|curl_library|frame_loop|screen_reader|window_module_entry)\\.cpp$")

# Where the pages go (make web: build-web/).
if(NOT WW_WEB_OUTPUT_DIR)
  set(WW_WEB_OUTPUT_DIR ${CMAKE_BINARY_DIR})
endif()

# Where the packed assets sit in the page's file system (app/web packs them there).
set(WW_RUNTIME_ASSETS_DIR /assets)
set(WW_RUNTIME_GENERATED_ASSETS_DIR /generated)
