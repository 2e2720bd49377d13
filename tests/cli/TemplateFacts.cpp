// Writes, as JSON into the file it is given, what template-workbooks.py
// checks varnholt-sql's workbook templates against: every record page's
// declarations, the statement its "Add" composes at start, the worked
// examples, the length of a typical text that a column makes room for, and
// for each input a set of texts with the window's verdict on each
// (composer::checkInputText). A program of its own, so that the Windows
// build's copy states the facts under Wine for the host's openpyxl.
//
// usage: template_facts OUTPUT.json

#include "InputRules.h"
#include "PageTexts.h"
#include "RecordPage.h"
#include "Statement.h"
#include "TemplateWorkbook.h"
#include "WorkedExamples.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

// Texts at the edges of each rule: the declared default and choices, digits
// and letters at the input's length and one past it, and the look-alikes of
// digits a spreadsheet might take for a number.
QStringList probeTexts(const composer::InputDecl &input)
{
    QStringList texts = {QString(), toQString(input.defaultText), u"0"_qs, u"-1"_qs, u"12a"_qs, u" 1"_qs, u"1 "_qs,
        u"1.5"_qs, u"1e3"_qs, u"+1"_qs, u"1,5"_qs, u"\uFF11"_qs /* fullwidth 1 */, u"\u0661"_qs /* Arabic-Indic 1 */,
        u"x"_qs, QString(input.maxLength, u'9'), QString(input.maxLength + 1, u'9'), QString(input.maxLength, u'a'),
        QString(input.maxLength + 1, u'a')};
    for (composer::Text choice : input.choices)
        texts << toQString(choice);
    texts.removeDuplicates();
    return texts;
}

QJsonObject inputFacts(const composer::InputDecl &input)
{
    QJsonArray choices;
    for (composer::Text choice : input.choices)
        choices.append(toQString(choice));
    QJsonArray probes;
    for (const QString &text : probeTexts(input))
        probes.append(QJsonObject{
            {u"text"_qs, text}, {u"passes"_qs, composer::checkInputText(input, text) == composer::InputFault::None}});
    return {{u"name"_qs, toQString(input.name)},
        {u"kind"_qs, input.kind == composer::InputKind::DropDown ? u"DropDown"_qs : u"Edit"_qs},
        {u"caption"_qs, toQString(input.label.caption)}, {u"default"_qs, toQString(input.defaultText)},
        {u"maxLength"_qs, input.maxLength}, {u"digitsOnly"_qs, input.digitsOnly},
        {u"tooltip"_qs, toQString(input.tooltip)}, {u"choices"_qs, choices}, {u"tabOrder"_qs, input.tabOrder},
        {u"probes"_qs, probes}};
}

QJsonObject pageFacts(const composer::RecordPage &page)
{
    QJsonArray inputs;
    for (const composer::InputDecl &input : page.inputs)
        inputs.append(inputFacts(input));
    return {{u"name"_qs, toQString(page.name)}, {u"inputs"_qs, inputs},
        {u"defaultStatement"_qs, composer::ComposeStatement(page.statement, pageTexts(page))}};
}

QJsonObject exampleFacts(const WorkedExample &example)
{
    QJsonObject typed;
    for (const auto &[input, text] : example.typed)
        typed.insert(input, text);
    return {{u"name"_qs, QString::fromStdString(example.name)}, {u"page"_qs, example.page}, {u"typed"_qs, typed},
        {u"statement"_qs, example.statement}};
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fputs("usage: template_facts OUTPUT.json\n", stderr);
        return 2;
    }
    QJsonArray pages;
    for (const composer::RecordPage *page : composer::recordPages())
        pages.append(pageFacts(*page));
    QJsonArray examples;
    for (const WorkedExample &example : kWorkedExamples)
        examples.append(exampleFacts(example));
    QFile out(QString::fromLocal8Bit(argv[1]));
    const QByteArray json = QJsonDocument(QJsonObject{{u"pages"_qs, pages}, {u"examples"_qs, examples},
                                              {u"typicalTextLength"_qs, TemplateWorkbook::kTypicalTextLength}})
                                .toJson();
    if (!out.open(QIODevice::WriteOnly) || out.write(json) != json.size() || !out.flush()) {
        std::fprintf(stderr, "template_facts: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
