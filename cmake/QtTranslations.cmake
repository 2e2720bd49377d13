# Qt's own translations, embedded in a program: varnholt_embed_qt_translations(
# <target> <catalog>...) puts <catalog>_pt_BR.qm, from the translations that
# Debian's qt6-translations-l10n installs, into <target>'s resources under
# :/translations, where translations::installTranslations() looks for it.
# The same files serve the Windows build: its static Qt is built from the
# same Qt version, and the catalogs do not depend on the platform.
function(varnholt_embed_qt_translations target)
    set(qm_files)
    foreach(catalog IN LISTS ARGN)
        find_file(VARNHOLT_QT_CATALOG_${catalog} ${catalog}_pt_BR.qm
            PATHS /usr/share/qt6/translations "${QT_HOST_PATH}/share/qt6/translations"
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
        if(NOT VARNHOLT_QT_CATALOG_${catalog})
            message(FATAL_ERROR "Qt's Portuguese catalog ${catalog}_pt_BR.qm was not found: "
                "install qt6-translations-l10n (scripts/deps.sh does).")
        endif()
        list(APPEND qm_files ${VARNHOLT_QT_CATALOG_${catalog}})
    endforeach()
    qt_add_resources(${target} "${target}_qt_translations"
        PREFIX /translations
        BASE /usr/share/qt6/translations
        FILES ${qm_files}
    )
endfunction()
