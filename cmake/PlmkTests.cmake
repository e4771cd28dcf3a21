# plmk_add_test(NAME name SOURCES ... LIBS ...)
# A Qt Test executable registered with CTest. Every test gets its own empty data
# folder and config home, so no test ever touches a user's real files, and the
# simulated clock.
function(plmk_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE Qt6::Test plmk_testsupport ${T_LIBS})
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set(scratch "${CMAKE_BINARY_DIR}/test-scratch/${T_NAME}")
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;PLMK_SIMULATED_CLOCK=1;PLMK_DATA_DIR=${scratch}/data;XDG_CONFIG_HOME=${scratch}/config;XDG_DATA_HOME=${scratch}/share;XDG_RUNTIME_DIR=${scratch}/run"
    FIXTURES_REQUIRED plmk_scratch_${T_NAME})
  add_test(NAME ${T_NAME}_scratch COMMAND sh -c "rm -rf '${scratch}' && mkdir -p -m 700 '${scratch}/run'")
  set_tests_properties(${T_NAME}_scratch PROPERTIES FIXTURES_SETUP plmk_scratch_${T_NAME})
endfunction()

# The helpers every test may use (tests/support): a fake per platform service,
# the test clock, the window-test fixture.
add_library(plmk_testsupport INTERFACE)
target_include_directories(plmk_testsupport INTERFACE ${PROJECT_SOURCE_DIR}/tests/support)

# The sound tests' ear (tests/support/pulse_mitschnitt.h): a null sink of the
# test's own and a recording of its monitor. Only the tests that hear link it.
find_package(Threads REQUIRED)
pkg_check_modules(PLMK_PULSE_MITSCHNITT REQUIRED IMPORTED_TARGET libpulse-simple)
add_library(plmk_testsupport_pulse STATIC
  ${PROJECT_SOURCE_DIR}/tests/support/pulse_mitschnitt.cpp ${PROJECT_SOURCE_DIR}/tests/support/pulse_mitschnitt.h)
target_link_libraries(plmk_testsupport_pulse
  PUBLIC plmk_testsupport Qt6::Core
  PRIVATE plmk_platform_pulse PkgConfig::PLMK_PULSE_MITSCHNITT Threads::Threads)
