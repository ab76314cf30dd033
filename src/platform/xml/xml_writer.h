#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace kovanta {

/// Assembles an XML file in Windows-1250, laid out to the byte as the program that reads it is used to getting it.
/// Reserved characters are escaped, and those that the code page lacks become numeric references.
class XmlWriter
{
public:
    struct Style
    {
        bool indented = false;    ///< an element a line, indented by tabs, with CR LF; else all on one line
        bool selfClosing = false; ///< an element without text is <a/> rather than <a></a>
    };
    struct Attribute
    {
        QByteArray name;
        QString value;
    };
    using Attributes = std::vector<Attribute>;
    using Content = std::function<void()>;

    /// `declaration` starts the file as it stands.
    XmlWriter(QByteArray declaration, Style style) : m_bytes(std::move(declaration)), m_style(style) {}

    /// An element with text; the path "a/b" is b alone inside a.
    void put(const QByteArray& path, const QString& text = {});
    /// An element with a start and an end tag, whatever the style.
    void putPair(const QByteArray& name, const QString& text = {});
    /// An element around what `content` writes.
    void group(const QByteArray& name, const Content& content) { group(name, {}, content); }
    void group(const QByteArray& name, const Attributes& attributes, const Content& content);

    const QByteArray& bytes() const { return m_bytes; }

private:
    void line(const QByteArray& markup);

    QByteArray m_bytes;
    Style m_style;
    int m_depth = 0;
};

} // namespace kovanta
