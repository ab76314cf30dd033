#include "platform/text/czech.h"

#include <QCollator>
#include <QHash>

#include <array>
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

} // namespace

int czechCompare(const QString& left, const QString& right)
{
    return collator().compare(left, right);
}

std::vector<qint64> czechRanks(const std::vector<QByteArrayView>& texts)
{
    QHash<QByteArrayView, int> numberOfText;
    numberOfText.reserve(std::ssize(texts));
    std::vector<QCollatorSortKey> keys;
    std::vector<qint64> ranks;
    ranks.reserve(texts.size());
    for (const QByteArrayView text : texts) {
        auto known = numberOfText.constFind(text);
        if (known == numberOfText.constEnd()) {
            known = numberOfText.insert(text, static_cast<int>(keys.size()));
            keys.push_back(collator().sortKey(QString::fromUtf8(text)));
        }
        ranks.push_back(*known);
    }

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
