#include "GraphicalSessionGuard.h"
#include "TApplication.h"
#include "TStyleManager.h"
#include "Translations.h"
#include "Unit1.h"

#include <optional>

int main(int argc, char *argv[])
{
    std::optional<GraphicalSessionGuard> sessionGuard(std::in_place);
    TApplication Application(argc, argv);
    sessionGuard.reset();
    // The standard context menus speak the system's language, as a native
    // control's do.
    translations::installTranslations({u"qtbase"_qs});

    TStyleManager::TrySetStyle(u"Carbon"_qs, true);
    TMain Main;
    return Application.Run(Main);
}
