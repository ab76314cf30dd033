#include "platform/xml/xml_writer.h"

#include "platform/text/code_page.h"

namespace kovanta {
namespace {

bool standsAsItIs(char32_t character)
{
    return character >= u' ' && character != u'&' && character != u'<' && character != u'>'
           && !QChar::requiresSurrogates(character) && canEncode(QChar(character), CodePage::Windows1250);
}

QString escaped(char32_t character)
{
    switch (character) {
    case u'&':
        return "&amp;";
    case u'<':
        return "&lt;";
    case u'>':
        return "&gt;";
    }
    const bool layout = character == u'\t' || character == u'\n' || character == u'\r';
    if ((character < u' ' && !layout) || character == 0xFFFE || character == 0xFFFF)
        return " "; // XML has no way to write these, not even as references
    return "&#" + QString::number(uint(character)) + u';';
}

QByteArray textBytes(const QString& text)
{
    QString markup;
    markup.reserve(text.size());
    for (const char32_t character : text.toUcs4()) {
        if (standsAsItIs(character))
            markup += QChar(character);
        else
            markup += escaped(character);
    }
    return encode(markup, CodePage::Windows1250);
}

} // namespace

void XmlWriter::put(const QByteArray& path, const QString& text)
{
    if (const qsizetype slash = path.indexOf('/'); slash >= 0)
        group(path.left(slash), [&] { put(path.mid(slash + 1), text); });
    else if (text.isEmpty() && m_style.selfClosing)
        line('<' + path + "/>");
    else
        putPair(path, text);
}

void XmlWriter::putPair(const QByteArray& name, const QString& text)
{
    line('<' + name + '>' + textBytes(text) + "</" + name + '>');
}

void XmlWriter::group(const QByteArray& name, const Attributes& attributes, const Content& content)
{
    QByteArray tag = '<' + name;
    for (const Attribute& attribute : attributes) {
        tag += m_style.indented && attribute.name.startsWith("xmlns") ? "\r\n\t" : " ";
        tag += attribute.name + "=\"" + textBytes(attribute.value).replace('"', "&quot;") + '"';
    }
    line(tag + '>');
    ++m_depth;
    content();
    --m_depth;
    line("</" + name + '>');
}

void XmlWriter::line(const QByteArray& markup)
{
    if (m_style.indented)
        m_bytes.append(m_depth, '\t').append(markup).append("\r\n");
    else
        m_bytes.append(markup);
}

} // namespace kovanta
