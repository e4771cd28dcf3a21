// Replays a fuzz target's seed corpus as a plain test: every file of the
// corpus folder goes through the target once. A broken property aborts.

#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse);

int main()
{
    const QDir korpus(QStringLiteral(PLMK_KORPUS));
    const QStringList dateien = korpus.entryList(QDir::Files, QDir::Name);
    if (dateien.isEmpty()) {
        std::fprintf(stderr, "no corpus in %s\n", PLMK_KORPUS);
        return 1;
    }
    for (const QString& name : dateien) {
        QFile f(korpus.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(f.fileName()));
            return 1;
        }
        const QByteArray b = f.readAll();
        std::fprintf(stderr, "%s\n", qPrintable(name));
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(b.constData()), std::size_t(b.size()));
    }
    std::printf("%lld inputs replayed\n", static_cast<long long>(dateien.size()));
    return 0;
}
