#include "FakeBrowser.h"

#include <QDesktopServices>

namespace {

const QString kSchemes[] = {u"http"_qs, u"https"_qs};

} // namespace

FakeBrowser::FakeBrowser()
{
    for (const QString &scheme : kSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

FakeBrowser::~FakeBrowser()
{
    for (const QString &scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void FakeBrowser::open(const QUrl &url)
{
    m_opened << url;
}
