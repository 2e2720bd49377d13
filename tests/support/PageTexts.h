#pragma once

#include "QStringPrinter.h"
#include "RecordPage.h"

#include <QString>

#include <utility>
#include <vector>

using TextOverrides = std::vector<std::pair<QString, QString>>;

using composer::toQString;

// The input texts of `page` as the window starts with them (every input at
// its declared default), with `overrides` typed over them by control name.
std::vector<QString> pageTexts(const composer::RecordPage &page, const TextOverrides &overrides = {});

// The record page whose name is `name` ("Armor", "EtcItem", ...), and the
// input of `page` whose name is `name` ("WID", ...); found as the
// command-line program finds them, without regard to case. Throws when there
// is none, so that a misspelt name fails its test.
const composer::RecordPage &pageNamed(const QString &name);
const composer::InputDecl &inputNamed(const composer::RecordPage &page, const QString &name);
