#include "GraphicalSessionGuard.h"
#include "TApplication.h"
#include "TStyleManager.h"
#include "Unit1.h"

#include <optional>

int main(int argc, char *argv[])
{
    std::optional<GraphicalSessionGuard> sessionGuard(std::in_place);
    TApplication Application(argc, argv);
    sessionGuard.reset();

    TStyleManager::TrySetStyle(u"Carbon"_qs, true);
    TMain Main;
    return Application.Run(Main);
}
