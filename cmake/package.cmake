# The Debian package: `make package` builds the game's targets, then CPack installs them into a
# staging folder under /usr and packs build/wordwheel_VERSION_ARCH.deb. Its Depends are what
# dpkg-shlibdeps finds the executable and the window front end linked with, plus what the game
# opens at run time without linking it: libcurl (opened with the first HTTP request) and the
# DejaVu fonts every text is drawn in.
set(WW_PACKAGE_MAINTAINER "The Wordwheel developers <wordwheel@users.noreply.github.com>"
    CACHE STRING "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wordwheel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Wordwheel developers")
set(CPACK_PACKAGE_CONTACT ${WW_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word puzzle: swipe the letters of a wheel to fill a crossword board")
# Lines of at most 80 characters in the control file, as Debian asks.
set(CPACK_PACKAGE_DESCRIPTION
    "Each level of Wordwheel gives a handful of letters on a wheel and a board of\n"
    "empty answer rows: press a letter, slide over the others to spell a word,\n"
    "release to submit it. Answers fill their rows, other dictionary words are\n"
    "saved up in a prize box, and a level is cleared when the board is full.\n"
    "Levels come in chapters, with a daily challenge of five scored puzzles, five\n"
    "themes, the meanings of the words found, and coins for hints and a lucky\n"
    "spin.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${WW_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/wordwheel/wordwheel")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcurl4, fonts-dejavu-core")
# The privacy page opens in the machine's browser through xdg-open; without it the game shows the
# page itself, so it is recommended rather than required.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
