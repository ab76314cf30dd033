#include "platform/text/code_page.h"

#include <string_view>
#include <vector>

namespace kovanta {
namespace {

// The characters of the bytes 128 to 255; the lower half is ASCII in all three.
constexpr std::u16string_view windows1250 = u"€\ufffd‚\ufffd„…†‡\ufffd‰Š‹ŚŤŽŹ\ufffd‘’“”•–—\ufffd™š›śťžź"
                                            u"\u00a0ˇ˘Ł¤Ą¦§¨©Ş«¬\u00ad®Ż°±˛ł´µ¶·¸ąş»Ľ˝ľż"
                                            u"ŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖ×ŘŮÚŰÜÝŢß"
                                            u"ŕáâăäĺćçčéęëěíîďđńňóôőö÷řůúűüýţ˙";
constexpr std::u16string_view dos852 = u"ÇüéâäůćçłëŐőîŹÄĆÉĹĺôöĽľŚśÖÜŤťŁ×č"
                                       u"áíóúĄąŽžĘę¬źČş«»░▒▓│┤ÁÂĚŞ╣║╗╝Żż┐"
                                       u"└┴┬├─┼Ăă╚╔╩╦╠═╬¤đĐĎËďŇÍÎě┘┌█▄ŢŮ▀"
                                       u"ÓßÔŃńňŠšŔÚŕŰýÝţ´\u00ad˝˛ˇ˘§÷¸°¨˙űŘř■\u00a0";
constexpr std::u16string_view kamenicky895 = u"ČüéďäĎŤčěĚĹÍľĺÄÁÉžŽôöÓůÚýÖÜŠĽÝŘť"
                                             u"áíóúňŇŮÔšřŕŔ¼§«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                             u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                             u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0";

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
            if (upper[place] >= m_bytes.size())
                m_bytes.resize(upper[place] + 1);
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
    static const ByteTable windows(windows1250), dos(dos852), kamenicky(kamenicky895);
    if (page == CodePage::Dos852)
        return dos;
    return page == CodePage::Kamenicky895 ? kamenicky : windows;
}

} // namespace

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
    for (const unsigned char byte : bytes)
        text += QChar(byte < 128 ? char16_t(byte) : upperHalf(page)[byte - 128]);
    return text;
}

QByteArray encode(QStringView text, CodePage page)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const char32_t character : text.toUcs4())
        bytes += byteOf(character, page).value_or('?');
    return bytes;
}

bool canEncode(QChar character, CodePage page)
{
    return byteOf(character.unicode(), page).has_value();
}

} // namespace kovanta
