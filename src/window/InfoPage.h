#pragma once

#include <QWidget>

#include <vector>

namespace composer {
struct InfoPageDecl;
}

// The Info page, built from its declaration: a framed sentence saying what
// the program is for, and two buttons that open the project's forum.
class InfoPage : public QWidget {
    Q_OBJECT

public:
    explicit InfoPage(const composer::InfoPageDecl &page, QWidget *parent = nullptr);

    void build();

    // Opens the developer's profile or the program's topic on the forum in
    // the user's browser, without waiting for it.
    void openDeveloperPage() const;
    void openTopicPage() const;

    // The page's part of the window's focus chain.
    std::vector<QWidget *> focusOrder() const { return {m_developer, m_topic}; }

signals:
    void developerClicked(QObject *sender);
    void topicClicked(QObject *sender);

private:
    const composer::InfoPageDecl &m_page;
    QWidget *m_developer = nullptr;
    QWidget *m_topic = nullptr;
};
