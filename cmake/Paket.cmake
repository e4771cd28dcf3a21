# The Debian package (scripts/package): what cmake --install puts under /usr,
# with its dependencies read from the libraries the program links.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pellmark-toolbox)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR pellmark)
set(CPACK_PACKAGE_CONTACT "pellmark <toolbox@pellmark.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The package is made from a finished build: packaging builds nothing.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE "")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://pellmark.org/toolbox/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "twelve small desktop tools in the notification area")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A toolbox that lives in the notification area: alarm, countdown, date,
colour picker, calendar with a three-month view, magnifier, stopwatch,
clock, world clock, screenshot, ISDN call monitor (also for a home router's
call monitor) and audio CD player, in one narrow window that shows one tool
at a time. Texts in German, English and Spanish; three skins; settings kept
per user.")
# The libraries come from dpkg-shlibdeps; Qt's platform plugins are loaded at
# run time, so no library names them, and without one no window opens.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Qt's own dialogs in the user's language, a Wayland session, the screenshot
# and colour pick through the desktop portal; the ISDN adapter's CAPI
# library, opened only when the call monitor is switched on.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland, xdg-desktop-portal")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libcapi20-3")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
