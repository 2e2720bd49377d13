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
using composer::ToQString;

RecordPageWidget::RecordPageWidget(const composer::RecordPage &page, QWidget *parent) : QWidget(parent), m_page(page)
{
    setObjectName(ToQString(page.name));
}

void RecordPageWidget::build()
{
    for (const InputDecl &input : m_page.inputs) {
        m_inputs.push_back(createInput(input));
        m_focusable.emplace_back(input.tabOrder, m_inputs.back());
    }
    createButtons();
    createPane();

    std::sort(m_focusable.begin(), m_focusable.end());
    for (const auto &[order, control] : m_focusable)
        m_focusOrder.push_back(control);
}

QWidget *RecordPageWidget::createInput(const InputDecl &decl)
{
    const TypingRules rules{decl.maxLength, decl.digitsOnly};
    QWidget *input = nullptr;
    if (decl.kind == InputKind::Edit) {
        auto *edit = CreateControl<TEdit>(this, decl.name, decl.place);
        edit->setAlignment(Qt::AlignCenter);
        edit->setText(ToQString(decl.defaultText));
        edit->setPlaceholderText(ToQString(decl.placeholder));
        edit->setTypingRules(rules);
        input = edit;
    } else {
        auto *combo = CreateControl<TComboBox>(this, decl.name, decl.place);
        for (composer::Text choice : decl.choices)
            combo->addItem(ToQString(choice));
        const int index = combo->findText(ToQString(decl.defaultText), Qt::MatchExactly);
        if (index >= 0)
            combo->setCurrentIndex(index);
        else
            combo->setEditText(ToQString(decl.defaultText));
        combo->setTypingRules(rules);
        input = combo;
    }
    // Only inputs that declare a tooltip show one.
    input->setToolTip(ToQString(decl.tooltip));
    input->setToolTipDuration(TApplication::kToolTipDuration);

    auto *label = CreateControl<QLabel>(this, decl.label.name, decl.label.place);
    label->setText(ToQString(decl.label.caption));
    // A label is as wide as its caption, which the declared width expects.
    // (Measured with the font's metrics: a label's own size hint lays its
    // text out three times over.)
    const QRect text = label->fontMetrics().boundingRect(QRect(), Qt::TextSingleLine, label->text());
    label->resize(std::max(label->width(), text.width()), label->height());
    label->setBuddy(input);
    input->setAccessibleName(label->text());
    return input;
}

void RecordPageWidget::createButtons()
{
    QPushButton *add = CreateButton(this, m_page.add.name, m_page.add.caption, m_page.add.place);
    connect(add, &QPushButton::clicked, this, [this, add] { emit addClicked(add); });
    QPushButton *clear = CreateButton(this, m_page.clear.name, m_page.clear.caption, m_page.clear.place);
    connect(clear, &QPushButton::clicked, this, [this, clear] { emit clearClicked(clear); });
    m_focusable.emplace_back(m_page.add.tabOrder, add);
    m_focusable.emplace_back(m_page.clear.tabOrder, clear);
}

void RecordPageWidget::createPane()
{
    m_pane = CreateControl<TRichEdit>(this, m_page.pane.name, m_page.pane.place);
    m_pane->setAccessibleName(ToQString(m_page.pane.accessibleName));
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
    for (const QWidget *input : m_inputs)
        texts.push_back(InputText(input));

    if (!m_pane->addLine(composer::ComposeStatement(m_page.statement, texts)))
        TApplication::ShowException(u"RichEdit line insertion error"_qs);
}

void RecordPageWidget::clear()
{
    m_pane->clear();
}
