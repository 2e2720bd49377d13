// The window's standard context menus speak the system's language, as a
// native control's do, from Qt's own Portuguese catalog that the program
// carries; the window's own texts, Portuguese and English as the window is
// declared, stay as they are in every language. The real program runs, one
// process per case, with WindowTextsProbe loaded into it to read the window.

#include "CaseName.h"
#include "ProgramRun.h"
#include "QStringPrinter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// The inputs whose menus are read: an edit box, a drop-down's edit part and
// an output pane, all on the page in front.
const QString kEditBox = u"ArmorID"_qs;
const QString kDropDown = u"ArmorBodyPart"_qs;
const QString kPane = u"ArmorSQL"_qs;

// The program's report of its window (see WindowTextsReport.h).
QJsonObject windowReport(const QStringList &environment)
{
    const QStringList probe{u"QT_QPA_PLATFORM=offscreen"_qs,
        u"QT_PLUGIN_PATH="_qs + QStringLiteral(VARNHOLT_PROBE_PLUGIN_PATH),
        u"QT_QPA_GENERIC_PLUGINS=windowtexts:"_qs + QStringList{kEditBox, kDropDown, kPane}.join(u':')};
    const ProgramRun run = runProgram(QStringLiteral(VARNHOLT_WINDOW_PROGRAM), {}, {}, {}, probe + environment);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonParseError error;
    const QJsonDocument report = QJsonDocument::fromJson(run.out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString() << run.err.toStdString();
    return report.object();
}

// A menu's entries without their shortcuts, which are the same keys in
// every language.
QStringList entries(const QJsonValue &menu)
{
    QStringList texts;
    for (const QJsonValue &entry : menu.toArray())
        texts << entry.toString().section(u'\t', 0, 0);
    return texts;
}

struct MenuCase : NamedCase {
    QStringList environment;
    QStringList editMenu; // an edit box's and a drop-down's
    QStringList paneMenu;
};

// Qt's texts, and its Portuguese catalog's (qtbase_pt_BR): a pane's "Paste"
// has its mnemonic on another letter than an edit box's.
const QStringList kEnglishEditMenu{
    u"&Undo"_qs, u"&Redo"_qs, u"Cu&t"_qs, u"&Copy"_qs, u"&Paste"_qs, u"Delete"_qs, u"Select All"_qs};
const QStringList kEnglishPaneMenu = kEnglishEditMenu;
const QStringList kPortugueseEditMenu{u"&Desfazer"_qs, u"&Refazer"_qs, u"Recor&tar"_qs, u"&Copiar"_qs, u"C&olar"_qs,
    u"Excluir"_qs, u"Selecionar tudo"_qs};
const QStringList kPortuguesePaneMenu{u"&Desfazer"_qs, u"&Refazer"_qs, u"Recor&tar"_qs, u"&Copiar"_qs, u"Co&lar"_qs,
    u"Excluir"_qs, u"Selecionar tudo"_qs};

class WindowMenusTest : public testing::TestWithParam<MenuCase> { };

TEST_P(WindowMenusTest, ContextMenusSpeakTheSystemsLanguage)
{
    const MenuCase &row = GetParam();
    const QJsonObject menus = windowReport(row.environment).value(u"menus"_qs).toObject();
    EXPECT_EQ(entries(menus.value(kEditBox)), row.editMenu);
    EXPECT_EQ(entries(menus.value(kDropDown)), row.editMenu);
    EXPECT_EQ(entries(menus.value(kPane)), row.paneMenu);
}

const MenuCase kMenuCases[] = {
    {{"Portuguese"}, {u"LANG=pt_BR.UTF-8"_qs}, kPortugueseEditMenu, kPortuguesePaneMenu},
    {{"English"}, {u"LANG=en_US.UTF-8"_qs}, kEnglishEditMenu, kEnglishPaneMenu},
    {{"CLocale"}, {}, kEnglishEditMenu, kEnglishPaneMenu},
    // Qt has a German catalog too, but the program carries only Portuguese.
    {{"German"}, {u"LANG=de_DE.UTF-8"_qs}, kEnglishEditMenu, kEnglishPaneMenu},
};
INSTANTIATE_TEST_SUITE_P(Systems, WindowMenusTest, testing::ValuesIn(kMenuCases), CaseName{});

TEST(WindowTexts, StayAsDeclaredInPortuguese)
{
    const QJsonArray english = windowReport({}).value(u"texts"_qs).toArray();
    const QJsonArray portuguese = windowReport({u"LANG=pt_BR.UTF-8"_qs}).value(u"texts"_qs).toArray();
    // The report holds the window's texts: the first "Add", for one.
    EXPECT_TRUE(english.contains(QJsonArray{u"ArmorAdd"_qs, u"text"_qs, u"Add"_qs}));
    EXPECT_EQ(portuguese, english);
}

} // namespace
