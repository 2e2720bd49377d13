#pragma once

#include <QObject>
#include <QStringList>

class QJsonArray;
class QWidget;

// Waits for the program's main window, then writes on standard output, as
// one JSON object, what a user reads in it:
//   "menus": for each input named, the texts of the standard context menu
//            that a right click on it opens, in order, separators left out;
//   "texts": the window's own texts, [control, what, text] for every title,
//            caption, tooltip, placeholder, choice and tab,
// and closes the window, which ends the program as a user's closing does.
class WindowTextsReport : public QObject {
    Q_OBJECT

public:
    explicit WindowTextsReport(const QStringList &inputs);

private:
    void reportWhenShown();
    QJsonArray contextMenu(QWidget *input) const;
    QJsonArray windowTexts(QWidget *window) const;

    QStringList m_inputs;
    int m_waits = 0;
};
