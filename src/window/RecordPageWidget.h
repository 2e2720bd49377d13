#pragma once

#include <QWidget>

#include <vector>

class QPushButton;
class TRichEdit;

namespace composer {
struct InputDecl;
struct RecordPage;
} // namespace composer

// One record page, built from its declaration: its inputs with their labels,
// its "Add" and "Limpar Linhas" buttons and its output pane. The controls
// are made by build(), not by the constructor, so that the window can show
// its front page before paying for the pages behind it; focusOrder() gives
// them in the declared focus order, for the window's focus chain.
class RecordPageWidget : public QWidget {
    Q_OBJECT

public:
    explicit RecordPageWidget(const composer::RecordPage &page, QWidget *parent = nullptr);

    void build();

    // Composes the page's statement from its inputs' texts and appends it to
    // the pane; reports a pane too full to take it.
    void addStatement();
    // Empties the pane.
    void clear();

    // The page's controls in their declared focus order: the page's part of
    // the window's focus chain.
    const std::vector<QWidget *> &focusOrder() const { return m_focusOrder; }

signals:
    // The page's buttons were clicked; `sender` is the button.
    void addClicked(QObject *sender);
    void clearClicked(QObject *sender);

private:
    QWidget *createInput(const composer::InputDecl &decl);
    void createButtons();
    void createPane();

    const composer::RecordPage &m_page;
    std::vector<QWidget *> m_inputs; // in declaration order
    TRichEdit *m_pane = nullptr;
    std::vector<std::pair<int, QWidget *>> m_focusable; // tab order, control
    std::vector<QWidget *> m_focusOrder;
};
