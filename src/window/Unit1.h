#pragma once

#include <QMargins>
#include <QWidget>

#include <vector>

class InfoPage;
class QLabel;
class QTabWidget;
class RecordPageWidget;

namespace composer {
struct RecordPage;
}

// The program's one window: the banner and five pages, four record pages
// and the Info page, each built from its declaration. Every control carries
// its declared name as its object name.
class TMain : public QWidget {
    Q_OBJECT

public:
    explicit TMain(QWidget *parent = nullptr);

    // The click handlers of the window's ten buttons; each ignores its sender.
    void ArmorAddClick(QObject *Sender);
    void ArmorSQLClearClick(QObject *Sender);
    void EtcItemAddClick(QObject *Sender);
    void EtcSQLClearClick(QObject *Sender);
    void WAddClick(QObject *Sender);
    void WSQLClearClick(QObject *Sender);
    void Button1Click(QObject *Sender);
    void ArmorSetSQLClearClick(QObject *Sender);
    void Button2Click(QObject *Sender);
    void Button3Click(QObject *Sender);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using ClickHandler = void (TMain::*)(QObject *);

    RecordPageWidget *addRecordPage(const composer::RecordPage &page, ClickHandler addClick, ClickHandler clearClick);
    void buildPagesBehind();
    void chainFocusOrder();
    void centreOnScreen();

    QLabel *Image1;
    QTabWidget *PageControl1;
    RecordPageWidget *Armor;
    RecordPageWidget *EtcItem;
    RecordPageWidget *Weapon;
    RecordPageWidget *ArmorSets;
    InfoPage *Info;
    std::vector<RecordPageWidget *> m_recordPages; // in the order of their tabs
    QMargins m_centredFrame; // the frame the window was centred with
};
