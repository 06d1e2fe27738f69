# The desktop and Debian files around the program: desktop entry, icons,
# AppStream metainfo with screenshots, manual pages, changelog and copyright,
# their install rules, and the Debian package made of it all:
#   cd build && cpack -G DEB     (sorvelin_<version>_<arch>.deb)
# Included by the top-level CMakeLists.txt after the program and the tools.

# Who makes and publishes the program. A distributor sets their own.
set(SORVELIN_DEVELOPER "Sorvelin developers" CACHE STRING "The program's developer")
set(SORVELIN_EMAIL "sorvelin@sorvelin.example.org" CACHE STRING "The developer's contact address")
set(SORVELIN_HOMEPAGE "https://sorvelin.example.org/" CACHE STRING
  "The program's home page, ending in a slash; the screenshots are published under it")
set(SORVELIN_MAINTAINER "${SORVELIN_DEVELOPER} <${SORVELIN_EMAIL}>")

# dist/changelog.in is the history of releases; its newest entry is this release.
file(STRINGS dist/changelog.in SORVELIN_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT SORVELIN_CHANGELOG_TOP MATCHES "^sorvelin \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "dist/changelog.in does not start with version ${PROJECT_VERSION}")
endif()
# The release date, for the metainfo and the manual pages: that of the newest entry.
file(STRINGS dist/changelog.in release REGEX "^ -- " LIMIT_COUNT 1)
if(NOT release MATCHES ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "dist/changelog.in: no date in its newest entry")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1")
foreach(part day month)
  if(${part} LESS 10)
    set(${part} "0${${part}}")
  endif()
endforeach()
set(SORVELIN_RELEASE_DATE "${year}-${month}-${day}")

set(dist ${CMAKE_BINARY_DIR}/dist)
configure_file(dist/sorvelin.metainfo.xml.in ${dist}/org.sorvelin.sorvelin.metainfo.xml @ONLY)
configure_file(dist/copyright.in ${dist}/copyright @ONLY)
configure_file(dist/changelog.in ${dist}/changelog @ONLY)
configure_file(dist/man/sorvelin.6.in ${dist}/man/man6/sorvelin.6 @ONLY)
configure_file(dist/man/ja/sorvelin.6.in ${dist}/man/ja/man6/sorvelin.6 @ONLY)

# Compressed as Debian wants them: the most, without name or time stamp.
set(compressed)
foreach(file changelog man/man6/sorvelin.6 man/ja/man6/sorvelin.6)
  add_custom_command(OUTPUT ${dist}/${file}.gz
    COMMAND gzip -9nkf ${dist}/${file}
    DEPENDS ${dist}/${file}
    VERBATIM)
  list(APPEND compressed ${dist}/${file}.gz)
endforeach()

# The metainfo's screenshots, drawn by tools/shoot from a fixed seed (its own
# empty data folder, never the user's): a worked example, a test answered on
# the wheels, a drill's results after two right answers and a wrong one.
set(shot_lesson 6 seed 3 choose ComboBox1 1 click CuteButton4 click CuteButton5 click CuteButton5)
set(shot_test 19 seed 3 choose ComboBox1 0 click CuteButton3 click CuteButton4
  choose ComboBox4 2 choose ComboBox3 7 choose ComboBox2 0)
set(shot_drill 7 seed 3 choose ComboBox1 0 choose ComboBox2 2 click CuteButton3
  choose ComboBox6 3 choose ComboBox5 9 choose ComboBox4 2 choose ComboBox3 8 choose ComboBox8 0
  click CuteButton4
  choose ComboBox6 1 choose ComboBox5 5 choose ComboBox4 1 choose ComboBox3 4 choose ComboBox8 0
  click CuteButton4
  choose ComboBox6 1 choose ComboBox5 2 choose ComboBox4 0 choose ComboBox3 5 choose ComboBox8 0
  click CuteButton5 click CuteButton6)
set(screenshots ${SORVELIN_OUT_DIR}/screenshots)
set(shots)
foreach(name lesson test drill)
  add_custom_command(OUTPUT ${screenshots}/${name}.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${screenshots} ${dist}/shoot-data
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen XDG_DATA_HOME=${dist}/shoot-data
            ASAN_OPTIONS=detect_leaks=0 # in a sanitizer build: the tests look for leaks
            $<TARGET_FILE:shoot> ${screenshots}/${name}.png ${shot_${name}}
    DEPENDS shoot sorvelin_assets
    COMMENT "Drawing the screenshot ${name}.png"
    VERBATIM)
  list(APPEND shots ${screenshots}/${name}.png)
endforeach()
add_custom_target(sorvelin_dist ALL DEPENDS ${compressed} ${shots})

# Installation beside the program: desktop entry, icons, metainfo and its
# screenshots, manual pages, changelog and copyright.
set(docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/sorvelin)
install(FILES dist/sorvelin.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${dist}/org.sorvelin.sorvelin.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${SORVELIN_OUT_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${shots} DESTINATION ${CMAKE_INSTALL_DATADIR}/sorvelin/screenshots)
install(FILES ${dist}/man/man6/sorvelin.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${dist}/man/ja/man6/sorvelin.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man6)
install(FILES ${dist}/changelog.gz ${dist}/copyright DESTINATION ${docdir})

# The Debian package.
set(CPACK_PACKAGE_NAME sorvelin)
set(CPACK_PACKAGE_VENDOR "${SORVELIN_DEVELOPER}")
set(CPACK_PACKAGE_CONTACT "${SORVELIN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arithmetic tutor for the sixth year of primary school")
# CPack writes the summary above the description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Sorvelin teaches the arithmetic of the sixth year of Japanese primary
school: multiples and divisors, fractions, averages and speed, ratios,
volumes and units. Lessons explain each idea and work problems out step by
step; tests are answered on digit wheels; timed fraction drills keep a
score and a history of every run. Every text is Japanese.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SORVELIN_HOMEPAGE}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# CPack's own reading of the libraries would also call ldconfig for the
# private sound module under /usr/lib/sorvelin; dist/CPackDebian.cmake asks
# dpkg-shlibdeps itself, when the package is made.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
# What the linked libraries do not name: the SQLite driver of the results, a
# Japanese font for every text, and Qt's own Japanese texts for its dialogs.
set(SORVELIN_DEPENDS
  "libqt6sql6-sqlite, qt6-translations-l10n, fonts-motoya-l-maruberi | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk")
configure_file(dist/CPackDebian.cmake.in ${dist}/CPackDebian.cmake.in @ONLY)
file(GENERATE OUTPUT ${dist}/CPackDebian.cmake INPUT ${dist}/CPackDebian.cmake.in)
set(CPACK_PROJECT_CONFIG_FILE ${dist}/CPackDebian.cmake)
include(CPack)
