/*
 * Clicks the centre of the named page's tab on the window's page control, as a user would.
 */
#include "PageTabs.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <stdexcept>

void showPage(QWidget &window, const QString &page)
{
    auto *pages = window.findChild<QTabWidget *>(u"PageControl1"_qs);
    // A missing page control or page both give -1, so both throw the same error.
    const int index = pages ? pages->indexOf(pages->findChild<QWidget *>(page)) : -1;
    if (index < 0)
        throw std::invalid_argument("the window has no page " + page.toStdString());
    QTabBar *tabs = pages->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
}
