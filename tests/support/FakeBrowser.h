#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// While it lives, stands in for the desktop's browser: every http and https
// address the program asks the desktop to open is recorded, none opened.
class FakeBrowser : public QObject {
    Q_OBJECT

public:
    FakeBrowser();
    ~FakeBrowser() override;

    const QList<QUrl> &opened() const { return m_opened; }

public slots:
    void open(const QUrl &url);

private:
    QList<QUrl> m_opened;
};
