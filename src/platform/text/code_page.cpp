/*
 * Converts text between Unicode and three 8-bit code pages, and orders texts by their Windows-1250
 * codes. Decoding looks a byte up in the page's string; encoding uses a reverse table built from
 * the same string, so the two directions agree. `codeCompare` and `codeRanks` both compare the
 * keys made by `codeKey` and therefore give one order.
 */
#include "platform/text/code_page.h"

#include "platform/text/ranks.h"

#include <QHash>

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

namespace kovanta {
namespace {

// The characters of the bytes 128 to 255; the lower half is ASCII in all three.
constexpr std::u16string_view windows1250 = u"€\ufffd‚\ufffd„…†‡\ufffd‰Š‹ŚŤŽŹ\ufffd‘’“”•–—\ufffd™š›śťžź"
                                            u"\u00a0ˇ˘Ł¤Ą¦§¨©Ş«¬\u00ad®Ż°±˛ł´µ¶·¸ąş»Ľ˝ľż"
                                            u"ŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖ×ŘŮÚŰÜÝŢß"
                                            u"ŕáâăäĺćçčéęëěíîďđńňóôőö÷řůúűüýţ˙";
// The position is the byte less 128: Ç at 0 is byte 128. Each string needs exactly 128 characters
// of one UTF-16 unit each, as `decode` indexes it without a check.
constexpr std::u16string_view dos852 = u"ÇüéâäůćçłëŐőîŹÄĆÉĹĺôöĽľŚśÖÜŤťŁ×č"
                                       u"áíóúĄąŽžĘę¬źČş«»░▒▓│┤ÁÂĚŞ╣║╗╝Żż┐"
                                       u"└┴┬├─┼Ăă╚╔╩╦╠═╬¤đĐĎËďŇÍÎě┘┌█▄ŢŮ▀"
                                       u"ÓßÔŃńňŠšŔÚŕŰýÝţ´\u00ad˝˛ˇ˘§÷¸°¨˙űŘř■\u00a0";
constexpr std::u16string_view kamenicky895 = u"ČüéďäĎŤčěĚĹÍľĺÄÁÉžŽôöÓůÚýÖÜŠĽÝŘť"
                                             u"áíóúňŇŮÔšřŕŔ¼§«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                             u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                             u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0";

// Any page other than the two named here is taken as Windows-1250; `bytesOf` has to choose in the
// same way.
std::u16string_view upperHalf(CodePage page)
{
    if (page == CodePage::Dos852)
        return dos852;
    return page == CodePage::Kamenicky895 ? kamenicky895 : windows1250;
}

/// The byte of each character of the upper half, by the character; 0 where the page has none.
class ByteTable
{
public:
    explicit ByteTable(std::u16string_view upper)
    {
        for (size_t place = 0; place < upper.size(); ++place) {
            if (upper[place] == QChar::ReplacementCharacter)
                continue; // a byte that stands for no character
            // The table is indexed by the character itself and grows to the highest one: ■,
            // U+25A0, makes it 9633 bytes. New entries are 0, which can mean "none" because real
            // entries start at 128.
            if (upper[place] >= m_bytes.size())
                m_bytes.resize(upper[place] + 1);
            // If a character stood at two bytes, the lower one would be kept.
            if (m_bytes[upper[place]] == 0)
                m_bytes[upper[place]] = static_cast<unsigned char>(128 + place);
        }
    }

    std::optional<char> operator()(char32_t character) const
    {
        if (character >= m_bytes.size() || m_bytes[character] == 0)
            return std::nullopt;
        return static_cast<char>(m_bytes[character]);
    }

private:
    std::vector<unsigned char> m_bytes;
};

const ByteTable& bytesOf(CodePage page)
{
    // Built once, at the first call; C++ makes that initialization sound with several threads too.
    static const ByteTable windows(windows1250), dos(dos852), kamenicky(kamenicky895);
    if (page == CodePage::Dos852)
        return dos;
    return page == CodePage::Kamenicky895 ? kamenicky : windows;
}

/// The place of a character in the order of the Windows-1250 codes.
char32_t codeWeight(char32_t character)
{
    if (character < 128)
        return character;
    const std::optional<char> byte = bytesOf(CodePage::Windows1250)(character);
    // Č has byte 200 and so comes after Z, which is 90. A character outside the page is put behind
    // all 256 codes in Unicode order: α, U+03B1, weighs 1201. The cast keeps bytes above 127 from
    // turning negative where `char` is signed.
    return byte ? static_cast<unsigned char>(*byte) : 0x100 + character;
}

/// The weights of a text's characters, one after another.
std::u32string codeKey(QStringView text)
{
    std::u32string key;
    key.reserve(text.size());
    // UCS-4 makes one character of a surrogate pair, which then gets one weight.
    for (const char32_t character : text.toUcs4())
        key.push_back(codeWeight(character));
    return key;
}

/// The same of a text in UTF-8; one of ASCII alone, as codes and names mostly are, is its bytes.
std::u32string codeKey(QByteArrayView utf8)
{
    // ASCII characters weigh as much as their codes, so the bytes can be the key without a
    // conversion. An empty text gives an empty key.
    if (std::ranges::all_of(utf8, [](char byte) { return static_cast<unsigned char>(byte) < 128; }))
        return {utf8.begin(), utf8.end()};
    return codeKey(QString::fromUtf8(utf8));
}

} // namespace

int codeCompare(QStringView left, QStringView right)
{
    // Negative, zero or positive; a text that is the beginning of another comes before it.
    return codeKey(left).compare(codeKey(right));
}

std::vector<qint64> codeRanks(const std::vector<QByteArrayView>& texts)
{
    return ranksOf(texts, [](const std::vector<QByteArrayView>& distinct) {
        // Each key is worked out once and not anew in every comparison of the sort.
        std::vector<std::u32string> keys;
        keys.reserve(distinct.size());
        for (const QByteArrayView text : distinct)
            keys.push_back(codeKey(text));
        std::vector<int> inOrder(keys.size());
        std::iota(inOrder.begin(), inOrder.end(), 0);
        // Sorts positions and leaves the texts alone: for "b", "a", "Č" the result is 1, 0, 2.
        std::ranges::sort(inOrder, [&](int left, int right) { return keys[left] < keys[right]; });
        return inOrder;
    });
}

std::optional<char> byteOf(char32_t character, CodePage page)
{
    if (character < 128)
        return static_cast<char>(character);
    return bytesOf(page)(character);
}

QString decode(QByteArrayView bytes, CodePage page)
{
    QString text;
    text.reserve(bytes.size());
    // The unsigned type matters: as a signed `char` the upper half would be negative and pass for
    // ASCII. A byte without a character gives U+FFFD.
    for (const unsigned char byte : bytes)
        text += QChar(byte < 128 ? char16_t(byte) : upperHalf(page)[byte - 128]);
    return text;
}

QByteArray encode(QStringView text, CodePage page)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // A character that the page lacks becomes a question mark. A surrogate pair gives a single
    // one, so the result can be shorter than `text`.
    for (const char32_t character : text.toUcs4())
        bytes += byteOf(character, page).value_or('?');
    return bytes;
}

bool canEncode(QChar character, CodePage page)
{
    // Judges one UTF-16 unit, so half of a surrogate pair is never encodable.
    return byteOf(character.unicode(), page).has_value();
}

} // namespace kovanta
