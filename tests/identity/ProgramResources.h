#pragma once

// The resources of a Windows program file, read with the functions Windows
// itself uses to show a file's version, manifest and icon. Windows only.

#include "BinaryFormats.h"

#include <QString>

#include <vector>

namespace identity {

// Every resource of the program file at `path`, in the same form as the
// entries of a compiled .res file; throws std::runtime_error when the file
// cannot be loaded as a resource module.
std::vector<ResEntry> programResources(const QString &path);

} // namespace identity
