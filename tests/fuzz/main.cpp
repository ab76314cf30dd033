// The entry points of libFuzzer; scripts/fuzz runs it. Without KOVANTA_FUZZ_TARGET it prints the targets' names.
#include "fuzz/fuzz_target.h"
#include "platform/files/files.h"

#include <QApplication>

using namespace kovanta;

namespace {

/// libFuzzer hands its callback nothing but the input.
FuzzBench& bench()
{
    static FuzzBench chosen([] {
        const QString name = qEnvironmentVariable("KOVANTA_FUZZ_TARGET");
        for (const FuzzTarget& target : fuzzTargets()) {
            if (target.name == name)
                return target;
            if (name.isEmpty())
                puts(qPrintable(target.name));
        }
        exit(name.isEmpty() ? 0 : 2);
    }());
    return chosen;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static const auto* application = new QApplication(*argc, *argv);
    Q_UNUSED(application);
    const QByteArray sound = bench().soundInput();
    writeFile(qEnvironmentVariable("KOVANTA_FUZZ_CORPUS") + "/sound", sound);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, size_t size)
{
    bench().accepts(QByteArray(bytes, static_cast<qsizetype>(size)));
    return 0;
}
