# kv_bibliothek(NAME DIRS dir... LINKS lib... [OHNE_QT])
# A shared library from every .cpp in the given folders (tests/ folders excluded).
# A deliverable without sources yet is an interface library, so that others can link it.
# OHNE_QT: a test asserts that the library loads no Qt library (kv_ohne_qt).
function(kv_bibliothek name)
    cmake_parse_arguments(A "OHNE_QT" "" "DIRS;LINKS" ${ARGN})
    set(quellen "")
    foreach(d IN LISTS A_DIRS)
        file(GLOB q CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp)
        list(APPEND quellen ${q})
    endforeach()
    if(quellen)
        add_library(${name} SHARED ${quellen})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} PUBLIC ${A_LINKS})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${A_LINKS})
    endif()
    if(A_OHNE_QT AND quellen)
        kv_ohne_qt(${name})
    endif()
endfunction()

# Test sources that define helpers of the same names as others of their program (in unnamed
# namespaces, or macros), and so are compiled on their own rather than in a unity batch. A new
# test source that clashes with its batch's neighbours goes on this list.
set(KV_TESTS_EINZELN
    main/catalogues/tests/standard_kataloge_browser_test.cpp
    main/documents/certificates/tests/sommerschutz_test.cpp
    main/documents/certificates/tests/waermebedarfsausweis95_test.cpp
    main/documents/proof/tests/nachweis_beispiel_test.cpp
    main/documents/proof/tests/ohne_geometrie_seiten_test.cpp
    main/editors/tests/sommer_projektfenster_ablage_test.cpp
    main/shell/tests/varianten_manager_test.cpp
    main/shell/tests/volumen_heizung_befehl_test.cpp
    model/drawings/tests/tabellentext_verfahren_test.cpp
    model/physics/tests/anlage_trinkwasser_test.cpp
    model/physics/tests/bilanz_stand_groessen_test.cpp
    model/physics/tests/ep_fehlgrund_nach_dem_lesen_test.cpp
    model/physics/tests/heindl_periodic_transfer_test.cpp
    model/physics/tests/u_value_test.cpp
    model/tests/beschreibung_textzeilen_test.cpp
    model/tests/fenstertyp_datensatz_test.cpp
    model/tests/formel_beschreibung_fehlergrund_test.cpp
    model/tests/formel_sammlung_datei_test.cpp
    model/tests/katalog_unmoegliche_schichtwerte_test.cpp
    model/tests/projekt_neue_variante_test.cpp
    model/tests/projekt_tiefe_kopie_test.cpp
    model/tests/projektdatei_struktur_beschaedigt_test.cpp
    moisture/tests/tauwasser_dialog_test.cpp
    plant_tables/tests/lueftung_raster_test.cpp
    platform/baumliste/tests/baumliste_vorlage_test.cpp
    platform/baumliste/tests/editieren_und_breiten_test.cpp
    platform/qt/tests/dialog_vorlage_test.cpp
    platform/qt/tests/fenster_geometrie_test.cpp
    platform/qt/tests/fenster_mdi_test.cpp
    upgrade/tests/v6_v7_en1_schritte_test.cpp
    upgrade/tests/v6_v7_lesen_test.cpp
    utilities/controls/tests/validator_eingabe_test.cpp
    utilities/tests/profilwerte_test.cpp
    utilities/tests/rechner_auswertung_test.cpp
    wizards/tests/projekteinstellungen_assistent_test.cpp
    wizards/tests/sommer_fenster_assistent_test.cpp
    wizards/tests/sommer_raum_assistent_test.cpp
)

# kv_tests(NAME DIR dir LINKS lib... [OHNE_QT])
# One test program from every .cpp in dir, run through ctest. OHNE_QT: the program uses the
# test main without a GUI object (kv_testmain_kern), and a test asserts that it loads no Qt
# library.
function(kv_tests name)
    if(NOT KV_TESTS)
        return()
    endif()
    cmake_parse_arguments(A "OHNE_QT" "DIR" "LINKS" ${ARGN})
    file(GLOB quellen CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${A_DIR}/*.cpp)
    if(NOT quellen)
        return()
    endif()
    add_executable(${name} ${quellen})
    foreach(q IN LISTS quellen)
        file(RELATIVE_PATH r ${PROJECT_SOURCE_DIR} ${q})
        if(r IN_LIST KV_TESTS_EINZELN)
            set_source_files_properties(${q} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
    endforeach()
    # No test declares a Qt object class: without moc a test program compiles no empty
    # moc file of its own.
    # The sources of a test program are compiled four at a time (a unity build): they share
    # most of their headers, whose parsing is about half of a test source's compile time.
    set_target_properties(${name} PROPERTIES AUTOMOC OFF UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 4)
    # GCC takes every source a batch includes for a header, and so warns about each test class
    # derived from a fixture in the source's unnamed namespace (-Wsubobject-linkage: a header's
    # class with such a base differs in every file that includes the header). A test source is
    # included by exactly one batch, never by a second file, so the warning does not apply.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
    endif()
    if(A_OHNE_QT)
        target_link_libraries(${name} PRIVATE ${A_LINKS} kv_testmain_kern GTest::gmock)
        kv_ohne_qt(${name})
    else()
        target_link_libraries(${name} PRIVATE ${A_LINKS} kv_testmain GTest::gmock)
    endif()
    if(A_OHNE_QT)
        target_precompile_headers(${name} REUSE_FROM kv_test_pch)
    else()
        target_precompile_headers(${name} REUSE_FROM kv_test_pch_qt)
    endif()
    # ctest starts the program once per test case: linked as a position-dependent program it
    # starts without relocating its own (sanitizer-grown) data first, a quarter faster.
    target_link_options(${name} PRIVATE -no-pie)
    target_compile_definitions(${name} PRIVATE
        KV_TEST_QUELLE="${CMAKE_CURRENT_SOURCE_DIR}/${A_DIR}"
        KV_TEST_AUSGABE="${CMAKE_CURRENT_BINARY_DIR}")
    # One ctest test per test suite, listed when ctest runs (cmake/gtest_gruppen.cmake); the
    # list is made again whenever the program is newer than it.
    set(basis "${CMAKE_CURRENT_BINARY_DIR}/${name}")
    set(skript "${PROJECT_SOURCE_DIR}/cmake/gtest_gruppen.cmake")
    file(GENERATE OUTPUT "${basis}_gruppen_include.cmake" CONTENT
"if(EXISTS \"$<TARGET_FILE:${name}>\")
  if(NOT EXISTS \"${basis}_gruppen.cmake\" OR
     NOT \"${basis}_gruppen.cmake\" IS_NEWER_THAN \"$<TARGET_FILE:${name}>\" OR
     NOT \"${basis}_gruppen.cmake\" IS_NEWER_THAN \"${skript}\")
    set(PROGRAMM \"$<TARGET_FILE:${name}>\")
    set(ORDNER \"${CMAKE_CURRENT_BINARY_DIR}\")
    set(DATEI \"${basis}_gruppen.cmake\")
    include(\"${skript}\")
  endif()
  include(\"${basis}_gruppen.cmake\")
else()
  add_test(${name}_NICHT_GEBAUT ${name}_NICHT_GEBAUT)
endif()
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${basis}_gruppen_include.cmake")
endfunction()

# kv_ohne_qt(target...)
# The model and its tests must run without Qt: for each target a test lists the libraries the
# file loads (ldd, so also those its libraries pull in) and fails on any Qt library.
function(kv_ohne_qt)
    set_property(GLOBAL APPEND PROPERTY KV_OHNE_QT_ZIELE ${ARGN})
endfunction()

function(kv_ohne_qt_tests)
    if(NOT KV_TESTS)
        return()
    endif()
    get_property(ziele GLOBAL PROPERTY KV_OHNE_QT_ZIELE)
    foreach(z IN LISTS ziele)
        add_test(NAME OhneQt.${z}
                 COMMAND ${CMAKE_COMMAND} -DDATEI=$<TARGET_FILE:${z}>
                         -P ${PROJECT_SOURCE_DIR}/cmake/ohne_qt_pruefen.cmake)
    endforeach()
endfunction()
# After every folder has declared its targets.
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL kv_ohne_qt_tests)
