#!/usr/bin/python3
"""varnholt-sql's .xlsx templates as a spreadsheet reads them: openpyxl reads
back every page's template and checks it against the facts that
template_facts states from the record pages' declarations and the window's
own rules (composer::checkInputText); no expectation is copied here. A row
typed into the template with openpyxl, as a user types it, reads back as
the worked example's statement. With LibreOffice, each template converts
to the CSV template's header and defaults, the digits-only formulas are
evaluated by LibreOffice on the window's own verdicts, and the filled
templates read back the same once saved as .ods.

Runs under Debian's own /usr/bin/python3 with python3-openpyxl. For the
Windows build, --run-with names the emulator (scripts/windows/wine-run.sh)
that runs varnholt-sql.exe and template_facts.exe; the files they are given
are named relative to the working directory, which Wine maps as it is.

usage: template-workbooks.py --program VARNHOLT_SQL --facts TEMPLATE_FACTS
                             [--run-with EMULATOR] [--soffice SOFFICE] [unittest options]
"""
import argparse
import csv
import json
import os
import subprocess
import sys
import tempfile
import unittest
import zipfile

import openpyxl
from openpyxl.formula.tokenizer import Token, Tokenizer
from openpyxl.formula.translate import Translator
from openpyxl.utils import get_column_letter

LAST_ROW = 10000  # the validations cover rows 2 to this one
# LibreOffice's CSV export as UTF-8 with commas and double quotes.
CSV_FILTER = "csv:Text - txt - csv (StarCalc):44,34,76,1"

options = None
work = None
facts = None
templates = {}  # page name -> the path of its template


def run(program, arguments):
    """Runs a program of the build in the scratch directory, through the
    emulator if there is one."""
    command = ([options.run_with] if options.run_with else []) + [program] + arguments
    return subprocess.run(command, cwd=work.name, capture_output=True, timeout=120)


def sql(arguments):
    return run(options.program, arguments)


def convert(files, format):
    """Converts files of the scratch directory with LibreOffice headless;
    returns the converted files' paths."""
    with tempfile.TemporaryDirectory() as profile:
        done = subprocess.run([options.soffice, "--headless", "--norestore", "--convert-to", format, "--outdir",
                               work.name] + files, cwd=work.name, env=dict(os.environ, HOME=profile),
                              capture_output=True, timeout=300)
    if done.returncode != 0:
        raise RuntimeError("LibreOffice could not convert to %s: %s" % (format, done.stderr.decode()))
    extension = format.split(":")[0]
    return [os.path.join(work.name, os.path.splitext(os.path.basename(f))[0] + "." + extension) for f in files]


def read_csv(path):
    with open(path, newline="", encoding="utf-8") as file:
        return list(csv.reader(file))


def in_tab_order(page):
    return sorted(page["inputs"], key=lambda input: input["tabOrder"])


def setUpModule():
    global work, facts
    work = tempfile.TemporaryDirectory()
    made = run(options.facts, ["facts.json"])
    if made.returncode != 0:
        raise RuntimeError("template_facts failed: " + made.stderr.decode())
    with open(os.path.join(work.name, "facts.json"), encoding="utf-8") as file:
        facts = json.load(file)
    for page in facts["pages"]:
        name = page["name"]
        made = sql(["--template", name.lower(), "-o", name + ".xlsx"])
        if made.returncode != 0 or made.stderr:
            raise RuntimeError("varnholt-sql wrote no template of %s: %s" % (name, made.stderr.decode()))
        templates[name] = os.path.join(work.name, name + ".xlsx")


def tearDownModule():
    work.cleanup()


def list_choices(book, validation):
    """A list validation's choices: those of an inline list, or the cells of
    the range it refers to."""
    formula = validation.formula1
    if formula.startswith('"'):
        return formula[1:-1].split(",")
    sheet, cells = formula.split("!")
    return [row[0].value for row in book[sheet.strip("'")][cells.replace("$", "")]]


def judge_list(book, validation, text):
    return text in list_choices(book, validation)


def judge_length(book, validation, text):
    return len(text) <= int(validation.formula1)


class RuleKind:
    def __init__(self, name, applies, type, operator, error_style, judge):
        self.name = name
        self.applies = applies
        self.type = type
        self.operator = operator
        self.error_style = error_style
        # How the spreadsheet judges a text by the validation; None for a
        # formula, which LibreOffice evaluates (LibreOfficeTest).
        self.judge = judge


# One row per kind of input. A drop-down only warns, as the window writes
# another text too; the others stop. ("stop" is the file's default, which
# openpyxl reads as None.)
RULE_KINDS = [
    RuleKind("drop-down", lambda i: i["kind"] == "DropDown", "list", None, "warning", judge_list),
    RuleKind("digits only", lambda i: i["kind"] == "Edit" and i["digitsOnly"], "custom", None, None, None),
    RuleKind("edit box", lambda i: i["kind"] == "Edit" and not i["digitsOnly"], "textLength", "lessThanOrEqual",
             None, judge_length),
]


def validations_by_column(sheet):
    found = {}
    for validation in sheet.data_validations.dataValidation:
        for cells in validation.sqref.ranges:
            found.setdefault(cells.min_col, []).append((cells, validation))
    return found


class TemplateTest(unittest.TestCase):
    def setUp(self):
        self.books = {name: openpyxl.load_workbook(path) for name, path in templates.items()}

    def test_one_sheet_named_after_the_page_the_others_hidden(self):
        for page in facts["pages"]:
            with self.subTest(page=page["name"]):
                book = self.books[page["name"]]
                self.assertEqual(book.sheetnames[0], page["name"])
                self.assertEqual(book.active.title, page["name"])
                self.assertEqual(book.worksheets[0].sheet_state, "visible")
                for other in book.worksheets[1:]:
                    self.assertEqual(other.sheet_state, "hidden", other.title)

    def test_header_in_tab_order_bold_frozen_with_the_captions(self):
        for page in facts["pages"]:
            with self.subTest(page=page["name"]):
                sheet = self.books[page["name"]][page["name"]]
                inputs = in_tab_order(page)
                self.assertEqual([cell.value for cell in sheet[1]], [input["name"] for input in inputs])
                self.assertEqual(sheet.freeze_panes, "A2")
                for column, input in enumerate(inputs, 1):
                    cell = sheet.cell(1, column)
                    self.assertTrue(cell.font.b, input["name"])
                    self.assertIsNotNone(cell.comment, input["name"])
                    self.assertEqual(cell.comment.text, input["caption"])

    def test_defaults_row(self):
        for page in facts["pages"]:
            with self.subTest(page=page["name"]):
                sheet = self.books[page["name"]][page["name"]]
                # An empty default is an empty cell.
                self.assertEqual([cell.value or "" for cell in sheet[2]],
                                 [input["default"] for input in in_tab_order(page)])
                self.assertEqual(sheet.max_row, 2)

    def test_every_column_is_text(self):
        for page in facts["pages"]:
            with self.subTest(page=page["name"]):
                sheet = self.books[page["name"]][page["name"]]
                for column in range(1, len(page["inputs"]) + 1):
                    letter = get_column_letter(column)
                    self.assertEqual(sheet.column_dimensions[letter].number_format, "@", letter)
                    for row in (1, 2):
                        self.assertEqual(sheet.cell(row, column).number_format, "@", "%s%d" % (letter, row))
                # "@" is Excel's built-in format 49, not one of the file's own.
                with zipfile.ZipFile(templates[page["name"]]) as archive:
                    self.assertNotIn(b"<numFmts", archive.read("xl/styles.xml"))

    def test_columns_fit_their_header_longest_choice_and_a_typical_text(self):
        for page in facts["pages"]:
            with self.subTest(page=page["name"]):
                sheet = self.books[page["name"]][page["name"]]
                for column, input in enumerate(in_tab_order(page), 1):
                    widest = max(len(text) for text in [input["name"], input["default"]] + input["choices"])
                    # A name takes far more than a typical one; an ID no more than its digits.
                    typical = min(input["maxLength"], facts["typicalTextLength"])
                    self.assertGreaterEqual(sheet.column_dimensions[get_column_letter(column)].width,
                                            max(widest, typical), input["name"])

    def test_each_column_holds_its_inputs_rules(self):
        for page in facts["pages"]:
            book = self.books[page["name"]]
            found = validations_by_column(book[page["name"]])
            for column, input in enumerate(in_tab_order(page), 1):
                with self.subTest(page=page["name"], input=input["name"]):
                    kinds = [kind for kind in RULE_KINDS if kind.applies(input)]
                    self.assertEqual(len(kinds), 1)
                    kind = kinds[0]
                    self.assertEqual(len(found.get(column, [])), 1, "one validation per cell")
                    cells, validation = found[column][0]
                    letter = get_column_letter(column)
                    self.assertEqual(cells.coord, "%s2:%s%d" % (letter, letter, LAST_ROW))
                    self.assertEqual(validation.type, kind.type)
                    self.assertEqual(validation.operator, kind.operator)
                    self.assertEqual(validation.errorStyle, kind.error_style)
                    # An empty cell passes, as an emptied input does.
                    self.assertTrue(validation.allowBlank)
                    self.assertTrue(validation.showErrorMessage)
                    self.assertTrue(validation.errorTitle)
                    self.assertIn(input["name"], validation.error)
                    if kind.type == "list":
                        # The window's drop-down list, in its order, and an
                        # arrow to open it (showDropDown set would hide it).
                        self.assertEqual(list_choices(book, validation), input["choices"])
                        self.assertFalse(validation.showDropDown)
                        self.assertIn("nenhuma das escolhas", validation.error)
                        self.assertIn("como foi digitado", validation.error)
                    else:
                        self.assertIn(str(input["maxLength"]), validation.error)
                    if kind.type == "textLength":
                        self.assertEqual(validation.formula1, str(input["maxLength"]))
                    if kind.type == "custom":
                        # The formula judges the cell it stands on, by the
                        # input's length; what it judges, LibreOfficeTest
                        # has LibreOffice evaluate.
                        operands = [token for token in Tokenizer("=" + validation.formula1).items
                                    if token.type == Token.OPERAND]
                        self.assertEqual({token.value for token in operands if token.subtype == Token.RANGE},
                                         {"%s2" % letter})
                        self.assertIn(str(input["maxLength"]),
                                      [token.value for token in operands if token.subtype == Token.NUMBER])
                    # The tooltip the window shows on hover.
                    if input["tooltip"]:
                        self.assertTrue(validation.showInputMessage)
                        self.assertEqual(validation.promptTitle, input["caption"])
                        self.assertEqual(validation.prompt, input["tooltip"])
                    else:
                        self.assertFalse(validation.prompt)
                    # The spreadsheet judges as the window does. (A blank
                    # cell is never judged: allowBlank above.)
                    if kind.judge:
                        for probe in input["probes"]:
                            if probe["text"]:
                                self.assertEqual(kind.judge(book, validation, probe["text"]), probe["passes"],
                                                 repr(probe["text"]))

    def test_a_typed_row_composes_the_worked_example(self):
        for example in facts["examples"]:
            with self.subTest(example=example["name"]):
                filled = fill_template(example)
                book = openpyxl.load_workbook(os.path.join(work.name, filled))
                # openpyxl keeps the validations.
                original = self.books[example["page"]][example["page"]].data_validations.dataValidation
                self.assertEqual(len(book[example["page"]].data_validations.dataValidation), len(original))
                result = sql([filled])
                self.assertEqual(result.stderr.decode(), "")
                self.assertEqual(result.returncode, 0)
                self.assertEqual(result.stdout.decode(), example["statement"] + "\n")


def fill_template(example):
    """Types the example's texts into the second row of its page's template,
    over the defaults, with openpyxl; returns the new file's name."""
    book = openpyxl.load_workbook(templates[example["page"]])
    sheet = book[example["page"]]
    columns = {cell.value: cell.column for cell in sheet[1]}
    for input, text in example["typed"].items():
        sheet.cell(2, columns[input]).value = text
    name = example["name"] + "-filled.xlsx"
    book.save(os.path.join(work.name, name))
    return name


class LibreOfficeTest(unittest.TestCase):
    def setUp(self):
        if not options.soffice:
            self.skipTest("no LibreOffice given (--soffice)")

    def test_each_template_converts_to_the_csv_templates_header_and_defaults(self):
        names = [page["name"] + ".xlsx" for page in facts["pages"]]
        for page, converted in zip(facts["pages"], convert(names, CSV_FILTER)):
            with self.subTest(page=page["name"]):
                listed = sql(["--template", page["name"].lower()])
                self.assertEqual(listed.returncode, 0)
                expected = list(csv.reader(listed.stdout.decode().splitlines()))
                rows = read_csv(converted)
                self.assertEqual(rows[0], expected[0])
                # A page whose defaults are all empty has an empty second
                # row, which LibreOffice leaves out.
                self.assertEqual(rows[1] if len(rows) > 1 else [""] * len(rows[0]), expected[1])
                self.assertLessEqual(len(rows), 2)

    def test_digits_formulas_judge_as_the_window(self):
        # Every formula's first cell moved onto a probe text, evaluated by
        # LibreOffice: one row per text, with the window's verdict beside it.
        book = openpyxl.Workbook()
        sheet = book.active
        cases = []
        for page in facts["pages"]:
            template = openpyxl.load_workbook(templates[page["name"]])
            found = validations_by_column(template[page["name"]])
            for column, input in enumerate(in_tab_order(page), 1):
                cells, validation = found[column][0]
                if validation.type != "custom":
                    continue
                formula = "=" + validation.formula1
                for probe in input["probes"]:
                    row = len(cases) + 1
                    if probe["text"]:
                        sheet.cell(row, 1).value = probe["text"]
                    origin = "%s%d" % (get_column_letter(cells.min_col), cells.min_row)
                    sheet.cell(row, 2).value = Translator(formula, origin=origin).translate_formula("A%d" % row)
                    cases.append((page["name"], input["name"], probe))
        self.assertTrue(cases)
        book.save(os.path.join(work.name, "formulas.xlsx"))
        results = read_csv(convert(["formulas.xlsx"], CSV_FILTER)[0])
        self.assertEqual(len(results), len(cases))
        for (page, input, probe), result in zip(cases, results):
            with self.subTest(page=page, input=input, text=probe["text"]):
                self.assertEqual(result[0], probe["text"])
                self.assertEqual(result[1], "TRUE" if probe["passes"] else "FALSE")

    def test_a_typed_row_saved_as_ods_composes_the_worked_example(self):
        filled = [fill_template(example) for example in facts["examples"]]
        for example, converted in zip(facts["examples"], convert(filled, "ods")):
            with self.subTest(example=example["name"]):
                result = sql([os.path.basename(converted)])
                self.assertEqual(result.stderr.decode(), "")
                self.assertEqual(result.returncode, 0)
                self.assertEqual(result.stdout.decode(), example["statement"] + "\n")


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--facts", required=True)
    parser.add_argument("--run-with")
    parser.add_argument("--soffice")
    options, rest = parser.parse_known_args()
    # The programs run in the scratch directory.
    for name in ("program", "facts", "run_with"):
        if getattr(options, name):
            setattr(options, name, os.path.abspath(getattr(options, name)))
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)
