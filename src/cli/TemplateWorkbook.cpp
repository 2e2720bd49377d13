#include "TemplateWorkbook.h"

#include "AtomicOutput.h"
#include "InputRules.h"
#include "RecordPage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <vector>

namespace {

constexpr lxw_row_t kHeaderRow = 0;
constexpr lxw_row_t kDefaultsRow = 1;
constexpr lxw_row_t kLastRow = 9'999; // row 10,000
// Excel's built-in number format 49, "@": the cell holds its text as typed.
// The string "@" would become a custom format instead.
constexpr uint8_t kTextFormat = 49;
// Excel keeps an inline list as one quoted string of the choices joined by
// commas, at most 255 characters long; a choice holding a comma or a quote
// cannot stand in it at all.
constexpr qsizetype kInlineListLimit = 255;
// Room beside the longest text of a column, for the drop-down's arrow too.
constexpr double kColumnPadding = 3;
const char kChoicesSheet[] = "Escolhas";

QByteArray utf8(composer::Text text)
{
    return composer::toQString(text).toUtf8();
}

std::vector<const composer::InputDecl *> inTabOrder(const composer::RecordPage &page)
{
    std::vector<const composer::InputDecl *> inputs;
    for (const composer::InputDecl &input : page.inputs)
        inputs.push_back(&input);
    std::stable_sort(inputs.begin(), inputs.end(),
        [](const composer::InputDecl *a, const composer::InputDecl *b) { return a->tabOrder < b->tabOrder; });
    return inputs;
}

QByteArray columnLetters(lxw_col_t column, bool absolute)
{
    char name[LXW_MAX_COL_NAME_LENGTH];
    lxw_col_to_name(name, column, absolute);
    return name;
}

bool fitsInlineList(const composer::InputDecl &input)
{
    qsizetype length = -1; // no comma before the first choice
    for (composer::Text choice : input.choices) {
        if (choice.find_first_of(u",\"") != composer::Text::npos)
            return false;
        length += 1 + qsizetype(choice.size());
    }
    return length <= kInlineListLimit;
}

bool plainDigits(composer::Text text, int maxLength)
{
    const QStringView view(text);
    return composer::inputLength(view) <= maxLength && std::all_of(view.begin(), view.end(), composer::isDigit);
}

// The digits-only rule as a formula on the column's first cell, which Excel
// moves along the range: empty, or only the digits 0 to 9 (what is left
// once each is taken out is nothing) and at most the maximum length, or the
// declared default exactly as it stands.
QByteArray digitsFormula(const composer::InputDecl &input, const QByteArray &cell)
{
    QByteArray withoutDigits = cell;
    for (char digit = '0'; digit <= '9'; ++digit)
        withoutDigits = "SUBSTITUTE(" + withoutDigits + ",\"" + digit + "\",\"\")";
    const QByteArray digits
        = "AND(LEN(" + cell + ")<=" + QByteArray::number(input.maxLength) + "," + withoutDigits + "=\"\")";
    if (plainDigits(input.defaultText, input.maxLength))
        return digits;
    return "OR(" + digits + ",EXACT(" + cell + ",\"" + utf8(input.defaultText).replace("\"", "\"\"") + "\"))";
}

// The workbook being built, in libxlsxwriter's terms; closing it writes it.
struct Book {
    lxw_workbook *workbook = nullptr;
    lxw_worksheet *sheet = nullptr;
    lxw_worksheet *choices = nullptr; // made once a list needs it
    lxw_col_t choiceColumns = 0;
    lxw_format *text = nullptr;
    lxw_format *header = nullptr;
};

// Writes the input's choices below its name on the hidden choices sheet;
// returns the range that holds them.
QByteArray placeChoices(Book &book, const composer::InputDecl &input)
{
    if (!book.choices) {
        book.choices = workbook_add_worksheet(book.workbook, kChoicesSheet);
        worksheet_hide(book.choices);
    }
    const lxw_col_t column = book.choiceColumns++;
    worksheet_set_column(book.choices, column, column, LXW_DEF_COL_WIDTH, book.text);
    worksheet_write_string(book.choices, kHeaderRow, column, utf8(input.name).constData(), book.header);
    lxw_row_t row = kDefaultsRow;
    for (composer::Text choice : input.choices)
        worksheet_write_string(book.choices, row++, column, utf8(choice).constData(), book.text);
    const QByteArray letters = columnLetters(column, true);
    return QByteArray(kChoicesSheet) + "!" + letters + "$" + QByteArray::number(kDefaultsRow + 1) + ":" + letters + "$"
        + QByteArray::number(row);
}

lxw_error addValidation(Book &book, lxw_col_t column, const composer::InputDecl &input)
{
    const QString name = composer::toQString(input.name);
    lxw_data_validation validation = {};
    QByteArray formula;
    std::vector<QByteArray> choiceTexts;
    std::vector<char *> choiceList;
    QString errorTitle;
    QString errorMessage;
    if (input.kind == composer::InputKind::DropDown) {
        // A warning only: the window writes another text too.
        validation.error_type = LXW_VALIDATION_ERROR_TYPE_WARNING;
        if (fitsInlineList(input)) {
            validation.validate = LXW_VALIDATION_TYPE_LIST;
            for (composer::Text choice : input.choices)
                choiceTexts.push_back(utf8(choice));
            for (QByteArray &choice : choiceTexts)
                choiceList.push_back(choice.data());
            choiceList.push_back(nullptr);
            validation.value_list = choiceList.data();
        } else {
            validation.validate = LXW_VALIDATION_TYPE_LIST_FORMULA;
            formula = placeChoices(book, input);
            validation.value_formula = formula.data();
        }
        errorTitle = u"Fora da lista"_qs;
        errorMessage = u"Este texto não é nenhuma das escolhas de %1. Será escrito na instrução SQL como foi "
                       u"digitado."_qs.arg(name);
    } else if (input.digitsOnly) {
        validation.validate = LXW_VALIDATION_TYPE_CUSTOM_FORMULA;
        validation.error_type = LXW_VALIDATION_ERROR_TYPE_STOP;
        formula = digitsFormula(input, columnLetters(column, false) + QByteArray::number(kDefaultsRow + 1));
        validation.value_formula = formula.data();
        errorTitle = u"Só dígitos"_qs;
        errorMessage = u"%1 aceita só os dígitos de 0 a 9, no máximo %2."_qs.arg(name).arg(input.maxLength);
        if (!plainDigits(input.defaultText, input.maxLength))
            errorMessage += u" Também aceita o valor inicial %1."_qs.arg(composer::toQString(input.defaultText));
    } else {
        validation.validate = LXW_VALIDATION_TYPE_LENGTH;
        validation.criteria = LXW_VALIDATION_CRITERIA_LESS_THAN_OR_EQUAL_TO;
        validation.value_number = input.maxLength;
        validation.error_type = LXW_VALIDATION_ERROR_TYPE_STOP;
        errorTitle = u"Texto longo demais"_qs;
        errorMessage = u"%1 aceita no máximo %2 caracteres."_qs.arg(name).arg(input.maxLength);
    }
    // The tooltip the window shows on hover, shown when the cell is chosen,
    // under the label caption.
    QByteArray inputTitle = utf8(input.label.caption);
    QByteArray inputMessage = utf8(input.tooltip);
    if (input.tooltip.empty()) {
        validation.show_input = LXW_VALIDATION_OFF;
    } else {
        validation.input_title = inputTitle.data();
        validation.input_message = inputMessage.data();
    }
    QByteArray errorTitleBytes = errorTitle.toUtf8();
    QByteArray errorMessageBytes = errorMessage.toUtf8();
    validation.error_title = errorTitleBytes.data();
    validation.error_message = errorMessageBytes.data();
    return worksheet_data_validation_range(book.sheet, kDefaultsRow, column, kLastRow, column, &validation);
}

// A column's width in characters: its header, default and choices fit, and
// so does the longest text its input takes, up to a typical text's length.
double columnWidth(const composer::InputDecl &input)
{
    qsizetype widest = std::min(input.maxLength, TemplateWorkbook::kTypicalTextLength);
    for (composer::Text text : {input.name, input.defaultText})
        widest = std::max(widest, qsizetype(text.size()));
    for (composer::Text choice : input.choices)
        widest = std::max(widest, qsizetype(choice.size()));
    return double(widest) + kColumnPadding;
}

lxw_error addColumn(Book &book, lxw_col_t column, const composer::InputDecl &input)
{
    if (const lxw_error error = worksheet_set_column(book.sheet, column, column, columnWidth(input), book.text))
        return error;
    if (const lxw_error error
        = worksheet_write_string(book.sheet, kHeaderRow, column, utf8(input.name).constData(), book.header))
        return error;
    if (const lxw_error error
        = worksheet_write_comment(book.sheet, kHeaderRow, column, utf8(input.label.caption).constData()))
        return error;
    // An empty default is an empty cell, formatted as text all the same.
    const lxw_error written = input.defaultText.empty()
        ? worksheet_write_blank(book.sheet, kDefaultsRow, column, book.text)
        : worksheet_write_string(book.sheet, kDefaultsRow, column, utf8(input.defaultText).constData(), book.text);
    if (written)
        return written;
    return addValidation(book, column, input);
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)
// libxlsxwriter 1.1.4 copies the range of a list that refers to cells twice
// in worksheet_data_validation_range() and frees one copy: a few bytes, once
// per list on the choices sheet. LeakSanitizer lets its lxw_strdup() be,
// which nothing of ours calls, and says nothing of it on standard error,
// which the tests read.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:lxw_strdup\n";
}
extern "C" const char *__lsan_default_options()
{
    return "print_suppressions=0";
}
#endif

TemplateWorkbook::TemplateWorkbook(const composer::RecordPage &page) : m_page(page) { }

bool TemplateWorkbook::save(const QString &output, QString &error) const
{
    AtomicOutput out(output);
    if (!out.open(error))
        return false;
    // libxlsxwriter writes a file of its own naming, which then goes whole
    // to the output.
    const QTemporaryDir scratch;
    if (!scratch.isValid()) {
        error = tr("cannot make a temporary directory: %1").arg(scratch.errorString());
        return false;
    }
    const QString fileName = scratch.filePath(u"template.xlsx"_qs);
    if (!write(fileName, scratch.path(), error))
        return false;
    QFile written(fileName);
    if (!written.open(QIODevice::ReadOnly)) {
        error = tr("cannot read the workbook back: %1").arg(written.errorString());
        return false;
    }
    const QByteArray bytes = written.readAll();
    if (out.device()->write(bytes) != bytes.size()) {
        error = tr("%1: cannot be written: %2").arg(QDir::toNativeSeparators(output), out.device()->errorString());
        return false;
    }
    return out.commit(error);
}

bool TemplateWorkbook::write(const QString &fileName, const QString &scratchDirectory, QString &error) const
{
    // libxlsxwriter opens files by their names in the system's 8-bit
    // encoding, which on Windows is the ANSI code page.
    const QByteArray nativeName = QFile::encodeName(fileName);
    QByteArray nativeScratch = QFile::encodeName(scratchDirectory);
    if (QFile::decodeName(nativeName) != fileName) {
        error = tr("the temporary directory %1 has a name the workbook writer cannot open")
                    .arg(QDir::toNativeSeparators(scratchDirectory));
        return false;
    }
    lxw_workbook_options options = {};
    options.tmpdir = nativeScratch.data();
    Book book;
    book.workbook = workbook_new_opt(nativeName.constData(), &options);
    if (!book.workbook) {
        error = tr("cannot start a workbook");
        return false;
    }
    book.sheet = workbook_add_worksheet(book.workbook, utf8(m_page.name).constData());
    book.text = workbook_add_format(book.workbook);
    format_set_num_format_index(book.text, kTextFormat);
    book.header = workbook_add_format(book.workbook);
    format_set_num_format_index(book.header, kTextFormat);
    format_set_bold(book.header);

    lxw_error failure = LXW_NO_ERROR;
    lxw_col_t column = 0;
    for (const composer::InputDecl *input : inTabOrder(m_page)) {
        if (!failure)
            failure = addColumn(book, column++, *input);
    }
    worksheet_freeze_panes(book.sheet, kDefaultsRow, 0);
    // Digits kept as text are what the columns are for: no green corner on them.
    const QByteArray used = "A1:" + columnLetters(column - 1, false) + QByteArray::number(kLastRow + 1);
    if (!failure)
        failure = worksheet_ignore_errors(book.sheet, LXW_IGNORE_NUMBER_STORED_AS_TEXT, used.constData());
    worksheet_activate(book.sheet);
    // Closing writes the file, and frees the workbook whatever happens.
    const lxw_error closed = workbook_close(book.workbook);
    if (!failure)
        failure = closed;
    if (failure) {
        error = tr("cannot write the workbook: %1").arg(QString::fromUtf8(lxw_strerror(failure)));
        return false;
    }
    return true;
}
