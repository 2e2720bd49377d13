/*
 * Builds one record page's controls from its declaration and composes its statements. build()
 * makes an input and its label for each declared input, then the two buttons and the output pane,
 * and collects every control with its declared tab order; sorting those pairs gives focusOrder().
 * addStatement() reads the inputs' texts in declaration order, composes them with the page's
 * statement declaration and appends the result to the pane. The declaration is held by reference
 * and must outlive the widget.
 */
#include "RecordPageWidget.h"

#include "InputText.h"
#include "RecordPage.h"
#include "Statement.h"
#include "TApplication.h"
#include "TComboBox.h"
#include "TEdit.h"
#include "TRichEdit.h"
#include "WindowParts.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

using composer::InputDecl;
using composer::InputKind;
using composer::toQString;

RecordPageWidget::RecordPageWidget(const composer::RecordPage &page, QWidget *parent) : QWidget(parent), m_page(page)
{
    setObjectName(toQString(page.name));
}

void RecordPageWidget::build()
{
    for (const InputDecl &input : m_page.inputs) {
        m_inputs.push_back(createInput(input));
        m_focusable.emplace_back(input.tabOrder, m_inputs.back());
    }
    createButtons();
    createPane();

    // Pairs sort by tab order first. If two controls share a number, their pointers are compared
    // instead, so their relative order then depends on their addresses.
    std::sort(m_focusable.begin(), m_focusable.end());
    for (const auto &[order, control] : m_focusable)
        m_focusOrder.push_back(control);
}

QWidget *RecordPageWidget::createInput(const InputDecl &decl)
{
    const TypingRules rules{decl.maxLength, decl.digitsOnly};
    QWidget *input = nullptr;
    if (decl.kind == InputKind::Edit) {
        auto *edit = createControl<TEdit>(this, decl.name, decl.place);
        edit->setAlignment(Qt::AlignCenter);
        edit->setText(toQString(decl.defaultText));
        edit->setPlaceholderText(toQString(decl.placeholder));
        edit->setTypingRules(rules);
        input = edit;
    } else {
        // Every input kind other than Edit gets a combo box.
        auto *combo = createControl<TComboBox>(this, decl.name, decl.place);
        for (composer::Text choice : decl.choices)
            combo->addItem(toQString(choice));
        // A default that exactly matches a choice selects that choice; any other default is put in
        // as the edit text.
        const int index = combo->findText(toQString(decl.defaultText), Qt::MatchExactly);
        if (index >= 0)
            combo->setCurrentIndex(index);
        else
            combo->setEditText(toQString(decl.defaultText));
        combo->setTypingRules(rules);
        input = combo;
    }
    // Only inputs that declare a tooltip show one.
    input->setToolTip(toQString(decl.tooltip));
    input->setToolTipDuration(TApplication::kToolTipDuration);

    auto *label = createControl<QLabel>(this, decl.label.name, decl.label.place);
    label->setText(toQString(decl.label.caption));
    // A label is as wide as its caption, which the declared width expects.
    // (Measured with the font's metrics: a label's own size hint lays its
    // text out three times over.)
    const QRect text = label->fontMetrics().boundingRect(QRect(), Qt::TextSingleLine, label->text());
    // The declared width is kept unless the caption is wider. For example, a declared width of 60
    // and a caption measuring 75 give a label 75 pixels wide with the same height.
    label->resize(std::max(label->width(), text.width()), label->height());
    // The label's mnemonic moves focus to the input, and screen readers name the input by the
    // label's caption.
    label->setBuddy(input);
    input->setAccessibleName(label->text());
    return input;
}

void RecordPageWidget::createButtons()
{
    QPushButton *add = createButton(this, m_page.add.name, m_page.add.caption, m_page.add.place);
    connect(add, &QPushButton::clicked, this, [this, add] { emit addClicked(add); });
    QPushButton *clear = createButton(this, m_page.clear.name, m_page.clear.caption, m_page.clear.place);
    connect(clear, &QPushButton::clicked, this, [this, clear] { emit clearClicked(clear); });
    m_focusable.emplace_back(m_page.add.tabOrder, add);
    m_focusable.emplace_back(m_page.clear.tabOrder, clear);
}

void RecordPageWidget::createPane()
{
    m_pane = createControl<TRichEdit>(this, m_page.pane.name, m_page.pane.place);
    m_pane->setAccessibleName(toQString(m_page.pane.accessibleName));
    // Statements stand out from the user's own notes in the highlight colour.
    QPalette palette = m_pane->palette();
    palette.setBrush(QPalette::Text, palette.highlight());
    m_pane->setPalette(palette);
    m_focusable.emplace_back(m_page.pane.tabOrder, m_pane);
}

void RecordPageWidget::addStatement()
{
    std::vector<QString> texts;
    texts.reserve(m_inputs.size());
    // The texts follow the order of m_page.inputs, because build() filled m_inputs in that order.
    for (const QWidget *input : m_inputs)
        texts.push_back(inputText(input));

    // If the pane refuses the line, the user is shown an error instead.
    if (!m_pane->addLine(composer::ComposeStatement(m_page.statement, texts)))
        TApplication::ShowException(u"RichEdit line insertion error"_qs);
}

void RecordPageWidget::clear()
{
    m_pane->clear();
}
