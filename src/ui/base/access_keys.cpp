#include "ui/base/access_keys.h"

#include <map>
#include <set>

namespace kovanta {
namespace {

bool isTypable(QChar character)
{
    return character.unicode() < 128 && character.isLetterOrNumber();
}

/// The places of the text's letters in the order in which they are offered: those that begin a word first.
std::vector<qsizetype> placesOffered(const QString& text)
{
    std::vector<qsizetype> starts;
    std::vector<qsizetype> others;
    for (qsizetype place = 0; place < text.size(); ++place) {
        if (!isTypable(text[place]))
            continue;
        const bool beginsWord = place == 0 || !text[place - 1].isLetterOrNumber();
        (beginsWord ? starts : others).push_back(place);
    }
    starts.insert(starts.end(), others.begin(), others.end());
    return starts;
}

/// The text's letters in upper case, each once, in the order in which they are offered.
QString lettersOffered(const QString& text)
{
    QString letters;
    for (const qsizetype place : placesOffered(text))
        if (const QChar letter = text[place].toUpper(); !letters.contains(letter))
            letters += letter;
    return letters;
}

/// Gives as many captions as can be a letter of their own, by augmenting paths over their offered letters.
class Matching
{
public:
    Matching(std::vector<QString> offered, const QString& taken) : m_offered(std::move(offered)), m_taken(taken)
    {
        m_given.resize(m_offered.size());
    }

    void give(size_t index)
    {
        std::set<QChar> seen;
        tryToGive(index, seen);
    }
    QChar given(size_t index) const { return m_given[index]; }

private:
    bool tryToGive(size_t index, std::set<QChar>& seen)
    {
        // A free letter first, so that a button keeps the best letter it can have; only then one moves over.
        for (const QChar letter : m_offered[index])
            if (!m_taken.contains(letter) && !m_owners.contains(letter)) {
                m_owners[letter] = index;
                m_given[index] = letter;
                return true;
            }
        for (const QChar letter : m_offered[index]) {
            if (m_taken.contains(letter) || !seen.insert(letter).second)
                continue;
            const auto owner = m_owners.find(letter);
            if (owner == m_owners.end() || tryToGive(owner->second, seen)) {
                m_owners[letter] = index;
                m_given[index] = letter;
                return true;
            }
        }
        return false;
    }

    std::vector<QString> m_offered;
    const QString& m_taken;
    std::map<QChar, size_t> m_owners;
    std::vector<QChar> m_given;
};

QString markedAt(const QString& caption, QChar letter)
{
    QString marked = caption;
    marked.replace(QChar(u'&'), QStringLiteral("&&"));
    for (const qsizetype place : placesOffered(caption))
        if (caption[place].toUpper() == letter) {
            // Each doubled ampersand before the letter moves it on by one.
            marked.insert(place + caption.left(place).count(u'&'), u'&');
            break;
        }
    return marked;
}

} // namespace

QChar accessKeyOf(const QString& caption)
{
    for (qsizetype place = 0; place + 1 < caption.size(); ++place) {
        if (caption[place] != u'&')
            continue;
        if (caption[place + 1].isLetterOrNumber())
            return caption[place + 1].toUpper();
        if (caption[place + 1] == u'&')
            ++place;
    }
    return {};
}

std::vector<AccessKey> accessKeys(const QStringList& captions, const QStringList& hints, QStringView taken)
{
    QString used = taken.toString().toUpper();
    std::vector<QString> offered;
    for (const QString& caption : captions) {
        const QChar own = accessKeyOf(caption);
        used += own.isNull() ? QString() : QString(own);
        offered.push_back(own.isNull() ? lettersOffered(caption) : QString());
    }

    Matching matching(offered, used);
    for (size_t index = 0; index < offered.size(); ++index)
        matching.give(index);

    std::vector<AccessKey> keys;
    for (size_t index = 0; index < offered.size(); ++index) {
        const QString& caption = captions[index];
        if (const QChar own = accessKeyOf(caption); !own.isNull())
            keys.push_back({caption, own});
        else if (const QChar letter = matching.given(index); !letter.isNull())
            keys.push_back({markedAt(caption, letter), letter});
        else
            keys.push_back({markedAt(caption, {}), {}});
        used += keys.back().key.isNull() ? QString() : QString(keys.back().key);
    }

    constexpr QStringView anyLetter = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (size_t index = 0; index < keys.size(); ++index) {
        if (!keys[index].key.isNull())
            continue;
        for (const QChar letter : lettersOffered(hints.value(index)) + anyLetter.toString())
            if (!used.contains(letter)) {
                keys[index].key = letter;
                used += letter;
                break;
            }
    }
    return keys;
}

} // namespace kovanta
