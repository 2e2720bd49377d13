/*
 * Builds the Info page in two steps. The constructor only names the widget after its declaration.
 * build() makes the framed sentence and the two buttons, relays each click as a signal carrying
 * its button, and keeps the buttons for focusOrder(). The open methods ask composer::linkAddress
 * for the address of one of the declaration's links and pass it to the desktop services.
 */
#include "InfoPage.h"

#include "InfoPageDecl.h"
#include "WindowParts.h"

#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QUrl>

using composer::toQString;

// Holds the declaration by reference, so the declaration must outlive the page.
InfoPage::InfoPage(const composer::InfoPageDecl &page, QWidget *parent) : QWidget(parent), m_page(page)
{
    setObjectName(toQString(page.name));
}

void InfoPage::build()
{
    auto *frame = createControl<QGroupBox>(this, m_page.frame.name, m_page.frame.place);
    frame->setTitle(toQString(m_page.frame.caption));
    // Fusion stands a group box's caption above its frame; this one sets it
    // into the frame's top edge at the left.
    frame->setStyleSheet(u"QGroupBox { border: 1px solid palette(light); border-radius: 2px; margin-top: 6px; }"
                         u"QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0 2px; }"_qs);

    auto *sentence = createControl<QLabel>(frame, m_page.sentence.name, m_page.sentence.place);
    sentence->setText(toQString(m_page.sentence.caption));
    // Resizes the label to fit its text, so only the declared top-left corner is kept.
    sentence->adjustSize();

    auto *developer = createButton(this, m_page.developer.name, m_page.developer.caption, m_page.developer.place);
    connect(developer, &QPushButton::clicked, this, [this, developer] { emit developerClicked(developer); });
    auto *topic = createButton(this, m_page.topic.name, m_page.topic.caption, m_page.topic.place);
    connect(topic, &QPushButton::clicked, this, [this, topic] { emit topicClicked(topic); });
    m_developer = developer;
    m_topic = topic;
}

void InfoPage::openDeveloperPage() const
{
    QDesktopServices::openUrl(QUrl(composer::linkAddress(m_page, m_page.developer)));
}

void InfoPage::openTopicPage() const
{
    QDesktopServices::openUrl(QUrl(composer::linkAddress(m_page, m_page.topic)));
}
