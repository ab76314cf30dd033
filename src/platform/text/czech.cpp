#include "platform/text/czech.h"

#include "platform/text/ranks.h"

#include <QHash>
#include <QThreadPool>

#include <array>
#include <cstring>
#include <functional>
#include <latch>
#include <numeric>

#include <unicode/ucol.h>

namespace kovanta {
namespace {

/// Czech order through the system's collation library, set as Qt's collator sets it: texts normalised, letter case
/// and punctuation counting, digits one by one. Its keys are plain bytes, which sort quickly. Each thread has its own.
class Collation
{
public:
    Collation()
    {
        UErrorCode status = U_ZERO_ERROR;
        m_collator = ucol_open("cs", &status);
        ucol_setAttribute(m_collator, UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
        ucol_setAttribute(m_collator, UCOL_STRENGTH, UCOL_DEFAULT_STRENGTH, &status);
        ucol_setAttribute(m_collator, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
        ucol_setAttribute(m_collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
        if (U_FAILURE(status))
            qFatal("Czech collation is not available: %s", u_errorName(status));
    }
    ~Collation() { ucol_close(m_collator); }
    Collation(const Collation&) = delete;
    Collation& operator=(const Collation&) = delete;

    int compare(QStringView left, QStringView right) const
    {
        return ucol_strcoll(m_collator, utf16(left), static_cast<int32_t>(left.size()), utf16(right),
                            static_cast<int32_t>(right.size()));
    }

    /// Appends the key of the text, whose bytes compare as the texts do; a key ends with its only 0.
    void appendKey(QByteArrayView utf8, std::string& keys)
    {
        m_text = QString::fromUtf8(utf8);
        const size_t at = keys.size();
        for (int32_t room = static_cast<int32_t>(std::max<qsizetype>(32, 3 * m_text.size()));;) {
            keys.resize(at + room);
            const int32_t length = ucol_getSortKey(m_collator, utf16(m_text), static_cast<int32_t>(m_text.size()),
                                                   reinterpret_cast<uint8_t*>(keys.data() + at), room);
            if (length <= room) {
                keys.resize(at + std::max(length, 1)); // a failure sorts first
                return;
            }
            room = length;
        }
    }

private:
    static const UChar* utf16(QStringView text) { return reinterpret_cast<const UChar*>(text.utf16()); }

    UCollator* m_collator = nullptr;
    QString m_text;
};

Collation& collation()
{
    thread_local Collation czech;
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

/// A text's key, compared by its first eight bytes first: most comparisons end there.
struct Key
{
    quint64 start;
    const char* rest; ///< after the first eight bytes, or null when the key is no longer
    int number;

    bool operator<(const Key& other) const
    {
        if (start != other.start)
            return start < other.start;
        const int comparison = rest && other.rest ? std::strcmp(rest, other.rest) : 0;
        return comparison != 0 ? comparison < 0 : number < other.number;
    }
};

/// The keys of every `parts`-th text from `part` on, one after another, and those texts in their order.
struct SortedPart
{
    std::string bytes;
    std::vector<Key> keys;
};

SortedPart sortedPart(const std::vector<QByteArrayView>& texts, int part, int parts)
{
    SortedPart sorted;
    sorted.bytes.reserve(texts.size() / parts * 48);
    std::vector<size_t> ends;
    for (size_t index = part; index < texts.size(); index += parts) {
        collation().appendKey(texts[index], sorted.bytes);
        ends.push_back(sorted.bytes.size());
    }
    // Only now, when the bytes no longer move.
    const char* key = sorted.bytes.data();
    sorted.keys.reserve(ends.size());
    for (size_t number = part, end = 0; number < texts.size(); number += parts, ++end) {
        const size_t length = sorted.bytes.data() + ends[end] - key - 1;
        quint64 start = 0;
        for (size_t at = 0; at < 8; ++at)
            start = start << 8 | (at < length ? static_cast<unsigned char>(key[at]) : 0);
        sorted.keys.push_back({start, length >= 8 ? key + 8 : nullptr, static_cast<int>(number)});
        key += length + 1;
    }
    std::sort(sorted.keys.begin(), sorted.keys.end());
    return sorted;
}

/// How many parts of about `perPart` of the `count` items the processors share.
int partsOf(qsizetype count, qsizetype perPart)
{
    return static_cast<int>(std::clamp<qsizetype>(count / perPart, 1, QThreadPool::globalInstance()->maxThreadCount()));
}

/// Runs `work(part)` for each of the parts, on as many processors as are free.
void shared(int parts, const std::function<void(int part)>& work)
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    std::latch done(parts - 1);
    for (int part = 1; part < parts; ++part) {
        const auto job = [&, part] {
            work(part);
            done.count_down();
        };
        // A busy pool does not keep this one waiting.
        if (!pool.tryStart(job))
            job();
    }
    work(0);
    done.wait();
}

/// The texts' numbers in Czech order; equal texts in the order of their numbers.
std::vector<int> czechOrder(const std::vector<QByteArrayView>& texts)
{
    // The keys take most of the time, so the processors share them and sort their own.
    const int parts = partsOf(std::ssize(texts), 1000);
    std::vector<SortedPart> sorted(parts);
    shared(parts, [&](int part) { sorted[part] = sortedPart(texts, part, parts); });

    // The parts are merged in pairs until one is left.
    std::vector<std::vector<Key>> runs;
    for (SortedPart& part : sorted)
        runs.push_back(std::move(part.keys));
    while (runs.size() > 1) {
        std::vector<std::vector<Key>> merged;
        for (size_t run = 0; run + 1 < runs.size(); run += 2) {
            std::vector<Key> both(runs[run].size() + runs[run + 1].size());
            std::merge(runs[run].begin(), runs[run].end(), runs[run + 1].begin(), runs[run + 1].end(), both.begin());
            merged.push_back(std::move(both));
        }
        if (runs.size() % 2 == 1)
            merged.push_back(std::move(runs.back()));
        runs = std::move(merged);
    }
    std::vector<int> inOrder;
    inOrder.reserve(texts.size());
    for (const Key& key : runs.front())
        inOrder.push_back(key.number);
    return inOrder;
}

} // namespace

int czechCompare(const QString& left, const QString& right)
{
    return collation().compare(left, right);
}

std::vector<qint64> czechRanks(const std::vector<QByteArrayView>& texts)
{
    return ranksOf(texts, [](const std::vector<QByteArrayView>& distinct) { return czechOrder(distinct); });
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
    // In one pass where the letters allow it, as they mostly do.
    QString form(text.size(), Qt::Uninitialized);
    QChar* into = form.data();
    for (const QChar character : text) {
        const char16_t plain = character.unicode() < plainLetters.size() ? plainLetters[character.unicode()] : 0x80;
        if (plain >= 0x80)
            return bezdiakritiky(text).toUpper();
        *into++ = QChar(plain >= u'a' && plain <= u'z' ? char16_t(plain - (u'a' - u'A')) : plain);
    }
    return form;
}

std::vector<QString> searchForms(qsizetype count, const std::function<QString(qsizetype)>& text)
{
    std::vector<QString> forms(count);
    const int parts = partsOf(count, 2000);
    shared(parts, [&](int part) {
        for (qsizetype index = part; index < count; index += parts)
            forms[index] = searchForm(text(index));
    });
    return forms;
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
