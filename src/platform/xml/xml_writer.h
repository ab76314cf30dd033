#pragma once

#include <QAnyStringView>
#include <QByteArray>

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace kovanta {

/// How an XML text is written.
struct XmlSpelling
{
    int width = -1;               ///< at most this many characters, or all of them
    bool blankAmpersands = false; ///< every & written as a blank
};

/// Writes an XML file in Windows-1250 as it goes, straight into its bytes, laid out to the byte as the program that
/// reads it is used to getting it. Reserved characters are escaped, and those that the code page lacks become numeric
/// references. Texts come as UTF-8, UTF-16 or Latin-1, and none is copied on its way in.
class XmlWriter
{
public:
    struct Style
    {
        bool indented = false;    ///< an element a line, indented by tabs, with CR LF; else all on one line
        bool selfClosing = false; ///< an element without text is <a/> rather than <a></a>
    };
    using Spelling = XmlSpelling;
    /// The value must live until the start tag is written.
    struct Attribute
    {
        QByteArrayView name;
        QAnyStringView value;
    };

    /// `declaration` starts the file as it stands; `expectedSize` is room kept for the whole file.
    XmlWriter(QByteArrayView declaration, Style style, qsizetype expectedSize = 0);

    /// An element with text; the path "a/b" is b alone inside a.
    void put(QByteArrayView path, QAnyStringView text = {}, Spelling spelling = {})
    {
        putJoined(path, {text}, spelling);
    }
    /// An element whose text is the pieces one after another; the spelling takes them as one text.
    void putJoined(QByteArrayView path, std::initializer_list<QAnyStringView> pieces, Spelling spelling = {});
    /// An element with a start and an end tag, whatever the style.
    void putPair(QByteArrayView name, QAnyStringView text = {});
    /// An element around what `content` writes.
    template <class Content>
    void group(QByteArrayView name, Content&& content)
    {
        group(name, {}, content);
    }
    template <class Content>
    void group(QByteArrayView name, std::initializer_list<Attribute> attributes, Content&& content)
    {
        startTag(name, attributes);
        ++m_depth;
        content();
        --m_depth;
        endTag(name);
    }

    /// What has been written.
    QByteArray bytes() { return m_bytes.written(); }

private:
    /// Grown by hand: appending to a `QByteArray` costs more than the copying of what is appended.
    class Bytes
    {
    public:
        void append(QByteArrayView bytes) { std::memcpy(room(bytes.size()), bytes.data(), bytes.size()); }
        void append(char byte) { *room(1) = byte; }
        void append(qsizetype count, char byte) { std::memset(room(count), byte, count); }
        qsizetype size() const { return m_size; }
        void truncate(qsizetype size) { m_size = size; }
        void reserve(qsizetype size)
        {
            if (size > m_capacity)
                grow(size - m_size);
        }
        QByteArray written()
        {
            m_bytes.truncate(m_size);
            m_capacity = m_size;
            return m_bytes;
        }

    private:
        char* room(qsizetype count)
        {
            if (m_size + count > m_capacity)
                grow(count);
            char* const at = m_data + m_size;
            m_size += count;
            return at;
        }
        void grow(qsizetype count)
        {
            m_bytes.resize(std::max({m_capacity * 2, m_size + count, qsizetype(4096)}));
            m_data = m_bytes.data();
            m_capacity = m_bytes.size();
        }

        QByteArray m_bytes;
        char* m_data = nullptr;
        qsizetype m_size = 0;
        qsizetype m_capacity = 0;
    };
    class Text;

    void element(QByteArrayView name, std::initializer_list<QAnyStringView> pieces, Spelling spelling, bool pair);
    void startTag(QByteArrayView name, std::initializer_list<Attribute> attributes);
    void endTag(QByteArrayView name);
    void startLine();
    void endLine();

    Bytes m_bytes;
    Style m_style;
    int m_depth = 0;
};

} // namespace kovanta
