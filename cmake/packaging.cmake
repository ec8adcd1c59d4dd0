# Manual pages and the Debian package of the ten programs.
#
# Each page is made by help2man from the built program's --help and --version
# (help.txt is the one source of both), plus man/<program>.h2m for what a help
# text has no room for. The file runs in two ways: included from
# CMakeLists.txt it sets up the build, and run with -P it checks the package
# (the test below).

if(CMAKE_SCRIPT_MODE_FILE)
  # The package check: make the .deb, unpack it into a root of its own, and
  # run every program's example from there against the build's own program.
  # Given: CPACK, CPACK_CONFIG, WORK, PROGRAM_LIST, EXAMPLE_DIR, BIN_DIR and
  # WITH_MAN_PAGES.
  function(run_or_fail what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out
                    ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${what} failed (${status}):\n${out}")
    endif()
  endfunction()

  function(run_example binary example prefix)
    execute_process(COMMAND ${binary} INPUT_FILE ${example} RESULT_VARIABLE status
                    OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(${prefix}_out "${out}" PARENT_SCOPE)
    set(${prefix}_err "${err}" PARENT_SCOPE)
    set(${prefix}_status "${status}" PARENT_SCOPE)
  endfunction()

  file(REMOVE_RECURSE ${WORK})
  file(MAKE_DIRECTORY ${WORK})
  run_or_fail("cpack" ${CPACK} --config ${CPACK_CONFIG} -G DEB -B ${WORK})
  file(GLOB packages ${WORK}/*.deb)
  list(LENGTH packages count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package in ${WORK}, found: ${packages}")
  endif()
  run_or_fail("dpkg-deb -x" dpkg-deb -x ${packages} ${WORK}/root)

  execute_process(COMMAND dpkg-deb -f ${packages} Depends OUTPUT_VARIABLE depends)
  if(NOT depends MATCHES "libc6")
    message(FATAL_ERROR "the package depends on no C library: \"${depends}\"")
  endif()

  set(root ${WORK}/root/usr)
  set(failures "")
  file(STRINGS ${PROGRAM_LIST} programs)
  foreach(program IN LISTS programs)
    set(example ${EXAMPLE_DIR}/${program}.txt)
    run_example(${root}/bin/${program} ${example} packaged)
    run_example(${BIN_DIR}/${program} ${example} built)
    foreach(part IN ITEMS out err status)
      if(NOT packaged_${part} STREQUAL built_${part})
        string(APPEND failures "${program}: the packaged program's ${part} is "
               "\"${packaged_${part}}\", the build's \"${built_${part}}\"\n")
      endif()
    endforeach()
    if(WITH_MAN_PAGES AND NOT EXISTS ${root}/share/man/man1/${program}.1.gz)
      string(APPEND failures "${program}: no manual page in the package\n")
    endif()
  endforeach()
  foreach(doc IN ITEMS copyright changelog.Debian.gz)
    if(NOT EXISTS ${root}/share/doc/filters/${doc})
      string(APPEND failures "no ${doc} in the package\n")
    endif()
  endforeach()
  if(failures)
    message(FATAL_ERROR "${failures}")
  endif()
  return()
endif()

include(GNUInstallDirs)

set(FILTERS_PACKAGE_MAINTAINER "Filters maintainers <filters@example.org>"
    CACHE STRING "Maintainer field of the Debian package")
# The changelog entry of this version (below) and its date: both are written
# anew with each version.
set(FILTERS_RELEASE_DATE "Thu, 24 Dec 2026 00:00:00 +0000")

set(generated_dir ${CMAKE_BINARY_DIR}/packaging)

# Rewrites a generated file only when its text changes, so that what is made
# from it is not made again on every configure.
function(write_if_changed path content)
  if(EXISTS ${path})
    file(READ ${path} old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE ${path} "${content}")
endfunction()

# The part of a help text after its "Examples:" line, as verbatim roff: the
# terminal session stays as the help shows it, line for line.
function(example_as_roff program out_var)
  set(help_file ${CMAKE_SOURCE_DIR}/${program}/help.txt)
  file(READ ${help_file} help)
  string(FIND "${help}" "\nExamples:\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${help_file} has no \"Examples:\" line")
  endif()
  math(EXPR at "${at} + 11")
  string(SUBSTRING "${help}" ${at} -1 example)
  string(REPLACE "\\" "\\e" example "\n${example}")
  string(REPLACE "-" "\\-" example "${example}")
  string(REPLACE "\n  " "\n" example "${example}")
  string(REGEX REPLACE "\n([.'])" "\n\\\\&\\1" example "${example}")
  string(REGEX REPLACE "\n+$" "" example "${example}")
  set(${out_var} ".EX${example}\n.EE\n" PARENT_SCOPE)
endfunction()

# The other programs of the one list, for SEE ALSO.
function(see_also_as_roff program out_var)
  set(others ${PROGRAMS})
  list(REMOVE_ITEM others ${program})
  list(SORT others)
  list(TRANSFORM others APPEND " (1)")
  list(TRANSFORM others PREPEND ".BR \\%")
  list(JOIN others ",\n" text)
  set(${out_var} "${text}\n" PARENT_SCOPE)
endfunction()

# The first line of a page's [NAME], as plain text: "wordlcs - ...".
function(program_summary program out_var)
  file(READ ${CMAKE_SOURCE_DIR}/man/${program}.h2m include)
  if(NOT include MATCHES "\\[NAME\\]\n([^\n]+)")
    message(FATAL_ERROR "man/${program}.h2m has no [NAME] line")
  endif()
  string(REPLACE "\\-" "-" summary "${CMAKE_MATCH_1}")
  set(${out_var} "${summary}" PARENT_SCOPE)
endfunction()

# ---- Manual pages ----

find_program(GZIP gzip REQUIRED)
option(FILTERS_MAN_PAGES "Make the manual pages (needs help2man)" ON)

if(FILTERS_MAN_PAGES)
  find_program(HELP2MAN help2man REQUIRED)
  find_program(GROFF groff)
  set(man_dir ${CMAKE_BINARY_DIR}/man)
  file(MAKE_DIRECTORY ${man_dir})
  foreach(program IN LISTS PROGRAMS)
    set(include_file ${CMAKE_SOURCE_DIR}/man/${program}.h2m)
    if(NOT EXISTS ${include_file})
      message(FATAL_ERROR "program ${program} has no ${include_file}")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${include_file})
    example_as_roff(${program} example)
    see_also_as_roff(${program} see_also)
    set(made_include ${generated_dir}/${program}.h2m)
    write_if_changed(${made_include} "[=EXAMPLES]\n${example}\n[SEE ALSO]\n${see_also}")

    set(page ${man_dir}/${program}.1)
    add_custom_command(
      OUTPUT ${page} ${page}.gz
      COMMAND ${HELP2MAN} --no-info --section=1
              "--source=filters ${PROJECT_VERSION}" --include=${include_file}
              --include=${made_include} --output=${page} $<TARGET_FILE:${program}>
      COMMAND ${GZIP} -9nkf ${page}
      DEPENDS ${program} ${include_file} ${made_include}
      COMMENT "Manual page ${program}.1"
      VERBATIM)
    add_custom_target(${program}_man ALL DEPENDS ${page} ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

    # A page groff warns about reads wrong somewhere; -z keeps only the warnings.
    add_test(NAME man_page_${program} COMMAND ${GROFF} -man -ww -z ${page})
    set_tests_properties(man_page_${program} PROPERTIES FAIL_REGULAR_EXPRESSION ".")
  endforeach()
endif()

# ---- What Debian wants beside the programs ----

write_if_changed(${generated_dir}/copyright
"filters ${PROJECT_VERSION}: ten console filters that answer cases read from
standard input.

Copyright 2026 ${FILTERS_PACKAGE_MAINTAINER}

No licence has been stated for this software yet: ask the maintainers before
copying, changing or passing it on.
")

write_if_changed(${generated_dir}/changelog.Debian
"filters (${PROJECT_VERSION}-1) unstable; urgency=medium

  * Every program answers --help and --version and refuses other arguments.
  * Manual pages, made from each program's help text.
  * First Debian package.

 -- ${FILTERS_PACKAGE_MAINTAINER}  ${FILTERS_RELEASE_DATE}
")

add_custom_command(
  OUTPUT ${generated_dir}/changelog.Debian.gz
  COMMAND ${GZIP} -9nkf ${generated_dir}/changelog.Debian
  DEPENDS ${generated_dir}/changelog.Debian
  VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${generated_dir}/changelog.Debian.gz)
install(FILES ${generated_dir}/copyright ${generated_dir}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

write_if_changed(${generated_dir}/filters.lintian-overrides
"# The package is not uploaded to Debian: there is no bug asking for it to close.
filters: initial-upload-closes-no-bugs
")
install(FILES ${generated_dir}/filters.lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME filters)

# A stripped install (the package's) drops the compiler's notes too, as
# Debian's own packaging does; the programs were installed before this runs.
list(TRANSFORM PROGRAMS PREPEND "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/"
     OUTPUT_VARIABLE installed_programs)
list(JOIN installed_programs "\" \"" installed_programs)
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment \"${installed_programs}\"
                  COMMAND_ERROR_IS_FATAL ANY)
endif()")

# ---- The Debian package: cpack -G DEB in the build folder ----

set(summaries "")
foreach(program IN LISTS PROGRAMS)
  program_summary(${program} summary)
  string(APPEND summaries "\n  ${summary}")
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME filters)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${FILTERS_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "console filters answering cases read from standard input")
# CPack puts the summary first; the last line must end, or CPack strips it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Ten small, independent programs. Each reads cases in a fixed text format on
standard input and writes one answer per case, in a fixed format, on standard
output, for large case files whose output is compared byte for byte. Bad
input is reported in one line on standard error after the answers before it.
${summaries}
")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${FILTERS_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)

# Made in a folder of its own, so that it never meets a package made by hand.
add_test(NAME debian_package_runs_examples
         COMMAND ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND}
                 -DCPACK_CONFIG=${CMAKE_BINARY_DIR}/CPackConfig.cmake
                 -DWORK=${CMAKE_BINARY_DIR}/package-test
                 -DPROGRAM_LIST=${CMAKE_SOURCE_DIR}/programs.txt
                 -DEXAMPLE_DIR=${CMAKE_SOURCE_DIR}/examples
                 -DBIN_DIR=${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
                 -DWITH_MAN_PAGES=${FILTERS_MAN_PAGES} -P ${CMAKE_CURRENT_LIST_FILE})
set_tests_properties(debian_package_runs_examples PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
