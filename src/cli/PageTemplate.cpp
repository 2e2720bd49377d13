#include "PageTemplate.h"

#include "AtomicOutput.h"
#include "RecordPage.h"
#include "TemplateWorkbook.h"

#include <QIODevice>
#include <QStringList>

namespace {

// A CSV field as RFC 4180 wants it: quoted only where it must be.
QString csvField(QString text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    return u'"' + text.replace(u'"', u"\"\""_qs) + u'"';
}

} // namespace

PageTemplate::PageTemplate(const composer::RecordPage &page) : m_page(page) { }

bool PageTemplate::save(const QString &output, QString &error) const
{
    if (output.endsWith(u".xlsx"_qs, Qt::CaseInsensitive))
        return TemplateWorkbook(m_page).save(output, error);
    return saveCsv(output, error);
}

bool PageTemplate::saveCsv(const QString &output, QString &error) const
{
    QStringList names;
    QStringList defaults;
    for (const composer::InputDecl &input : m_page.inputs) {
        names << csvField(composer::toQString(input.name));
        defaults << csvField(composer::toQString(input.defaultText));
    }
    AtomicOutput out(output);
    if (!out.open(error))
        return false;
    out.device()->write((names.join(u',') + u"\r\n"_qs + defaults.join(u',') + u"\r\n"_qs).toUtf8());
    return out.commit(error);
}
