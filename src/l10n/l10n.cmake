# The string table: one Qt Linguist file per language, compiled to .qm at build time and embedded
# in kelvo_l10n under :/i18n. The messages are id-based (qsTrId/qtTrId), so only lrelease
# runs here: lupdate would mark every id that no source names yet as vanished and lrelease would
# then drop it. Translators edit the .ts files directly in Qt Linguist.
# One pair of tables for each language of src/l10n/languages.h.
kelvo_languages(kelvo_l10n_languages)
set(kelvo_ts_files)
foreach(lang IN LISTS kelvo_l10n_languages)
    list(APPEND kelvo_ts_files ${CMAKE_CURRENT_LIST_DIR}/kelvo_${lang}.ts)
    # The program's own texts, a table of their own (see own_localizations.h).
    list(APPEND kelvo_ts_files ${CMAKE_CURRENT_LIST_DIR}/own/kelvo_own_${lang}.ts)
endforeach()
set_source_files_properties(${kelvo_ts_files} PROPERTIES OUTPUT_LOCATION ${CMAKE_CURRENT_BINARY_DIR}/i18n)

qt_add_lrelease(kelvo_l10n
    TS_FILES ${kelvo_ts_files}
    OPTIONS -idbased -silent
    QM_FILES_OUTPUT_VARIABLE kelvo_qm_files)
qt_add_resources(kelvo_l10n kelvo_translations
    PREFIX /i18n
    BASE ${CMAKE_CURRENT_BINARY_DIR}/i18n
    FILES ${kelvo_qm_files})

