// Writes the composer fuzzer's starting corpus into the directory given as
// the only argument: every hostile text in every input of every page, the
// pages' defaults, and each input filled to its typing limit.

#include "FuzzInput.h"
#include "HostileTexts.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

bool write(const QDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(u"."_qs))
        return 1;

    const auto pages = composer::recordPages();
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const composer::RecordPage &page = *pages[p];
        const QString pageName = composer::toQString(page.name);

        std::vector<QString> defaults, atLimit;
        for (const composer::InputDecl &input : page.inputs) {
            defaults.push_back(composer::toQString(input.defaultText));
            atLimit.push_back(QString(input.maxLength, u'9'));
        }
        bool written = write(dir, pageName + u"-defaults"_qs, encodeFuzzCase(p, defaults))
            && write(dir, pageName + u"-at-limit"_qs, encodeFuzzCase(p, atLimit));
        for (const HostileText &hostile : kHostileTexts) {
            const QString text = composer::toQString(hostile.text);
            written = written
                && write(dir, pageName + u'-' + QLatin1StringView(hostile.name),
                    encodeFuzzCase(p, std::vector<QString>(page.inputs.size(), text)));
        }
        if (!written) {
            std::fprintf(stderr, "cannot write the corpus into %s\n", argv[1]);
            return 1;
        }
    }
    return 0;
}
