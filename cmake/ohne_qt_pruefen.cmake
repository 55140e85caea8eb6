# cmake -DDATEI=<library or program> -P ohne_qt_pruefen.cmake
# Fails when the file, or any library it loads, is a Qt library.
execute_process(COMMAND ldd ${DATEI} OUTPUT_VARIABLE ausgabe ERROR_VARIABLE fehler
                RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
    message(FATAL_ERROR "ldd ${DATEI} failed: ${fehler}")
endif()
string(REGEX MATCHALL "[^\n]*libQt[^\n]*" qt "${ausgabe}")
if(qt)
    string(REPLACE ";" "\n" qt "${qt}")
    message(FATAL_ERROR "${DATEI} loads Qt:\n${qt}")
endif()
string(REGEX MATCHALL "[^\n\t ]+\\.so[^\n\t ]*" bibliotheken "${ausgabe}")
list(LENGTH bibliotheken anzahl)
message(STATUS "${DATEI}: ${anzahl} libraries, none of Qt")
