// A day at the tool, compressed: "Add" pressed ADDS times (default 20,000)
// on the real window, in bursts of ten on one page after another, with
// "Limpar Linhas" after every 250 "Add"s on a page. Prints the resident
// memory after the first 1,000 "Add"s and at the end, so that
// scripts/day-session.sh can tell whether a long session costs more than a
// short one; it also runs a shorter session under valgrind for leaks.
//
// usage: day_session [ADDS]

#include "DrivenWindow.h"
#include "OffscreenApplication.h"
#include "RecordPage.h"

#include <QFile>
#include <QLineEdit>
#include <QMessageBox>

#include <cstdio>
#include <memory>

namespace {

constexpr int kBurst = 10;
constexpr int kClearEvery = 250;
constexpr int kEarlyMark = 1000;
constexpr int kReportEvery = 5000;

// The process's resident memory in KiB, from /proc.
long residentKiB()
{
    QFile status(u"/proc/self/status"_qs);
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    // Files in /proc report no size, so read them whole rather than to atEnd().
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    }
    return -1;
}

void click(DrivenWindow &window, composer::Text button)
{
    window.click(composer::toQString(button));
    QCoreApplication::processEvents();
}

// Types an ID and a name into the page's first two inputs, as the
// administrator does once before pressing "Add" again and again.
void fillIn(DrivenWindow &window, const composer::RecordPage &page)
{
    for (std::size_t i = 0; i < 2 && i < page.inputs.size(); ++i) {
        const QString input = composer::toQString(page.inputs[i].name);
        if (qobject_cast<QLineEdit *>(window.control(input)))
            window.typeInto(input, i == 0 ? u"9001"_qs : u"Dragon's Armadura"_qs);
    }
}

} // namespace

int main(int argc, char **argv)
{
    OffscreenApplication app(argc, argv);
    const int adds = argc > 1 ? QByteArray(argv[1]).toInt() : 20000;

    auto window = std::make_unique<DrivenWindow>();
    if (!window->ready())
        return 1;
    QCoreApplication::processEvents();

    const auto pages = composer::recordPages();
    std::vector<int> addsOnPage(pages.size());
    for (const composer::RecordPage *page : pages) {
        window->showPage(composer::toQString(page->name));
        fillIn(*window, *page);
    }

    long early = -1;
    int done = 0;
    int messages = 0;
    while (done < adds) {
        const std::size_t p = std::size_t(done / kBurst) % pages.size();
        const composer::RecordPage &page = *pages[p];
        window->showPage(composer::toQString(page.name));
        for (int i = 0; i < kBurst && done < adds; ++i, ++done) {
            // A Weapon line with the typed name is 271 characters and its line
            // break, so its pane is full after 240 of them: the other ten of
            // each 250 meet the error box, which the administrator closes at
            // once.
            QMetaObject::invokeMethod(
                &app,
                [&messages] {
                    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                        ++messages;
                        box->accept();
                    }
                },
                Qt::QueuedConnection);
            click(*window, page.add.name);
            if (++addsOnPage[p] % kClearEvery == 0)
                click(*window, page.clear.name);
            if (done + 1 == kEarlyMark)
                early = residentKiB();
            if ((done + 1) % kReportEvery == 0)
                std::printf("rss_kib_after %d %ld\n", done + 1, residentKiB());
        }
    }
    const long end = residentKiB();
    std::printf(
        "adds %d\nerror boxes %d\nrss_kib_after_%d %ld\nrss_kib_at_end %ld\n", adds, messages, kEarlyMark, early, end);

    window.reset();
    return 0;
}
