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
