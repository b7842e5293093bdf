# The game's translations, made with Qt's own tools (lupdate, lrelease: Debian's qt6-l10n-tools).
# French is the game's own language, written in its sources; translations/quorvane_en.ts holds each
# text in English.
#
#   cmake -DACTION=update -P translations/translations.cmake
#       lists in the .ts every text of the sources (the table's tr(), the engine's marked words,
#       QUORVANE_WORDS in game/Words.h, and the server's, QT_TRANSLATE_NOOP("ServerWords", ...)),
#       keeping what is translated; a new text comes unfinished.
#   cmake -DACTION=check -DLUPDATE=... -DLRELEASE=... -DWORK=folder -P translations/translations.cmake
#       fails when a text of the sources is missing from the .ts or has no translation there.
#   cmake -DACTION=release -DLRELEASE=... -DQM=file.qm -P translations/translations.cmake
#       writes the .qm the game loads.
cmake_minimum_required(VERSION 3.25)

get_filename_component(SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(TS ${SOURCE_DIR}/translations/quorvane_en.ts)
if(NOT LUPDATE)
    find_program(LUPDATE lupdate HINTS /usr/lib/qt6/bin REQUIRED)
endif()
if(NOT LRELEASE)
    find_program(LRELEASE lrelease HINTS /usr/lib/qt6/bin REQUIRED)
endif()

# lupdate over the table, the engine, the protocol and the server (its words, marked
# QT_TRANSLATE_NOOP("ServerWords", ...), which the game's window translates), into `ts`. No source lines in the .ts: moving a text in its
# file does not change the translation.
function(list_texts ts)
    execute_process(
        COMMAND ${LUPDATE} -silent -locations none -no-obsolete -source-language fr_FR -target-language en_GB
                -tr-function-alias QT_TRANSLATE_NOOP+=QUORVANE_WORDS
                ${SOURCE_DIR}/ui ${SOURCE_DIR}/game ${SOURCE_DIR}/net ${SOURCE_DIR}/server -ts ${ts}
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "lupdate failed on ${ts}")
    endif()
endfunction()

# lrelease of `ts` into `qm`; fails when a text has no translation.
function(release ts qm)
    execute_process(COMMAND ${LRELEASE} ${ts} -qm ${qm} OUTPUT_VARIABLE told RESULT_VARIABLE failed)
    if(failed OR NOT told MATCHES "Generated ([0-9]+) translation\\(s\\) \\(([0-9]+) finished and ([0-9]+) unfinished\\)")
        message(FATAL_ERROR "lrelease failed on ${ts}: ${told}")
    endif()
    if(NOT CMAKE_MATCH_3 EQUAL 0)
        message(FATAL_ERROR "${CMAKE_MATCH_3} text(s) of the game have no English translation in "
                            "translations/quorvane_en.ts (cmake -DACTION=update -P translations/translations.cmake "
                            "lists them; translate each).")
    endif()
endfunction()

if(ACTION STREQUAL "update")
    list_texts(${TS})
elseif(ACTION STREQUAL "check")
    file(MAKE_DIRECTORY ${WORK})
    file(COPY_FILE ${TS} ${WORK}/quorvane_en.ts)
    list_texts(${WORK}/quorvane_en.ts)
    release(${WORK}/quorvane_en.ts ${WORK}/quorvane_en.qm)
elseif(ACTION STREQUAL "release")
    execute_process(COMMAND ${LRELEASE} -silent ${TS} -qm ${QM} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "lrelease failed on ${TS}")
    endif()
else()
    message(FATAL_ERROR "translations.cmake: ACTION is update, check or release")
endif()
