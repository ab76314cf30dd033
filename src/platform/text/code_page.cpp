#include "platform/text/code_page.h"

#include <string_view>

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

std::optional<char> byteOf(char32_t character, CodePage page)
{
    if (character < 128)
        return static_cast<char>(character);
    if (character >= QChar::ReplacementCharacter)
        return std::nullopt;
    const size_t place = upperHalf(page).find(static_cast<char16_t>(character));
    return place == std::u16string_view::npos ? std::nullopt : std::optional(static_cast<char>(128 + place));
}

} // namespace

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
