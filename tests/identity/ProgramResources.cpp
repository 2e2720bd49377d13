/*
 * Loads a program file as a data-only resource module and walks every resource with the nested
 * Windows enumerations: types, then each type's names, then each name's languages. Each language
 * callback copies one resource's bytes into the Walk reached through the param value, so the
 * module stays loaded until the walk of types returns. It is freed before any error is thrown.
 */
#include "ProgramResources.h"

#include <qt_windows.h>

#include <stdexcept>

namespace identity {

namespace {

ResId resId(LPCWSTR id)
{
    // A numeric id arrives as a pointer value whose low 16 bits are the number; any other id
    // points to a wide string name.
    if (IS_INTRESOURCE(id))
        return {true, static_cast<std::uint16_t>(reinterpret_cast<ULONG_PTR>(id)), {}};
    return {false, 0, QString::fromWCharArray(id)};
}

struct Walk {
    HMODULE module;
    std::vector<ResEntry> entries;
};

BOOL CALLBACK onLanguage(HMODULE module, LPCWSTR type, LPCWSTR name, WORD language, LONG_PTR param)
{
    auto *walk = reinterpret_cast<Walk *>(param);
    HRSRC info = FindResourceExW(module, type, name, language);
    HGLOBAL loaded = info ? LoadResource(module, info) : nullptr;
    const void *bytes = loaded ? LockResource(loaded) : nullptr;
    // Returning FALSE ends the enumeration of languages. onName and onType return each inner
    // result as their own, so the outer walks stop on it too and programResources throws.
    if (!bytes)
        return FALSE;
    const DWORD size = SizeofResource(module, info);
    walk->entries.push_back(
        {resId(type), resId(name), language, QByteArray(static_cast<const char *>(bytes), qsizetype(size))});
    return TRUE;
}

BOOL CALLBACK onName(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR param)
{
    return EnumResourceLanguagesW(module, type, name, onLanguage, param);
}

BOOL CALLBACK onType(HMODULE module, LPWSTR type, LONG_PTR param)
{
    return EnumResourceNamesW(module, type, onName, param);
}

} // namespace

std::vector<ResEntry> programResources(const QString &path)
{
    const std::wstring file = path.toStdWString();
    HMODULE module = LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module)
        throw std::runtime_error("cannot load the resources of " + path.toStdString());
    Walk walk{module, {}};
    const bool complete = EnumResourceTypesW(module, onType, reinterpret_cast<LONG_PTR>(&walk));
    // Freed before the check so that a failed walk does not leave the module loaded.
    FreeLibrary(module);
    if (!complete)
        throw std::runtime_error("cannot read every resource of " + path.toStdString());
    return walk.entries;
}

} // namespace identity
