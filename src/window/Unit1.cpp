#include "Unit1.h"

#include "InfoPage.h"
#include "InfoPageDecl.h"
#include "RecordPage.h"
#include "RecordPageWidget.h"
#include "WindowParts.h"

#include <QEvent>
#include <QImageReader>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>
#include <QWindow>

#include <vector>

namespace {

// The window's own geometry, in pixels at 96 DPI.
constexpr QSize kClientSize(838, 578);
constexpr QRect kBannerPlace(0, 0, 838, 95);
constexpr QRect kPagesPlace(0, 95, 838, 483);
// The sizes of the program icon's images.
constexpr int kIconSizes[] = {16, 32, 64};

// The program icon's three images. Read from their PNG copies, which Qt
// decodes itself, rather than from the .ico file, which would load an image
// plugin at every start.
QIcon mainIcon()
{
    QIcon icon;
    for (int size : kIconSizes) {
        QImageReader image(u":/icons/hicolor/%1x%1/apps/varnholt.png"_qs.arg(size), "png");
        image.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(image.read()));
    }
    return icon;
}

} // namespace

// A single, fixed border with the system menu, minimise and close. Windows
// gives a window the thick sizing frame unless it asks for the thin dialog
// frame; other platforms ignore that hint.
TMain::TMain(QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"Main"_qs);
    setWindowTitle(u"Varnholt Quarnet"_qs);
    setWindowIcon(mainIcon());
    setFixedSize(kClientSize);

    Image1 = new QLabel(this);
    Image1->setObjectName(u"Image1"_qs);
    Image1->setGeometry(kBannerPlace);
    Image1->setAlignment(Qt::AlignCenter);
    // Named as the BMP it is, the banner is decoded without Qt first asking
    // every image plugin whether it can read it.
    QImageReader banner(u":/banner.bmp"_qs, "bmp");
    banner.setAutoDetectImageFormat(false);
    Image1->setPixmap(QPixmap::fromImage(banner.read()));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(u"PageControl1"_qs);
    PageControl1->setGeometry(kPagesPlace);
    PageControl1->setLayoutDirection(Qt::LeftToRight);
    PageControl1->setUsesScrollButtons(false);

    // The pages in the order of their tabs, each record page's buttons
    // wired to its own handlers.
    Armor = addRecordPage(composer::kArmorPage, &TMain::ArmorAddClick, &TMain::ArmorSQLClearClick);
    EtcItem = addRecordPage(composer::kEtcItemPage, &TMain::EtcItemAddClick, &TMain::EtcSQLClearClick);
    Weapon = addRecordPage(composer::kWeaponPage, &TMain::WAddClick, &TMain::WSQLClearClick);
    ArmorSets = addRecordPage(composer::kArmorSetsPage, &TMain::Button1Click, &TMain::ArmorSetSQLClearClick);
    Info = new InfoPage(composer::kInfoPage);
    PageControl1->addTab(Info, composer::toQString(composer::kInfoPage.caption));
    connect(Info, &InfoPage::developerClicked, this, &TMain::Button2Click);
    connect(Info, &InfoPage::topicClicked, this, &TMain::Button3Click);
    PageControl1->setCurrentWidget(Armor);

    // The page in front is built now and the four behind it as soon as the
    // event loop starts, which lets the window reach the screen sooner. No
    // input can come before them: the call is the first event waiting. The
    // focus order is set once every control exists.
    Armor->build();
    QMetaObject::invokeMethod(this, &TMain::buildPagesBehind, Qt::QueuedConnection);

    centreOnScreen();
}

RecordPageWidget *TMain::addRecordPage(const composer::RecordPage &page, ClickHandler addClick, ClickHandler clearClick)
{
    auto *widget = new RecordPageWidget(page);
    PageControl1->addTab(widget, composer::toQString(page.caption));
    connect(widget, &RecordPageWidget::addClicked, this, addClick);
    connect(widget, &RecordPageWidget::clearClicked, this, clearClick);
    m_recordPages.push_back(widget);
    return widget;
}

void TMain::buildPagesBehind()
{
    for (RecordPageWidget *page : m_recordPages) {
        if (page != PageControl1->currentWidget())
            page->build();
    }
    Info->build();
    chainFocusOrder();
}

// Tab and Shift+Tab walk from the tab strip through each page's controls in
// their declared order.
void TMain::chainFocusOrder()
{
    std::vector<QWidget *> chain{PageControl1};
    for (const RecordPageWidget *page : m_recordPages)
        chain.insert(chain.end(), page->focusOrder().begin(), page->focusOrder().end());
    const std::vector<QWidget *> info = Info->focusOrder();
    chain.insert(chain.end(), info.begin(), info.end());
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

// The window, frame included, stands in the middle of the screen's available
// area (the taskbar left out). On Windows the frame is known once the
// platform window exists, so create it first; an X11 window manager puts
// its frame round the window only as it maps it, so there the window is
// centred again when it is first exposed.
void TMain::centreOnScreen()
{
    create();
    m_centredFrame = windowHandle()->frameMargins();
    move(centredFramePosition(size(), m_centredFrame, screen()->availableGeometry()));
    windowHandle()->installEventFilter(this);
}

bool TMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        const QMargins frame = windowHandle()->frameMargins();
        if (frame != m_centredFrame)
            move(centredFramePosition(size(), frame, screen()->availableGeometry()));
    }
    return QWidget::eventFilter(watched, event);
}

void TMain::ArmorAddClick(QObject *)
{
    Armor->addStatement();
}

void TMain::ArmorSQLClearClick(QObject *)
{
    Armor->clear();
}

void TMain::EtcItemAddClick(QObject *)
{
    EtcItem->addStatement();
}

void TMain::EtcSQLClearClick(QObject *)
{
    EtcItem->clear();
}

void TMain::WAddClick(QObject *)
{
    Weapon->addStatement();
}

void TMain::WSQLClearClick(QObject *)
{
    Weapon->clear();
}

void TMain::Button1Click(QObject *)
{
    ArmorSets->addStatement();
}

void TMain::ArmorSetSQLClearClick(QObject *)
{
    ArmorSets->clear();
}

void TMain::Button2Click(QObject *)
{
    Info->openDeveloperPage();
}

void TMain::Button3Click(QObject *)
{
    Info->openTopicPage();
}
