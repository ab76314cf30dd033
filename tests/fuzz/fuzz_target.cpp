/*
 * Gathers the targets and feeds one of them through a workstation that is kept from input to
 * input. An input is cut at the separators into the target's files, and then the reader runs on
 * them. Every listed file is rewritten each time, so none keeps the contents of an earlier input.
 */
#include "fuzz/fuzz_target.h"

#include "platform/files/files.h"

namespace kovanta {
namespace {

constexpr QByteArrayView separator = "<<next file>>";

} // namespace

std::vector<FuzzTarget> fuzzTargets()
{
    std::vector<FuzzTarget> targets = tableTargets();
    std::ranges::copy(textTargets(), std::back_inserter(targets));
    std::ranges::copy(bankTargets(), std::back_inserter(targets));
    return targets;
}

FuzzBench::FuzzBench(FuzzTarget target) : m_target(std::move(target))
{
    for (const QString& file : m_target.files)
        makeFolder(QFileInfo(m_station.context.paths.resolve(file)).path());
}

QByteArray FuzzBench::soundInput()
{
    m_target.write(m_station);
    QByteArrayList contents;
    for (const QString& file : m_target.files)
        contents << readFile(m_station.context.paths.resolve(file));
    return contents.join(separator);
}

bool FuzzBench::accepts(const QByteArray& input)
{
    qsizetype start = 0;
    for (const QString& file : m_target.files) {
        // With no separator left, this file takes the rest and the later ones become empty.
        const qsizetype end = input.indexOf(separator, start);
        writeFile(m_station.context.paths.resolve(file), input.mid(start, end < 0 ? -1 : end - start));
        start = end < 0 ? input.size() : end + separator.size();
    }

    bool accepted = true;
    m_station.prompts = {};
    // Set anew for each input, so that answers left over from the last one do not count.
    m_station.prompts.answers.assign(2, Answer::Yes);
    m_station.prompts.whileAsking = [&](const Message& message) {
        accepted &= message.icon != Message::Icon::Warning && message.icon != Message::Icon::Stop;
    };
    try {
        m_target.read(m_station);
    } catch (const Error& error) {
        // An Internal error blames the program, so it goes on to the caller as a finding.
        if (error.code() == ErrorCode::Internal)
            throw;
        return false;
    }
    return accepted;
}

} // namespace kovanta
