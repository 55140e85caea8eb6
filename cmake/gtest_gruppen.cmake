# Run by ctest (through the include file kv_tests writes for each test program): lists the
# program's test cases and writes DATEI, which registers one ctest test per test suite, run as
# one process with the filter "<suite>.*". Starting a sanitizer-built program costs more than
# most of its tests, so a process per suite instead of one per test case saves most of the test
# run's time; a failing test still names itself in the suite's output, and
# `<program> --gtest_filter=<suite>.<test>` runs it alone (`ctest -R <suite>` runs its suite).
#
# Inputs: PROGRAMM (the test program), ORDNER (its working folder), DATEI (the file to write).
# Suites whose test cases are all disabled are left out, as GoogleTest leaves them out of a run.

execute_process(
    COMMAND "${PROGRAMM}" --gtest_list_tests
    WORKING_DIRECTORY "${ORDNER}"
    OUTPUT_VARIABLE liste
    ERROR_VARIABLE fehler
    RESULT_VARIABLE rc
    TIMEOUT 300)
get_filename_component(name "${PROGRAMM}" NAME)
if(NOT rc EQUAL 0)
    # The program could not list its tests: a test of that name fails with its output.
    string(REPLACE "\n" " " fehler "${fehler}")
    file(WRITE "${DATEI}"
         "add_test([==[${name}:Auflisten]==] \"${PROGRAMM}\" --gtest_list_tests)\n"
         "set_tests_properties([==[${name}:Auflisten]==] PROPERTIES WORKING_DIRECTORY "
         "[==[${ORDNER}]==] ENVIRONMENT QT_QPA_PLATFORM=offscreen)\n")
    return()
endif()

string(REPLACE ";" "\\;" liste "${liste}")
string(REPLACE "\n" ";" zeilen "${liste}")
set(suiten "")
set(suite "")
foreach(z IN LISTS zeilen)
    if(z MATCHES "^([^ #][^ ]*)\\.( |$)")
        # "Suite." (typed suites add "  # TypeParam = ...")
        set(suite "${CMAKE_MATCH_1}")
    elseif(z MATCHES "^  ([^ ]+)" AND NOT suite STREQUAL "")
        set(test "${CMAKE_MATCH_1}")
        if(NOT suite MATCHES "(^|/)DISABLED_" AND NOT test MATCHES "^DISABLED_")
            list(APPEND suiten "${suite}")
        endif()
    endif()
endforeach()
list(REMOVE_DUPLICATES suiten)

# Named "<program>:<suite>": suites of one name live in several programs.
set(inhalt "")
foreach(s IN LISTS suiten)
    set(t "${name}:${s}")
    string(APPEND inhalt
           "add_test([==[${t}]==] \"${PROGRAMM}\" [==[--gtest_filter=${s}.*]==])\n"
           "set_tests_properties([==[${t}]==] PROPERTIES WORKING_DIRECTORY [==[${ORDNER}]==] "
           "ENVIRONMENT QT_QPA_PLATFORM=offscreen)\n")
endforeach()
file(WRITE "${DATEI}" "${inhalt}")
