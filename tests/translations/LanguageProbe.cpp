// Prints the language that the programs choose from the system's, as
// translations::chooseLanguage() gives it: "pt_BR", or an empty line for
// English.

#include "Translations.h"

#include <cstdio>

int main()
{
    const QString language = translations::chooseLanguage(translations::systemUiLanguages());
    std::printf("%s\n", qPrintable(language));
    return 0;
}
