#!/usr/bin/env python3
"""The layering check on small source trees: what it must let through, and each kind of include
across the layering it must stop, named by file, line and include: between modules, between
the floors inside a module, out of a folder nested in another module, and back into a file's
own header.

Usage: check_layering_test.py <scripts/check_layering>
"""

import importlib.machinery
import importlib.util
import os
import subprocess
import sys
import tempfile

# Headers every tree holds, so that includes written from src/ find a file.
TARGETS = [
    "common/conversions.h",
    "platform/ui.h",
    "forms/form.h",
    "velmar/model/gradebook.h",
    "velmar/calc/calculator/calculator.h",
    "velmar/calc/marks/mark_cache.h",
    "velmar/calc/sorting/tree_sort.h",
    "forms/form_control.h",
    "velmar/reports/print_frame.h",
    "velmar/exchange/csv/csv_import.h",
    "velmar/window/form1/form1.h",
    "qt/form_host.h",
]

# Files whose includes keep to the layering.
ALLOWED = {
    "velmar/main.cpp": '#include <QApplication>\n#include "velmar/window/form1/form1.h"\n'
                       '#include "qt/form_host.h"\n',
    "qt/qt_ui.cpp": '#include <QMessageBox>\n#include "platform/ui.h"\n',
    "qt/control_widgets.h": '#include "forms/form_control.h"\n',
    "qt/smtp/qt_smtp_socket.cpp": '#include <QSslSocket>\n#include "platform/ui.h"\n',
    # An arrow the script's allowances name, until its file moves.
    "velmar/calc/operations/rank.cpp": '#include "velmar/calc/marks/mark_cache.h"\n'
                                       '#include "velmar/calc/sorting/tree_sort.h"\n',
    "velmar/window/login/form8.cpp": '#include "velmar/window/login/form8.h"\n'
                                     '#include "velmar/calc/calculator/calculator.h"\n',
    "velmar/window/login/form8.h": "#pragma once\n",
    "velmar/exchange/smtp.cpp": '#include "velmar/exchange/csv/csv_import.h"\n',
    # A file's own parts may include it back; others may not.
    "velmar/model/students.h": "#pragma once\n",
    "velmar/model/roster.h": '#include "velmar/model/students.h"\n',
    "velmar/model/roster_impl.h": '#include "velmar/model/roster.h"\n',
    "velmar/model/roster_view.h": '#include "velmar/model/roster_impl.h"\n',
    "velmar/model/roster.cpp": '#include "velmar/model/roster.h"\n'
                               '#include "velmar/model/roster_impl.h"\n',
    "velmar/exchange/grade_page.cpp": '#include "velmar/reports/print_frame.h"\n',
    "velmar/window/form1/form1_menus.cpp": '#include "velmar/exchange/csv/csv_import.h"\n'
                                           '#include "forms/form.h"\n#include <queue>\n',
    "forms/form.cpp": '#include "forms/form.h"\n#include "platform/ui.h"\n',
    "velmar/calc/sum.cpp": '#  include "velmar/model/gradebook.h"\n// #include <QString>\n',
}

# One bad include each: the file, its text, and the line the check must print.
PLANTED = [
    ("velmar/model/gradebook.cpp", '#include <string>\n#include "velmar/window/form1/form1.h"\n',
     'src/velmar/model/gradebook.cpp:2: #include "velmar/window/form1/form1.h": '
     "velmar/model may not include velmar/window"),
    ("velmar/calc/mean.h", '#include "velmar/reports/print_frame.h"\n',
     'src/velmar/calc/mean.h:1: #include "velmar/reports/print_frame.h": '
     "velmar/calc may not include velmar/reports"),
    ("velmar/reports/list.cpp", '#include "velmar/exchange/csv/csv_import.h"\n',
     'src/velmar/reports/list.cpp:1: #include "velmar/exchange/csv/csv_import.h": '
     "velmar/reports may not include velmar/exchange"),
    ("velmar/exchange/mail.cpp", "#include <QString>\n",
     "src/velmar/exchange/mail.cpp:1: #include <QString>: "
     "a Qt header outside src/qt and src/velmar/main.cpp"),
    ("velmar/window/form1/grid.cpp", "#include <QtWidgets/QWidget>\n",
     "src/velmar/window/form1/grid.cpp:1: #include <QtWidgets/QWidget>: "
     "a Qt header outside src/qt and src/velmar/main.cpp"),
    ("forms/menu.h", '#include "velmar/model/gradebook.h"\n',
     'src/forms/menu.h:1: #include "velmar/model/gradebook.h": '
     "forms may not include velmar/model"),
    ("qt/host.cpp", '#include "velmar/window/form1/form1.h"\n',
     'src/qt/host.cpp:1: #include "velmar/window/form1/form1.h": '
     "qt may not include velmar/window"),
    ("common/text.h", '#include <velmar/model/gradebook.h>\n',
     "src/common/text.h:1: #include <velmar/model/gradebook.h>: "
     "common may not include velmar/model"),
    ("platform/fake/fake_login.h", '#include "velmar/model/gradebook.h"\n',
     'src/platform/fake/fake_login.h:1: #include "velmar/model/gradebook.h": '
     "platform/fake may not include velmar/model"),
    ("velmar/window/form2.cpp", '#include "../model/gradebook.h"\n',
     'src/velmar/window/form2.cpp:1: #include "../model/gradebook.h": '
     "not written from src/ (includes name a file under src/)"),
    ("velmar/calc/sorting/radix.h", '#include "velmar/calc/calculator/calculator.h"\n',
     'src/velmar/calc/sorting/radix.h:1: #include "velmar/calc/calculator/calculator.h": '
     "velmar/calc/sorting may not include velmar/calc/calculator (a floor above it)"),
    ("velmar/calc/statistics/statistics.cpp",
     '#include "velmar/calc/marks/mark_cache.h"\n#include "velmar/calc/sorting/tree_sort.h"\n'
     '#include "velmar/calc/calculator/calculator.h"\n',
     'src/velmar/calc/statistics/statistics.cpp:3: #include "velmar/calc/calculator/calculator.h": '
     "velmar/calc/statistics may not include velmar/calc/calculator (a floor above it)"),
    ("velmar/window/mail/form4.cpp", '#include "velmar/window/login/form8.h"\n'
     '#include "velmar/window/form1/form1.h"\n',
     'src/velmar/window/mail/form4.cpp:2: #include "velmar/window/form1/form1.h": '
     "velmar/window/mail may not include velmar/window/form1 (a floor above it)"),
    ("velmar/exchange/mail/mail_merge.cpp", '#include "velmar/exchange/csv/csv_import.h"\n',
     'src/velmar/exchange/mail/mail_merge.cpp:1: #include "velmar/exchange/csv/csv_import.h": '
     "velmar/exchange/mail may not include velmar/exchange/csv (a floor above it)"),
    ("velmar/exchange/fax/fax.cpp", '#include "common/conversions.h"\n',
     "src/velmar/exchange/fax/fax.cpp: velmar/exchange/fax lies on no floor of "
     "velmar/exchange; add it to FLOORS in scripts/check_layering"),
    ("platform/qt/page_widget.h", '#include "platform/ui.h"\n#include <QWidget>\n',
     "src/platform/qt/page_widget.h:2: #include <QWidget>: "
     "a Qt header outside src/qt and src/velmar/main.cpp"),
    ("qt/smtp/smtp_form.h", '#include "forms/form.h"\n',
     'src/qt/smtp/smtp_form.h:1: #include "forms/form.h": qt/smtp may not include forms'),
    ("velmar/model/students.cpp", '#include "velmar/model/students.h"\n'
     '#include "velmar/model/roster_view.h"\n',
     'src/velmar/model/students.cpp:2: #include "velmar/model/roster_view.h": '
     "velmar/model/roster_view.h includes velmar/model/students.h back"),
    ("velmar/printing/page.cpp", '#include "common/conversions.h"\n',
     "src/velmar/printing/page.cpp: lies in no module of this check; add its folder and what "
     "it may include to scripts/check_layering"),
]


def make_tree(top, files):
    for path, text in files.items():
        full = os.path.join(top, "src", path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="latin-1") as out:
            out.write(text)


def run(checker, top):
    done = subprocess.run([sys.executable, checker, os.path.join(top, "src")],
                          capture_output=True, text=True, check=False)
    return done.returncode, done.stdout.splitlines()


def nested_module_crossings(checker_path, files):
    """The crossings the check finds with a table that lets platform/fake include forms: the
    repository's own table lets no nested module reach past the folder around it, so only such
    a table shows that the folder's own rule still holds."""
    loader = importlib.machinery.SourceFileLoader("check_layering", checker_path)
    checker = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(checker)
    checker.BELOW = {**checker.BELOW, "platform/fake": ["common", "platform", "forms"]}
    with tempfile.TemporaryDirectory() as top:
        make_tree(top, {**files, "platform/fake/fake_form.h": '#include "forms/form.h"\n'})
        problems, _ = checker.check(os.path.join(top, "src"))
    return [text for _, _, text in problems]


def main():
    checker = sys.argv[1]
    failures = []
    files = {path: "#pragma once\n" for path in TARGETS}
    files.update(ALLOWED)

    with tempfile.TemporaryDirectory() as top:
        make_tree(top, files)
        status, lines = run(checker, top)
        if status != 0 or lines:
            failures.append(f"a tree that keeps to the layering: status {status}, said {lines}")

    for path, text, expected in PLANTED:
        with tempfile.TemporaryDirectory() as top:
            make_tree(top, {**files, path: text})
            status, lines = run(checker, top)
            if status != 1 or lines != [expected]:
                failures.append(f"{path}: status {status} (want 1), said {lines}, "
                                f"want [{expected!r}]")

    with tempfile.TemporaryDirectory() as top:
        make_tree(top, {**files, **{path: text for path, text, _ in PLANTED}})
        status, lines = run(checker, top)
        if status != 1 or len(lines) != len(PLANTED):
            failures.append(f"all planted at once: status {status}, {len(lines)} lines "
                            f"(want {len(PLANTED)}): {lines}")

    nested = nested_module_crossings(checker, files)
    expected = ['src/platform/fake/fake_form.h:1: #include "forms/form.h": '
                "platform/fake lies inside platform, which may not include forms"]
    if nested != expected:
        failures.append(f"a nested module past its folder: said {nested}, want {expected}")

    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
