/*
 * Makes a WindowTextsReport when Qt asks this plugin for the key windowtexts.
 */
#include "WindowTextsProbe.h"

#include "WindowTextsReport.h"

QObject *WindowTextsProbe::create(const QString &key, const QString &parameters)
{
    if (key.compare(u"windowtexts"_qs, Qt::CaseInsensitive) != 0)
        return nullptr;
    // Empty names between doubled colons are dropped.
    return new WindowTextsReport(parameters.split(u':', Qt::SkipEmptyParts));
}
