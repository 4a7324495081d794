# The Debian package: `cpack -G DEB` in a build folder (./package.sh does it from a clean Release
# build). It holds exactly what `cmake --install` puts in place, under /usr.
set(KINVARLET_MAINTAINER "Kinvarlet developers <kinvarlet@users.noreply.github.com>"
    CACHE STRING "The Maintainer field of the Debian package: a name and an address")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kinvarlet)
set(CPACK_PACKAGE_VENDOR "Kinvarlet developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "household ledger of total assets and incomes")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The Debian revision of this packaging of the release, as desktop/changelog.Debian names it: the
# package is kinvarlet 1.0-1, not a native one.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KINVARLET_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KINVARLET_HOMEPAGE})
# Lines as they stand in the package's control data (CPack indents them and marks the blank one).
set(CPACK_PACKAGE_DESCRIPTION "Kinvarlet keeps the history of a household's total assets and incomes.
Now and then you record a snapshot of everything the household owns, and
you record every income. Spending is never typed in: Kinvarlet estimates
each month's spending as the month's income minus the change of total
assets, and shows the figures on a dashboard and in charts.

The program is in Japanese. The data live in one SQLite file that can be
moved, backed up and restored.")
# The libraries the binaries link are found by dpkg-shlibdeps. What it cannot see: Qt's platform
# plugins (loaded at run time, and only recommended by Qt's own packages), the Japanese font the
# program draws with and Qt's Japanese texts for its dialogs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-noto-cjk, qt6-translations-l10n")

include(CPack)
