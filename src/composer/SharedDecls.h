#pragma once

#include "RecordPage.h"

// Declarations that several record pages share.
namespace composer {

inline constexpr Text kTrueFalse[] = {u"true", u"false"};
inline constexpr Text kGrades[] = {u"none", u"d", u"c", u"b", u"a", u"s"};

// Where the Armor, EtcItem and Weapon pages put their "Add" and "Limpar
// Linhas" buttons.
inline constexpr Placement kAddPlace{690, 5, 126, 69};
inline constexpr Placement kClearPlace{720, 80, 96, 25};

} // namespace composer
