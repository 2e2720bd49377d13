#pragma once

#include <string_view>

// Texts that a faulty quoting would store wrongly, refuse, turn into SQL of
// its own or spread over several lines, and that a faulty input would let
// through whole: administrators paste from web pages, spreadsheets and chat.
struct HostileText {
    const char *name;
    std::u16string_view text;
};

using namespace std::string_view_literals;

inline constexpr HostileText kHostileTexts[] = {
    {"OneApostrophe", u"'"sv},
    {"ApostrophesAtBothEnds", u"'Quoted'"sv},
    {"InnerApostrophe", u"Miner's Cap"sv},
    {"TrailingBackslash", u"end\\"sv},
    {"BackslashBeforeApostrophe", u"a\\'b"sv},
    {"BackslashEscapeSequences", u"\\n\\r\\t\\0\\Z\\b\\%\\_\\x"sv},
    {"DoubleQuotesAndBackticks", u"\"Double\" `custom_armor`"sv},
    {"InjectionAttempt", u"'); DROP TABLE custom_armor; -- "sv},
    {"InjectionBehindBackslash", u"\\'); DROP TABLE custom_armor; -- "sv},
    {"CommentMarkers", u"/* not a comment */ -- # "sv},
    {"NonAscii", u"Preço Ancião"sv},
    {"OutsideTheBasicPlane", u"\U0001F5E1 Blade \U0001F6E1 \U0002070E"sv},
    {"Nul", u"before\0after"sv},
    {"CtrlZ", u"end of script\x1a then more"sv},
    {"TwoLines", u"first line\nsecond line"sv},
    {"WindowsLines", u"row 1\r\nrow 2\r\n"sv},
    {"OldMacLines", u"row 1\rrow 2"sv},
    {"SpreadsheetRow", u"9001\tDragon's Armor\t\"heavy\"\r\n"sv},
    {"UnicodeBreaks", u"a\u2028b\u2029c\u0085d\ve\ff"sv},
    {"LeadingBreak", u"\nafter a break"sv},
    {"InjectionOverTwoLines", u"x');\nDROP TABLE custom_weapon; -- "sv},
    {"LoneSurrogates", u"high \xD800 low \xDC00 reversed \xDC00\xD800"sv},
};
