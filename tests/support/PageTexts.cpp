/*
 * Builds a page's starting texts from the declared defaults, then overwrites them by input name;
 * each lookup throws rather than returning null.
 */
#include "PageTexts.h"

#include <stdexcept>

std::vector<QString> pageTexts(const composer::RecordPage &page, const TextOverrides &overrides)
{
    std::vector<QString> texts;
    for (const composer::InputDecl &input : page.inputs)
        texts.push_back(toQString(input.defaultText));
    for (const auto &[name, text] : overrides)
        texts[&inputNamed(page, name) - page.inputs.data()] = text;
    return texts;
}

const composer::RecordPage &pageNamed(const QString &name)
{
    if (const composer::RecordPage *page = composer::findRecordPage(name))
        return *page;
    throw std::invalid_argument("no record page named " + name.toStdString());
}

const composer::InputDecl &inputNamed(const composer::RecordPage &page, const QString &name)
{
    if (const composer::InputDecl *input = composer::findInput(page, name))
        return *input;
    throw std::invalid_argument("no input named " + name.toStdString());
}
