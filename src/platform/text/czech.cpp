#include "platform/text/czech.h"

#include <QCollator>
#include <QHash>
#include <QThreadPool>

#include <array>
#include <latch>
#include <numeric>

namespace kovanta {
namespace {

const QCollator& collator()
{
    thread_local const QCollator czech(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    return czech;
}

/// Indexed by character code; every Czech letter lies in the Latin blocks below U+0180.
constexpr auto plainLetters = [] {
    constexpr std::u16string_view accented = u"ÁáČčĎďÉéĚěÍíŇňÓóŘřŠšŤťŮůÚúÝýŽž";
    constexpr std::u16string_view plain = u"AaCcDdEeEeIiNnOoRrSsTtUuUuYyZz";
    std::array<char16_t, 0x180> letters{};
    std::iota(letters.begin(), letters.end(), char16_t(0));
    for (size_t index = 0; index < accented.size(); ++index)
        letters[accented[index]] = plain[index];
    return letters;
}();

/// The keys take most of a sort's time, so the processors share them; each thread has its own collator.
std::vector<QCollatorSortKey> sortKeys(const std::vector<QByteArrayView>& texts)
{
    constexpr qsizetype textsWorthAThread = 2000;
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int parts =
        static_cast<int>(std::clamp<qsizetype>(std::ssize(texts) / textsWorthAThread, 1, pool.maxThreadCount()));
    std::vector<std::vector<QCollatorSortKey>> keysOfPart(parts);
    const auto makePart = [&](int part) {
        keysOfPart[part].reserve(texts.size() / parts + 1);
        for (size_t index = part; index < texts.size(); index += parts)
            keysOfPart[part].push_back(collator().sortKey(QString::fromUtf8(texts[index])));
    };
    std::latch done(parts - 1);
    for (int part = 1; part < parts; ++part) {
        const auto job = [&, part] {
            makePart(part);
            done.count_down();
        };
        // A busy pool does not keep this one waiting.
        if (!pool.tryStart(job))
            job();
    }
    makePart(0);
    done.wait();

    std::vector<QCollatorSortKey> keys;
    keys.reserve(texts.size());
    for (size_t index = 0; index < texts.size(); ++index)
        keys.push_back(std::move(keysOfPart[index % parts][index / parts]));
    return keys;
}

} // namespace

int czechCompare(const QString& left, const QString& right)
{
    return collator().compare(left, right);
}

std::vector<qint64> czechRanks(const std::vector<QByteArrayView>& texts)
{
    QHash<QByteArrayView, int> numberOfText;
    numberOfText.reserve(std::ssize(texts));
    std::vector<QByteArrayView> distinct;
    std::vector<qint64> ranks;
    ranks.reserve(texts.size());
    for (const QByteArrayView text : texts) {
        auto known = numberOfText.constFind(text);
        if (known == numberOfText.constEnd()) {
            known = numberOfText.insert(text, static_cast<int>(distinct.size()));
            distinct.push_back(text);
        }
        ranks.push_back(*known);
    }
    const std::vector<QCollatorSortKey> keys = sortKeys(distinct);

    std::vector<int> inOrder(keys.size());
    std::iota(inOrder.begin(), inOrder.end(), 0);
    std::ranges::stable_sort(inOrder, [&](int left, int right) { return keys[left] < keys[right]; });
    std::vector<int> rankOfNumber(keys.size());
    for (int rank = 0; rank < std::ssize(inOrder); ++rank)
        rankOfNumber[inOrder[rank]] = rank;
    for (qint64& rank : ranks)
        rank = rankOfNumber[rank];
    return ranks;
}

QString bezdiakritiky(QString text)
{
    for (QChar& character : text)
        if (character.unicode() < plainLetters.size())
            character = plainLetters[character.unicode()];
    return text;
}

QString searchForm(const QString& text)
{
    return bezdiakritiky(text).toUpper();
}

bool sameText(const QString& left, const QString& right)
{
    return QStringView(left).trimmed().compare(QStringView(right).trimmed(), Qt::CaseInsensitive) == 0;
}

QString trimmedRight(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

QString cutTo(QString text, int width)
{
    if (width < 0 || text.size() <= width)
        return text;
    qsizetype end = 0;
    for (int count = 0; count < width && end < text.size(); ++count)
        end += text.at(end).isHighSurrogate() ? 2 : 1;
    return text.left(end);
}

} // namespace kovanta
