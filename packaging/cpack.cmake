# The Debian package: `make package` builds it with the package preset.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumerka)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Lumerka developers <developers@lumerka.github.io>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "quiz game of fifteen questions and a trainer for it")
# The long description; CPack puts the summary line above it and indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Lumerka asks fifteen multiple-choice questions of rising level, sixty
seconds each, with four hints that can each be used once a game. How games
ended is counted in each player's own record. The trainer asks the same
questions for practice and shows the right answer after a wrong one.

The questions come from a plain-text base that a player may replace.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/lumerka/lumerka)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's Russian texts are read at run time from Qt's own catalogue, which no library names.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
