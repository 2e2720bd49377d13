#pragma once

#include <QString>

class QWidget;

// Brings the page whose object name is `page` ("Armor", "Info", ...) to the
// front of `window`'s page control as a user does, with a click on its tab.
// Throws when the window has no such page.
void showPage(QWidget &window, const QString &page);
