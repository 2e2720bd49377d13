/*
 * Defines the two program cases, each with the file its resources are read from (the built program
 * when the build names one, else the compiled .res), its generated manifest, its version strings,
 * whether it asks for themed controls and its subsystem number.
 */
#include "WindowsPrograms.h"

namespace {

const QString kGeneratedResources = QStringLiteral(VARNHOLT_GENERATED_RESOURCES_DIR);

} // namespace

const WindowsProgram kWindowsPrograms[2] = {
    {{"Varnholt"},
#ifdef VARNHOLT_PROGRAM_FILE
        QStringLiteral(VARNHOLT_PROGRAM_FILE),
#else
        QStringLiteral(VARNHOLT_COMPILED_RES),
#endif
        kGeneratedResources + u"/Varnholt.manifest"_qs,
        u"Aplicativo desenvolvido para ajudar a adaptar itens custom para o projeto Quarnet."_qs,
        u"Quarnet Varnholt"_qs, u"Quarnet Varnholt"_qs, true, 2},
    {{"VarnholtSql"},
#ifdef VARNHOLT_SQL_PROGRAM_FILE
        QStringLiteral(VARNHOLT_SQL_PROGRAM_FILE),
#else
        QStringLiteral(VARNHOLT_SQL_COMPILED_RES),
#endif
        kGeneratedResources + u"/varnholt-sql.manifest"_qs,
        u"Gera as linhas INSERT INTO do Varnholt a partir de planilhas e arquivos CSV."_qs, u"varnholt-sql"_qs,
        u"varnholt-sql.exe"_qs, false, 3},
};
