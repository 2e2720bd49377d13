#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// A message box as the user met it.
struct ShownMessage {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QStringList buttons;
};

// While it lives, answers every message box the moment it shows, as a user
// pressing Enter does, and records what each one said.
class MessageBoxAnswerer : public QObject {
public:
    MessageBoxAnswerer();
    ~MessageBoxAnswerer() override;

    const std::vector<ShownMessage> &shown() const { return m_shown; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::vector<ShownMessage> m_shown;
};

// Runs `action` and returns the first message box it showed, answered.
std::optional<ShownMessage> whileMessageShown(const std::function<void()> &action);
