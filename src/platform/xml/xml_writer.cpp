/*
 * Writes XML straight into `m_bytes`. `element` and `startTag` write the markup, and `Text` turns
 * the values into escaped Windows-1250 bytes. `putJoined` opens a group for each leading step of a
 * path, and `group` keeps the depth by which `startLine` indents. One `Text` serves all pieces of
 * an element, so they share its width.
 */
#include "platform/xml/xml_writer.h"

#include "platform/text/code_page.h"

#include <charconv>

namespace kovanta {

/// Writes the characters of one text, escaped and in the code page, as far as its width reaches.
class XmlWriter::Text
{
public:
    // The width counts characters of the source, not bytes written: an escaped character takes
    // one, however long its escape is.
    Text(Bytes& bytes, Spelling spelling, bool inAttribute)
        : m_bytes(bytes), m_left(spelling.width < 0 ? std::numeric_limits<qsizetype>::max() : spelling.width),
          m_blankAmpersands(spelling.blankAmpersands), m_inAttribute(inAttribute)
    {
    }

    void write(QAnyStringView piece)
    {
        piece.visit([this](auto text) { write(text); });
    }

private:
    void write(QLatin1StringView text)
    {
        for (qsizetype at = 0; at < text.size() && m_left > 0; ++at, --m_left)
            character(static_cast<unsigned char>(text[at].toLatin1()));
    }

    /// Czech text is ASCII and two-byte sequences; anything else takes the way of UTF-16 from the piece's start.
    void write(QUtf8StringView text)
    {
        // Both are needed to undo the piece when it is handed to the UTF-16 way, which starts it
        // anew; otherwise the part already written would stand twice.
        const qsizetype start = m_bytes.size();
        const qsizetype left = m_left;
        const auto* at = reinterpret_cast<const unsigned char*>(text.data());
        const auto* end = at + text.size();
        while (at < end && m_left > 0) {
            if (const auto* plain = plainRun(at, end); plain != at) {
                m_bytes.append(QByteArrayView(at, plain - at));
                m_left -= plain - at;
                at = plain;
            } else if (*at < 0x80) {
                character(*at++);
                --m_left;
            } else if (*at >= 0xc2 && *at <= 0xdf && end - at >= 2 && (at[1] & 0xc0) == 0x80) {
                // The bytes C4 8D give 4 << 6 | 0x0D = 0x10D, the letter č.
                character(char32_t(*at & 0x1f) << 6 | (at[1] & 0x3f));
                at += 2;
                --m_left;
            } else {
                m_bytes.truncate(start);
                m_left = left;
                return write(QStringView(QString::fromUtf8(text)));
            }
        }
    }

    /// Cut as `cutTo` cuts, and read as `QString::toUcs4` reads: a surrogate without its other half is the
    /// replacement character.
    void write(QStringView text)
    {
        // A pair counts as one character and is not cut apart. A high surrogate at the very end
        // counts two units where one is left, hence the `min` below.
        qsizetype kept = 0;
        for (; kept < text.size() && m_left > 0; --m_left)
            kept += text[kept].isHighSurrogate() ? 2 : 1;
        text = text.first(std::min(kept, text.size()));
        for (qsizetype at = 0; at < text.size(); ++at) {
            if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
                character(QChar::surrogateToUcs4(text[at], text[at + 1]));
                ++at;
            } else {
                character(text[at].isSurrogate() ? QChar::ReplacementCharacter : text[at].unicode());
            }
        }
    }

    /// The end of the bytes from `at` that stand as they are, up to the width.
    const unsigned char* plainRun(const unsigned char* at, const unsigned char* end) const
    {
        // What passes is ASCII with nothing to escape, the same bytes in UTF-8 and Windows-1250,
        // so a run can be copied whole. One byte is one character of the width.
        const auto* last = end - at > m_left ? at + m_left : end;
        while (at < last && *at >= 0x20 && *at < 0x80 && *at != '&' && *at != '<' && *at != '>'
               && !(*at == '"' && m_inAttribute))
            ++at;
        return at;
    }

    void character(char32_t code)
    {
        // Must come before the switch, which would escape it.
        if (code == u'&' && m_blankAmpersands)
            code = u' ';
        switch (code) {
        case u'&':
            return append("&amp;");
        case u'<':
            return append("&lt;");
        case u'>':
            return append("&gt;");
        case u'"':
            return append(m_inAttribute ? "&quot;" : "\"");
        // As plain characters these could be changed by an XML parser, which turns line breaks in
        // an attribute into blanks and CR LF into LF.
        case u'\t':
        case u'\n':
        case u'\r':
            return reference(code);
        }
        if (code < u' ' || code == 0xfffe || code == 0xffff)
            return append(" "); // XML has no way to write these, not even as references
        if (const auto byte = byteOf(code, CodePage::Windows1250))
            m_bytes.append(*byte);
        else
            reference(code);
    }

    void reference(char32_t code)
    {
        // The largest 32-bit number has 10 digits, so 16 are room enough.
        char digits[16];
        const auto written = std::to_chars(std::begin(digits), std::end(digits), uint(code)).ptr;
        m_bytes.append("&#");
        m_bytes.append(QByteArrayView(digits, written - digits));
        m_bytes.append(';');
    }

    void append(const char* markup) { m_bytes.append(markup); }

    Bytes& m_bytes;
    qsizetype m_left;
    bool m_blankAmpersands;
    bool m_inAttribute;
};

XmlWriter::XmlWriter(QByteArrayView declaration, Style style, qsizetype expectedSize) : m_style(style)
{
    m_bytes.reserve(std::max(expectedSize, declaration.size()));
    m_bytes.append(declaration);
}

void XmlWriter::putJoined(QByteArrayView path, std::initializer_list<QAnyStringView> pieces, Spelling spelling)
{
    if (const qsizetype slash = path.indexOf('/'); slash >= 0) {
        // The path "a/b/c" opens a and goes on with "b/c" inside it, until no slash is left.
        group(path.first(slash), [&] { putJoined(path.sliced(slash + 1), pieces, spelling); });
        return;
    }
    element(path, pieces, spelling, false);
}

void XmlWriter::putPair(QByteArrayView name, QAnyStringView text)
{
    element(name, {text}, {}, true);
}

void XmlWriter::element(QByteArrayView name, std::initializer_list<QAnyStringView> pieces, Spelling spelling, bool pair)
{
    startLine();
    // Must be known before the first tag, whose form depends on it. A width of 0 makes the element
    // empty whatever its pieces hold.
    const bool empty = spelling.width == 0 || std::ranges::all_of(pieces, &QAnyStringView::isEmpty);
    if (empty && m_style.selfClosing && !pair) {
        m_bytes.append('<');
        m_bytes.append(name);
        m_bytes.append("/>");
    } else {
        m_bytes.append('<');
        m_bytes.append(name);
        m_bytes.append('>');
        Text text(m_bytes, spelling, false);
        for (const QAnyStringView piece : pieces)
            text.write(piece);
        m_bytes.append("</");
        m_bytes.append(name);
        m_bytes.append('>');
    }
    endLine();
}

void XmlWriter::startTag(QByteArrayView name, std::initializer_list<Attribute> attributes)
{
    startLine();
    m_bytes.append('<');
    m_bytes.append(name);
    for (const Attribute& attribute : attributes) {
        // In the indented style namespaces go on lines of their own, with one tab whatever the
        // depth.
        m_bytes.append(m_style.indented && attribute.name.startsWith("xmlns") ? "\r\n\t" : " ");
        m_bytes.append(attribute.name);
        m_bytes.append("=\"");
        // No width applies here, and quotes are escaped, since one would end the value.
        Text(m_bytes, {}, true).write(attribute.value);
        m_bytes.append('"');
    }
    m_bytes.append('>');
    endLine();
}

void XmlWriter::endTag(QByteArrayView name)
{
    // `group` has lowered the depth by now, so the end tag is indented like its start tag.
    startLine();
    m_bytes.append("</");
    m_bytes.append(name);
    m_bytes.append('>');
    endLine();
}

void XmlWriter::startLine()
{
    if (m_style.indented)
        m_bytes.append(m_depth, '\t');
}

void XmlWriter::endLine()
{
    if (m_style.indented)
        m_bytes.append("\r\n");
}

} // namespace kovanta
