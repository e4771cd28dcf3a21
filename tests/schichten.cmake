# Checks the direction of the dependencies between the program's folders:
# every header a source file includes must come from its own folder or from
# one the table below lets it use. Includes are resolved by file name (header
# names are unique in the tree). Tests are not checked: a tool's window test
# may drive the real shell.
#
#   cmake -DQUELLE=<source dir> -P tests/schichten.cmake

# Folder, then the folders it may include from (besides itself).
set(erlaubt_platform "")
# The backends on one outside library each: the root's interfaces below them;
# the CD drive plays through the PulseAudio core, the media choice sees both.
set(erlaubt_platform/dbus platform)
set(erlaubt_platform/desktop platform)
set(erlaubt_platform/portal platform)
set(erlaubt_platform/druck platform)
set(erlaubt_platform/capi platform)
set(erlaubt_platform/pulse platform)
set(erlaubt_platform/cdio platform/pulse platform)
set(erlaubt_platform/medien platform/cdio platform/pulse platform)
set(erlaubt_variables "")
set(erlaubt_data "")
set(erlaubt_settings platform variables)
set(erlaubt_language settings platform variables)
set(erlaubt_locale language settings platform variables)
set(erlaubt_skin settings platform variables)
set(untere platform variables data settings language locale skin)
set(erlaubt_windowkit ${untere})
set(werkzeug windowkit ${untere})
set(erlaubt_tools/audio platform/medien ${werkzeug})
set(erlaubt_tools/time tools/audio ${werkzeug})
set(erlaubt_tools/screen ${werkzeug})
set(erlaubt_tools/cdplayer tools/audio ${werkzeug})
set(erlaubt_tools/isdn tools/audio platform/capi ${werkzeug})
set(erlaubt_tools tools/audio tools/time tools/screen tools/cdplayer tools/isdn platform/capi ${werkzeug})
set(erlaubt_app tools tools/audio tools/time tools/screen tools/cdplayer tools/isdn platform/capi ${werkzeug})
set(ordner platform platform/dbus platform/desktop platform/portal platform/druck
    platform/capi platform/pulse platform/cdio platform/medien variables data settings language locale skin windowkit
    tools/audio tools/time tools/screen tools/cdplayer tools/isdn tools app)

cmake_minimum_required(VERSION 3.25)

if(NOT QUELLE)
  message(FATAL_ERROR "QUELLE (the source folder) is not set")
endif()

# Where each header lives.
file(GLOB_RECURSE kopfdateien RELATIVE "${QUELLE}" "${QUELLE}/*.h")
foreach(k IN LISTS kopfdateien)
  if(k MATCHES "^(build|tests)/|/tests/")
    continue()
  endif()
  get_filename_component(name "${k}" NAME)
  get_filename_component(dir "${k}" DIRECTORY)
  set("ort_${name}" "${dir}")
endforeach()

set(fehler 0)
foreach(o IN LISTS ordner)
  file(GLOB quellen RELATIVE "${QUELLE}" "${QUELLE}/${o}/*.cpp" "${QUELLE}/${o}/*.h")
  foreach(q IN LISTS quellen)
    file(STRINGS "${QUELLE}/${q}" zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(z IN LISTS zeilen)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" inc "${z}")
      if(inc MATCHES "/" )
        message("${q}: '${inc}' reaches by path; include by name from the folders the target links")
        math(EXPR fehler "${fehler} + 1")
        continue()
      endif()
      if(NOT DEFINED "ort_${inc}")
        continue() # generated (moc, ui) or a system header in quotes
      endif()
      set(von "${ort_${inc}}")
      if(von STREQUAL o OR von IN_LIST "erlaubt_${o}")
        continue()
      endif()
      message("${q}: includes ${inc} from ${von}/, which ${o}/ may not use")
      math(EXPR fehler "${fehler} + 1")
    endforeach()
  endforeach()
endforeach()

if(fehler GREATER 0)
  message(FATAL_ERROR "${fehler} include(s) against the direction of the dependencies")
endif()
message(STATUS "dependency directions hold")
